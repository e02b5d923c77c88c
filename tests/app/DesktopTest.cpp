// SPDX-License-Identifier: GPL-3.0-or-later
// The main window among other desktop programs: standard keys, dark colour
// schemes and copying the results.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "Animate1.h"
#include "Aufzeichnung.h"
#include "Evakuierung.h"
#include "Farben.h"
#include "Fenstersymbol.h"
#include "Hfenster.h"
#include "Svgbild.h"
#include "Uebernahme.h"

namespace {

using grepton::THauptfenster;

using grepton::Kontrast;
using grepton::test::Aufzeichnung;
using grepton::test::HilfeAufzeichnung;

// Each test gets a shown, active main window whose outside connections only log or fill in fixed
// values, so no dialog and no printer takes part. Tests drive the window by keys, clicks or its
// own methods, then read its labels, the clipboard or the logged calls.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest() {
        // Taken by reference, so that the functions assigned below land in the window itself; a
        // copy would leave its connections as they were.
        auto& a = fenster.anschluss_;
        // The flag becomes part of the logged text, so a test can tell printing by way of the
        // print dialog from printing at once.
        a.drucken = [this](bool druckdialog) { aufrufe << (druckdialog ? "Drucken:Dialog" : "Drucken:sofort"); };
        a.uebergabe = [this] { aufrufe << QStringLiteral("Uebergabe"); };
        // Stands in for the user filling in the dialog. The values come with the text to show, and
        // turn up again in the copied results as 10.00 kg, 20 °C and 200.0 mm.
        a.dlgWerkstueck = [this] {
            grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                           {10.0, "10.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
        };
        // The same for the lines: 6.0 mm inside diameter, 2000 mm length and 1.0 litre, which the
        // copied results list under Vacuum Line.
        a.dlgLeitungen = [this] {
            grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                          {6.0, "6.0", 2000, "2000", 1.0, "1.0"});
        };
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        // Key presses reach shortcuts and focus only in an active window, so the tests must not
        // start earlier. This is EXPECT because the ASSERT macros return from the function, which
        // a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    }

    // The name must be that of an existing label: the callers use the result without checking it,
    // and the failure recorded here tells which name was wrong.
    QLabel* Label(const char* name) {
        auto* label = fenster.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    QColor Schrift(const char* name) { return Label(name)->palette().color(QPalette::WindowText); }
    // The text against the background the label is drawn on.
    double KontrastVon(const char* name) {
        // The label is asked for its roles instead of assuming them, as a widget without a
        // background role of its own takes its parent's.
        QLabel* label = Label(name);
        return grepton::Kontrast(label->palette().color(label->foregroundRole()),
                                 label->palette().color(label->backgroundRole()));
    }
    QString Zwischenablage() { return QApplication::clipboard()->text(); }

    // The recorders and the session are declared before the window, so they exist when it is built
    // and are still there when it is destroyed.
    Aufzeichnung rueckmeldung;
    HilfeAufzeichnung hilfe;
    grepton::Sitzung sitzung;
    THauptfenster fenster{sitzung};
    // The logged calls in the order they came in; a test clears the list when it wants to look at
    // later calls alone.
    QStringList aufrufe;
};

// Object names of the labels that show input values, expected in navy on a light scheme and in a
// readable blue on a dark one.
const std::vector<const char*> Werte = {"kfMasse",  "kfTemperatur",          "kfOberflaeche",
                                        "kfRadius", "kfLeitungsdurchmesser", "kfBehaeltervolumen"};
// Labels of the evacuation times, kept apart because their colour also depends on whether the
// times are only theoretical.
const std::vector<const char*> Zeiten = {"afZeitV10", "afZeitV80", "afZeitVx"};

TEST(Kontrast, GivesTheRatiosOfKnownColourPairs) {
    // Black on white is the upper end, (1 + 0.05) / (0 + 0.05) = 21, and a colour on itself the
    // lower end, 1. The first two rows swap the same pair to show that the order of the arguments
    // does not matter.
    const struct {
        QColor a, b;
        double ratio;
    } faelle[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0, 0, 128), Qt::white, 16.01},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35), 1.0},
    };
    for (const auto& f : faelle) EXPECT_NEAR(Kontrast(f.a, f.b), f.ratio, 0.01) << f.a.name().toStdString();
}

