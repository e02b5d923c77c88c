// SPDX-License-Identifier: GPL-3.0-or-later
// The handling-object dialog: opening, the checks of OK in their order, what
// OK writes, and the material rule shared with the suction-cup dialog.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Eingabedialogtest.h"
#include "Eingaberegeln.h"
#include "Realed1.h"
#include "Texte.h"

namespace grepton {
namespace {

using test::Control;

// Fixture for the tests of this dialog. Its base supplies the session, the recorder of beeps and
// messages, and the helpers that fill fields. GoogleTest builds a new fixture object for each
// test, so nothing written by one OK reaches the next test.
class DlgWerkstueck : public test::Eingabedialog {
protected:
    QString Text(QDialog& d, const char* feld) { return Control<QLineEdit>(d, feld).text(); }
};

TEST_F(DlgWerkstueck, OpensFromThePanelTextsAndTheSurfaceAndDimensionSettings) {
    Eingabepanels& p = sitzung.anzeige.eingabe;
    {
        // This dialog ends with the block, before the session is changed. The fields are filled
        // when a dialog is constructed, so the new settings need a second one.
        TDlgWerkstueck d(sitzung, nullptr);
        EXPECT_EQ(Text(d, "efMasse"), "0.00");
        EXPECT_EQ(Text(d, "efTemperatur"), "20");
        EXPECT_TRUE(Control<QRadioButton>(d, "rbEben").isChecked());
        EXPECT_FALSE(Control<QLineEdit>(d, "efRadius").isEnabled());
        EXPECT_EQ(Text(d, "efRadius"), "");
        EXPECT_TRUE(Control<QLineEdit>(d, "efAbmessung").isEnabled());
        // Asks the dialog, not the application: QWidget::focusWidget also answers for a dialog
        // that was not shown.
        EXPECT_EQ(d.focusWidget(), &Control<QLineEdit>(d, "efMasse"));
    }
    sitzung.calc.OberflaecheEben = false;
    sitzung.calc.Radius = 500;
    p.kfRadius = "500.0";
    // calc.Masse and calc.Temperatur are not set here, so the texts checked below can only come
    // from the panels. That is why "+05" appears with its sign and leading zero instead of as 5.
    p.kfMasse = "12.50";
    p.kfTemperatur = "+05";
    sitzung.calc.AbmessungBeruecksichtigen = false;
    p.kfAbmessung = "25.0";
    TDlgWerkstueck d(sitzung, nullptr);
    EXPECT_EQ(Text(d, "efMasse"), "12.50");
    EXPECT_EQ(Text(d, "efTemperatur"), "+05");
    EXPECT_TRUE(Control<QRadioButton>(d, "rbGekruemmt").isChecked());
    EXPECT_TRUE(Control<QLineEdit>(d, "efRadius").isEnabled());
    EXPECT_EQ(Text(d, "efRadius"), "500.0");
    EXPECT_FALSE(Control<QLineEdit>(d, "efAbmessung").isEnabled());
    // With the dimension option off the field shows "0.0", although the panel still holds "25.0".
    EXPECT_EQ(Text(d, "efAbmessung"), "0.0");
}

TEST_F(DlgWerkstueck, SurfaceButtonsSwitchTheRadiusWithoutTouchingItsText) {
    TDlgWerkstueck d(sitzung, nullptr);
    auto& radius = Control<QLineEdit>(d, "efRadius");
    auto& label = Control<QLabel>(d, "LabelRadius");
    // Read from the label's own palette before the switch, so the test does not depend on a fixed
    // shade of grey.
    const QColor grau = label.palette().color(QPalette::Dark);
    // setChecked emits toggled but not clicked, so a handler connected to clicked alone would miss
    // this switch.
    Control<QRadioButton>(d, "rbGekruemmt").setChecked(true);
    EXPECT_TRUE(radius.isEnabled());
    EXPECT_NE(label.palette().color(QPalette::WindowText), grau);
    Eintragen(d, {{"efRadius", "77"}});
    Control<QRadioButton>(d, "rbEben").setChecked(true);
    EXPECT_FALSE(radius.isEnabled());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), grau);
    EXPECT_EQ(radius.text(), "77");
}

struct OkFall {
    const char* name;
    test::Texte texte;  // over a valid input
    bool gekruemmt;
    // In accepted cases fokus and feldtext are not read and may be null too.
    const char* meldung;   // nullptr: accepted
    const char* fokus;     // the field that gets the focus
    const char* feldtext;  // its text afterwards
    // Text that is no number, such as "" or "-", beeps once during the check. A readable number
    // outside the range, such as 5000.01, is refused without a beep.
    int pieps;
};
void PrintTo(const OkFall& f, std::ostream* os) { *os << f.name; }

