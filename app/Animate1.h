// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that shows one frame of a horizontal strip of equally wide
// pictures and can step through the frames on a timer. Frame k is the strip
// rectangle from k × width() to (k + 1) × width(); the frame width is the
// control's width, not the strip width divided by FrameCount.
#include <QPixmap>
#include <QWidget>
#include <cstdint>

class QTimer;

namespace grepton {

class TAnimated : public QWidget {
    Q_OBJECT
    Q_PROPERTY(std::int16_t Interval READ Interval WRITE setInterval)
    Q_PROPERTY(std::int16_t FrameCount READ FrameCount WRITE setFrameCount)
    Q_PROPERTY(std::int16_t Frame READ Frame WRITE setFrame NOTIFY ChangeFrame)
    Q_PROPERTY(QPixmap BitMap READ BitMap WRITE setBitMap)
    Q_PROPERTY(bool Play READ Play WRITE setPlay)
    Q_PROPERTY(bool Reverse READ Reverse WRITE setReverse)
    Q_PROPERTY(bool Loop READ Loop WRITE setLoop)
    Q_PROPERTY(std::int32_t TransparentColor READ TransparentColor WRITE setTransparentColor)

public:
    explicit TAnimated(QWidget* parent = nullptr);
    ~TAnimated() override;

    // Milliseconds between frames; the timer runs only while Play is on and this is above 0.
    std::int16_t Interval() const { return interval_; }
    void setInterval(std::int16_t interval);

    // Never below 1.
    std::int16_t FrameCount() const { return frameCount_; }
    void setFrameCount(std::int16_t anzahl);

    // Negative values select the last frame, others wrap around FrameCount.
    std::int16_t Frame() const { return frame_; }
    void setFrame(std::int16_t frame);

    // The control keeps its own copy and takes the strip's height (30 for an empty strip).
    const QPixmap& BitMap() const { return bitmap_; }
    void setBitMap(const QPixmap& streifen);

    bool Play() const { return play_; }
    void setPlay(bool play);

    bool Reverse() const { return reverse_; }
    void setReverse(bool reverse) { reverse_ = reverse; }

    bool Loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // 0xRRGGBB: the strip colour painted in the background colour; negative for none.
    std::int32_t TransparentColor() const { return transparentColor_; }
    void setTransparentColor(std::int32_t farbe);

signals:
    void ChangeFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TimerStarten();
    void TimerStoppen();
    void Schritt();

    std::int16_t interval_ = 0;
    std::int16_t frameCount_ = 1;
    std::int16_t frame_ = 0;
    QPixmap bitmap_;
    bool play_ = false;
    bool reverse_ = false;
    bool loop_ = true;
    std::int32_t transparentColor_ = -1;
    QTimer* timer_ = nullptr;  // a child, present only while playing
};

}  // namespace grepton