// A colour lightened for a dark ground is written into pictures as #rrggbb:
// it must have its contrast in those 8 bits a channel.
TEST(Kontrast, ALightenedColourHasItsContrastAsWritten) {
    // The same grey that the dark scheme below gives to buttons.
    const QColor knopf(0x35, 0x35, 0x35);
    const struct {
        QColor farbe;
        double mindestens;
    } faelle[] = {
        {QColor(0x00, 0x00, 0x80), grepton::MindestKontrast}, {QColor(0x38, 0x38, 0x38), grepton::MindestKontrast},
        {QColor(0xa0, 0x68, 0x18), grepton::GrafikKontrast},  {QColor(0x60, 0x50, 0x10), grepton::GrafikKontrast},
        {QColor(0xc0, 0x00, 0x00), grepton::GrafikKontrast},  {Qt::black, grepton::GrafikKontrast}};
    for (const auto& f : faelle) {
        // QColor holds 16 bits a channel, so a colour that just reaches the limit could fall below
        // it when rounded to 8. The check therefore goes through name(), which gives the rounded
        // #rrggbb form.
        const QColor hell = grepton::AufDunklemGrund(f.farbe, knopf, f.mindestens);
        EXPECT_GE(Kontrast(QColor(hell.name()), knopf), f.mindestens) << f.farbe.name().toStdString();
    }
}

// The luminance is worked out without std::pow: it must agree with the formula
// to the last few bits over the whole range of a channel.
TEST(Kontrast, AgreesWithTheLuminanceFormulaOverEveryChannelValue) {
    // The sRGB curve from a channel value to its linear share: a straight line up to 0.04045, a
    // power above it.
    const auto anteil = [](double k) { return k <= 0.04045 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
    // Steps of 7 give 9363 greys from 0 to 65534, enough to cover both branches of the curve
    // without trying each 16-bit value.
    for (int stufe = 0; stufe <= 0xffff; stufe += 7) {
        QColor grau;
        grau.setRgbF(stufe / 65535.0f, stufe / 65535.0f, stufe / 65535.0f);
        // White has luminance 1, hence 1.05 on top. For a grey the weights of the three channels
        // add up to 1, so one decoded channel is its luminance. The channel is read back from the
        // colour so that both sides start from the same rounded value.
        const double erwartet = 1.05 / (anteil(grau.redF()) + 0.05);
        // The tolerance grows with the ratio, as the rounding error of a double does: at 21 it is
        // 2.1e-13.
        EXPECT_NEAR(Kontrast(grau, Qt::white), erwartet, erwartet * 1e-14) << stufe;
    }
}

TEST_F(DesktopTest, MenuItemsShowAndAnswerTheDesktopsStandardKeys) {
    struct Fall {
        const char* aktion;
        QKeySequence taste;
        const char* caption;
    };
    const Fall faelle[] = {
        {"Index1", QKeySequence(Qt::Key_F1), "&Contents"},
        {"Drucken2", QKeySequence(Qt::CTRL | Qt::Key_P), "&Print..."},
        {"Beenden1", QKeySequence(Qt::CTRL | Qt::Key_Q), "&Exit ..."},
        {"Kopieren1", QKeySequence(Qt::CTRL | Qt::Key_C), "C&opy Results"},
    };
    // The shortcut is compared apart from the text, so the caption must keep its ampersand and
    // must not have the key written into it.
    for (const Fall& f : faelle) {
        auto* aktion = fenster.findChild<QAction*>(QLatin1String(f.aktion));
        ASSERT_NE(aktion, nullptr) << f.aktion;
        EXPECT_EQ(aktion->shortcut(), f.taste) << f.aktion;
        EXPECT_EQ(aktion->text(), QLatin1String(f.caption)) << "the mnemonic stays";
    }

    QTest::keySequence(&fenster, QKeySequence(Qt::Key_F1));
    EXPECT_EQ(hilfe.aufrufe, QStringList{"Inhalt"});
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(aufrufe, QStringList{"Drucken:Dialog"}) << "as the menu item: the print dialog first";

    // Ctrl+Q is Exit: the question, the hand-over, and only Yes closes.
    aufrufe.clear();
    // The answers are used up in order: the first Ctrl+Q is answered No and leaves the window
    // open, the second Yes and closes it.
    rueckmeldung.antworten = {false, true};
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(fenster.isVisible());
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(fenster.isVisible());
    // ASSERT, because the next line reads the second message. Two messages also show that the
    // question came up each time.
    ASSERT_EQ(rueckmeldung.meldungen.size(), 2u);
    EXPECT_EQ(rueckmeldung.meldungen[1].text, QStringLiteral("Do you really want to quit ?"));
    // The hand-over runs on both attempts, even on the one answered No. The list was cleared
    // before, so the logged print call is not in it.
    EXPECT_EQ(aufrufe, (QStringList{"Uebergabe", "Uebergabe"}));
}

TEST_F(DesktopTest, F1InADialogPressesItsHelpButton) {
    QDialog mitHilfe(&fenster);
    auto* knopf = new QPushButton(QStringLiteral("Help"), &mitHilfe);
    // The button is named before the help key is connected, since the call below has only the
    // dialog to find it by.
    knopf->setObjectName(QStringLiteral("ButtonHilfe"));
    int gedrueckt = 0;
    QObject::connect(knopf, &QPushButton::clicked, [&] { ++gedrueckt; });
    grepton::HilfetasteVerbinden(mitHilfe);
    // Set before show(), as a change of modality has no effect on a window already visible. Being
    // modal, the dialog keeps F1 from the main window, which would open the contents.
    mitHilfe.setModal(true);
    mitHilfe.show();
    QApplication::setActiveWindow(&mitHilfe);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mitHilfe));
    QTest::keyClick(&mitHilfe, Qt::Key_F1);
    EXPECT_EQ(gedrueckt, 1);
    EXPECT_TRUE(hilfe.aufrufe.isEmpty()) << "not the contents behind the dialog";

    QDialog ohneHilfe(&fenster);
    grepton::HilfetasteVerbinden(ohneHilfe);
    // Without a help button nothing is added to the dialog, so F1 has no handler there that could
    // press a button that is not there.
    EXPECT_TRUE(ohneHilfe.findChildren<QObject*>().isEmpty());
}

