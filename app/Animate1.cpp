// SPDX-License-Identifier: GPL-3.0-or-later
#include "Animate1.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

namespace grepton {

TAnimated::TAnimated(QWidget* parent) : QWidget(parent) { setFixedSize(30, 30); }

TAnimated::~TAnimated() { TimerStoppen(); }

void TAnimated::setInterval(std::int16_t interval) {
    if (interval == interval_) return;
    TimerStoppen();
    interval_ = interval;
    if (play_) TimerStarten();
}

void TAnimated::setFrameCount(std::int16_t anzahl) { frameCount_ = std::max<std::int16_t>(anzahl, 1); }

void TAnimated::setFrame(std::int16_t frame) {
    const auto v = static_cast<std::int16_t>(frame < 0 ? frameCount_ - 1 : frame % frameCount_);
    if (v == frame_) return;
    frame_ = v;
    emit ChangeFrame();
    update();
}

void TAnimated::setBitMap(const QPixmap& streifen) {
    bitmap_ = streifen;
    const int hoehe = qRound(bitmap_.deviceIndependentSize().height());
    setFixedHeight(hoehe > 0 ? hoehe : 30);
    update();
}

void TAnimated::setPlay(bool play) {
    if (play == play_) return;
    play_ = play;
    if (play_)
        TimerStarten();
    else
        TimerStoppen();
}

void TAnimated::setTransparentColor(std::int32_t farbe) {
    transparentColor_ = farbe;
    update();
}

void TAnimated::TimerStarten() {
    if (interval_ <= 0) return;
    timer_ = new QTimer(this);
    // A coarse timer may be off by 5 % of the interval on each frame.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &TAnimated::Schritt);
    timer_->start(interval_);
}

void TAnimated::TimerStoppen() {
    delete timer_;
    timer_ = nullptr;
}

void TAnimated::Schritt() {
    setFrame(static_cast<std::int16_t>(reverse_ ? frame_ - 1 : frame_ + 1));
    const bool passEnde = frame_ == (reverse_ ? 0 : frameCount_ - 1);
    if (passEnde && !loop_) setPlay(false);
}

void TAnimated::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect ziel = rect();
    if (bitmap_.height() == 0) {
        painter.fillRect(ziel, Qt::white);
        return;
    }
    // The control is not opaque: what it leaves unpainted shows the background
    // under it, which is the parent's surface as the style has drawn it.
    // The frame in the strip's own pixels, which a sharp picture has more of.
    const qreal dpr = bitmap_.devicePixelRatio();
    const QRect quelle(QRectF(frame_ * width() * dpr, 0, width() * dpr, height() * dpr).toRect());
    if (transparentColor_ < 0) {
        painter.drawPixmap(QRectF(ziel), bitmap_, QRectF(quelle));
        return;
    }
    // One temporary picture per paint: the frame with the transparent colour cleared.
    QImage bild = bitmap_.copy(quelle).toImage().convertToFormat(QImage::Format_ARGB32);
    bild.setDevicePixelRatio(dpr);
    const QRgb transparent = static_cast<QRgb>(transparentColor_) | 0xFF000000u;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if (zeile[x] == transparent) zeile[x] = 0;
    }
    painter.drawImage(ziel.topLeft(), bild);
}

}  // namespace grepton
