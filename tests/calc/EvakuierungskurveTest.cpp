// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Eingaberegeln.h"
#include "Evakuierung.h"
#include "Evakuierungskurve.h"
#include "Pumpenvergleich.h"

namespace grepton {
namespace {

struct Anwendung {
    const char* name;
    std::function<void(CalcState&)> eingabe;  // after 10 kg, 200 mm and a 6 mm x 2000 mm tube with 1 l
    double hoechstes;                         // last level of the curve
};

void Leitung(CalcState& s, double d, std::int32_t l, double v) {
    s.Leitungsdurchmesser = d;
    s.Leitungslaenge = l;
    s.Behaeltervolumen = v;
    s.Gesamtvolumen = Gesamtvolumen(d, l, v);
}

// Sets MaxVakuum together with the pressure it is derived from. vakuum is stored unchecked, so the
// caller picks a level within that maximum, as with 3 bar and 46.
void Druck(CalcState& s, double bar, std::int16_t vakuum) {
    s.Betriebsdruck = bar;
    s.MaxVakuum = VakuumMaximum(bar);
    s.Vakuum = vakuum;
}

// The last number does not depend on the selected level: the curve runs to 87 with 5 % selected,
// and to 75 at 4.5 bar with 50 %. It must hold for each pump, since the test runs all positions
// against it.
const Anwendung Anwendungen[] = {
    {"Defaults", [](CalcState&) {}, 87},
    {"Vacuum87", [](CalcState& s) { s.Vakuum = 87; }, 87},
    {"ThreeBarLoweredMaximum", [](CalcState& s) { Druck(s, 3, 46); }, 46},
    {"FourAndAHalfBar", [](CalcState& s) { Druck(s, 4.5, 50); }, 75},
    {"ReservoirOnly", [](CalcState& s) { Leitung(s, 0, 0, 1); }, 87},
    {"WideTubeTwoCups",
     [](CalcState& s) {
         s.MinAnzahlSauger = 2;
         Leitung(s, 20, 5000, 2);
     },
     87},
    {"VacuumBelowTen", [](CalcState& s) { s.Vakuum = 5; }, 87},
};

void PrintTo(const Anwendung& a, std::ostream* os) { *os << a.name; }

Sitzung Ausgangslage(const Anwendung& a) {
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    Leitung(s.calc, 6, 2000, 1);
    a.eingabe(s.calc);
    return s;
}

// The session after the recalculation with the pump at `position` selected.
Sitzung MitPumpe(Sitzung s, int position, test::Aufzeichner& benutzer) {
    s.anzeige.CBoxPumpe = position;
    // s is a copy, so the caller's start session stays as it was for the next pump. EXPECT_TRUE is
    // used because ASSERT_TRUE can only stand in a function returning void.
    EXPECT_TRUE(BerechnungAusfuehren(s, benutzer));
    return s;
}

// Finds a level by exact equality, so a point just beside a shown level counts as missing and
// gives null. The pointer leads into kurve and holds only as long as that vector.
const Kurvenpunkt* Bei(const std::vector<Kurvenpunkt>& kurve, double vakuum) {
    const auto p = std::find_if(kurve.begin(), kurve.end(), [&](const Kurvenpunkt& k) { return k.Vakuum == vakuum; });
    return p == kurve.end() ? nullptr : &*p;
}

class KurveTest : public testing::TestWithParam<Anwendung> {};

TEST_P(KurveTest, MeetsEveryShownTimeExactlyAndRises) {
    const Sitzung start = Ausgangslage(GetParam());
    for (int position = 0; position < PumpenAnzahl; ++position) {
        SCOPED_TRACE(position);
        test::Aufzeichner benutzer;
        const Sitzung s = MitPumpe(start, position, benutzer);
        const auto kurve = Evakuierungskurve(s, position);
        const auto& aus = s.anzeige.ausgabe;
        // An empty afZeitVx means that the recalculation showed no times, as for a large pump
        // without a tube; the curve must then be empty too.
        if (aus.afZeitVx.empty()) {
            EXPECT_TRUE(kurve.empty()) << "no times shown";
            continue;
        }
        // The panels hold rounded text. These are the unrounded times from the same inputs, so the
        // curve can be compared exactly.
        const auto gezeigt =
            ZeitenBerechnen(s.calc.SaugerVolumen, s.calc.Betriebsdruck, s.calc.Vakuum, s.calc.MaxVakuum);
        for (int i = 0; i < ZeitStufen; ++i) {
            const auto* punkt = Bei(kurve, 10.0 * (i + 1));
            // Blank panels are skipped before the null check, because their level may lie beyond
            // the curve: one that ends at 46 has no point at 50.
            if (aus.afZeitV[i].empty()) continue;
            ASSERT_NE(punkt, nullptr) << ZeitPanelName(i);
            EXPECT_EQ(punkt->Sekunden, gezeigt.stufe[i]) << ZeitPanelName(i);
            EXPECT_EQ(StufenzeitText(punkt->Sekunden), aus.afZeitV[i]);
        }
        const auto* gewaehlt = Bei(kurve, s.calc.Vakuum);
        ASSERT_NE(gewaehlt, nullptr);
        EXPECT_EQ(gewaehlt->Sekunden, gezeigt.bisVakuum);
        EXPECT_EQ(VakuumzeitText(gewaehlt->Sekunden), aus.afZeitVx);

        // The non-null point above proves that the curve has points, so front and back may be
        // read.
        EXPECT_EQ(kurve.front().Vakuum, 0);
        EXPECT_EQ(kurve.front().Sekunden, 0);
        EXPECT_EQ(kurve.back().Vakuum, GetParam().hoechstes);
        for (std::size_t k = 1; k < kurve.size(); ++k) {
            EXPECT_GT(kurve[k].Vakuum, kurve[k - 1].Vakuum);
            // A gap may be smaller than KurvenSchritt, since the selected level and the last one
            // need not lie on an even grid.
            EXPECT_LE(kurve[k].Vakuum - kurve[k - 1].Vakuum, KurvenSchritt);
            EXPECT_GT(kurve[k].Sekunden, kurve[k - 1].Sekunden) << kurve[k].Vakuum;
        }
    }
}

// One comparison has to equal a full recalculation per pump. It is made from a session calculated
// with the pump at position 0, so its rows must not depend on which pump is selected.
TEST_P(KurveTest, ComparisonEqualsSixRecalculations) {
    const Sitzung start = Ausgangslage(GetParam());
    test::Aufzeichner ohnePumpe;
    const auto vergleich = Pumpenvergleich(MitPumpe(start, 0, ohnePumpe));
    ASSERT_TRUE(vergleich);
    for (int position = 0; position < PumpenAnzahl; ++position) {
        SCOPED_TRACE(position);
        test::Aufzeichner benutzer;
        const Sitzung s = MitPumpe(start, position, benutzer);
        const Pumpenzeiten& zeile = (*vergleich)[position];
        const auto& aus = s.anzeige.ausgabe;
        EXPECT_EQ(zeile.Position, position);
        EXPECT_EQ(zeile.Bestellnummer, s.PumpenText());
        EXPECT_EQ(zeile.MinLeitungsdurchmesser, PumpeAnPosition(position)->MinLeitungsdurchmesser);
        // benutzer is new for each position, so one dialog belongs to this pump alone.
        EXPECT_EQ(zeile.LeitungFehlt, benutzer.leitungsdialoge == 1);
        EXPECT_EQ(zeile.Theoretisch, aus.ZeitenTheoretisch);
        if (zeile.LeitungFehlt) {
            EXPECT_EQ(aus.afZeitVx, "");
            EXPECT_EQ(zeile.Zeiten.stufen, 0);
            continue;
        }
        const auto gezeigt =
            ZeitenBerechnen(s.calc.SaugerVolumen, s.calc.Betriebsdruck, s.calc.Vakuum, s.calc.MaxVakuum);
        EXPECT_EQ(zeile.Zeiten.bisVakuum, gezeigt.bisVakuum);
        // Compares the whole array, including the entries beyond stufen that no panel shows.
        EXPECT_EQ(zeile.Zeiten.stufe, gezeigt.stufe);
        EXPECT_EQ(zeile.Zeiten.stufen, gezeigt.stufen);
        EXPECT_EQ(VakuumzeitText(zeile.Zeiten.bisVakuum), aus.afZeitVx);
        for (int i = 0; i < ZeitStufen; ++i)
            EXPECT_EQ(i < zeile.Zeiten.stufen ? StufenzeitText(zeile.Zeiten.stufe[i]) : "", aus.afZeitV[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Anwendungen, KurveTest, testing::ValuesIn(Anwendungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Evakuierungskurve, TheoreticalAndMissingTubeOnTheSameCircuit) {
    Sitzung s = Ausgangslage({"", [](CalcState& c) { Leitung(c, 0, 0, 1); }, 0});
    test::Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    const auto vergleich = Pumpenvergleich(s);
    ASSERT_TRUE(vergleich);
    for (int position = 0; position < PumpenAnzahl; ++position) {
        // Without a tube, a Leistungsfaktor above 3 makes the difference: such a pump lacks its
        // tube and gets no curve. The theoretical mark stays off for all pumps, though the
        // diameter is 0.
        const bool gross = PumpeAnPosition(position)->Leistungsfaktor > 3;
        EXPECT_EQ((*vergleich)[position].LeitungFehlt, gross) << position;
        EXPECT_FALSE((*vergleich)[position].Theoretisch) << position;
        EXPECT_EQ(Evakuierungskurve(s, position).empty(), gross) << position;
    }
    Leitung(s.calc, 6, 2000, 1);
    // SaugerVolumen, which includes the tube, is set by the recalculation, so the changed circuit
    // needs a new one before it is compared.
    BerechnungAusfuehren(s, benutzer);
    const auto eng = Pumpenvergleich(s);
    for (int position = 0; position < PumpenAnzahl; ++position)
        EXPECT_EQ((*eng)[position].Theoretisch, PumpeAnPosition(position)->MinLeitungsdurchmesser > 6) << position;
}

TEST(Evakuierungskurve, NothingWithoutACupOrWithoutThePump) {
    Sitzung s;
    EXPECT_TRUE(Evakuierungskurve(s, 0).empty()) << "start-up";
    EXPECT_FALSE(Pumpenvergleich(s));
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    test::Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    EXPECT_FALSE(Evakuierungskurve(s, 0).empty());
    EXPECT_TRUE(Evakuierungskurve(s, -1).empty()) << "no pump selected";
    s.calc.PumpeBerechnen = false;
    BerechnungAusfuehren(s, benutzer);
    EXPECT_TRUE(Evakuierungskurve(s, 0).empty());
    EXPECT_FALSE(Pumpenvergleich(s));
    // Switched on again so that the next empty results come from the mass alone.
    s.calc.PumpeBerechnen = true;
    s.calc.Masse = 5000;  // no cup holds it: the output area is reset
    BerechnungAusfuehren(s, benutzer);
    EXPECT_TRUE(Evakuierungskurve(s, 0).empty());
    EXPECT_FALSE(Pumpenvergleich(s));
}

TEST(Evakuierungskurve, HighestLevelStopsWhereTheFlowEnds) {
    // The curve ends at the maximum or where the flow ends, whichever is lower. At 3 bar the flow
    // ends at 50 %, so a maximum of 87 gives 50 and one of 46 stays 46. At 2.5 bar the end is 0
    // and the curve has no points.
    EXPECT_EQ(HoechstesVakuum(WirksameKennlinie(6, 87), 87), 87);
    EXPECT_EQ(HoechstesVakuum(WirksameKennlinie(3, 87), 87), 50);
    EXPECT_EQ(HoechstesVakuum(WirksameKennlinie(3, 46), 46), 46);
    EXPECT_EQ(HoechstesVakuum(WirksameKennlinie(2.5, 87), 87), 0);
    EXPECT_TRUE(Kurve(WirksameKennlinie(2.5, 87), 1, 60, 87).empty());
}

}  // namespace
}  // namespace grepton