// A dark colour scheme, as desktops set one for Fusion.
class DunklesSchema {
public:
    // Both are saved before the body changes anything. The style is kept by name and not by
    // pointer, because setStyle() destroys the style object it replaces.
    DunklesSchema() : palette_(QApplication::palette()), stil_(QApplication::style()->name()) {
        // The style goes first, as a change of style can set the application palette back to the
        // style's own colours.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette dunkel;
        const QColor grau(0x35, 0x35, 0x35);
        const QColor grund(0x2a, 0x2a, 0x2a);
        const QColor aus(0x7f, 0x7f, 0x7f);
        // The first entry spells out std::pair, which fixes the type for the plain braces after
        // it. setColor() without a group writes the active, inactive and disabled colours alike.
        for (auto [rolle, farbe] : {std::pair{QPalette::Window, grau},
                                    {QPalette::WindowText, QColor(Qt::white)},
                                    {QPalette::Base, grund},
                                    {QPalette::AlternateBase, grau},
                                    {QPalette::Text, QColor(Qt::white)},
                                    {QPalette::Button, grau},
                                    {QPalette::ButtonText, QColor(Qt::white)},
                                    {QPalette::Dark, QColor(0x23, 0x23, 0x23)},
                                    {QPalette::Shadow, QColor(0x14, 0x14, 0x14)},
                                    {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                    {QPalette::HighlightedText, QColor(Qt::black)}})
            dunkel.setColor(rolle, farbe);
        // Has to follow the loop above, which also wrote the disabled group: WindowText is white
        // in all three groups first, then grey for disabled only.
        for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dunkel.setColor(QPalette::Disabled, rolle, aus);
        QApplication::setPalette(dunkel);
        Verteilen();
    }
    // Puts back style and palette in the same order and waits for the widgets to follow, so checks
    // right after the scope already see the old colours.
    ~DunklesSchema() {
        QApplication::setStyle(QStyleFactory::create(stil_));
        QApplication::setPalette(palette_);
        Verteilen();
    }

private:
    // The widgets learn of a new application palette through posted events.
    static void Verteilen() { QCoreApplication::processEvents(); }

    QPalette palette_;
    QString stil_;
};

TEST_F(DesktopTest, ValuesIndicatorsAndTimesStayReadableUnderADarkScheme) {
    const QColor navy(0, 0, 128);
    // Workpiece and lines are entered first, so the labels are checked with values in them.
    fenster.Werkstck1Click();
    fenster.Leitungen1Click();
    // Switches one indicator off so that it can be compared with StatusDim, which is on. The field
    // is set directly, hence the refresh of the display on the next line.
    sitzung.anzeige.StatusVP = false;
    fenster.AnzeigeAktualisieren();
    {
        // The dark scheme lasts to the end of this block; its destructor brings back the light one
        // for the checks below.
        const DunklesSchema dunkel;
        for (const char* name : Werte) {
            EXPECT_GE(KontrastVon(name), 4.5) << name;
            const QColor farbe = Schrift(name);
            // Blue must be the strongest channel, so a value lightened all the way to white or
            // grey would fail even though it is readable.
            EXPECT_GT(farbe.blue(), std::max(farbe.red(), farbe.green())) << name << " stays blue";
        }
        const QColor disabled = fenster.palette().color(QPalette::Disabled, QPalette::WindowText);
        EXPECT_GE(KontrastVon("StatusDim"), 4.5);
        EXPECT_EQ(Schrift("StatusDim"), fenster.palette().color(QPalette::WindowText));
        EXPECT_EQ(Schrift("StatusVP"), disabled);
        // White against the grey 0x7f comes to about 1.05 / 0.262 = 4.0, well above the 2.0 asked
        // for.
        EXPECT_GE(grepton::Kontrast(Schrift("StatusDim"), Schrift("StatusVP")), 2.0) << "on and off look different";
        for (const char* name : Zeiten) EXPECT_GE(KontrastVon(name), 4.5) << name;
        // The rate of load is written over the navy bar.
        const QPalette balken = fenster.findChild<QWidget*>(QStringLiteral("GaugeAuslastung"))->palette();
        EXPECT_GE(grepton::Kontrast(balken.color(QPalette::HighlightedText), balken.color(QPalette::Highlight)), 4.5);

        // This pump makes the times theoretical with the line entered above, which the next line
        // makes sure of. They then take the disabled colour, where the readable contrast is no
        // longer asked for.
        fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->setCurrentIndex(3);
        ASSERT_TRUE(sitzung.anzeige.ausgabe.ZeitenTheoretisch);
        for (const char* name : Zeiten) EXPECT_EQ(Schrift(name), disabled) << name;
    }
    // Back on the light scheme: the classic colours.
    for (const char* name : Werte) EXPECT_EQ(Schrift(name), navy) << name;
    EXPECT_EQ(Schrift("StatusDim"), QColor(Qt::black));
    // On the light scheme the indicator that is off and the times, still theoretical here, both
    // use the palette's Dark colour.
    EXPECT_EQ(Schrift("StatusVP"), fenster.palette().color(QPalette::Dark));
    for (const char* name : Zeiten) EXPECT_EQ(Schrift(name), fenster.palette().color(QPalette::Dark)) << name;
}

// The colours of the cup picture's pixels, whatever their coverage.
std::set<QRgb> Bildfarben(const grepton::TAnimated& bild) {
    const QImage pixel = bild.BitMap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Only pixels with full alpha are entered, so the half-covered edges of a shape add no
    // colours. The entries can be looked up with QColor::rgb(), which has full alpha too.
    std::set<QRgb> farben;
    for (int y = 0; y < pixel.height(); ++y)
        for (int x = 0; x < pixel.width(); ++x)
            if (qAlpha(pixel.pixel(x, y)) == 255) farben.insert(pixel.pixel(x, y) | 0xFF000000u);
    return farben;
}

// Its navy caption and base and its dark cup would not read on a dark window.
TEST_F(DesktopTest, TheCupPictureIsRedrawnInReadableColoursUnderADarkScheme) {
    fenster.Werkstck1Click();
    fenster.Leitungen1Click();
    const auto* bild = fenster.findChild<grepton::TAnimated*>(QStringLiteral("bmpArt"));
    ASSERT_NE(bild, nullptr);
    // A frame other than 0 is needed here, since the colours below are looked for in the drawn
    // cup.
    ASSERT_NE(bild->Frame(), 0);
    // Kept to compare pixel by pixel at the end, after the dark scheme has come and gone.
    const QImage hell = bild->BitMap().toImage();
    const QRgb koerper = qRgb(0x38, 0x38, 0x38);
    ASSERT_TRUE(Bildfarben(*bild).count(grepton::Navy.rgb())) << "drawn in navy on a light scheme";
    {
        const DunklesSchema dunkel;
        const QColor grund = fenster.palette().color(QPalette::Window);
        const std::set<QRgb> farben = Bildfarben(*bild);
        EXPECT_FALSE(farben.count(grepton::Navy.rgb()));
        EXPECT_FALSE(farben.count(koerper));
        // The colour that replaces navy is the one used for the values. It must be present in the
        // picture and also readable on the window's ground.
        const QColor wert = grepton::Wertfarbe(fenster.palette());
        EXPECT_TRUE(farben.count(wert.rgb()));
        EXPECT_GE(Kontrast(wert, grund), 4.5);
    }
    EXPECT_EQ(bild->BitMap().toImage(), hell) << "the light scheme's picture is as it was";
}

// The tool bar's buttons and the glyph each shows.
const struct {
    // Object name of the button in the main window.
    const char* knopf;
    // Name of its drawing in the resources without path and ending: "summe" stands for
    // :/hauptfenster/summe.svg.
    const char* glyphe;
} Werkzeugknoepfe[] = {{"ButtonSumme", "summe"},       {"ButtonWerkstueck", "werkstueck"},
                       {"ButtonSaugnapf", "saugnapf"}, {"ButtonTechDaten", "techdaten"},
                       {"ButtonLeitung", "leitung"},   {"sbNotiz", "notiz"},
                       {"ButtonDrucken", "drucken"},   {"ButtonBerechnung", "berechnung"},
                       {"ButtonVorgabe", "vorgabe"},   {"ButtonHilfe", "hilfe"}};

// A tool button's glyph as it is drawn in one mode, at the button's pixel ratio.
QImage Knopfbild(const QToolButton& knopf, QIcon::Mode modus = QIcon::Normal) {
    // The icon size is in logical pixels, so the image is larger by the pixel ratio. All images
    // get one format, because QImage never counts two of different formats as equal.
    return knopf.icon()
        .pixmap(knopf.iconSize(), knopf.devicePixelRatioF(), modus)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The contrast against its ground of a picture's parts: of the fully covered
// pixels that have a neighbour of their colour, the least and the mean. A
// pixel alone in its colour is where the edges of two parts mix.
struct Bildkontrast {
    // Starts at the highest ratio there is, so the first pixel counted can only keep or lower it.
    double kleinster = 21;
    double mittel = 0;
};
Bildkontrast TeileKontrast(const QImage& bild, const QColor& grund) {
    // Neighbours outside the picture count as different, which lets the loop test all four sides
    // at the border too.
    const auto gleich = [&bild](QRgb farbe, int x, int y) { return bild.valid(x, y) && bild.pixel(x, y) == farbe; };
    Bildkontrast k;
    int pixel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb farbe = bild.pixel(x, y);
            // Skips pixels that are not fully opaque and those with no equal neighbour to the
            // left, right, above or below. Two equal pixels side by side are both counted, a
            // single one between two parts is not.
            if (qAlpha(farbe) != 255 || !(gleich(farbe, x - 1, y) || gleich(farbe, x + 1, y) ||
                                          gleich(farbe, x, y - 1) || gleich(farbe, x, y + 1)))
                continue;
            const double kontrast = Kontrast(QColor(farbe), grund);
            k.kleinster = std::min(k.kleinster, kontrast);
            k.mittel += kontrast;
            ++pixel;
        }
    // Without this a blank picture would pass the test for the least contrast, as kleinster would
    // still be 21.
    EXPECT_GT(pixel, 0);
    // With nothing counted the sum is divided by 1 instead of 0, and the mean stays 0.
    k.mittel /= std::max(pixel, 1);
    return k;
}

// The glyphs' dark outlines, cups and strokes would stand at about 1:1 to
// 1.7:1 on dark buttons.
TEST_F(DesktopTest, ToolBarGlyphsReachTheGraphicsContrastOnTheButtonsOfADarkScheme) {
    // Holds the light glyphs in the order of Werkzeugknoepfe; the last loop relies on the same
    // index for both.
    std::vector<QImage> hell;
    for (const auto& k : Werkzeugknoepfe) {
        const auto* knopf = fenster.findChild<QToolButton*>(QLatin1String(k.knopf));
        ASSERT_NE(knopf, nullptr) << k.knopf;
        hell.push_back(Knopfbild(*knopf));
        const QPixmap gezeichnet =
            grepton::SvgBild(QStringLiteral(":/hauptfenster/%1.svg").arg(QLatin1String(k.glyphe)), knopf->iconSize(),
                             knopf->devicePixelRatioF());
        EXPECT_EQ(hell.back(), gezeichnet.toImage().convertToFormat(QImage::Format_ARGB32))
            << k.knopf << " shows its picture drawn at build time";
    }
    {
        const DunklesSchema dunkel;
        for (const auto& k : Werkzeugknoepfe) {
            const auto* knopf = fenster.findChild<QToolButton*>(QLatin1String(k.knopf));
            const QColor grund = knopf->palette().color(QPalette::Button);
            const Bildkontrast an = TeileKontrast(Knopfbild(*knopf), grund);
            // The least contrast counts here, so one part too dark is enough to fail. For the
            // disabled glyph below the means are compared, as it has to look fainter as a whole.
            EXPECT_GE(an.kleinster, grepton::GrafikKontrast) << k.knopf;
            EXPECT_LT(TeileKontrast(Knopfbild(*knopf, QIcon::Disabled), grund).mittel, an.mittel)
                << k.knopf << " disabled stands back";
        }
    }
    for (std::size_t i = 0; i < hell.size(); ++i)
        EXPECT_EQ(Knopfbild(*fenster.findChild<QToolButton*>(QLatin1String(Werkzeugknoepfe[i].knopf))), hell[i])
            << Werkzeugknoepfe[i].knopf << ": the light scheme's glyph is as it was";
}

TEST_F(DesktopTest, CopyResultsPutsInputsResultsAndMessagesOnTheClipboard) {
    // Emptied first, so that text left by an earlier test cannot satisfy the check.
    QApplication::clipboard()->clear();
    fenster.findChild<QAction*>(QStringLiteral("Kopieren1"))->trigger();
    EXPECT_TRUE(Zwischenablage().startsWith(
        QStringLiteral("INPUT CONTROL\nHandling Object\n  m                    : 0.00 kg\n")))
        << "before any recalculation: the inputs and an empty output";

    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    // Choosing this pump fills the pump section of the text below and, with the thin line, brings
    // up the message about theoretical times.
    fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->setCurrentIndex(3);
    QTest::keySequence(&fenster, QKeySequence(Qt::CTRL | Qt::Key_C));
    // The whole text is compared, so spacing and line ends count as well. The numbers fit
    // together: 10 kg at 9.81 m/s² need 98.10 N, and 98.10 / 131.69 gives the 74 % load. The times
    // above the chosen 60 % stay blank.
    EXPECT_EQ(Zwischenablage().toStdString(), R"(INPUT CONTROL
Handling Object
  m                    : 10.00 kg
  Temp.                : 20 °C
  Surface              : even
  R                    : >=380 mm
  x min                : 200.0 mm
Suction Cup
  n min                : 1
  Material             : Nitrile
  Direction            : horizontal
  µ                    :
  s min                : 0.0 mm
Technical Data
  Vacuum               : 60 %
  p B                  : 6.0 bar
  p atm                : 1013 mbar
  S-Factor             : 2.0
  a x                  : 0.0 m/s²
  a y                  : 0.0 m/s²
Vacuum Line
  ID (ø)               : 6.0 mm
  Length               : 2000 mm
  V Res.               : 1.0 Litre

OUTPUT
Suction Cup
  Type                 : Flat
  Diameter             : 80 mm
  Stroke of cup        : 6.0 mm
  Volume of cup        : 21.0 cm ³
  Material             : Nitrile
  Model                : R/94310/01
  Quantity             : 1
  Rate of load for cup : 74 %
  Required force       : 98.10 N
  Permissible force    : 131.69 N

Vacuum Pump R/94102/60 (times only theoretical)
  Evacuation time to reach a vacuum of : 60 % 0.46 sec.
  Values between
    10%    <0.05 sec.    50%     0.31 sec.
    20%     0.07 sec.    60%     0.46 sec.
    30%     0.14 sec.    70%
    40%     0.21 sec.    80%

Messages
The calculated evacuation time is only theoretical as the internal diameter of the tube is too small for this vacuum pump.
)");
}

TEST_F(DesktopTest, CtrlCInAnOutputPanelWithASelectionCopiesTheSelection) {
    fenster.Werkstck1Click();
    QLabel* modell = Label("afType");
    // A label can hold a selection only when its text is selectable, so the steps below depend on
    // this flag.
    EXPECT_TRUE(modell->textInteractionFlags() & Qt::TextSelectableByMouse);
    modell->setFocus();
    // Seven characters from the start of "R/94310/01" are "R/94310".
    modell->setSelection(0, 7);
    // The window has Ctrl+C as the key for copying the results, so the label must get it first
    // while text is selected.
    QTest::keyClick(modell, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Zwischenablage(), QStringLiteral("R/94310"));

    // A length of 0 removes the selection. The clipboard still holds "R/94310" at this point, so
    // the check passes only if the key now copies the results.
    modell->setSelection(0, 0);
    QTest::keyClick(modell, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Zwischenablage().startsWith(QStringLiteral("INPUT CONTROL\n"))) << "without a selection: the results";
}

}  // namespace

