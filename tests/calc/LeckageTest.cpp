// SPDX-License-Identifier: GPL-3.0-or-later
// The leak's flow, the net flow's achievable vacuum and the times with a
// leak, against values worked out by hand from the orifice formulae.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Eingaberegeln.h"
#include "Evakuierung.h"
#include "Evakuierungskurve.h"
#include "Leckage.h"
#include "PumpenDaten.h"
#include "Pumpenvergleich.h"

namespace grepton {
namespace {

struct Leckfall {
    double vakuum;
    double strom;  // l/min through 1 mm
};

// Worked out apart from the program: below the critical ratio 0.5283 the
// subsonic branch, from 47.2 % on the choked flow.
const Leckfall Leckfaelle[] = {
    {0, 0},
    {10, 3.4659790518270},
    {20, 4.5985029471918},
    {47.2, 5.6161201018066},
    {60, 5.6161201018066},
    {80, 5.6161201018066},
};

TEST(Leckstrom, OneMillimetreAsWorkedOutAtEitherAtmosphere) {
    for (const Leckfall& f : Leckfaelle)
        for (const double luftdruck : {1013.0, 800.0})
            EXPECT_NEAR(Leckstrom(Oeffnungsflaeche(1), luftdruck, f.vakuum), f.strom, 1e-9)
                << f.vakuum << " % at " << luftdruck << " mbar";
}

// Leckflaeche turns a measured flow into an opening area and Leckstrom turns it back, so the two
// must use the same formula. The levels cover both branches, 1 and 30 % below the critical point,
// 60 and 95 % above it. The area is worked out without an atmospheric pressure, yet must fit
// either one. The tolerance is relative because the flows run from 0.1 to 1000 l/min.
TEST(Leckstrom, AMeasuredLeakGivesBackItsFlowAtItsLevel) {
    const Leckangabe faelle[] = {{Leckart::Gemessen, 0, 10, 30},
                                 {Leckart::Gemessen, 0, 0.1, 1},
                                 {Leckart::Gemessen, 0, 1000, 95},
                                 {Leckart::Gemessen, 0, 5.6, 60}};
    for (const Leckangabe& leck : faelle)
        for (const double luftdruck : {1013.0, 800.0})
            EXPECT_NEAR(Leckstrom(Leckflaeche(leck), luftdruck, leck.Vakuum), leck.Strom, leck.Strom * 1e-12)
                << leck.Strom << " l/min at " << leck.Vakuum << " %";
    // Without a leak the area is exactly 0, not merely small.
    EXPECT_EQ(Leckflaeche(Leckangabe{}), 0);
}

// The net curve is the pump's flow times its power factor, less the flow of one 1 mm leak per cup.
// The position must exist in the pump list, since its entry is dereferenced unchecked.
Nettokennlinie EinMillimeter(int position, int anzahl = 1) {
    return NettokennlinieVon(WirksameKennlinie(6, 87), {Leckart::Oeffnung, 1}, anzahl,
                             PumpeAnPosition(position)->Leistungsfaktor, 1013);
}

// The crossings worked out on the 6-bar curve: between 60 % (13 l/min) and
// 70 % (5) for k = 1, 60 + (13 - 5.6161) / 0.8; between 70 % (5) and 80 %
// (1.5) for k = 2, 70 + (5 - 2.8081) / 0.35.
TEST(ErreichbaresVakuum, WhereTheNetFlowCrossesZero) {
    struct Fall {
        int position;
        int anzahl;
        double erreichbar;
    };
    // Two leaks on the pump with twice the flow cross zero where one leak does on the first pump,
    // so the first and last cases share 69.2298 %.
    for (const Fall f : {Fall{0, 1, 69.229847789}, Fall{1, 1, 76.262685569}, Fall{1, 2, 69.229847789}}) {
        const double x = ErreichbaresVakuum(EinMillimeter(f.position, f.anzahl));
        EXPECT_NEAR(x, f.erreichbar, ErreichbarGenauigkeit) << f.position;
        // The result may lie above the crossing by the tolerance but not below it: it marks a
        // level the pump no longer passes.
        EXPECT_GE(x, f.erreichbar) << "a level where the net flow is no longer positive";
    }
    EXPECT_EQ(ErreichbarText(ErreichbaresVakuum(EinMillimeter(0))), "69.23 %");
    // A leak far beyond the pump: no air flows in at 0 %, but almost nothing is reached.
    EXPECT_EQ(ErreichbarText(ErreichbaresVakuum(
                  NettokennlinieVon(WirksameKennlinie(6, 87), {Leckart::Oeffnung, 20}, 50, 1, 1013))),
              "0.00 %");
}

// The total volume is stored beside the parts it comes from, so changing a part without this step
// would leave the old total in the calculation.
void Leitung(CalcState& s, double d, std::int32_t l, double v) {
    s.Leitungsdurchmesser = d;
    s.Leitungslaenge = l;
    s.Behaeltervolumen = v;
    s.Gesamtvolumen = Gesamtvolumen(d, l, v);
}

// The example of the evacuation times: one flat 80 mm cup, V = 1.646323 l,
// the first pump at 6 bar.
Sitzung Beispiel(Leckangabe leck, std::int16_t vakuum = 60) {
    Sitzung s;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    s.calc.Vakuum = vakuum;
    Leitung(s.calc, 6, 2000, 1);
    s.calc.Leck = leck;
    return s;
}

// The example's level panels with d = 1 mm: t(v) x T'(v) / T(v), 60 % the
// last below the achievable vacuum.
void ZeigtBeispielzeiten(const Ausgabepanels& aus) {
    // The panel texts are padded to eight characters, so the blanks count. The entries run from 10
    // % upwards in steps of ten; the last two are empty because 70 % already lies above the
    // achievable 69.23 %. The loop needs an entry here for each of the ZeitStufen panels.
    const std::vector<std::string> stufen{"    0.16", "    0.43", "    0.86", "    1.41",
                                          "    2.17", "    3.48", "",         ""};
    for (int i = 0; i < ZeitStufen; ++i) EXPECT_EQ(aus.afZeitV[i], stufen[i]) << ZeitPanelName(i);
}

TEST(Leckfaktor, TheWorkedExample) {
    const Nettokennlinie k = EinMillimeter(0);
    const auto faktoren = Leckfaktoren(k, {0, 10, 20, 30, 40, 50, 60});
    const double erwartet[] = {1, 1.0402948072, 1.0855276186, 1.1397022335, 1.1823652836, 1.2402270299, 1.3521142165};
    // Each factor is the time with the leak divided by the sealed time up to the same level. It
    // starts at 1 for 0 % and grows as the leak takes a larger share of the pump's falling flow.
    for (std::size_t i = 0; i < faktoren.size(); ++i) EXPECT_NEAR(faktoren[i], erwartet[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(Leckfaktor(k, 60), faktoren.back());
    // A level between two steps ends with a partial one.
    EXPECT_GT(Leckfaktor(k, 60.05), faktoren.back());
    // With the line before, this places 60.05 strictly between 60 and 60.1, so a partial step is
    // neither dropped nor rounded up to a full one.
    EXPECT_LT(Leckfaktor(k, 60.05), Leckfaktor(k, 60.1));
}

TEST(LeckzeitenBerechnen, TheWorkedExampleShowsLongerTimes) {
    Sitzung s = Beispiel({Leckart::Oeffnung, 1});
    test::Aufzeichner benutzer;
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    const auto& aus = s.anzeige.ausgabe;
    ZeigtBeispielzeiten(aus);
    EXPECT_EQ(aus.afVakuum, "60");
    // The same 60 % time as in the sixth panel, but without padding.
    EXPECT_EQ(aus.afZeitVx, "3.48");
    EXPECT_TRUE(benutzer.meldungen.empty());
    ASSERT_TRUE(aus.Leck);
    EXPECT_NEAR(aus.Leck->ErreichbaresVakuum, 69.229847789, ErreichbarGenauigkeit);
    // The example has a single cup, so the leak per cup and the total are equal.
    EXPECT_NEAR(aus.Leck->LeckProSauger, 5.6161201018066, 1e-9);
    EXPECT_NEAR(aus.Leck->LeckGesamt, 5.6161201018066, 1e-9);
    EXPECT_TRUE(aus.Leck->VakuumErreicht);

    // Sealed times first, then the leak's factors on top. For 10 % that is 0.1508 x 1.0403 =
    // 0.157, for 60 % 2.5768 x 1.3521 = 3.484, the figures behind the panels' 0.16 and 3.48.
    const auto zeiten = Leckzeiten(ZeitenBerechnen(s.calc.SaugerVolumen, 6, 60, 87), EinMillimeter(0), 69.23, 60);
    EXPECT_NEAR(zeiten.stufe[0], 0.150812066975 * 1.0402948072, 1e-9);
    EXPECT_NEAR(zeiten.bisVakuum, 2.576819591719 * 1.3521142165, 1e-9);
}

TEST(LeckzeitenBerechnen, ALevelOutOfReachShowsTheLevelsBelowAndSaysSo) {
    Sitzung s = Beispiel({Leckart::Oeffnung, 1}, 70);
    test::Aufzeichner benutzer;
    // A chosen level out of reach is no refusal: the calculation succeeds, fills in the levels it
    // can and adds a message.
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    const auto& aus = s.anzeige.ausgabe;
    ZeigtBeispielzeiten(aus);
    EXPECT_EQ(aus.afVakuum, "70");
    EXPECT_EQ(aus.afZeitVx, "");
    // The 69.23 % is given as 69, so the sentence does not promise more than the pump reaches.
    EXPECT_EQ(benutzer.meldungen, std::vector<std::string>{"With this leakage the pump reaches a vacuum of at most 69 "
                                                           "%. The chosen vacuum of 70 % is not reached."});
    ASSERT_TRUE(aus.Leck);
    EXPECT_FALSE(aus.Leck->VakuumErreicht);

    // The larger pump reaches it (its tube is too narrow, as it is sealed).
    s.anzeige.CBoxPumpe = 1;
    // The recorder keeps adding, so the first run's message has to go before the second run's list
    // is compared.
    benutzer.meldungen.clear();
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    EXPECT_EQ(benutzer.meldungen, std::vector<std::string>{std::string(MeldungLeitungZuEng)});
    // The second pump gets to 76.26 %, above the chosen 70 %, so the time is filled in and the
    // only message left is the one about the tube.
    EXPECT_NE(s.anzeige.ausgabe.afZeitVx, "");
    EXPECT_TRUE(s.anzeige.ausgabe.Leck->VakuumErreicht);
}

TEST(LeckzeitenBerechnen, ALeakTendingToNothingGivesTheSealedTimes) {
    Sitzung dicht = Beispiel({}, 87);
    test::Aufzeichner benutzer;
    ASSERT_TRUE(BerechnungAusfuehren(dicht, benutzer));
    EXPECT_FALSE(dicht.anzeige.ausgabe.Leck);
    // The flow grows with the square of the diameter, so these leaks are a millionth and a
    // ten-thousand-millionth of the 1 mm one. Both are too small to change a displayed time.
    for (const double d : {1e-3, 1e-5}) {
        Sitzung s = Beispiel({Leckart::Oeffnung, d}, 87);
        ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
        EXPECT_EQ(s.anzeige.ausgabe.afZeitV, dicht.anzeige.ausgabe.afZeitV) << d;
        EXPECT_EQ(s.anzeige.ausgabe.afZeitVx, dicht.anzeige.ausgabe.afZeitVx) << d;
        const auto q = WirksameKennlinie(6, 87);
        const auto ohne = ZeitenIntegrieren(q, 1.6463230016, 87);
        const Nettokennlinie k = NettokennlinieVon(q, {Leckart::Oeffnung, d}, 1, 1, 1013);
        const auto mit = Leckzeiten(ohne, k, ErreichbaresVakuum(k), 87);
        // The allowed deviation shrinks with the leak's area: 1e-5 of the time for 1e-3 mm, 1e-9
        // for 1e-5 mm. A fixed remainder that did not vanish with the leak would fail at the
        // smaller one.
        EXPECT_NEAR(mit.bisVakuum, ohne.bisVakuum, ohne.bisVakuum * d * d * 10) << d;
        for (int i = 0; i < ohne.stufen; ++i) {
            EXPECT_GE(mit.stufe[i], ohne.stufe[i]) << "a leak never shortens a time";
            EXPECT_NEAR(mit.stufe[i], ohne.stufe[i], ohne.stufe[i] * d * d * 10) << i;
        }
    }
    EXPECT_TRUE(benutzer.meldungen.empty());
}

TEST(Leckkurve, EndsBelowTheAchievableVacuumAndGrowsTowardsIt) {
    Sitzung s = Beispiel({Leckart::Oeffnung, 1});
    test::Aufzeichner benutzer;
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    const auto kurve = Evakuierungskurve(s, 0);
    ASSERT_FALSE(kurve.empty());
    // The curve stops at 69, the last whole per cent below the achievable 69.23 %, because the
    // time grows without limit towards that level.
    EXPECT_EQ(kurve.back().Vakuum, 69.0);
    const auto erreichbar = ErreichbaresVakuumDerPumpe(s, 0);
    ASSERT_TRUE(erreichbar);
    EXPECT_NEAR(*erreichbar, 69.229847789, ErreichbarGenauigkeit);
    for (std::size_t i = 1; i < kurve.size(); ++i) {
        EXPECT_GT(kurve[i].Sekunden, kurve[i - 1].Sekunden);
        // Steeper and steeper towards the level the pump cannot pass.
        if (i + 1 < kurve.size() && kurve[i].Vakuum >= 60) {
            EXPECT_GT(kurve[i + 1].Sekunden - kurve[i].Sekunden, kurve[i].Sekunden - kurve[i - 1].Sekunden);
        }
    }
    for (const Kurvenpunkt& p : kurve)
        if (p.Vakuum == 60) {
            // 2.576819591719 x 1.3521142165, the same 60 % time the panels show as 3.48, so curve
            // and panels must agree.
            EXPECT_NEAR(p.Sekunden, 3.4841544034, 1e-9);
        }

    Sitzung dicht = Beispiel({});
    ASSERT_TRUE(BerechnungAusfuehren(dicht, benutzer));
    // Sealed, there is no achievable vacuum to report, which the empty result tells apart from a
    // value.
    EXPECT_FALSE(ErreichbaresVakuumDerPumpe(dicht, 0));
}

TEST(Leckvergleich, EachPumpsAchievableVacuumAndNotReachedForATime) {
    Sitzung s = Beispiel({Leckart::Oeffnung, 1}, 70);
    test::Aufzeichner benutzer;
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    const auto tabelle = Pumpenvergleich(s);
    ASSERT_TRUE(tabelle);
    const auto& erste = (*tabelle)[0];
    ASSERT_TRUE(erste.ErreichbaresVakuum);
    EXPECT_FALSE(erste.Zeiten.erreicht);
    // The flag asks for the fifth column. The time gives way to words, as 70 % lies above this
    // pump's 69.23 %, while the other columns are still filled.
    EXPECT_EQ(VergleichsZeilentexte(erste, true),
              (Vergleichstexte{"R/94102/10", "not reached", "no", "5 mm", "69.23 %"}));
    const auto& zweite = (*tabelle)[1];
    EXPECT_TRUE(zweite.Zeiten.erreicht);
    EXPECT_EQ(VergleichsZeilentexte(zweite, true)[4], "76.26 %");
    EXPECT_EQ(VergleichsKopftexte(70, true).back(), "Achievable vacuum");
    // Sealed, the comparison's four columns as they are.
    Sitzung dicht = Beispiel({}, 70);
    ASSERT_TRUE(BerechnungAusfuehren(dicht, benutzer));
    const auto ohne = Pumpenvergleich(dicht);
    EXPECT_FALSE((*ohne)[0].ErreichbaresVakuum);
    // Called without the flag, the row has no fifth text, so header and row must be asked for with
    // the same choice.
    EXPECT_EQ(VergleichsZeilentexte((*ohne)[0]).size(), 4u);
}

}  // namespace
}  // namespace grepton
