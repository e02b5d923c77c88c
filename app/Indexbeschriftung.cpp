// SPDX-License-Identifier: GPL-3.0-or-later
#include "Indexbeschriftung.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "Zugang.h"

namespace grepton {

Indexbeschriftung::Indexbeschriftung(const QString& text, const QString& index, QWidget* parent)
    : QWidget(parent), text_(text + index) {
    QTextCharFormat tief;
    tief.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    formate_.append({int(text.size()), int(index.size()), tief});
    // What a screen reader reads from the rich-text label.
    setAccessibleName(text_);
    RolleGeben(*this, QAccessible::StaticText);
}

const QTextLayout& Indexbeschriftung::Zeile() const {
    if (zeile_) return *zeile_;
    zeile_ = std::make_unique<QTextLayout>(text_, font());
    zeile_->setFormats(formate_);
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::NoWrap);
    zeile_->setTextOption(umbruch);
    zeile_->beginLayout();
    QTextLine zeile = zeile_->createLine();
    zeile.setLineWidth(1e6);  // wider than any caption: one line at its natural width
    zeile.setPosition(QPointF(0, 0));
    zeile_->endLayout();
    return *zeile_;
}

// A rich-text label is as large as its document, rounded up.
QSize Indexbeschriftung::sizeHint() const {
    const QTextLine zeile = Zeile().lineAt(0);
    return QSize(int(std::ceil(zeile.naturalTextWidth())), int(std::ceil(zeile.height())));
}

QSize Indexbeschriftung::minimumSizeHint() const { return sizeHint(); }

void Indexbeschriftung::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::FontChange) {
        zeile_.reset();
        updateGeometry();
    }
    QWidget::changeEvent(ereignis);
}

// Left-aligned and centred vertically, as a label places its document.
void Indexbeschriftung::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(palette().color(QPalette::WindowText));
    const QRect rahmen = contentsRect();
    Zeile().draw(&maler, QPointF(rahmen.x(), rahmen.y() + (rahmen.height() - sizeHint().height()) / 2));
}

}  // namespace grepton