// The application icon comes as pictures in the sizes window managers ask
// for, each drawn with the icon's colours.
TEST(Anwendungssymbol, HasADrawnPictureInEverySizeUpTo128) {
    const QIcon symbol = THauptfenster::Symbol();
    for (int groesse : grepton::FenstersymbolGroessen) {
        // Asked before the pixmap is taken, since an icon also scales a larger picture down and
        // would hide that a size is not provided.
        EXPECT_TRUE(symbol.availableSizes().contains(QSize(groesse, groesse))) << groesse;
        const QImage bild = symbol.pixmap(QSize(groesse, groesse)).toImage();
        ASSERT_EQ(bild.size(), QSize(groesse, groesse)) << groesse;
        // A look at the centre pixel tells a drawn picture from an empty one of the right size.
        EXPECT_GT(bild.pixelColor(groesse / 2, groesse / 2).alpha(), 0) << groesse;
    }
}

// The logos shown at start carry their lettering as outlines, so that drawing
// them loads no font and looks the same on every system.
TEST(Logos, CarryTheirLetteringAsOutlines) {
    for (const char* name : {":/hauptfenster/logo.svg", ":/hilfsfenster/logo.svg"}) {
        QFile datei{QString::fromLatin1(name)};
        // Must stop here on failure: an unopened file reads as empty and would pass the check for
        // no text element.
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
        const QByteArray svg = datei.readAll();
        EXPECT_FALSE(svg.contains("<text")) << name;
        // Looks for the note inside the drawing, so a logo whose lettering was simply left out
        // fails too.
        EXPECT_TRUE(svg.contains("\"GREPTON\" as outlines")) << name;
    }
}
