// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <vector>

#include "Animate1.h"

namespace {

using grepton::TAnimated;

// The timer is found as a child object of the widget; a null result is how these tests see that no
// timer exists.
QTimer* FrameTimer(TAnimated& a) { return a.findChild<QTimer*>(); }

// One tick of the frame timer, delivered as the event loop would.
void Tick(TAnimated& a) {
    // Sending the event directly saves waiting for the real interval. A failed ASSERT leaves only
    // this helper, not the test that called it.
    QTimer* timer = FrameTimer(a);
    ASSERT_NE(timer, nullptr);
    // QTimer reacts only to an event that carries its own id.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// One call of setFrame: `neu` is set while `start` is shown, `erwartet` is the frame afterwards
// and `signale` the number of ChangeFrame signals.
struct FrameFall {
    std::int16_t frameCount, start, neu, erwartet;
    int signale;
};

TEST(TAnimatedTest, FrameWrapsAroundAndSignalsOnlyAChange) {
    // With 8 frames, 11 becomes 11 - 8 = 3. A negative value is not wrapped the same way: -5 gives
    // the last frame, 7, where a true modulo would give 3.
    const std::vector<FrameFall> faelle = {
        {8, 0, 11, 3, 1},  // wraps
        {8, 0, -5, 7, 1},  // any negative value is the last frame
        {8, 2, 8, 0, 1},   // FrameCount itself is frame 0
        {8, 3, 3, 3, 0},   // unchanged: no signal
        {8, 0, 8, 0, 0},   // wraps onto the frame shown
        {3, 1, -1, 2, 1},
    };
    for (const FrameFall& f : faelle) {
        TAnimated a;
        a.setFrameCount(f.frameCount);
        // Set before the spy is attached, so that reaching the start frame does not count as a
        // signal.
        a.setFrame(f.start);
        QSignalSpy spy(&a, &TAnimated::ChangeFrame);
        a.setFrame(f.neu);
        EXPECT_EQ(a.Frame(), f.erwartet) << "set " << f.neu << " from " << f.start;
        EXPECT_EQ(spy.count(), f.signale) << "set " << f.neu << " from " << f.start;
    }
}

TEST(TAnimatedTest, FrameCountBelowOneKeepsOne) {
    TAnimated a;
    a.setFrameCount(0);
    EXPECT_EQ(a.FrameCount(), 1);
    a.setFrameCount(-4);
    EXPECT_EQ(a.FrameCount(), 1);
    // With a single frame every index wraps to 0, which shows that the count kept is really in
    // use.
    a.setFrame(5);
    EXPECT_EQ(a.Frame(), 0);
}

TEST(TAnimatedTest, DefaultsAndStripHeight) {
    TAnimated a;
    EXPECT_EQ(a.size(), QSize(30, 30));
    EXPECT_EQ(a.FrameCount(), 1);
    EXPECT_EQ(a.Frame(), 0);
    EXPECT_EQ(a.Interval(), 0);
    EXPECT_TRUE(a.Loop());
    EXPECT_FALSE(a.Play());
    EXPECT_FALSE(a.Reverse());
    EXPECT_EQ(a.TransparentColor(), -1);
    EXPECT_EQ(FrameTimer(a), nullptr);

    // The width is fixed first, as that of one frame: a strip 240 wide would hold three frames of
    // 80.
    a.setFixedWidth(80);
    a.setBitMap(QPixmap(240, 70));
    EXPECT_EQ(a.size(), QSize(80, 70)) << "the strip gives the height, not the width";
    // A null pixmap brings back the default height of 30, while the fixed width of 80 stays.
    a.setBitMap(QPixmap());
    EXPECT_EQ(a.size(), QSize(80, 30));
}

// Goes through the changes of Play and Interval in sequence on one widget; each step starts from
// the state the previous one left.
TEST(TAnimatedTest, TimerRunsOnlyWhilePlayingWithAnInterval) {
    TAnimated a;
    a.setFrameCount(8);
    a.setPlay(true);
    EXPECT_TRUE(a.Play());
    EXPECT_EQ(FrameTimer(a), nullptr) << "Interval 0 keeps a still frame";

    a.setInterval(200);
    ASSERT_NE(FrameTimer(a), nullptr);
    EXPECT_TRUE(FrameTimer(a)->isActive());
    EXPECT_EQ(FrameTimer(a)->interval(), 200);
    EXPECT_EQ(FrameTimer(a)->timerType(), Qt::PreciseTimer);

    a.setInterval(100);
    ASSERT_NE(FrameTimer(a), nullptr);
    EXPECT_EQ(FrameTimer(a)->interval(), 100);
    // Counts all timers, because findChild would hide an old one that was left beside the new one.
    EXPECT_EQ(a.findChildren<QTimer*>().size(), 1);

    // Interval 0 removes the timer but does not end playing, so the next interval above 0 starts
    // it again without setPlay.
    a.setInterval(0);
    EXPECT_EQ(FrameTimer(a), nullptr);
    EXPECT_TRUE(a.Play());

    a.setInterval(200);
    a.setPlay(false);
    EXPECT_EQ(FrameTimer(a), nullptr);
    a.setInterval(300);
    EXPECT_EQ(FrameTimer(a), nullptr) << "no timer while not playing";
}

// One run over a strip of three frames, with the state expected once all ticks in `folge` are
// done.
struct LaufFall {
    const char* name;
    bool reverse, loop;
    std::int16_t start;
    std::vector<std::int16_t> folge;  // frames after each tick
    bool spieltDanach;
};

TEST(TAnimatedTest, TicksStepThroughTheStripAndStopAtTheEndWithoutLoop) {
    // Without loop, playing ends on the tick that reaches the last frame: from 0 the ticks give 1
    // and 2, and Play is already false at 2. Backwards the end is frame 0. With loop, 2 is
    // followed by 0, and backwards 0 by 2.
    const std::vector<LaufFall> faelle = {
        {"forwards, no loop", false, false, 0, {1, 2}, false},
        {"backwards, no loop", true, false, 2, {1, 0}, false},
        {"forwards, loop", false, true, 1, {2, 0, 1}, true},
        {"backwards, loop, from frame 0", true, true, 0, {2, 1, 0, 2}, true},
    };
    for (const LaufFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAnimated a;
        a.setFrameCount(3);
        a.setFrame(f.start);
        a.setReverse(f.reverse);
        a.setLoop(f.loop);
        a.setInterval(200);
        a.setPlay(true);
        // Attached after the setup, so only the ticks are counted.
        QSignalSpy spy(&a, &TAnimated::ChangeFrame);
        for (std::int16_t erwartet : f.folge) {
            Tick(a);
            EXPECT_EQ(a.Frame(), erwartet);
        }
        // Each tick in the table changes the frame, so there is one signal per tick.
        EXPECT_EQ(spy.count(), static_cast<int>(f.folge.size()));
        EXPECT_EQ(a.Play(), f.spieltDanach);
        EXPECT_EQ(FrameTimer(a) != nullptr, f.spieltDanach);
    }
}

// A strip of two 10 × 10 frames: frame 0 white with a red top-left pixel, frame 1 blue;
// drawn with `pixelverhaeltnis` times the pixels, as for a screen at that scale.
QPixmap Streifen(int pixelverhaeltnis = 1) {
    // The strip is painted at single size and enlarged afterwards, so both scales show the same
    // picture.
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setPixelColor(0, 0, Qt::red);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) bild.setPixelColor(x, y, Qt::blue);
    // scaled() does not smooth by default, so the colours stay exact and the red pixel becomes a 2
    // × 2 block at double size.
    QPixmap streifen = QPixmap::fromImage(bild.scaled(bild.size() * pixelverhaeltnis));
    // With the ratio set, the strip still measures 20 × 10 in widget units, whatever its number of
    // pixels.
    streifen.setDevicePixelRatio(pixelverhaeltnis);
    return streifen;
}

// `transparent` is a colour number with red in the high byte, as the case 0xFF0000 shows by
// clearing the red corner; -1 means no transparent colour.
struct BildFall {
    const char* name;
    bool mitStreifen;
    std::int32_t transparent;
    std::int16_t frame;
    QColor mitte, ecke;  // at (5, 5) and (0, 0)
    int pixelverhaeltnis = 1;
};

TEST(TAnimatedTest, PaintsTheFrameWithTheTransparentColourInTheBackgroundColour) {
    const QColor hintergrund(0, 128, 0);
    // The centre (5, 5) tells the white area of frame 0 from the blue of frame 1, and the corner
    // (0, 0) checks the red pixel. Without a strip, white is expected and not the background
    // colour.
    const std::vector<BildFall> faelle = {
        {"white transparent", true, 0xFFFFFF, 0, hintergrund, Qt::red},
        {"no transparent colour", true, -1, 0, Qt::white, Qt::red},
        {"another transparent colour", true, 0xFF0000, 0, Qt::white, hintergrund},
        {"second frame", true, 0xFFFFFF, 1, Qt::blue, Qt::blue},
        {"empty strip", false, 0xFFFFFF, 0, Qt::white, Qt::white},
        {"twice the pixels, white transparent", true, 0xFFFFFF, 0, hintergrund, Qt::red, 2},
        {"twice the pixels, second frame", true, -1, 1, Qt::blue, Qt::blue, 2},
    };
    for (const BildFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAnimated a;
        QPalette p = a.palette();
        p.setColor(a.backgroundRole(), hintergrund);
        a.setPalette(p);
        // The width of one frame, so the widget shows half of the strip and `frame` decides which
        // half.
        a.setFixedWidth(10);
        a.setFrameCount(2);
        if (f.mitStreifen) a.setBitMap(Streifen(f.pixelverhaeltnis));
        a.setTransparentColor(f.transparent);
        a.setFrame(f.frame);
        // grab() renders the widget without showing it on a screen.
        const QImage bild = a.grab().toImage();
        EXPECT_EQ(bild.pixelColor(5, 5), f.mitte);
        EXPECT_EQ(bild.pixelColor(0, 0), f.ecke);
    }
}

// A parent whose surface differs from its palette, as a styled group box's does.
class Flaeche : public QWidget {
protected:
    // Fills with a colour that is not in the palette, so a child that used the palette's
    // background would be told apart from one that lets this surface show through.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(200, 100, 0)); }
};

TEST(TAnimatedTest, TransparentPixelsShowTheParentsSurface) {
    Flaeche eltern;
    eltern.resize(20, 20);
    // Owned and deleted by `eltern`.
    auto* a = new TAnimated(&eltern);
    a->setFixedWidth(10);
    a->setBitMap(Streifen());
    a->setTransparentColor(0xFFFFFF);
    // The parent is grabbed, not the child, because only then is its own surface painted beneath
    // the child.
    const QImage bild = eltern.grab().toImage();
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(200, 100, 0));
    EXPECT_EQ(bild.pixelColor(0, 0), QColor(Qt::red));
}

}  // namespace
