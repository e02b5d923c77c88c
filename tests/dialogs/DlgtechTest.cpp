// SPDX-License-Identifier: GPL-3.0-or-later
// The technical-data dialog: the pressure rule, the vacuum check on leaving
// its field, the spin buttons, the checks of OK and what OK writes.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Eingabedialogtest.h"
#include "Intedit1.h"
#include "ModalAusfuehren.h"
#include "Spinbutton.h"

namespace grepton {
namespace {

using test::Control;
using test::ModalAusfuehren;

// Builds the expected message for a given maximum. The first arg fills %1 and the second %2, which
// is a full stop for 87 and nothing otherwise: the text ends in "87." but in plain "66".
QString Vakuummeldung(int maximum) {
    return QStringLiteral("Invalid input !\rPlease enter a vacuum level between 1 and %1%2")
        .arg(maximum)
        .arg(maximum == 87 ? "." : "");
}

// Maximum reads the limit that the vacuum field enforces, and Meldung the text kept in the
// session. Comparing the two lets a test see that limit and message move together before OK is
// pressed.
class DlgTechnischeDaten : public test::Eingabedialog {
protected:
    static QString Text(QDialog& d, const char* feld) { return Control<QLineEdit>(d, feld).text(); }
    static void Ok(QDialog& d) { Control<QPushButton>(d, "ButtonOK").click(); }
    static int Maximum(QDialog& d) { return Control<TIntEdit>(d, "efVakuum").MaxWert(); }
    QString Meldung() const { return QString::fromStdString(sitzung.calc.VakuumMeldung); }
    // An accepted vacuum, as an earlier OK leaves it.
    void Vakuum(std::int16_t wert) {
        // Number and panel text are set as a pair, as OK writes them; with just one of them the
        // dialog would open on a state that disagrees with itself.
        sitzung.calc.Vakuum = wert;
        sitzung.anzeige.eingabe.kfVakuum = std::to_string(wert);
    }
};

TEST_F(DlgTechnischeDaten, OpensFromThePanelsWithTheFullVacuumRange) {
    // Differs from the "2.0" that the other tests start with, so the check below shows that the
    // field is filled from the panel.
    sitzung.anzeige.eingabe.kfSFaktor = "2.5";
    TDlgTechnischeDaten d(sitzung, nullptr);
    EXPECT_EQ(Text(d, "efVakuum"), "60");
    EXPECT_EQ(Text(d, "efBetriebsdruck"), "6.0");
    EXPECT_EQ(Text(d, "efLuftdruck"), "1013");
    EXPECT_EQ(Text(d, "efSFaktor"), "2.5");
    EXPECT_EQ(Text(d, "efAx"), "0.0");
    EXPECT_EQ(Text(d, "efAy"), "0.0");
    EXPECT_EQ(Maximum(d), 87);
    EXPECT_EQ(Meldung(), Vakuummeldung(87));
    // Opening at the usual 6.0 bar must be silent, although an unreadable pressure text does beep.
    EXPECT_EQ(rec.pieps, 0);
}

// Each step types a pressure text; the vacuum field, its maximum and the
// message follow at once.
struct Druckfall {
    // druecke are pressure texts entered one after the other, and the last three members describe
    // the result after the final one. pieps counts the beeps over the whole sequence.
    const char* name;
    std::int16_t vakuum;  // accepted before opening
    std::vector<const char*> druecke;
    const char* vakuumtext;
    int maximum;
    int pieps;
};
void PrintTo(const Druckfall& f, std::ostream* os) { *os << f.name; }

class DlgTechnischeDatenDruck : public DlgTechnischeDaten, public testing::WithParamInterface<Druckfall> {};

TEST_P(DlgTechnischeDatenDruck, ThePressureTextSetsTheHighestVacuum) {
    const Druckfall& f = GetParam();
    // Has to come before the dialog is built, which takes the accepted vacuum over when it opens.
    Vakuum(f.vakuum);
    TDlgTechnischeDaten d(sitzung, nullptr);
    // One call per text, so that the rule runs on each intermediate pressure and not just on the
    // last.
    for (const char* p : f.druecke) Eintragen(d, {{"efBetriebsdruck", p}});
    EXPECT_EQ(Text(d, "efVakuum"), f.vakuumtext);
    EXPECT_EQ(Maximum(d), f.maximum);
    EXPECT_EQ(Meldung(), Vakuummeldung(f.maximum));
    EXPECT_EQ(rec.pieps, f.pieps);
    // The rule adjusts the vacuum without a message box, even when it has to cut it.
    EXPECT_TRUE(rec.meldungen.empty());
}

// A pressure cuts the vacuum to its maximum but does not forget the accepted value: 80 becomes 66
// at 4.0 bar and is 80 again at 6.0. The pressure is rounded to one decimal before the maximum is
// chosen, so 5.15 counts as 5.2 and allows 87, where 5.1 allows 86. An empty text counts as 2 bar,
// which gives 26.
INSTANTIATE_TEST_SUITE_P(Faelle, DlgTechnischeDatenDruck,
                         testing::Values(Druckfall{"LowPressureKeepsALowerVacuum", 60, {"4"}, "60", 66, 0},
                                         Druckfall{"LowPressureCutsAHigherVacuum", 80, {"4.0"}, "66", 66, 0},
                                         Druckfall{"FullPressureBringsItBack", 80, {"4.0", "6.0"}, "80", 87, 0},
                                         Druckfall{"TableOfMaxima", 87, {"3.0"}, "46", 46, 0},
                                         Druckfall{"ThreeAndAHalf", 87, {"3.5"}, "56", 56, 0},
                                         Druckfall{"FourAndAHalf", 87, {"4.5"}, "75", 75, 0},
                                         Druckfall{"Five", 87, {"5"}, "84", 84, 0},
                                         Druckfall{"FivePointOne", 87, {"5.1"}, "86", 86, 0},
                                         Druckfall{"FivePointTwo", 87, {"5.1", "5.2"}, "87", 87, 0},
                                         Druckfall{"RoundedToOneDecimal", 87, {"5.15"}, "87", 87, 0},
                                         Druckfall{"EmptyTextCountsAsTwoBarWithABeep", 60, {""}, "26", 26, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgTechnischeDaten, APanelPressureOtherThanTheDesignTextRunsTheRuleOnOpening) {
    // 80 is above the 66 allowed at 4.0 bar, so a rule that did not run on opening would leave the
    // 80 visible.
    Vakuum(80);
    sitzung.calc.Betriebsdruck = 4.0;
    sitzung.anzeige.eingabe.kfBetriebsdruck = "4.0";
    TDlgTechnischeDaten d(sitzung, nullptr);
    EXPECT_EQ(Text(d, "efVakuum"), "66");
    EXPECT_EQ(Maximum(d), 66);
    EXPECT_EQ(Meldung(), Vakuummeldung(66));
}

TEST_F(DlgTechnischeDaten, AVacuumAboveTheLoweredMaximumIsRefusedNamingIt) {
    TDlgTechnischeDaten d(sitzung, nullptr);
    // 70 would be allowed at 6 bar but not at 4, so the refusal must use the lowered maximum and
    // name 66.
    Eintragen(d, {{"efBetriebsdruck", "4"}, {"efVakuum", "70"}});
    Ok(d);
    EXPECT_EQ(rec.texte(), QStringList{Vakuummeldung(66)});
    // The field returns to the accepted 60, not to the maximum of 66.
    EXPECT_EQ(Text(d, "efVakuum"), "60");
    EXPECT_EQ(d.focusWidget(), &Control<QLineEdit>(d, "efVakuum"));
    EXPECT_EQ(sitzung.calc.Vakuum, 60);
    // The pressure of 4 was valid, but a refused OK writes none of the values, so the state still
    // holds 6.0.
    EXPECT_DOUBLE_EQ(sitzung.calc.Betriebsdruck, 6.0);
}

// After a Quit at 4 bar the message named 66 while the next opening at
// 6.0 bar allows 87: the message must name the maximum in force.
TEST_F(DlgTechnischeDaten, AfterAQuitAtLowPressureTheNextOpeningNamesTheMaximumInForce) {
    {
        TDlgTechnischeDaten d(sitzung, nullptr);
        Eintragen(d, {{"efBetriebsdruck", "4.0"}});
        Control<QPushButton>(d, "ButtonAbbrechen").click();
    }
    EXPECT_EQ(Meldung(), Vakuummeldung(66));  // rewritten by the rule, kept by Quit
    EXPECT_EQ(sitzung.anzeige.eingabe.kfBetriebsdruck, "6.0");
    TDlgTechnischeDaten d(sitzung, nullptr);
    // 90 is above both maxima, so it is refused in either case and the message shows which maximum
    // is in force.
    Eintragen(d, {{"efVakuum", "90"}});
    Ok(d);
    EXPECT_EQ(rec.texte(), QStringList{Vakuummeldung(87)});
    Eintragen(d, {{"efVakuum", "80"}});
    Ok(d);
    // The messages are not cleared in between, so a size of 1 means that the second OK added none.
    EXPECT_EQ(rec.texte().size(), 1);
    EXPECT_EQ(sitzung.calc.Vakuum, 80);
}

// Retyping the pressure passes through an empty text (2.0 bar, maximum 26);
// the vacuum cut on the way comes back as soon as the new pressure allows it.
TEST_F(DlgTechnischeDaten, RetypingThePressureDoesNotLeaveTheVacuumCut) {
    TDlgTechnischeDaten d(sitzung, nullptr);
    // The empty text cuts 60 to 26. "4" allows 66, so the 60 is back before "4.5" is complete.
    for (const char* text : {"", "4", "4.", "4.5"}) Eintragen(d, {{"efBetriebsdruck", text}});
    EXPECT_EQ(Text(d, "efVakuum"), "60");
    EXPECT_EQ(Maximum(d), 75);
    // 3 bar cuts the vacuum to 46 and 3.5 bar raises it to 56, the highest value allowed there and
    // still below the accepted 60.
    Eintragen(d, {{"efBetriebsdruck", "3"}});
    EXPECT_EQ(Text(d, "efVakuum"), "46");
    Eintragen(d, {{"efBetriebsdruck", "3.5"}});
    EXPECT_EQ(Text(d, "efVakuum"), "56") << "still cut: 56 is below the accepted 60";
    Ok(d);
    // An accepted OK stores the vacuum as the field shows it, so the cut value of 56 is now the
    // accepted one.
    EXPECT_EQ(sitzung.calc.Vakuum, 56);
}

// A refused OK accepts nothing: the vacuum the pressure rule cut while the
// pressure was typed is not taken for the user's, whichever field refuses.
TEST_F(DlgTechnischeDaten, ARefusedOkLeavesTheAcceptedVacuumForThePressureToBringBack) {
    // The first two rows type nothing after the refusal: the refused pressure falls back to an
    // allowed one, and that alone must bring back the 60. In the third row 4 bar has cut 80 to 66
    // when the safety factor of 1.4 is refused, and the 80 must return once 6.0 bar is typed.
    const struct {
        const char* name;
        const char* vakuum;
        std::vector<std::pair<const char*, const char*>> eingaben;  // before the refused OK
        const char* danach;                                         // the pressure typed after it
        std::int16_t gespeichert;
    } faelle[] = {
        {"pressure refused", "60", {{"efBetriebsdruck", "2.9"}}, nullptr, 60},
        {"pressure empty", "60", {{"efBetriebsdruck", ""}}, nullptr, 60},
        {"later field refused", "80", {{"efBetriebsdruck", "4"}, {"efSFaktor", "1.4"}}, "6.0", 80},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Sets text and number together before the dialog opens, because the row before may have
        // left another vacuum in the shared session.
        sitzung.anzeige.eingabe.kfVakuum = f.vakuum;
        sitzung.calc.Vakuum = static_cast<std::int16_t>(std::stoi(f.vakuum));
        TDlgTechnischeDaten d(sitzung, nullptr);
        // One call per field keeps the order of the table.
        for (const auto& [feld, text] : f.eingaben) Eintragen(d, {{feld, text}});
        Ok(d);
        ASSERT_FALSE(rec.meldungen.empty());
        if (f.danach) Eintragen(d, {{"efBetriebsdruck", f.danach}, {"efSFaktor", "2.0"}});
        EXPECT_EQ(Text(d, "efVakuum"), f.vakuum);
        // The second OK shows that the restored vacuum is also what gets stored, not just what is
        // displayed.
        Ok(d);
        EXPECT_EQ(sitzung.calc.Vakuum, f.gespeichert);
        // rec is shared by the rows. Without clearing it, the check for a refusal would pass on a
        // message from an earlier row.
        rec.meldungen.clear();
    }
}

// A vacuum the user types after a cut is theirs: a later pressure leaves it.
TEST_F(DlgTechnischeDaten, AVacuumTypedAfterACutStaysAsTyped) {
    TDlgTechnischeDaten d(sitzung, nullptr);
    Eintragen(d, {{"efBetriebsdruck", "3"}});
    auto& vakuum = Control<QLineEdit>(d, "efVakuum");
    // Selecting the text first makes the typed digits replace the cut value of 46.
    vakuum.selectAll();
    // Real key events matter here: QLineEdit emits textEdited for typing but not for setText, and
    // the test is about input by the user.
    QTest::keyClicks(&vakuum, QStringLiteral("40"));
    // 4 bar allows 66, so the former 60 would fit again; the typed 40 must win over it.
    Eintragen(d, {{"efBetriebsdruck", "4"}});
    EXPECT_EQ(Text(d, "efVakuum"), "40");
}

// spin names the button to press and feld the field to check. They differ where a pressure step is
// expected to change the vacuum.
struct SpinFall {
    const char* name;
    const char* spin;
    bool hoch;
    test::Texte texte;
    int druecke;
    const char* feld;
    const char* ergebnis;
    int meldungen;
};
void PrintTo(const SpinFall& f, std::ostream* os) { *os << f.name; }

class DlgTechnischeDatenSpin : public DlgTechnischeDaten, public testing::WithParamInterface<SpinFall> {};

TEST_P(DlgTechnischeDatenSpin, StepsWithinTheBoundsAfterTheFieldsCheck) {
    const SpinFall& f = GetParam();
    TDlgTechnischeDaten d(sitzung, nullptr);
    Eintragen(d, f.texte);
    auto& spin = Control<TSpinButton>(d, f.spin);
    // Each click reads the field anew, so a text refused on the first click is already replaced
    // for the next.
    for (int i = 0; i < f.druecke; ++i) (f.hoch ? spin.Hoch() : spin.Runter())->click();
    EXPECT_EQ(Text(d, f.feld), f.ergebnis);
    EXPECT_EQ(rec.meldungen.size(), static_cast<std::size_t>(f.meldungen));
}

// The upper bound of the vacuum follows the pressure: at 4.0 bar four clicks take 64 to 65, then
// 66, and no further. PressureDownRunsTheRule steps 3.6 to 3.5 and so cuts the vacuum from 60 to
// 56. "7x" returns to "60" and is not stepped to 61. SafetyStepsDoNotDrift adds 0.1 ten times,
// which has no exact binary form, and must still arrive at "3.0".
INSTANTIATE_TEST_SUITE_P(
    Faelle, DlgTechnischeDatenSpin,
    testing::Values(
        SpinFall{"PressureUpReachesSix",
                 "sbBetriebsdruck",
                 true,
                 {{"efBetriebsdruck", "5.9"}},
                 1,
                 "efBetriebsdruck",
                 "6.0",
                 0},
        SpinFall{"PressureUpStopsAtSix",
                 "sbBetriebsdruck",
                 true,
                 {{"efBetriebsdruck", "5.9"}},
                 3,
                 "efBetriebsdruck",
                 "6.0",
                 0},
        SpinFall{"PressureDownFromThreeDoesNothing",
                 "sbBetriebsdruck",
                 false,
                 {{"efBetriebsdruck", "3.0"}},
                 2,
                 "efBetriebsdruck",
                 "3.0",
                 0},
        SpinFall{
            "PressureDownRunsTheRule", "sbBetriebsdruck", false, {{"efBetriebsdruck", "3.6"}}, 1, "efVakuum", "56", 0},
        SpinFall{"PressureRefusedIsNotStepped",
                 "sbBetriebsdruck",
                 true,
                 {{"efBetriebsdruck", "7"}},
                 1,
                 "efBetriebsdruck",
                 "6.0",
                 1},
        SpinFall{"VacuumUpStopsAtTheCurrentMaximum",
                 "sbVakuum",
                 true,
                 {{"efBetriebsdruck", "4.0"}, {"efVakuum", "64"}},
                 4,
                 "efVakuum",
                 "66",
                 0},
        SpinFall{"VacuumUpStopsAt87", "sbVakuum", true, {{"efVakuum", "86"}}, 3, "efVakuum", "87", 0},
        SpinFall{"VacuumDownStopsAtOne", "sbVakuum", false, {{"efVakuum", "2"}}, 3, "efVakuum", "1", 0},
        SpinFall{"VacuumRefusedIsNotStepped", "sbVakuum", true, {{"efVakuum", "7x"}}, 1, "efVakuum", "60", 1},
        SpinFall{
            "AtmosphericUpStopsAt1300", "sbLuftdruck", true, {{"efLuftdruck", "1299"}}, 3, "efLuftdruck", "1300", 0},
        SpinFall{"AtmosphericDownStopsAtOne", "sbLuftdruck", false, {{"efLuftdruck", "2"}}, 3, "efLuftdruck", "1", 0},
        SpinFall{"SafetyUpStopsAt9point9", "sbSFaktor", true, {{"efSFaktor", "9.7"}}, 4, "efSFaktor", "9.9", 0},
        SpinFall{"SafetyDownStopsAt1point5", "sbSFaktor", false, {{"efSFaktor", "1.7"}}, 4, "efSFaktor", "1.5", 0},
        SpinFall{"SafetyStepsDoNotDrift", "sbSFaktor", true, {{"efSFaktor", "2"}}, 10, "efSFaktor", "3.0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A stepped vacuum counts as accepted: a lower pressure cuts it, the full
// pressure brings it back.
TEST_F(DlgTechnischeDaten, TheVacuumSpinSetsTheVacuumThatFullPressureRestores) {
    TDlgTechnischeDaten d(sitzung, nullptr);
    Eintragen(d, {{"efVakuum", "69"}});
    // Steps the typed 69 to 70. The final check therefore tells the stepped value apart from both
    // the 69 and the 60 still held by the session.
    Control<TSpinButton>(d, "sbVakuum").Hoch()->click();
    Eintragen(d, {{"efBetriebsdruck", "4.0"}});
    EXPECT_EQ(Text(d, "efVakuum"), "66");
    Eintragen(d, {{"efBetriebsdruck", "6.0"}});
    EXPECT_EQ(Text(d, "efVakuum"), "70");
}

// A null meldung marks an accepted case. Otherwise feld is the field that gets the focus and
// feldtext the text it is reset to.
struct OkFall {
    const char* name;
    test::Texte texte;
    const char* meldung;  // nullptr: accepted
    const char* feld;
    const char* feldtext;
};
void PrintTo(const OkFall& f, std::ostream* os) { *os << f.name; }

class DlgTechnischeDatenOk : public DlgTechnischeDaten, public testing::WithParamInterface<OkFall> {};

TEST_P(DlgTechnischeDatenOk, ChecksEachFieldInOrder) {
    const OkFall& f = GetParam();
    TDlgTechnischeDaten d(sitzung, nullptr);
    QSignalSpy beendet(&d, &QDialog::finished);
    // Fields not named in the case keep their opening values, which are valid, so a refusal can be
    // traced to the texts of the case.
    Eintragen(d, f.texte);
    Ok(d);
    if (!f.meldung) {
        EXPECT_TRUE(rec.meldungen.empty());
        EXPECT_TRUE(Geschlossen(beendet));
        return;
    }
    EXPECT_EQ(rec.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_FALSE(Geschlossen(beendet));
    EXPECT_EQ(d.focusWidget()->objectName(), f.feld);
    EXPECT_EQ(Text(d, f.feld), f.feldtext);
    // Holds because the fixture starts with the flag off and a vacuum of 60; a refused OK must
    // leave both as they were.
    EXPECT_FALSE(sitzung.calc.Neuberechnen);
    EXPECT_EQ(sitzung.anzeige.eingabe.kfVakuum, "60");
}

constexpr const char* Druckmeldung = "Invalid input !\rPlease enter an operating pressure between 3 and 6 bar.";
constexpr const char* Luftmeldung = "Invalid input !\rPlease enter an atm. pressure between 1 and 1300 mbar.";
constexpr const char* Sicherheitsmeldung = "Invalid input !\rPlease enter a safety factor between 1.5 and 9.9.";
// Used for both axes, so only the focused field tells Ax from Ay. The squared sign is not ASCII,
// which is why the expected texts go through fromUtf8.
constexpr const char* Beschleunigungsmeldung = "Invalid input !\rPlease enter an acceleration between 0 and 30 m/s².";

// Highest leaves the pressure at 6.0, as a lower one would not allow 87; Lowest uses 3 bar, where
// a vacuum of 1 fits easily. In PressureEmpty the 20 stays below the 26 that an empty pressure
// allows, so the vacuum check passes and the pressure is the field refused. VacuumCheckedFirst has
// two faults, and just the vacuum is reported.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DlgTechnischeDatenOk,
    testing::Values(
        OkFall{"Lowest",
               {{"efVakuum", "1"}, {"efBetriebsdruck", "3"}, {"efLuftdruck", "1"}, {"efSFaktor", "1.5"}},
               nullptr,
               nullptr,
               nullptr},
        OkFall{"Highest",
               {{"efVakuum", "87"}, {"efLuftdruck", "1300"}, {"efSFaktor", "9.9"}, {"efAx", "30"}, {"efAy", "30"}},
               nullptr,
               nullptr,
               nullptr},
        OkFall{"VacuumZero",
               {{"efVakuum", "0"}},
               "Invalid input !\rPlease enter a vacuum level between 1 and 87.",
               "efVakuum",
               "60"},
        OkFall{"VacuumPastTheTop",
               {{"efVakuum", "88"}},
               "Invalid input !\rPlease enter a vacuum level between 1 and 87.",
               "efVakuum",
               "60"},
        OkFall{"PressurePastTheTop", {{"efBetriebsdruck", "6.1"}}, Druckmeldung, "efBetriebsdruck", "6.0"},
        OkFall{"PressureEmpty", {{"efBetriebsdruck", ""}, {"efVakuum", "20"}}, Druckmeldung, "efBetriebsdruck", "6.0"},
        OkFall{"AtmosphericZero", {{"efLuftdruck", "0"}}, Luftmeldung, "efLuftdruck", "1013"},
        OkFall{"AtmosphericPastTheTop", {{"efLuftdruck", "1301"}}, Luftmeldung, "efLuftdruck", "1013"},
        OkFall{"SafetyBelow", {{"efSFaktor", "1.4"}}, Sicherheitsmeldung, "efSFaktor", "2.0"},
        OkFall{"SafetyPastTheTop", {{"efSFaktor", "10"}}, Sicherheitsmeldung, "efSFaktor", "2.0"},
        OkFall{"AxPastTheTop", {{"efAx", "30.1"}}, Beschleunigungsmeldung, "efAx", "0.0"},
        OkFall{"AyPastTheTop", {{"efAy", "30.1"}}, Beschleunigungsmeldung, "efAy", "0.0"},
        OkFall{"VacuumCheckedFirst",
               {{"efAy", "99"}, {"efVakuum", "99"}},
               "Invalid input !\rPlease enter a vacuum level between 1 and 87.",
               "efVakuum",
               "60"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgTechnischeDaten, OkWritesEveryValueAndEndsTheCompleteChain) {
    // Switched on so that the test can see OK clear it.
    sitzung.calc.KomplettModus = true;
    TDlgTechnischeDaten d(sitzung, nullptr);
    // 4.5 bar allows up to 75, so the vacuum of 70 is accepted.
    Eintragen(d, {{"efVakuum", "070"},
                  {"efBetriebsdruck", "4.5"},
                  {"efLuftdruck", "950"},
                  {"efSFaktor", "2.45"},
                  {"efAx", "3"},
                  {"efAy", "1.25"}});
    Ok(d);
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    EXPECT_EQ(c.Vakuum, 70);
    EXPECT_DOUBLE_EQ(c.Betriebsdruck, 4.5);
    EXPECT_EQ(c.Luftdruck, 950);
    // 2.45 is rounded to one decimal, and the panel shows the same 2.5. The same holds for Ay,
    // where 1.25 becomes 1.3.
    EXPECT_DOUBLE_EQ(c.SFaktor, 2.5);
    EXPECT_DOUBLE_EQ(c.Ax, 3.0);
    EXPECT_DOUBLE_EQ(c.Ay, 1.3);
    // The limit in the state stays at 87 although 4.5 bar lowers the field's own maximum to 75.
    EXPECT_EQ(c.MaxVakuum, 87);
    // The whole-number fields keep their typed text, hence "070", while the decimal ones are
    // written with one decimal, so "3" becomes "3.0".
    EXPECT_EQ(std::tuple(p.kfVakuum, p.kfBetriebsdruck, p.kfLuftdruck, p.kfSFaktor, p.kfAx, p.kfAy),
              std::tuple("070", "4.5", "950", "2.5", "3.0", "1.3"));
    EXPECT_FALSE(c.KomplettModus);
    EXPECT_TRUE(c.Neuberechnen);
}

// Leaving the vacuum field checks it, except on the way to Quit or Help.
TEST_F(DlgTechnischeDaten, LeavingTheVacuumFieldChecksItUnlessQuitOrHelpIsNext) {
    // geprueft tells whether moving the focus to ziel must trigger the check. Going to OK does
    // trigger it, even before the button is pressed.
    const struct {
        const char* ziel;
        bool geprueft;
    } faelle[] = {{"efBetriebsdruck", true},
                  {"efAy", true},
                  {"ButtonOK", true},
                  {"ButtonAbbrechen", false},
                  {"ButtonHilfe", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        rec.meldungen.clear();
        TDlgTechnischeDaten d(sitzung, nullptr);
        // Focus events need a shown, active window, so the steps run inside the modal loop. The
        // checks use QApplication::focusWidget, the real focus, where the other tests ask the
        // dialog for its own.
        ModalAusfuehren(d, [&](QDialog&) {
            auto& vakuum = Control<QLineEdit>(d, "efVakuum");
            // Inside the lambda a failed ASSERT leaves only the lambda, and the loop goes on with
            // the next target.
            ASSERT_EQ(QApplication::focusWidget(), &vakuum);
            // 0 is below the minimum of 1, and setting it by code does not move the focus, so the
            // check is left to the next step.
            vakuum.setText("0");
            Control<QWidget>(d, f.ziel).setFocus(Qt::TabFocusReason);
            EXPECT_EQ(rec.texte().size(), f.geprueft ? 1 : 0);
            if (f.geprueft) {
                EXPECT_EQ(rec.texte()[0], Vakuummeldung(87));
                // The refusal takes the focus back from the target and selects the restored text.
                EXPECT_EQ(QApplication::focusWidget(), &vakuum);
                EXPECT_EQ(vakuum.text(), "60");
                EXPECT_EQ(vakuum.selectedText(), "60");
            } else {
                // On the way to Quit or Help the text is not checked and so not replaced either.
                EXPECT_EQ(vakuum.text(), "0");
            }
        });
    }
}

TEST_F(DlgTechnischeDaten, QuitWithARefusedVacuumClosesWithoutAMessage) {
    // Switched on so that the last check can show Quit clearing it.
    sitzung.calc.Neuberechnen = true;
    TDlgTechnischeDaten d(sitzung, nullptr);
    const int ergebnis = ModalAusfuehren(d, [&](QDialog&) {
        Control<QLineEdit>(d, "efVakuum").setText("0");
        // A mouse press can move the focus to the button before the click takes effect, which is
        // the moment when the vacuum check could interfere. Calling click() would not move the
        // focus and would miss this.
        QTest::mouseClick(&Control<QPushButton>(d, "ButtonAbbrechen"), Qt::LeftButton);
    });
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_TRUE(rec.meldungen.empty());
    // The refused 0 must not reach the state, which keeps the vacuum accepted before.
    EXPECT_EQ(sitzung.calc.Vakuum, 60);
    EXPECT_FALSE(sitzung.calc.Neuberechnen);
}

}  // namespace
}  // namespace grepton
