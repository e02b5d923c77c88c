// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "SaugerAuslegen.h"
#include "Sitzung.h"

namespace grepton {
namespace {

struct Auslegungsfall {
    const char* name;
    std::function<void(CalcState&)> eingabe;           // applied to the defaults with 10 kg and a dimension of 200 mm
    std::variant<SaugerErgebnis, Ablehnung> erwartet;  // forces are not compared
};

constexpr auto Flach = SaugerArt::Flach;
constexpr auto Balg = SaugerArt::Balg;

SaugerErgebnis Cup(SaugerArt art, int zeile, int anzahl, int auslastung) {
    return {art, static_cast<std::int16_t>(zeile),     static_cast<std::int16_t>(anzahl), 0,
            0,   static_cast<std::int16_t>(auslastung)};
}

void Vertikal(CalcState& s, double reibung) {
    s.LastHorizontal = false;
    s.LastVertikal = true;
    s.Reibungsfaktor = reibung;
}

const Auslegungsfall Faelle[] = {
    {"TenKg", [](CalcState&) {}, Cup(Flach, 10, 1, 74)},
    {"SixKgFlat80BeatsBellows75", [](CalcState& s) { s.Masse = 6; }, Cup(Flach, 10, 1, 45)},
    {"FifteenKgFlat120BeatsBellows110", [](CalcState& s) { s.Masse = 15; }, Cup(Flach, 11, 1, 54)},
    {"StrokeAndAx2KeepBellows",
     [](CalcState& s) {
         s.Masse = 1;
         s.MinHub = 5;
         s.Ax = 2.0;
     },
     Cup(Balg, 5, 1, 81)},
    {"AxAbove2ExcludesBellows",
     [](CalcState& s) {
         s.Masse = 1;
         s.MinHub = 5;
         s.Ax = 2.5;
     },
     Cup(Flach, 10, 1, 14)},
    {"CurvedRadius20RejectsAndAddsCups",
     [](CalcState& s) {
         s.OberflaecheEben = false;
         s.Radius = 20;
     },
     Cup(Flach, 6, 8, 91)},
    {"Dimension84UnsuitableButNotRejected", [](CalcState& s) { s.Abmessung = 84; }, Cup(Balg, 7, 2, 57)},
    {"MinFourCups", [](CalcState& s) { s.MinAnzahlSauger = 4; }, Cup(Flach, 8, 4, 84)},
    {"MinFiftyCups", [](CalcState& s) { s.MinAnzahlSauger = 50; }, Cup(Flach, 3, 50, 97)},
    {"VerticalFriction05", [](CalcState& s) { Vertikal(s, 0.5); }, Cup(Flach, 11, 1, 72)},
    {"Stroke10OnlyBellows", [](CalcState& s) { s.MinHub = 10; }, Cup(Balg, 8, 1, 55)},
    {"Stroke10VerticalNothing",
     [](CalcState& s) {
         s.MinHub = 10;
         Vertikal(s, 0.5);
     },
     Ablehnung::B},
    {"TwoTonnes", [](CalcState& s) { s.Masse = 2000; }, Cup(Flach, 12, 47, 98)},
    {"FiveTonnesNeedMoreThan50", [](CalcState& s) { s.Masse = 5000; }, Ablehnung::C},
    {"PresetFlat50",
     [](CalcState& s) {
         s.AutomatischeAuswahl = false;
         s.VorgabeFlach = true;
         s.VorgabeIndex = 9;
     },
     Cup(Flach, 9, 3, 71)},
    {"PresetFlat50OneKg",
     [](CalcState& s) {
         s.Masse = 1;
         s.AutomatischeAuswahl = false;
         s.VorgabeFlach = true;
         s.VorgabeIndex = 9;
     },
     Cup(Flach, 9, 1, 21)},
    {"PresetBellowsOnTooSmallRadius",
     [](CalcState& s) {
         s.AutomatischeAuswahl = false;
         s.VorgabeBalg = true;
         s.VorgabeIndex = 4;
         s.OberflaecheEben = false;
         s.Radius = 10;
     },
     Ablehnung::A},
    {"PresetBellowsWithVerticalLifting",
     [](CalcState& s) {
         s.AutomatischeAuswahl = false;
         s.VorgabeBalg = true;
         s.VorgabeIndex = 4;
         Vertikal(s, 0.5);
     },
     Ablehnung::A},
    {"PresetBellowsWithAxAbove2",
     [](CalcState& s) {
         s.AutomatischeAuswahl = false;
         s.VorgabeBalg = true;
         s.VorgabeIndex = 4;
         s.Ax = 2.1;
     },
     Ablehnung::A},
    {"DimensionZeroFitsNothing", [](CalcState& s) { s.Abmessung = 0; }, Ablehnung::B},
    // The row step runs past the last flat row (150 mm is unsuitable but not
    // rejected at 155 mm): one more cup from the first row again.
    {"PastTheLastRowCountsAsRejection",
     [](CalcState& s) {
         s.Masse = 100;
         s.Abmessung = 155;
     },
     Cup(Flach, 11, 4, 90)},
    {"NoFlatAllowed", [](CalcState& s) { s.FlachsaugerZulassen = false; }, Cup(Balg, 8, 1, 55)},
    {"RadiusEqualToMinRadiusFits",
     [](CalcState& s) {
         s.OberflaecheEben = false;
         s.Radius = 100;
     },
     Cup(Flach, 10, 1, 74)},
    {"StrokeEqualToMinHubFits", [](CalcState& s) { s.MinHub = 6; }, Cup(Flach, 10, 1, 74)},
};

void PrintTo(const Auslegungsfall& f, std::ostream* os) { *os << f.name; }

class SaugerAuslegenTest : public testing::TestWithParam<Auslegungsfall> {};

TEST_P(SaugerAuslegenTest, FindsTheWorkedResult) {
    Sitzung sitzung;
    sitzung.calc.Masse = 10;
    sitzung.calc.Abmessung = 200;
    GetParam().eingabe(sitzung.calc);
    const CalcState vorher = sitzung.calc;
    const Auslegung a = SaugerAuslegen(sitzung.calc, sitzung.katalog);
    if (const auto* erwartet = std::get_if<Ablehnung>(&GetParam().erwartet)) {
        ASSERT_TRUE(std::holds_alternative<Ablehnung>(a));
        EXPECT_EQ(std::get<Ablehnung>(a), *erwartet);
    } else {
        const auto& e = std::get<SaugerErgebnis>(GetParam().erwartet);
        ASSERT_TRUE(std::holds_alternative<SaugerErgebnis>(a)) << Ablehnungstext(std::get<Ablehnung>(a));
        const auto& r = std::get<SaugerErgebnis>(a);
        EXPECT_EQ(r.Art, e.Art);
        EXPECT_EQ(r.Zeile, e.Zeile);
        EXPECT_EQ(r.Anzahl, e.Anzahl);
        EXPECT_EQ(r.Auslastung, e.Auslastung);
        EXPECT_LE(r.Kraft, r.ZulaessigeKraft);
    }
    EXPECT_EQ(sitzung.calc.Masse, vorher.Masse);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SaugerAuslegenTest, testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaugerAuslegen, ForcesOfTheTenKgExample) {
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    const auto r = std::get<SaugerErgebnis>(SaugerAuslegen(s.calc, s.katalog));
    EXPECT_DOUBLE_EQ(r.Kraft, 98.1);
    EXPECT_NEAR(r.ZulaessigeKraft, 131.69, 0.01);
}

TEST(SaugerAuslegen, MarksEveryRowAndStartsAfreshEachRun) {
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    s.calc.MinHub = 10;
    SaugerAuslegen(s.calc, s.katalog);
    for (const auto& zeile : s.katalog.FlachSauger) EXPECT_FALSE(zeile.Geeignet) << zeile.Modell;
    EXPECT_TRUE(s.katalog.BalgSauger[3].Geeignet);
    s.calc.MinHub = 0;
    SaugerAuslegen(s.calc, s.katalog);
    EXPECT_TRUE(s.katalog.FlachSauger[0].Geeignet);
}

TEST(Ablehnungstext, TheThreeMessages) {
    EXPECT_EQ(Ablehnungstext(Ablehnung::A), "The chosen suction cup is not suitable for this application.");
    EXPECT_EQ(Ablehnungstext(Ablehnung::B), "No suction cup can be calculated.");
    EXPECT_EQ(Ablehnungstext(Ablehnung::C), "Calculation interrupted. \rNumber of suction cups > 50.");
}

}  // namespace
}  // namespace grepton
