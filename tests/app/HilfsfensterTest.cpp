// SPDX-License-Identifier: GPL-3.0-or-later
// The splash, the notes, the about box and the animation dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <vector>

#include "Animate1.h"
#include "DlgInfo.h"
#include "Dlganf.h"
#include "Dlganim.h"
#include "Dlgnot.h"
#include "Dlgstart.h"
#include "Hfenster.h"
#include "Hilfsfenster.h"
#include "Produktschrift.h"
#include "Sitzung.h"

namespace {

using grepton::TAboutBox;
using grepton::TAnimated;
using grepton::TDlgAnfang;
using grepton::TDlgAnimation;
using grepton::TDlgNotiz;
using grepton::TDlgStarthilfe;
using grepton::THauptfenster;

// One tick of a running timer, delivered at once instead of after its interval.
void Tick(QTimer* timer) {
    // A failed ASSERT leaves only this helper and not the test that called it.
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    // QTimer reacts only to an event that carries its own timer id. It then behaves as if its time
    // were up: a single-shot timer stops and timeout is emitted.
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

TEST(Splash, ShowsItselfOnTopAndAsksForTheStartHelpOnceWhenItsTimerFires) {
    TDlgAnfang splash;
    // The spy must be connected before the tick, since it counts only the signals sent after it
    // was made.
    QSignalSpy starthilfe(&splash, &TDlgAnfang::StarthilfeAufrufen);
    // Nothing here calls show(); the splash has to appear from its constructor.
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash.size(), QSize(330, 146));
    EXPECT_EQ(splash.Timer1->interval(), 3000);
    EXPECT_TRUE(splash.Timer1->isSingleShot());
    EXPECT_EQ(splash.Timer1->timerType(), Qt::PreciseTimer);

    Tick(splash.Timer1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
    EXPECT_EQ(starthilfe.count(), 1);
}

// Counted from before the splash exists, so its three seconds cannot end
// sooner than this clock says.
TEST(Splash, StaysAtLeastThreeSecondsFromItsCreation) {
    QElapsedTimer uhr;
    uhr.start();
    TDlgAnfang splash;
    // Waiting this way keeps the event loop running, without which the timer could not fire. It
    // returns soon after the splash is hidden; 6000 ms is just the limit for giving up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 6000));
    EXPECT_GE(uhr.elapsed(), 3000);
}

class NotizTest : public ::testing::Test {
protected:
    grepton::Sitzung sitzung;
};

TEST_F(NotizTest, OkStoresThirtySevenCharactersCompleteAndRefusesTheThirtyEighth) {
    sitzung.calc.Notiz2 = "Line two";
    // The two flags get opposite values, so the checks at the end notice a dialog that sets or
    // clears either of them.
    sitzung.calc.Neuberechnen = false;
    sitzung.calc.KomplettModus = true;
    TDlgNotiz dialog(sitzung, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.EditNotiz2->text(), QStringLiteral("Line two"));

    const QString lang = QStringLiteral("Gripper for glass panes, station 12 B");  // 37
    ASSERT_EQ(lang.size(), 37);
    // Sends 38 characters as key presses. The field must keep the first 37 and drop the X.
    QTest::keyClicks(dialog.EditNotiz1, lang + QStringLiteral("X"));
    EXPECT_EQ(dialog.EditNotiz1->text(), lang);
    QTest::keyClicks(dialog.EditNotiz3, QStringLiteral("third"));
    QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(sitzung.calc.Notiz1, lang.toStdString());
    // The second line was not edited, so OK must write back exactly what the dialog loaded.
    EXPECT_EQ(sitzung.calc.Notiz2, "Line two");
    EXPECT_EQ(sitzung.calc.Notiz3, "third");
    EXPECT_FALSE(sitzung.calc.Neuberechnen);
    EXPECT_TRUE(sitzung.calc.KomplettModus);
}

TEST_F(NotizTest, QuitKeepsTheNotes) {
    sitzung.calc.Notiz1 = "kept";
    TDlgNotiz dialog(sitzung, nullptr);
    dialog.show();
    // This changes only the field. The session still holds the old text, and leaving by this
    // button must not copy the new one into it.
    dialog.EditNotiz1->setText(QStringLiteral("changed"));
    QTest::mouseClick(dialog.ButtonAbbrechen, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(sitzung.calc.Notiz1, "kept");
}

// The notes share the input dialogs' frame but have no Help; Tab goes from
// the lines to the buttons, as the dialog's layout reads.
TEST_F(NotizTest, TabRunsThroughTheLinesThenOkAndQuitWithoutHelp) {
    TDlgNotiz dialog(sitzung, nullptr);
    dialog.show();
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("ButtonHilfe")), nullptr);
    EXPECT_TRUE(dialog.ButtonOK->isDefault());
    // The focus starts in the first line, which is why that line stands last here: five presses of
    // Tab go once round and come back to it.
    const std::vector<QWidget*> folge = {dialog.EditNotiz2, dialog.EditNotiz3, dialog.ButtonOK, dialog.ButtonAbbrechen,
                                         dialog.EditNotiz1};
    EXPECT_EQ(QApplication::focusWidget(), dialog.EditNotiz1);
    for (QWidget* naechstes : folge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), naechstes) << naechstes->objectName().toStdString();
    }
}

