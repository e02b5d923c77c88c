// SPDX-License-Identifier: GPL-3.0-or-later
// The mass from dimensions and material, through the handling object's
// checks, and the leakage dialog's checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Koerpermasse.h"
#include "Sitzung.h"
#include "Uebernahme.h"
#include "Werkstoffdichten.h"

namespace grepton {
namespace {

// Positions in the table Werkstoffdichten, as is the bare 12 for cardboard further down.
// Reordering the table changes which density these cases use.
constexpr std::int16_t Stahl = 0;
constexpr std::int16_t Aluminium = 2;

// Leaves the diameter empty and asks for the minimum dimension to be taken over. The free density
// matters when no material is given, as in Platte("300", "200", "19", std::nullopt, "650").
AbmessungTexte Platte(std::string_view l, std::string_view b, std::string_view d, std::optional<std::int16_t> werkstoff,
                      std::string_view dichte = "") {
    return {Koerperform::Platte, l, b, d, "", werkstoff, dichte, true};
}

// Takes the diameter first, while the structure has the length first; swapping the two still
// compiles.
AbmessungTexte Zylinder(std::string_view durchmesser, std::string_view l, std::optional<std::int16_t> werkstoff) {
    return {Koerperform::Zylinder, l, "", "", durchmesser, werkstoff, "", true};
}

// The mass is kept as the text shown, because the test expects the calculation to use that rounded
// text as well.
struct Massefall {
    const char* name;
    AbmessungTexte texte;
    const char* masse;      // kfMasse afterwards
    const char* abmessung;  // kfAbmessung afterwards
    std::int32_t dichte;
};

// By hand: 1000 x 600 x 2 mm = 1.2e-3 m³ of steel, 9.42 kg; a cylinder of
// 100 mm by 500 mm, pi / 4 x 0.1² x 0.5 = 3.92699e-3 m³ of aluminium,
// 10.6029 kg; 300 x 200 x 19 mm of 650 kg/m³, 1.14e-3 m³, 0.741 kg.
const Massefall Massefaelle[] = {
    {"SteelSheet", Platte("1000", "600", "2", Stahl), "9.42", "600.0", 7850},
    {"AluminiumCylinder", Zylinder("100", "500", Aluminium), "10.60", "100.0", 2700},
    {"FreeDensity", Platte("300", "200", "19", std::nullopt, "650"), "0.74", "200.0", 650},
    // 1500.5 x 1200.7 x 1 mm of cardboard, 1.80165e-3 m³, 1.2612 kg; the side
    // of 1200.7 mm does not fit the dimension's five characters with its
    // decimal and is taken as 1200 mm, shown as a typed 1200 is.
    {"SideOfAThousandMillimetresOrMore", Platte("1500.5", "1200.7", "1", 12), "1.26", "1200.0", 700},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case is printed as raw bytes instead of by name.
void PrintTo(const Massefall& f, std::ostream* os) { *os << f.name; }

class MasseAusAbmessungenTest : public testing::TestWithParam<Massefall> {};

TEST_P(MasseAusAbmessungenTest, WritesTheMassAndTheMinimumDimensionAsTheHandlingObjectDoes) {
    const auto& f = GetParam();
    Sitzung s;
    const Pruefergebnis e = AbmessungenBestaetigen(s, s.puffer.abmessungen, f.texte);
    ASSERT_TRUE(e.angenommen()) << e.ablehnung->meldung;
    EXPECT_EQ(s.anzeige.eingabe.kfMasse, f.masse);
    EXPECT_EQ(s.anzeige.eingabe.kfAbmessung, f.abmessung);
    // The calculation gets the rounded mass, not the exact product: the aluminium cylinder weighs
    // 10.6029 kg but counts as 10.60.
    EXPECT_DOUBLE_EQ(s.calc.Masse, std::stod(f.masse));
    EXPECT_TRUE(s.calc.Neuberechnen);
    ASSERT_TRUE(s.calc.MasseAusAbmessungen);
    EXPECT_EQ(s.calc.MasseAusAbmessungen->Dichte, f.dichte);
    EXPECT_TRUE(s.calc.MasseAusAbmessungen->MindestmassUebernommen);
    // The dialog opens again with what it took.
    const AbmessungPuffer wieder = AbmessungOeffnen(s);
    EXPECT_EQ(wieder.Form, f.texte.Form);
    // The reopened dialog shows the length in the field's own format, so the typed text goes
    // through the same formatting before the comparison.
    EXPECT_EQ(wieder.Laenge.Text, RealToStr(Felder::Laenge, std::stod(std::string(f.texte.Laenge))));
}

// The case names become part of the test names, so they must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Beispiele, MasseAusAbmessungenTest, testing::ValuesIn(Massefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Koerpermasse, VolumeTimesDensity) {
    // Lengths are in millimetres and the density in kg/m³: 1.2e-3 m³ x 7850 = 9.42 kg. The
    // function itself does not round; two decimals appear only in the text field.
    EXPECT_NEAR(Koerpermasse({Koerperform::Platte, 1000, 600, 2, 0, Stahl, 7850}), 9.42, 1e-12);
    EXPECT_NEAR(Koerpermasse({Koerperform::Zylinder, 500, 0, 0, 100, Aluminium, 2700}),
                std::numbers::pi / 4 * 0.01 * 0.5 * 2700, 1e-12);
    // For a plate the smaller of length and width counts, here 300 of 400 x 300; the thickness of
    // 2 mm is left out. For the cylinder below it is the 80 mm diameter, not the 500 mm length.
    EXPECT_EQ(KoerperMindestmass({Koerperform::Platte, 400, 300, 2}), 300);
    EXPECT_EQ(KoerperMindestmass({Koerperform::Zylinder, 500, 0, 0, 80}), 80);
}

// The field matters as much as the message, since it tells which input is refused. Several cases
// hold more than one bad value to pin the order of the checks: "0.5", "0.5", "0" must be refused
// for the length. The dimensions come before the mass derived from them, and a mass that rounds to
// 0.00 gets the request to enter one instead of the range message.
struct Ablehnungsfall {
    const char* name;
    AbmessungTexte texte;
    Feld feld;
    std::string meldung;
};

// 2000 x 2000 x 200 mm of steel is 6280 kg.
const Ablehnungsfall Ablehnungen[] = {
    {"AboveFiveTonnes", Platte("2000", "2000", "200", Stahl), Feld::Masse, std::string(Felder::Masse.Meldung)},
    // 99999 x 99999 x 100 mm of steel, 7,849,843 kg: a text longer than the
    // mass field holds, refused with its range message all the same.
    {"FarAboveFiveTonnes", Platte("99999", "99999", "100", Stahl), Feld::Masse, std::string(Felder::Masse.Meldung)},
    {"RoundsToNothing", Platte("1", "1", "0.1", 12), Feld::Masse, std::string(MeldungMasseEingeben)},
    {"SideTooSmallForTheMinimumDimension", Platte("1000", "5", "2", Stahl), Feld::Abmessung,
     std::string(Felder::Abmessung.Meldung)},
    {"LengthFirst", Platte("0.5", "0.5", "0", Stahl), Feld::Laenge, std::string(Felder::Laenge.Meldung)},
    {"ThenWidth", Platte("100", "x", "0", Stahl), Feld::Breite, std::string(Felder::Breite.Meldung)},
    {"ThenThickness", Platte("100", "100", "10000", Stahl), Feld::Dicke, std::string(Felder::Dicke.Meldung)},
    {"CylinderDiameterBeforeLength", Zylinder("0", "0", Stahl), Feld::Zylinderdurchmesser,
     std::string(Felder::Zylinderdurchmesser.Meldung)},
    {"FreeDensityOutOfRange", Platte("100", "100", "10", std::nullopt, "99"), Feld::Dichte,
     std::string(Felder::Dichte.Meldung)},
};

void PrintTo(const Ablehnungsfall& f, std::ostream* os) { *os << f.name; }

class AbmessungsablehnungTest : public testing::TestWithParam<Ablehnungsfall> {};

TEST_P(AbmessungsablehnungTest, RefusesWithTheFieldsMessageAndWritesNothing) {
    const auto& f = GetParam();
    Sitzung s;
    // An untouched session gives the starting text to compare with, so the test does not depend on
    // what that text is.
    const Sitzung vorher;
    const Pruefergebnis e = AbmessungenBestaetigen(s, s.puffer.abmessungen, f.texte);
    ASSERT_TRUE(e.ablehnung);
    EXPECT_EQ(e.ablehnung->feld, f.feld);
    EXPECT_EQ(e.ablehnung->meldung, f.meldung);
    // A refusal is all or nothing. The plate of 1000 x 5 x 2 mm weighs a valid 0.0785 kg and fails
    // only on its 5 mm side, yet its mass must not be written either.
    EXPECT_EQ(s.anzeige.eingabe.kfMasse, vorher.anzeige.eingabe.kfMasse);
    EXPECT_EQ(s.calc.Masse, 0);
    EXPECT_FALSE(s.calc.MasseAusAbmessungen);
    EXPECT_FALSE(s.calc.Neuberechnen);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, AbmessungsablehnungTest, testing::ValuesIn(Ablehnungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MasseAusAbmessungen, KeepsTheDimensionUnlessTakenOverAndIsDroppedByATypedMass) {
    Sitzung s;
    s.calc.Abmessung = 150;
    s.anzeige.eingabe.kfAbmessung = "150.0";
    AbmessungTexte texte = Platte("1000", "600", "2", Stahl);
    // Otherwise the plate's smaller side would replace the 150.0 with 600.0, as in the SteelSheet
    // case.
    texte.MindestmassUebernehmen = false;
    ASSERT_TRUE(AbmessungenBestaetigen(s, s.puffer.abmessungen, texte).angenommen());
    EXPECT_EQ(s.anzeige.eingabe.kfAbmessung, "150.0");
    EXPECT_FALSE(s.calc.MasseAusAbmessungen->MindestmassUebernommen);

    // The same mass typed keeps the description; another one drops it.
    WerkstueckTexte werkstueck{"9.42", "20", true, std::nullopt, "150.0", true};
    ASSERT_TRUE(WerkstueckBestaetigen(s, s.puffer.werkstueck, werkstueck).angenommen());
    EXPECT_TRUE(s.calc.MasseAusAbmessungen);
    // 12 no longer agrees with the 9.42 kg worked out from the plate, so the stored body would
    // describe another workpiece and has to go.
    werkstueck.Masse = "12";
    ASSERT_TRUE(WerkstueckBestaetigen(s, s.puffer.werkstueck, werkstueck).angenommen());
    EXPECT_FALSE(s.calc.MasseAusAbmessungen);
}

TEST(MasseAusAbmessungen, InTheCompleteChainRecalculatesOnlyAtItsEnd) {
    Sitzung s;
    s.calc.KomplettModus = true;
    ASSERT_TRUE(AbmessungenBestaetigen(s, s.puffer.abmessungen, Platte("1000", "600", "2", Stahl)).angenommen());
    // Outside the chain the same confirmation sets this flag, as the parameterised test above
    // expects.
    EXPECT_FALSE(s.calc.Neuberechnen);
}

TEST(Werkstoffdichten, ByOptionName) {
    // The lookup is case-sensitive: "steel" gives position 0, while "Steel" gives no value at all.
    EXPECT_EQ(WerkstoffNamens("steel"), 0);
    EXPECT_EQ(Werkstoffdichten[*WerkstoffNamens("cardboard")].Dichte, 700);
    EXPECT_FALSE(WerkstoffNamens("Steel"));
}

// Only the fields of the chosen kind are checked, so "x" everywhere passes for a sealed system.
// The limits are inclusive: 20 mm is accepted and 20.1 refused. Where flow and level are both
// wrong, the flow is reported.
struct Leckfall {
    const char* name;
    LeckTexte texte;
    std::optional<Feld> feld;  // none: accepted
};

const Leckfall Leckfaelle[] = {
    {"Sealed", {Leckart::Keine, "x", "x", "x"}, std::nullopt},
    {"SmallestOpening", {Leckart::Oeffnung, "0.1", "", ""}, std::nullopt},
    {"LargestOpening", {Leckart::Oeffnung, "20", "", ""}, std::nullopt},
    {"OpeningTooLarge", {Leckart::Oeffnung, "20.1", "", ""}, Feld::Leckdurchmesser},
    {"Measured", {Leckart::Gemessen, "", "1000", "95"}, std::nullopt},
    {"FlowBeforeLevel", {Leckart::Gemessen, "", "0", "96"}, Feld::Leckstrom},
    {"LevelAbove95", {Leckart::Gemessen, "", "10", "96"}, Feld::Leckvakuum},
};

void PrintTo(const Leckfall& f, std::ostream* os) { *os << f.name; }

class LeckageBestaetigenTest : public testing::TestWithParam<Leckfall> {};

TEST_P(LeckageBestaetigenTest, ChecksTheFieldsOfTheKindChosen) {
    const auto& f = GetParam();
    Sitzung s;
    const Pruefergebnis e = LeckageBestaetigen(s, s.puffer.leck, f.texte);
    if (f.feld) {
        ASSERT_TRUE(e.ablehnung);
        EXPECT_EQ(e.ablehnung->feld, *f.feld);
        // The session starts without a leak, so a refused input must leave both the leak and its
        // status unset.
        EXPECT_FALSE(s.calc.Leck.Gesetzt());
        EXPECT_FALSE(s.anzeige.StatusLeck);
        return;
    }
    ASSERT_TRUE(e.angenommen());
    EXPECT_EQ(s.calc.Leck.Art, f.texte.Art);
    // Confirming that there is no leak is accepted too, but must not light the status; it still
    // asks for a recalculation below.
    EXPECT_EQ(s.anzeige.StatusLeck, f.texte.Art != Leckart::Keine);
    EXPECT_TRUE(s.calc.Neuberechnen);
    EXPECT_EQ(LeckOeffnen(s).Art, f.texte.Art);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, LeckageBestaetigenTest, testing::ValuesIn(Leckfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeckageBestaetigen, OpensWithTheLeakSet) {
    Sitzung s;
    ASSERT_TRUE(LeckageBestaetigen(s, s.puffer.leck, {Leckart::Gemessen, "", "12.34", "55"}).angenommen());
    // The flow has one decimal, and the calculation takes the rounded value: 12.34 becomes 12.3
    // both here and in the reopened dialog.
    EXPECT_EQ(s.calc.Leck.Strom, 12.3);
    EXPECT_EQ(s.calc.Leck.Vakuum, 55);
    const LeckPuffer offen = LeckOeffnen(s);
    EXPECT_EQ(offen.Leckstrom.Text, "12.3");
    EXPECT_EQ(offen.Leckvakuum.Text, "55");
    ASSERT_TRUE(LeckageBestaetigen(s, s.puffer.leck, {Leckart::Keine, "", "", ""}).angenommen());
    EXPECT_FALSE(s.anzeige.StatusLeck);
    // The last accepted texts stay for the next opening.
    EXPECT_EQ(LeckOeffnen(s).Leckstrom.Text, "12.3");
}

}  // namespace
}  // namespace grepton
