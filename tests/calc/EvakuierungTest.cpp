// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Eingaberegeln.h"
#include "Evakuierung.h"
#include "PumpenDaten.h"

namespace grepton {
namespace {

using Zeiten = std::array<const char*, 8>;

struct Zeitfall {
    const char* name;
    std::function<void(Sitzung&)> eingabe;  // after 10 kg, 200 mm and a 6 mm x 2000 mm tube with 1 l
    Zeiten stufen;
    const char* vakuum;
    const char* zeit;
    bool theoretisch;
    std::vector<std::string> meldungen;
};

// Writes the tube and the reservoir together with the volume derived from them, since setting the
// fields one by one would leave Gesamtvolumen at the previous tube's value. Diameter and length 0
// stand for no tube.
void Leitung(CalcState& s, double d, std::int32_t l, double v) {
    s.Leitungsdurchmesser = d;
    s.Leitungslaenge = l;
    s.Behaeltervolumen = v;
    s.Gesamtvolumen = Gesamtvolumen(d, l, v);
}

// Both strings stand above Faelle because objects at namespace scope are initialised in their
// order of definition within a source file, and the table copies them.
const std::string ZuEng(MeldungLeitungZuEng);
const std::string Fehlt(MeldungLeitungFehlt);

const Zeitfall Faelle[] = {
    {"FirstPump60",
     [](Sitzung&) {},
     {"    0.15", "    0.39", "    0.76", "    1.19", "    1.75", "    2.58", "", ""},
     "60",
     "2.58",
     false,
     {}},
    {"Vacuum87FillsAllEight",
     [](Sitzung& s) { s.calc.Vakuum = 87; },
     {"    0.15", "    0.39", "    0.76", "    1.19", "    1.75", "    2.58", "    4.12", "    8.94"},
     "87",
     "21.64",
     false,
     {}},
    {"ThreeBar46",
     [](Sitzung& s) {
         // A panel is filled only for a completed step of 10 %. At 46 % these are the four up to
         // 40 %; the remaining 6 % count as 0.6 of the fifth step and show in afZeitVx alone, 5.82
         // after 2.45.
         s.calc.Betriebsdruck = 3;
         s.calc.Vakuum = 46;
     },
     {"    0.25", "    0.63", "    1.18", "    2.45", "", "", "", ""},
     "46",
     "5.82",
     false,
     {}},
    {"FourthPumpOnNarrowTube",
     [](Sitzung& s) { s.anzeige.CBoxPumpe = 3; },
     {"<0.05", "    0.07", "    0.14", "    0.21", "    0.31", "    0.46", "", ""},
     "60",
     "0.46",
     true,
     {ZuEng}},
    {"TubeExactlyAsWideAsThePumpNeeds",
     [](Sitzung& s) {
         s.anzeige.CBoxPumpe = 5;
         Leitung(s.calc, 20, 2000, 1);
     },
     {"<0.05", "    0.05", "    0.10", "    0.16", "    0.24", "    0.36", "", ""},
     "60",
     "0.36",
     false,
     {}},
    {"NoTubeOneCupSmallPump",
     [](Sitzung& s) {
         // Without a tube the times are still shown for this pump with one cup. A larger pump or a
         // second cup, as in the next two cases, leads to MeldungLeitungFehlt and blank panels.
         s.anzeige.CBoxPumpe = 2;
         Leitung(s.calc, 0, 0, 1);
     },
     {"<0.05", "    0.13", "    0.24", "    0.38", "    0.56", "    0.83", "", ""},
     "60",
     "0.83",
     false,
     {}},
    {"NoTubeLargePump",
     [](Sitzung& s) {
         s.anzeige.CBoxPumpe = 3;
         Leitung(s.calc, 0, 0, 1);
     },
     {"", "", "", "", "", "", "", ""},
     "x",
     "",
     false,
     {Fehlt}},
    {"NoTubeTwoCups",
     [](Sitzung& s) {
         s.calc.MinAnzahlSauger = 2;
         Leitung(s.calc, 0, 0, 0);
     },
     {"", "", "", "", "", "", "", ""},
     "x",
     "",
     false,
     {Fehlt}},
    {"PumpNotCalculated",
     [](Sitzung& s) { s.calc.PumpeBerechnen = false; },
     {"", "", "", "", "", "", "", ""},
     "x",
     "",
     false,
     {}},
    {"VacuumBelowTenOnePartialStep",
     [](Sitzung& s) {
         // Half of the first step fills no panel but still gives a time in afZeitVx. So low a
         // vacuum needs much more cup area, and with 99999 mm the dimension excludes no cup.
         s.calc.Vakuum = 5;
         s.calc.Abmessung = 99999;
     },
     {"", "", "", "", "", "", "", ""},
     "5",
     "0.10",
     false,
     {}},
};

void PrintTo(const Zeitfall& f, std::ostream* os) { *os << f.name; }

class EvakuierungTest : public testing::TestWithParam<Zeitfall> {};

TEST_P(EvakuierungTest, ShowsTheTimesAsThePanelsDo) {
    const auto& f = GetParam();
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    Leitung(s.calc, 6, 2000, 1);
    f.eingabe(s);
    test::Aufzeichner benutzer;
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    const auto& aus = s.anzeige.ausgabe;
    for (int i = 0; i < ZeitStufen; ++i) EXPECT_EQ(aus.afZeitV[i], f.stufen[i]) << ZeitPanelName(i);
    EXPECT_EQ(aus.afVakuum, f.vakuum);
    EXPECT_EQ(aus.afZeitVx, f.zeit);
    EXPECT_EQ(aus.ZeitenTheoretisch, f.theoretisch);
    EXPECT_EQ(benutzer.meldungen, f.meldungen);
    // The missing tube opens one dialog on top of its message; a tube that is too narrow gives the
    // message alone.
    EXPECT_EQ(benutzer.leitungsdialoge, f.meldungen == std::vector{Fehlt} ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, EvakuierungTest, testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Evakuierung, EffectiveVolumeAndFirstStep) {
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    Leitung(s.calc, 6, 2000, 1);
    test::Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    // The 1 l of the reservoir and the tube, pi / 4 * 6 * 6 * 2000 mm³ = 0.0565487 l, make up the
    // 1.0565487.
    EXPECT_NEAR(s.calc.SaugerVolumen, (0.021 + 1.0565487 + 0.02) * 1.5, 1e-6);
    const auto zeiten = ZeitenBerechnen(s.calc.SaugerVolumen, 6, 60, 87);
    // The first step of SchrittweiseIntegriert written out: the pressure ratio 10 / 9 less 1 gives
    // 1 / 9, 0.9 is the pressure left at 10 %, and 67.5 stands for the mean flow between 0 and 10
    // %. The result is about 0.15, the first panel of FirstPump60.
    EXPECT_NEAR(zeiten.stufe[0], (1.0 / 9) * 60 * s.calc.SaugerVolumen * std::pow(0.9, 1 / 1.4) / 67.5, 1e-12);
}

// The integration step by step, each step's factors computed afresh, against
// which the tabled factors are compared bit for bit.
Evakuierungszeiten SchrittweiseIntegriert(const std::array<double, 10>& q, double v, double vakuum) {
    Evakuierungszeiten zeiten;
    double t = 0;
    for (int i = 0; i + 1 < 10; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const bool ganz = 10 * (i + 1) <= vakuum;
        // Share of this step that is covered: 1 for a whole step, else the rest above the last
        // multiple of 10, so 46 % gives 0.6 in the fifth step.
        const double f = ganz ? 1 : vakuum / 10.0 - std::floor(vakuum / 10.0);
        const double qEnde = ganz ? q[j + 1] : q[j] - (q[j] - q[j + 1]) * f;
        const double verhaeltnis = (10 - i) / (10 - i - f);
        t += (verhaeltnis - 1) * 60 * v * std::pow((10 - i - f) / 10, 1 / 1.4) / ((q[j] + qEnde) / 2);
        // There are eight panels, so the ninth step, from 80 to 90 %, adds to t but records no
        // stufe.
        if (ganz && i <= 7) {
            zeiten.stufe[j] = t;
            zeiten.stufen = i + 1;
        }
        // Equality has to stop too: at 60 % the sixth step is whole, and a further one would have
        // f = 0, which is 0 / 0 where the curve has no flow left. Levels beyond 90 % run through
        // all nine steps.
        if (10 * (i + 1) >= vakuum) break;
    }
    zeiten.bisVakuum = t;
    return zeiten;
}

// Counterpart of WirksameKennlinie: points at or above maxVakuum lose their flow. With 46 the
// points from 50 % on become 0 and the one at 40 % stays. A maximum of 0 or less empties the whole
// curve.
std::array<double, 10> KennliniePunktweise(double betriebsdruck, int maxVakuum) {
    auto q = Saugkennlinie(betriebsdruck);
    for (std::size_t i = 0; i < q.size(); ++i)
        if (static_cast<double>(i) >= maxVakuum / 10.0) q[i] = 0;
    return q;
}

// Bit patterns are compared because == takes 0.0 and -0.0 as equal and never matches a NaN, which
// level 0 on a curve without flow produces as 0 / 0.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Whole-percent levels (tabled), levels between them (the curve's), and the
// edges: 0, multiples of 10, beyond the 90 % end of the curve.
TEST(Evakuierung, TabledStepsGiveTheStepwiseTimesBitForBit) {
    std::mt19937_64 zufall(20240612);
    std::uniform_real_distribution<double> druckVon(2.5, 7);
    std::uniform_int_distribution<int> maxVon(-20, 120);
    std::uniform_real_distribution<double> volumenVon(0.01, 30);
    std::uniform_int_distribution<int> ganzVon(-5, 100);
    std::uniform_real_distribution<double> realVon(0, 95);
    int fehler = 0;
    for (int n = 0; n < 200'000 && fehler < 10; ++n) {
        // The division is an integer one: n % 16 is 0, 4, 8 or 12 here, which gives the whole
        // pressures 3, 3, 4 and 5.
        const double druck = n % 4 == 0 ? 3 + n % 16 / 5 : druckVon(zufall);
        const int maxVakuum = maxVon(zufall);
        const auto q = WirksameKennlinie(druck, maxVakuum);
        const auto erwarteteKurve = KennliniePunktweise(druck, maxVakuum);
        for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(Bits(q[i]), Bits(erwarteteKurve[i])) << druck;
        const double v = volumenVon(zufall);
        const double vakuum = n % 3 == 0 ? realVon(zufall) : ganzVon(zufall);
        const auto zeiten = ZeitenIntegrieren(q, v, vakuum);
        const auto erwartet = SchrittweiseIntegriert(q, v, vakuum);
        bool gleich = Bits(zeiten.bisVakuum) == Bits(erwartet.bisVakuum) && zeiten.stufen == erwartet.stufen;
        for (std::size_t i = 0; i < zeiten.stufe.size(); ++i)
            gleich = gleich && Bits(zeiten.stufe[i]) == Bits(erwartet.stufe[i]);
        if (!gleich) {
            ++fehler;
            ADD_FAILURE() << "pressure " << druck << ", max " << maxVakuum << ", V " << v << ", level " << vakuum
                          << ": " << zeiten.bisVakuum << " instead of " << erwartet.bisVakuum;
        }
    }
}

TEST(Evakuierung, TimeTextsBelowOneTwentieth) {
    EXPECT_EQ(StufenzeitText(0.0499), "<0.05");
    EXPECT_EQ(VakuumzeitText(0.0499), "<0.05");
    EXPECT_EQ(StufenzeitText(0.05), "    0.05");
    EXPECT_EQ(VakuumzeitText(2.575), "2.58");
}

TEST(Evakuierung, TheoreticalMarkIsClearedByTheNextRecalculation) {
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    Leitung(s.calc, 6, 2000, 1);
    s.anzeige.CBoxPumpe = 3;
    test::Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    // Must hold first, or the final check would pass without the mark ever having been set.
    ASSERT_TRUE(s.anzeige.ausgabe.ZeitenTheoretisch);
    s.anzeige.CBoxPumpe = 0;
    BerechnungAusfuehren(s, benutzer);
    EXPECT_FALSE(s.anzeige.ausgabe.ZeitenTheoretisch);
}

}  // namespace
}  // namespace grepton