TEST(AboutBox, DoubleClickOnTheBlankLabelShowsTheHiddenLineUntilTheBoxCloses) {
    {
        // The inner block destroys the first box before the second is made, which shows that the
        // revealed line is not remembered between boxes.
        TAboutBox info(nullptr);
        info.show();
        EXPECT_FALSE(info.Label4->isVisible());
        QTest::mouseDClick(info.Label5, Qt::LeftButton);
        EXPECT_TRUE(info.Label4->isVisible());
        EXPECT_FALSE(info.Label4->text().trimmed().isEmpty());
    }
    TAboutBox wieder(nullptr);
    wieder.show();
    EXPECT_FALSE(wieder.Label4->isVisible());
}

TEST(AboutBox, NamesTheLicenceBesideTheUnchangedTextsAndLinksToIt) {
    TAboutBox info(nullptr);
    info.show();
    EXPECT_EQ(info.ProductName->text(), QStringLiteral("Grepton for Windows"));
    EXPECT_EQ(info.Label1->text(), QStringLiteral("Version 1.2"));
    ASSERT_NE(info.LabelLizenz, nullptr);
    EXPECT_TRUE(info.LabelLizenz->isVisible());
    EXPECT_TRUE(info.LabelLizenz->text().contains(QStringLiteral("GNU GPL, version 3 or later")));
    EXPECT_TRUE(
        info.LabelLizenz->text().contains(QStringLiteral("href=\"https://www.gnu.org/licenses/gpl-3.0.html\"")));
    EXPECT_TRUE(info.LabelLizenz->openExternalLinks());
    // The line lies outside the specified panel and is shown whole.
    EXPECT_NE(info.LabelLizenz->parentWidget(), info.ProductName->parentWidget());
    // heightForWidth gives the height the text needs when wrapped at the label's present width; a
    // smaller label would cut it off.
    EXPECT_GE(info.LabelLizenz->height(), info.LabelLizenz->heightForWidth(info.LabelLizenz->width()));
    // The label with the link must not take the focus from the button when the box opens.
    EXPECT_EQ(info.focusWidget(), info.Button1);
}

class AnimationTest : public ::testing::Test {
protected:
    // Delivers the given number of ticks and notes the frame after each one, so the frame shown
    // before the first tick is not in the result.
    std::vector<int> Ticks(int anzahl) {
        std::vector<int> frames;
        for (int i = 0; i < anzahl; ++i) {
            Tick(animation.Animated1->findChild<QTimer*>());
            frames.push_back(animation.Animated1->Frame());
        }
        return frames;
    }
    TDlgAnimation animation{nullptr};
};