// The fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class DlgWerkstueckOk : public DlgWerkstueck, public testing::WithParamInterface<OkFall> {};

TEST_P(DlgWerkstueckOk, ChecksEachFieldAndStopsAtTheFirstFailureWithNothingWritten) {
    const OkFall& f = GetParam();
    TDlgWerkstueck d(sitzung, nullptr);
    QSignalSpy beendet(&d, &QDialog::finished);
    // A base that passes the checks, as the initial mass of 0.00 would be refused. The texts of
    // the case are entered afterwards and override it, so the named field alone decides the
    // outcome. The temperature keeps its initial "20" unless a case changes it.
    Eintragen(d, {{"efMasse", "10"}, {"efRadius", "500"}, {"efAbmessung", "200"}});
    if (f.gekruemmt) Control<QRadioButton>(d, "rbGekruemmt").setChecked(true);
    Eintragen(d, f.texte);
    // Full copies, not references: the click below may change the session, and the refusal is
    // judged against the state before it.
    const CalcState vorher = sitzung.calc;
    const Eingabepanels panelsVorher = sitzung.anzeige.eingabe;
    Control<QPushButton>(d, "ButtonOK").click();

    EXPECT_EQ(rec.pieps, f.pieps);
    if (!f.meldung) {
        for (const QString& t : rec.texte()) EXPECT_EQ(t, QText(MeldungSilikon));  // -30 and 200 need silicone
        EXPECT_TRUE(Geschlossen(beendet));
        return;
    }
    // Comparing the whole list proves that the checks end at the first failure. In
    // MassCheckedBeforeTemperature both 0 and 999 are invalid, yet the mass message stands alone.
    ASSERT_EQ(rec.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(rec.meldungen[0].owner, &d);
    EXPECT_EQ(rec.meldungen[0].titel, "Information");
    EXPECT_FALSE(Geschlossen(beendet));
    auto& feld = Control<QLineEdit>(d, f.fokus);
    EXPECT_EQ(d.focusWidget(), &feld);
    EXPECT_EQ(feld.text(), f.feldtext);
    // The restored text is fully selected, so the user's next key replaces it.
    EXPECT_EQ(feld.selectedText(), feld.text());
    EXPECT_EQ(sitzung.calc.Masse, vorher.Masse);
    EXPECT_EQ(sitzung.calc.Temperatur, vorher.Temperatur);
    EXPECT_EQ(sitzung.calc.OberflaecheEben, vorher.OberflaecheEben);
    EXPECT_EQ(sitzung.calc.Neuberechnen, vorher.Neuberechnen);
    EXPECT_EQ(sitzung.anzeige.eingabe.kfMasse, panelsVorher.kfMasse);
    EXPECT_EQ(sitzung.anzeige.eingabe.kfTemperatur, panelsVorher.kfTemperatur);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DlgWerkstueckOk,
    testing::Values(
        OkFall{"MassZero", {{"efMasse", "0"}}, false, "Please enter the mass !", "efMasse", "0.00", 0},
        OkFall{"MassUpperBound", {{"efMasse", "5000"}}, false, nullptr, nullptr, nullptr, 0},
        OkFall{"MassPastTheTop",
               {{"efMasse", "5000.01"}},
               false,
               "Invalid input !\rPlease enter a mass between 0 and 5000 kg.",
               "efMasse",
               "0.00",
               0},
        OkFall{"MassEmpty",
               {{"efMasse", ""}},
               false,
               "Invalid input !\rPlease enter a mass between 0 and 5000 kg.",
               "efMasse",
               "0.00",
               1},
        OkFall{"TemperatureBounds", {{"efTemperatur", "-30"}}, false, nullptr, nullptr, nullptr, 0},
        OkFall{"TemperatureTop", {{"efTemperatur", "200"}}, false, nullptr, nullptr, nullptr, 0},
        OkFall{"TemperatureBelow",
               {{"efTemperatur", "-31"}},
               false,
               "Invalid input !\rPlease enter a temperature between -30°C and 200°C.",
               "efTemperatur",
               "20",
               0},
        OkFall{"TemperatureLoneMinus",
               {{"efTemperatur", "-"}},
               false,
               "Invalid input !\rPlease enter a temperature between -30°C and 200°C.",
               "efTemperatur",
               "20",
               1},
        OkFall{"CurvedWithoutRadius", {{"efRadius", ""}}, true, "Please enter the curved radius.", "efRadius", "", 0},
        OkFall{"CurvedRadiusThree", {{"efRadius", "3"}}, true, nullptr, nullptr, nullptr, 0},
        OkFall{"CurvedRadiusBelowThree",
               {{"efRadius", "2.9"}},
               true,
               "Invalid input !\rPlease enter a radius > 3 mm.",
               "efRadius",
               "",
               0},
        OkFall{"EvenIgnoresTheRadius", {{"efRadius", "1x"}}, false, nullptr, nullptr, nullptr, 0},
        OkFall{"DimensionLowerBound", {{"efAbmessung", "6.1"}}, false, nullptr, nullptr, nullptr, 0},
        OkFall{"DimensionBelow",
               {{"efAbmessung", "6"}},
               false,
               "Invalid input !\rPlease enter a dimension > 6.1 mm.",
               "efAbmessung",
               "0.0",
               0},
        OkFall{"MassCheckedBeforeTemperature",
               {{"efMasse", "0"}, {"efTemperatur", "999"}},
               false,
               "Please enter the mass !",
               "efMasse",
               "0.00",
               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgWerkstueck, OkWritesStateAndPanelsInTheirDisplayForm) {
    {
        TDlgWerkstueck d(sitzung, nullptr);
        Control<QRadioButton>(d, "rbGekruemmt").setChecked(true);
        // Real fields are rewritten with their fixed decimals, so "12.5" becomes "12.50" and "1e2"
        // becomes "100.0". The temperature keeps its typed form: the panel gets "+05" while the
        // state gets 5.
        Eintragen(d, {{"efMasse", "12.5"}, {"efTemperatur", "+05"}, {"efRadius", "500"}, {"efAbmessung", "1e2"}});
        Control<QPushButton>(d, "ButtonOK").click();
        EXPECT_EQ(Text(d, "efMasse"), "12.50");
    }
    // References into the session, so the checks after the second OK below see its new values
    // without being read again.
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    EXPECT_DOUBLE_EQ(c.Masse, 12.5);
    EXPECT_EQ(c.Temperatur, 5);
    EXPECT_FALSE(c.OberflaecheEben);
    EXPECT_DOUBLE_EQ(c.Radius, 500.0);
    EXPECT_DOUBLE_EQ(c.Abmessung, 100.0);
    EXPECT_TRUE(c.Neuberechnen);
    EXPECT_EQ(std::tuple(p.kfMasse, p.kfTemperatur, p.kfOberflaeche, p.kfRadius, p.kfAbmessung),
              std::tuple("12.50", "+05", "curved", "500.0", "100.0"));

    // Back to even: the radius typed before counts for nothing.
    TDlgWerkstueck d(sitzung, nullptr);
    EXPECT_EQ(Text(d, "efRadius"), "500.0");
    Control<QRadioButton>(d, "rbEben").setChecked(true);
    Eintragen(d, {{"efAbmessung", "100.0"}});
    Control<QPushButton>(d, "ButtonOK").click();
    EXPECT_TRUE(c.OberflaecheEben);
    // An even surface stores a radius of 380 and the panel text ">=380". The "500.0" still
    // standing in the field is not used.
    EXPECT_DOUBLE_EQ(c.Radius, 380.0);
    EXPECT_EQ(p.kfRadius, ">=380");
    EXPECT_EQ(p.kfOberflaeche, "even");
}

TEST_F(DlgWerkstueck, WithoutTheDimensionOptionTheDimensionIsNeitherCheckedNorWritten) {
    // With the option off the field holds "0.0", which is below the limit of 6.1, so a dimension
    // check that ran anyway would refuse this OK. Writing the field would turn the stored 25 into
    // 0.
    sitzung.calc.AbmessungBeruecksichtigen = false;
    sitzung.calc.Abmessung = 25;
    sitzung.anzeige.eingabe.kfAbmessung = "25.0";
    TDlgWerkstueck d(sitzung, nullptr);
    Eintragen(d, {{"efMasse", "3"}});
    Control<QPushButton>(d, "ButtonOK").click();
    EXPECT_TRUE(rec.meldungen.empty());
    EXPECT_DOUBLE_EQ(sitzung.calc.Masse, 3.0);
    EXPECT_DOUBLE_EQ(sitzung.calc.Abmessung, 25.0);
    EXPECT_EQ(sitzung.anzeige.eingabe.kfAbmessung, "25.0");
}

// A failed check restores the text accepted last; a text that passed its own
// check in an OK that another field refused was not accepted.
TEST_F(DlgWerkstueck, ARefusedFieldGetsTheTextAcceptedLastNotOneOfARefusedOk) {
    TDlgWerkstueck d(sitzung, nullptr);
    Eintragen(d, {{"efMasse", "7"}, {"efTemperatur", "999"}});
    Control<QPushButton>(d, "ButtonOK").click();
    // The mass passed its own check and was put into display form before the temperature stopped
    // the OK. It stands in the field, but the session does not have it.
    EXPECT_EQ(Text(d, "efMasse"), "7.00");
    EXPECT_EQ(Text(d, "efTemperatur"), "20");
    // A refused OK accepts nothing, so the mass goes back to its text before it.
    Eintragen(d, {{"efMasse", "9999"}});
    Control<QPushButton>(d, "ButtonOK").click();
    // "0.00" and not "7.00": the text to fall back on moves forward with an accepted OK, not with
    // a single field that passed.
    EXPECT_EQ(Text(d, "efMasse"), "0.00");
    EXPECT_DOUBLE_EQ(sitzung.calc.Masse, 0.0);
}

// The temperature decides the material; a silicone chosen in the suction-cup
// dialog stays, one forced by the temperature goes again.
TEST_F(DlgWerkstueck, TemperatureForcesSiliconeUntilItReturnsUnlessTheUserChoseSilicone) {
    // Runs one complete visit to the dialog with a new instance, as the material has to carry over
    // through the session. Mass and dimension are valid, so the temperature alone decides what
    // happens.
    auto werkstueck = [&](const char* temperatur) {
        TDlgWerkstueck d(sitzung, nullptr);
        bool offen = false;
        const std::size_t vorher = rec.meldungen.size();
        // result() stays 0 until the dialog is accepted. Reading it at the moment of the notice
        // therefore tells whether the notice came before the closing.
        rec.beiHinweis = [&] { offen = !d.result(); };
        Eintragen(d, {{"efMasse", "5"}, {"efTemperatur", temperatur}, {"efAbmessung", "50"}});
        Control<QPushButton>(d, "ButtonOK").click();
        // The callback refers to d and offen, which end with this call; left in place, a later
        // notice would use dead objects.
        rec.beiHinweis = nullptr;
        if (rec.meldungen.size() > vorher) {
            EXPECT_TRUE(offen) << "the notice comes before the dialog closes";
            EXPECT_EQ(rec.meldungen.back().owner, &d);
        }
    };
    auto saugnapf = [&](const char* material, bool nitrilWaehlbar) {
        TDlgSaugnapf d(sitzung, nullptr);
        // Nitrile cannot be picked while the temperature forces silicone.
        EXPECT_EQ(Control<QRadioButton>(d, "rbNBR").isEnabled(), nitrilWaehlbar);
        Control<QRadioButton>(d, material).setChecked(true);
        Control<QPushButton>(d, "ButtonOK").click();
    };
    const CalcState& c = sitzung.calc;
    const std::string& panel = sitzung.anzeige.eingabe.kfWerkstoff;
    const QString hinweis = QText(MeldungSilikon);

    // 70 and -10 are the outermost temperatures that leave nitrile in place; 71 and -11 further
    // down are the first beyond them.
    werkstueck("70");
    EXPECT_EQ(panel, "Nitrile");
    werkstueck("-10");
    EXPECT_EQ(panel, "Nitrile");
    EXPECT_TRUE(rec.meldungen.empty());

    werkstueck("71");
    EXPECT_EQ(rec.texte(), QStringList{hinweis});
    EXPECT_EQ(panel, "Silicone");
    EXPECT_FALSE(c.WerkstoffNBR);
    EXPECT_TRUE(c.TemperaturSilikon);
    werkstueck("-11");  // already silicone: no second notice
    EXPECT_EQ(rec.texte().size(), 1);

    // Confirming the forced silicone leaves WerkstoffSilikon false. If it counted as a choice, the
    // return to 20 degrees could not bring nitrile back.
    saugnapf("rbSilikon", false);  // forced: not a choice of the user
    EXPECT_FALSE(c.WerkstoffSilikon);
    werkstueck("20");
    EXPECT_EQ(panel, "Nitrile");
    EXPECT_TRUE(c.WerkstoffNBR);
    EXPECT_FALSE(c.TemperaturSilikon);

    saugnapf("rbSilikon", true);  // chosen freely
    EXPECT_TRUE(c.WerkstoffSilikon);
    EXPECT_EQ(panel, "Silicone");
    // 100 would force silicone, but it is already chosen, so nothing changes and going back to 20
    // has nothing to undo.
    werkstueck("100");
    werkstueck("20");
    EXPECT_EQ(panel, "Silicone");
    EXPECT_FALSE(c.WerkstoffNBR);
    EXPECT_EQ(rec.texte().size(), 1);  // silicone was the user's choice: no notice

    // Choosing nitrile withdraws the user's silicone, so the next 71 forces the material again and
    // brings a second notice.
    saugnapf("rbNBR", true);
    EXPECT_EQ(panel, "Nitrile");
    EXPECT_FALSE(c.WerkstoffSilikon);
    werkstueck("71");
    EXPECT_EQ(rec.texte(), (QStringList{hinweis, hinweis}));
}

}  // namespace
}  // namespace grepton
