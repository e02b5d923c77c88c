// SPDX-License-Identifier: GPL-3.0-or-later
// The suction-cup dialog: opening, the spin button, the checks of OK and what
// OK writes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "Eingabedialogtest.h"
#include "Spinbutton.h"

namespace grepton {
namespace {

using test::Control;

// Holds the shortcuts that the suction-cup suites share. They take the dialog as an argument
// because several tests open more than one in turn.
class DlgSaugnapf : public test::Eingabedialog {
protected:
    static QString Text(QDialog& d, const char* feld) { return Control<QLineEdit>(d, feld).text(); }
    static void Ok(QDialog& d) { Control<QPushButton>(d, "ButtonOK").click(); }
    // setChecked emits toggled but not clicked, so the tests that use this expect the dialog to
    // follow the state of the boxes and not just mouse clicks.
    static void Haken(QDialog& d, bool horizontal, bool vertikal) {
        Control<QCheckBox>(d, "cbHorizontal").setChecked(horizontal);
        Control<QCheckBox>(d, "cbVertikal").setChecked(vertikal);
    }
};

TEST_F(DlgSaugnapf, OpensFromPanelsAndStateWithTheFrictionGroupFollowingVerticalLifting) {
    {
        TDlgSaugnapf d(sitzung, nullptr);
        EXPECT_EQ(Text(d, "efMinAnzahlSauger"), "1");
        EXPECT_TRUE(Control<QRadioButton>(d, "rbNBR").isChecked());
        EXPECT_TRUE(Control<QRadioButton>(d, "rbNBR").isEnabled());
        EXPECT_TRUE(Control<QCheckBox>(d, "cbHorizontal").isChecked());
        EXPECT_FALSE(Control<QCheckBox>(d, "cbVertikal").isChecked());
        EXPECT_FALSE(Control<QLineEdit>(d, "efReibungsfaktor").isEnabled());
        EXPECT_EQ(Text(d, "efMinHub"), "0.0");
        EXPECT_EQ(d.focusWidget(), &Control<QLineEdit>(d, "efMinAnzahlSauger"));
        // The group box title is greyed by its palette, so the test compares colours. While
        // vertical lifting is off the title has the Dark colour, but Label12 must keep a different
        // one.
        const QColor grau = d.palette().color(QPalette::Dark);
        EXPECT_EQ(Control<QGroupBox>(d, "GroupBoxReibungsfaktor").palette().color(QPalette::WindowText), grau);
        EXPECT_NE(Control<QLabel>(d, "Label12").palette().color(QPalette::WindowText), grau);  // the guide stays
    }
    // The second opening starts from a changed session. With WerkstoffNBR off and
    // TemperaturSilikon on, silicone is selected and NBR cannot be chosen; vertical lifting
    // enables the friction field.
    CalcState& c = sitzung.calc;
    c.WerkstoffNBR = false;
    c.TemperaturSilikon = true;
    c.LastHorizontal = false;
    c.LastVertikal = true;
    sitzung.anzeige.eingabe.kfReibungsfaktor = "0.4";
    // The leading zero shows that the field takes the panel text as it stands and does not format
    // the number anew.
    sitzung.anzeige.eingabe.kfMinAnzahlSauger = "04";
    TDlgSaugnapf d(sitzung, nullptr);
    EXPECT_EQ(Text(d, "efMinAnzahlSauger"), "04");
    EXPECT_TRUE(Control<QRadioButton>(d, "rbSilikon").isChecked());
    EXPECT_FALSE(Control<QRadioButton>(d, "rbNBR").isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(d, "cbHorizontal").isChecked());
    EXPECT_TRUE(Control<QLineEdit>(d, "efReibungsfaktor").isEnabled());
    EXPECT_EQ(Text(d, "efReibungsfaktor"), "0.4");
}

// texte holds the fields to fill in; those left out keep what the dialog opened with. A null
// meldung means that OK accepts, and then fokus and feldtext are not read.
struct OkFall {
    const char* name;
    bool horizontal;
    bool vertikal;
    test::Texte texte;
    const char* meldung;   // nullptr: accepted
    const char* fokus;     // where the focus goes
    const char* feldtext;  // that field's text afterwards, nullptr for a check box
};
void PrintTo(const OkFall& f, std::ostream* os) { *os << f.name; }

class DlgSaugnapfOk : public DlgSaugnapf, public testing::WithParamInterface<OkFall> {};

TEST_P(DlgSaugnapfOk, ChecksInOrderAndStopsAtTheFirstFailure) {
    const OkFall& f = GetParam();
    TDlgSaugnapf d(sitzung, nullptr);
    QSignalSpy beendet(&d, &QDialog::finished);
    Haken(d, f.horizontal, f.vertikal);
    Eintragen(d, f.texte);
    // A copy, taken after the input and just before OK, so the comparisons at the end detect what
    // a refused OK writes.
    const CalcState vorher = sitzung.calc;
    Ok(d);
    if (!f.meldung) {
        EXPECT_TRUE(rec.meldungen.empty());
        EXPECT_TRUE(Geschlossen(beendet));
        return;
    }
    ASSERT_EQ(rec.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(rec.meldungen[0].owner, &d);
    EXPECT_FALSE(Geschlossen(beendet));
    EXPECT_EQ(d.focusWidget()->objectName(), f.fokus);
    // The missing lifting direction puts the focus on a check box, which has no line edit text to
    // compare.
    if (f.feldtext) {
        EXPECT_EQ(Text(d, f.fokus), f.feldtext);
    }
    EXPECT_EQ(sitzung.calc.MinAnzahlSauger, vorher.MinAnzahlSauger);
    EXPECT_EQ(sitzung.calc.LastVertikal, vorher.LastVertikal);
    EXPECT_EQ(sitzung.calc.Neuberechnen, vorher.Neuberechnen);
}

// The carriage return belongs to the expected text, as the messages are compared whole.
constexpr const char* Anzahlmeldung =
    "Invalid input !\rPlease enter a minimum number of suction cups between 1 and 50.";
constexpr const char* Reibungsmeldung = "Invalid input !\rPlease enter a friction coefficient between 0.1 and 0.9.";
constexpr const char* Hubmeldung = "Invalid input !\rPlease enter a minimum stroke between 0 and 38 mm.";

// A refused field falls back to its last accepted text: "1" for the count, "0.0" for the stroke
// and an empty text for the friction, which has none yet. An empty friction has its own message,
// while an empty stroke gets the range message. The friction is checked only with vertical
// lifting, so 5 passes in HorizontalIgnoresTheFriction.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DlgSaugnapfOk,
    testing::Values(
        OkFall{"CountBounds", true, false, {{"efMinAnzahlSauger", "50"}}, nullptr, nullptr, nullptr},
        OkFall{"CountZero", true, false, {{"efMinAnzahlSauger", "0"}}, Anzahlmeldung, "efMinAnzahlSauger", "1"},
        OkFall{"CountPastTheTop", true, false, {{"efMinAnzahlSauger", "51"}}, Anzahlmeldung, "efMinAnzahlSauger", "1"},
        OkFall{"NoDirection", false, false, {}, "Please define the lifting direction.", "cbHorizontal", nullptr},
        OkFall{"VerticalWithoutFriction",
               false,
               true,
               {},
               "Please enter the friction coefficient.",
               "efReibungsfaktor",
               ""},
        OkFall{"FrictionLowest", false, true, {{"efReibungsfaktor", "0.1"}}, nullptr, nullptr, nullptr},
        OkFall{"FrictionHighest", true, true, {{"efReibungsfaktor", "0.9"}}, nullptr, nullptr, nullptr},
        OkFall{"FrictionZero", false, true, {{"efReibungsfaktor", "0"}}, Reibungsmeldung, "efReibungsfaktor", ""},
        OkFall{"FrictionOne", false, true, {{"efReibungsfaktor", "1"}}, Reibungsmeldung, "efReibungsfaktor", ""},
        OkFall{"HorizontalIgnoresTheFriction", true, false, {{"efReibungsfaktor", "5"}}, nullptr, nullptr, nullptr},
        OkFall{"StrokeTop", true, false, {{"efMinHub", "38"}}, nullptr, nullptr, nullptr},
        OkFall{"StrokePastTheTop", true, false, {{"efMinHub", "38.1"}}, Hubmeldung, "efMinHub", "0.0"},
        OkFall{"StrokeEmpty", true, false, {{"efMinHub", ""}}, Hubmeldung, "efMinHub", "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgSaugnapf, OkWritesCountMaterialDirectionFrictionAndStroke) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    // With horizontal lifting alone the typed 0.7 is dropped: the factor becomes 1.0 and the panel
    // empty. The double nearest to .35 lies slightly below it, so the expected 0.4 also requires
    // that rounding to one decimal does not simply cut or print the binary value.
    const struct {
        bool horizontal, vertikal;
        const char* reibung;
        const char* richtung;
        double reibungsfaktor;
        const char* reibungspanel;
    } faelle[] = {{true, true, ".35", "horiz/vert", 0.4, "0.4"},
                  {false, true, "0.2", "vertical", 0.2, "0.2"},
                  {true, false, "0.7", "horizontal", 1.0, ""}};
    // The rows share one session, so the last one must also overwrite the 0.2 that the row before
    // it stored.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.richtung);
        TDlgSaugnapf d(sitzung, nullptr);
        Haken(d, f.horizontal, f.vertikal);
        // Radio buttons of one group exclude each other, so choosing silicone also deselects NBR.
        Control<QRadioButton>(d, "rbSilikon").setChecked(true);
        // "+07" is stored as the number 7 while its panel keeps the text. 12.25 is rounded to 12.3
        // in both places.
        Eintragen(d, {{"efMinAnzahlSauger", "+07"}, {"efReibungsfaktor", f.reibung}, {"efMinHub", "12.25"}});
        Ok(d);
        EXPECT_TRUE(rec.meldungen.empty());
        EXPECT_EQ(c.MinAnzahlSauger, 7);
        EXPECT_EQ(p.kfMinAnzahlSauger, "+07");
        EXPECT_FALSE(c.WerkstoffNBR);
        EXPECT_TRUE(c.WerkstoffSilikon);
        EXPECT_EQ(p.kfWerkstoff, "Silicone");
        EXPECT_EQ(c.LastHorizontal, f.horizontal);
        EXPECT_EQ(c.LastVertikal, f.vertikal);
        EXPECT_EQ(p.kfLastangriff, f.richtung);
        EXPECT_DOUBLE_EQ(c.Reibungsfaktor, f.reibungsfaktor);
        EXPECT_EQ(p.kfReibungsfaktor, f.reibungspanel);
        EXPECT_DOUBLE_EQ(c.MinHub, 12.3);
        EXPECT_EQ(p.kfMinHub, "12.3");
        EXPECT_TRUE(c.Neuberechnen);
    }
}

// druecke is the number of clicks on the up or down button. pieps and meldungen are the beeps and
// messages expected after the last click.
struct SpinFall {
    const char* name;
    const char* text;
    bool hoch;
    int druecke;
    const char* ergebnis;
    int pieps;
    int meldungen;
};
void PrintTo(const SpinFall& f, std::ostream* os) { *os << f.name; }

class DlgSaugnapfSpin : public DlgSaugnapf, public testing::WithParamInterface<SpinFall> {};

TEST_P(DlgSaugnapfSpin, StepsWithinTheBoundsAfterTheFieldsCheck) {
    const SpinFall& f = GetParam();
    TDlgSaugnapf d(sitzung, nullptr);
    Eintragen(d, {{"efMinAnzahlSauger", f.text}});
    auto& spin = Control<TSpinButton>(d, "sbMinAnzahlSauger");
    // Goes through the real buttons, so the check of the field runs before each step as it does
    // for a user.
    for (int i = 0; i < f.druecke; ++i) (f.hoch ? spin.Hoch() : spin.Runter())->click();
    EXPECT_EQ(Text(d, "efMinAnzahlSauger"), f.ergebnis);
    EXPECT_EQ(rec.pieps, f.pieps);
    EXPECT_EQ(rec.meldungen.size(), static_cast<std::size_t>(f.meldungen));
}

// At a bound further clicks do nothing and stay silent: 49 goes to 50 and remains there for the
// other two. "7x" is refused with one beep and one message, and the field returns to "1"; a step
// on top of that would show "2".
INSTANTIATE_TEST_SUITE_P(Faelle, DlgSaugnapfSpin,
                         testing::Values(SpinFall{"UpSteps", "3", true, 2, "5", 0, 0},
                                         SpinFall{"UpStopsAtFifty", "49", true, 3, "50", 0, 0},
                                         SpinFall{"DownStopsAtOne", "2", false, 3, "1", 0, 0},
                                         SpinFall{"PastedTextIsRefusedNotStepped", "7x", true, 1, "1", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The friction text of an earlier opening survives while vertical lifting
// was off, and a refused friction gets it back.
TEST_F(DlgSaugnapf, TheLastAcceptedFrictionTextOutlivesTheDialog) {
    {
        // The first dialog accepts 0.5, which becomes the text to fall back on.
        TDlgSaugnapf d(sitzung, nullptr);
        Haken(d, true, true);
        Eintragen(d, {{"efReibungsfaktor", "0.5"}});
        Ok(d);
    }
    {
        // Accepting without vertical lifting empties the panel but must not forget the 0.5.
        TDlgSaugnapf d(sitzung, nullptr);
        Haken(d, true, false);
        Ok(d);
    }
    ASSERT_EQ(sitzung.anzeige.eingabe.kfReibungsfaktor, "");
    // The third dialog opens with an empty field. Switching vertical lifting on enables it but
    // does not fill in the old text, so the first OK asks for the coefficient.
    TDlgSaugnapf d(sitzung, nullptr);
    EXPECT_EQ(Text(d, "efReibungsfaktor"), "");
    Haken(d, true, true);
    EXPECT_TRUE(Control<QLineEdit>(d, "efReibungsfaktor").isEnabled());
    Ok(d);
    EXPECT_EQ(rec.texte(), QStringList{"Please enter the friction coefficient."});
    // 9 is above 0.9, and this refusal brings back the 0.5 accepted two dialogs earlier. The panel
    // is empty by now, so the text cannot come from there.
    Eintragen(d, {{"efReibungsfaktor", "9"}});
    Ok(d);
    EXPECT_EQ(Text(d, "efReibungsfaktor"), "0.5");
}

}  // namespace
}  // namespace grepton
