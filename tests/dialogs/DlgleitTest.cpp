// SPDX-License-Identifier: GPL-3.0-or-later
// The vacuum-line dialog: the recommended diameter, the checks of OK with the
// consistency of diameter and length, and what OK writes.
#include <QLabel>
#include <QPushButton>

#include "Eingabedialogtest.h"

namespace grepton {
namespace {

using test::Control;

// Gives the vacuum-line tests their own suite name and adds nothing to the base fixture. The tests
// rely on sitzung and rec starting fresh: the refused cases below expect 0.0 in the state even
// when an accepted case ran before them.
class DlgLeitungen : public test::Eingabedialog {};

TEST_F(DlgLeitungen, RecommendsTheSmallestTubeOfTheChosenPump) {
    // Indexes 0 to 5 each name a tube. -1 and 6 lie just outside that range and must give an empty
    // label.
    const struct {
        int pumpe;
        const char* empfehlung;
    } faelle[] = {{-1, ""}, {0, "5"}, {1, "7"}, {2, "9"}, {3, "14"}, {4, "17"}, {5, "20"}, {6, ""}};
    for (const auto& f : faelle) {
        // Set before the dialog is built, because the label is read straight after construction
        // with no further input.
        sitzung.anzeige.CBoxPumpe = f.pumpe;
        TDlgLeitungen d(sitzung, nullptr);
        EXPECT_EQ(Control<QLabel>(d, "lEmpfehlungId").text(), f.empfehlung) << f.pumpe;
    }
}

// The null or non-null meldung picks the branch of the test. A refused case uses fokus and
// feldtext, an accepted one gesamtvolumen, so the unused members are filled with nullptr or 0.
struct OkFall {
    const char* name;
    const char* durchmesser;
    const char* laenge;
    const char* volumen;
    const char* meldung;  // nullptr: accepted
    const char* fokus;
    const char* feldtext;  // of the focused field afterwards
    double gesamtvolumen;  // when accepted
};
// Googletest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const OkFall& f, std::ostream* os) { *os << f.name; }

class DlgLeitungenOk : public DlgLeitungen, public testing::WithParamInterface<OkFall> {};

TEST_P(DlgLeitungenOk, ChecksRangesThenThatDiameterAndLengthGoTogether) {
    const OkFall& f = GetParam();
    // Switched on beforehand so that the check after OK can show that this dialog leaves it alone,
    // whether the input is accepted or refused.
    sitzung.calc.KomplettModus = true;
    TDlgLeitungen d(sitzung, nullptr);
    QSignalSpy beendet(&d, &QDialog::finished);
    Eintragen(
        d,
        {{"efLeitungsdurchmesser", f.durchmesser}, {"efLeitungslaenge", f.laenge}, {"efBehaeltervolumen", f.volumen}});
    Control<QPushButton>(d, "ButtonOK").click();
    const CalcState& c = sitzung.calc;
    EXPECT_TRUE(c.KomplettModus);
    if (!f.meldung) {
        EXPECT_TRUE(rec.meldungen.empty());
        EXPECT_TRUE(Geschlossen(beendet));
        // The tolerance absorbs the rounding of the expected volumes, which are given to seven
        // decimals.
        EXPECT_NEAR(c.Gesamtvolumen, f.gesamtvolumen, 5e-6);
        EXPECT_TRUE(c.Neuberechnen);
        return;
    }
    // ASSERT rather than EXPECT, since the next checks index the first message and need it to
    // exist.
    ASSERT_EQ(rec.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(rec.meldungen[0].owner, &d);
    EXPECT_EQ(rec.meldungen[0].titel, "Information");
    EXPECT_FALSE(Geschlossen(beendet));
    // A refusal puts the focus in the field at fault, replaces its text and selects it, so that
    // typing overwrites it.
    auto& feld = Control<QLineEdit>(d, f.fokus);
    EXPECT_EQ(d.focusWidget(), &feld);
    EXPECT_EQ(feld.text(), f.feldtext);
    EXPECT_EQ(feld.selectedText(), feld.text());
    // Nothing may be written in part: with length 10001 the diameter 6 is valid, yet it must not
    // reach the state.
    EXPECT_EQ(c.Leitungsdurchmesser, 0.0);
    EXPECT_EQ(c.Leitungslaenge, 0);
    EXPECT_EQ(c.Gesamtvolumen, 0.0);
    EXPECT_FALSE(c.Neuberechnen);
}

constexpr const char* Laengefehlt = "Please enter the length of the tube.";
constexpr const char* Durchmesserfehlt = "Please enter the internal diameter of the tube.";

// The volume is the tube's cylinder in litres plus the reservoir. For 6 mm by 1000 mm this is pi/4
// * 36 * 1000 = 28274.3 cubic mm, or 0.0282743 litres; 10 mm by 1000 mm gives 0.0785398, and the 1
// litre reservoir makes it 1.0785398. In RangesBeforeConsistency the missing length would be a
// fault too, but the volume of 31 must be reported first.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DlgLeitungenOk,
    testing::Values(
        OkFall{"AllZero", "0", "0", "0", nullptr, nullptr, nullptr, 0.0},
        OkFall{"DiameterWithoutLength", "6", "0", "0", Laengefehlt, "efLeitungslaenge", "0", 0},
        OkFall{"LengthWithoutDiameter", "0", "1000", "0", Durchmesserfehlt, "efLeitungsdurchmesser", "0.0", 0},
        OkFall{"TubeOnly", "6", "1000", "0", nullptr, nullptr, nullptr, 0.0282743},
        OkFall{"TubeAndReservoir", "10", "1000", "1", nullptr, nullptr, nullptr, 1.0785398},
        OkFall{"ReservoirOnly", "0", "0", "1.5", nullptr, nullptr, nullptr, 1.5},
        OkFall{"LongestTube", "50", "10000", "30", nullptr, nullptr, nullptr, 30 + 19.6349541},
        OkFall{"DiameterPastTheTop", "50.1", "1000", "0",
               "Invalid input !\rPlease enter an internal diameter between 0 and 50 mm.", "efLeitungsdurchmesser",
               "0.0", 0},
        OkFall{"LengthPastTheTop", "6", "10001", "0",
               "Invalid input !\rPlease enter a tube length between 0 and 10000 mm.", "efLeitungslaenge", "0", 0},
        OkFall{"NegativeLength", "6", "-1", "0", "Invalid input !\rPlease enter a tube length between 0 and 10000 mm.",
               "efLeitungslaenge", "0", 0},
        OkFall{"VolumePastTheTop", "0", "0", "30.1", "Invalid input !\rPlease enter a volume between 0 and 30 Litre.",
               "efBehaeltervolumen", "0.0", 0},
        OkFall{"RangesBeforeConsistency", "6", "0", "31",
               "Invalid input !\rPlease enter a volume between 0 and 30 Litre.", "efBehaeltervolumen", "0.0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlgLeitungen, OkWritesTheValuesAndPanelsAndQuitOnlyClearsTheRecalculation) {
    {
        TDlgLeitungen d(sitzung, nullptr);
        Eintragen(d, {{"efLeitungsdurchmesser", "6"}, {"efLeitungslaenge", "+1000"}, {"efBehaeltervolumen", ".25"}});
        Control<QPushButton>(d, "ButtonOK").click();
    }
    // References, so the checks after the second dialog read the state as Quit leaves it.
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    EXPECT_DOUBLE_EQ(c.Leitungsdurchmesser, 6.0);
    EXPECT_EQ(c.Leitungslaenge, 1000);
    // .25 is rounded to one decimal, with the half going up, and number and panel agree on 0.3.
    // The length is a whole number and its panel keeps the typed text, plus sign included.
    EXPECT_DOUBLE_EQ(c.Behaeltervolumen, 0.3);
    EXPECT_EQ(std::tuple(p.kfLeitungsdurchmesser, p.kfLeitungslaenge, p.kfBehaeltervolumen),
              std::tuple("6.0", "+1000", "0.3"));

    sitzung.calc.KomplettModus = true;
    TDlgLeitungen d(sitzung, nullptr);
    EXPECT_EQ(Control<QLineEdit>(d, "efLeitungslaenge").text(), "+1000");
    // A valid length, so that only Quit can be the reason why 1000 stays in the state.
    Eintragen(d, {{"efLeitungslaenge", "5"}});
    Control<QPushButton>(d, "ButtonAbbrechen").click();
    // The first dialog's OK had set this flag, so finding it false shows that Quit clears it.
    EXPECT_FALSE(c.Neuberechnen);
    EXPECT_TRUE(c.KomplettModus);
    EXPECT_EQ(c.Leitungslaenge, 1000);
}

}  // namespace
}  // namespace grepton