TEST_F(AnimationTest, PlaysFromFrameThreeForwardsWithoutEnd) {
    const TAnimated& a = *animation.Animated1;
    EXPECT_EQ(a.size(), QSize(150, 100));
    // The strip holds 8 frames of 150 side by side, 8 × 150 = 1200. The size is independent of the
    // device, so the figure also holds at scale factor 2, where the picture is 2400 × 200 pixels.
    EXPECT_EQ(a.BitMap().deviceIndependentSize().toSize(), QSize(1200, 100));
    EXPECT_EQ(a.Interval(), 200);
    EXPECT_EQ(a.FrameCount(), 8);
    EXPECT_EQ(a.TransparentColor(), 0xFFFFFF);
    EXPECT_TRUE(a.Play());
    EXPECT_EQ(a.Frame(), 3);
    // Playing starts at frame 3, so the first tick gives 4. After 7, the last of 8 frames, comes 0
    // again.
    EXPECT_EQ(Ticks(10), (std::vector<int>{4, 5, 6, 7, 0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(a.Play());
}

TEST_F(AnimationTest, TheArrowButtonsTurnTheDirectionAtTheFrameShown) {
    animation.show();
    EXPECT_EQ(Ticks(5), (std::vector<int>{4, 5, 6, 7, 0}));
    QTest::mouseClick(animation.Button2, Qt::LeftButton);  // "<<" at frame 0
    // Turning round keeps the frame shown: from 0 the next step back wraps to 7, then come 6 and
    // 5.
    EXPECT_EQ(Ticks(3), (std::vector<int>{7, 6, 5}));
    QTest::mouseClick(animation.Button1, Qt::LeftButton);  // ">>"
    // Forwards again from 5, without a jump to the start.
    EXPECT_EQ(Ticks(2), (std::vector<int>{6, 7}));
    QTest::mouseClick(animation.Button3, Qt::LeftButton);
    EXPECT_FALSE(animation.isVisible());
}

// The splash's name is drawn at build time: it takes the room the name in its
// typeface would take, and the text colour of the palette, light or dark.
TEST(Bilder, TheSplashNameTakesTheRoomAndColourOfItsTypeface) {
    // This label is never shown. It only supplies the size that the name would take as text in the
    // product typeface.
    QLabel schrift(QStringLiteral("Grepton"));
    schrift.setFont(grepton::ProduktSchriftart(false));
    for (const QColor text : {QColor(Qt::black), QColor(0xe6, 0xe6, 0xe6)}) {
        SCOPED_TRACE(text.name().toStdString());
        QWidget fenster;
        QPalette farben = fenster.palette();
        farben.setColor(QPalette::WindowText, text);
        // The palette is set before the name is made, so its picture can take the colour from the
        // parent window.
        fenster.setPalette(farben);
        const QLabel* name = grepton::ProduktSchrift(&fenster, false);
        EXPECT_EQ(name->sizeHint(), schrift.sizeHint());
        // This format stores colours not multiplied by alpha and is the same on every platform, so
        // the comparison does not depend on how the pixmap is stored.
        const QImage bild = name->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(bild.isNull());
        int deckend = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor punkt = bild.pixelColor(x, y);
                // Pixels at the smoothed edges of the strokes are partly transparent, and rounding
                // can shift their colour, so only opaque ones are compared.
                if (punkt.alpha() < 255) continue;
                ++deckend;
                EXPECT_EQ(punkt.rgb(), text.rgb());
            }
        }
        // A blank picture would pass the loop without a single comparison; this count rules that
        // out.
        EXPECT_GT(deckend, 100) << "the strokes are drawn";
    }
}

// Every picture is drawn for its window's device pixel ratio, with that many
// times the pixels. The tests run once more at QT_SCALE_FACTOR=2, where an
// enlarged 1× picture would fail.
TEST(Bilder, HaveThePixelsOfTheirWindowsScale) {
    // Without the variable the factor is 1, so the same test serves the plain run and the scaled
    // one.
    const qreal faktor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    grepton::Sitzung sitzung;
    TDlgAnfang splash;
    TDlgStarthilfe starthilfe(nullptr);
    TAboutBox info(nullptr);
    TDlgAnimation animation(nullptr);
    THauptfenster hauptfenster(sitzung);
    // The element type is written out because the five windows are of different classes and no
    // common type could be deduced.
    for (QWidget* fenster : std::initializer_list<QWidget*>{&splash, &starthilfe, &info, &animation, &hauptfenster}) {
        SCOPED_TRACE(fenster->objectName().toStdString());
        EXPECT_EQ(fenster->devicePixelRatioF(), faktor);
        for (const QLabel* label : fenster->findChildren<QLabel*>()) {
            const QPixmap bild = label->pixmap();
            // Labels that hold text have no picture and are passed over.
            if (bild.isNull()) continue;
            EXPECT_EQ(bild.devicePixelRatio(), faktor);
            // A picture of its own size, such as the splash's name, stands in the middle.
            if (label->hasScaledContents())
                EXPECT_EQ(bild.size(), label->contentsRect().size() * faktor);
            else
                EXPECT_TRUE(label->contentsRect().size().expandedTo(bild.size() / faktor) ==
                            label->contentsRect().size());
        }
        for (const TAnimated* streifen : fenster->findChildren<TAnimated*>()) {
            SCOPED_TRACE(streifen->objectName().toStdString());
            EXPECT_EQ(streifen->BitMap().devicePixelRatio(), faktor);
            // Until a cup is shown the cup picture's strip is one transparent column.
            const bool leer = streifen->objectName() == QLatin1String("bmpArt");
            // A strip is as wide as all its frames together: 150 × 8 = 1200 by 100 for the
            // animation, or 2400 by 200 at factor 2. The empty cup strip is 1 wide, so 2 pixels at
            // that factor.
            EXPECT_EQ(streifen->BitMap().size(),
                      QSize(leer ? 1 : streifen->width() * streifen->FrameCount(), streifen->height()) * faktor);
        }
    }
}

}  // namespace
