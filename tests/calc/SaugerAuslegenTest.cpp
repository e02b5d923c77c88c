// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>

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

// Cup lists kind, row, number of cups and load in percent. For TenKg one cup of flat row 10 bears
// 98.1 N of the 131.69 N allowed, 74.49 %, which is rounded to 74.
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
         // The rows with a MinRadius above 20 are rejected as too large, and each rejection adds a
         // cup, until eight cups get by with row 6.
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
         // A stroke of 10 leaves only bellows, and a vertical load excludes those, so no row of
         // either kind remains.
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
         // An unsuitable preset ends the sizing with Ablehnung::A, and no other cup is tried. The
         // next two cases get there because bellows are excluded.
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
         // 0.95 * 155 = 147.25 is below 150, so that row is unsuitable; 150 is below 155, so it is
         // not rejected.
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
        // The streamed message is evaluated only if the assertion fails. Then a does hold an
        // Ablehnung; with a result in it std::get would throw.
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
    // Each run writes Geeignet into the catalogue of the session. A stroke of 10 clears the flat
    // rows; with the stroke back at 0 they have to be marked again, so nothing from the run before
    // may linger.
    SaugerAuslegen(s.calc, s.katalog);
    for (const auto& zeile : s.katalog.FlachSauger) EXPECT_FALSE(zeile.Geeignet) << zeile.Modell;
    EXPECT_TRUE(s.katalog.BalgSauger[3].Geeignet);
    s.calc.MinHub = 0;
    SaugerAuslegen(s.calc, s.katalog);
    EXPECT_TRUE(s.katalog.FlachSauger[0].Geeignet);
}

// The sizing step by step as the rules read, without the shortcuts of the
// calculation: every row examined in turn, both searches up to 50 cups.
namespace schrittweise {

// Separates the rows that are too large from those that merely do not suit. At a dimension of 84 a
// cup of 80 fails the 0.95 share, 79.8, yet is not too large: the search then goes on to the next
// row instead of adding a cup.
bool ZuGross(const SaugerDaten& z, const CalcState& s) {
    return z.MinRadius > s.Radius || (s.AbmessungBeruecksichtigen && z.Durchmesser >= s.Abmessung);
}

// Returns the number of cups and the row, counted from 1, or {0, 0} if 50 cups are not enough. r
// starts before the first row and keeps its place when a row is merely unsuitable; it goes back to
// 0 only when a cup is added.
std::pair<int, int> Suchen(std::span<const SaugerDaten> liste, double d, const CalcState& s, double last) {
    const int zeilen = static_cast<int>(liste.size());
    // With n cups sharing the load, each needs the effective diameter sqrt(last / n); four cups
    // halve it.
    auto dreq = [last](int n) { return std::sqrt(last / n); };
    int n = s.MinAnzahlSauger;
    int r = 0;
    for (;;) {
        // d bounds the effective diameter, so cups are added until each needs no more than that.
        while (dreq(n) > d)
            if (++n > 50) return {0, 0};
        // Looks for the next row that is wide enough. r <= zeilen is tested before the access,
        // which keeps r - 1 inside the list once the rows run out.
        do ++r;
        while (r <= zeilen && liste[static_cast<std::size_t>(r - 1)].Wirkdurchmesser < dreq(n));
        if (r <= zeilen) {
            const SaugerDaten& z = liste[static_cast<std::size_t>(r - 1)];
            if (z.Geeignet) return {n, r};
            if (!ZuGross(z, s)) continue;
        }
        // Reached by a row that is too large and by running past the last one: with one cup more
        // the required diameter shrinks and smaller rows come into play.
        r = 0;
        if (++n > 50) return {0, 0};
    }
}

// Marks the suitable rows in k, checks a preset, then sizes both kinds and picks one. The order
// decides the reason given: A for an unsuitable preset comes before B for no suitable row, and C
// is left for a search that finds nothing within 50 cups.
Auslegung Auslegen(const CalcState& s, SaugerKatalog& k) {
    // The limits differ at equality: a radius or stroke equal to the cup's limit suits, a diameter
    // equal to 0.95 of the dimension does not.
    for (const SaugerArt art : {SaugerArt::Flach, SaugerArt::Balg})
        for (auto& z : k.Liste(art))
            z.Geeignet = !(z.MinRadius > s.Radius) && !(z.Hub < s.MinHub) &&
                         !(s.AbmessungBeruecksichtigen && z.Durchmesser >= 0.95 * s.Abmessung);
    // Only clears marks, so the three calls may come in any order, but they must follow the loop
    // above, which sets every mark anew.
    auto alle = [&](SaugerArt art, bool aus) {
        if (aus)
            for (auto& z : k.Liste(art)) z.Geeignet = false;
    };
    alle(SaugerArt::Flach, s.AutomatischeAuswahl && !s.FlachsaugerZulassen);
    alle(SaugerArt::Balg, s.AutomatischeAuswahl && !s.BalgsaugerZulassen);
    alle(SaugerArt::Balg, s.LastVertikal || s.Ax > 2.0);
    auto moeglich = [&](SaugerArt art) {
        const auto l = k.Liste(art);
        return std::any_of(l.begin(), l.end(), [](const SaugerDaten& z) { return z.Geeignet; });
    };
    bool flachMoeglich = moeglich(SaugerArt::Flach);
    bool balgMoeglich = moeglich(SaugerArt::Balg);
    // Upper limits for the effective diameter that Suchen may demand of one cup. A preset puts its
    // own diameter here, because the reported row is then fixed and the number of cups has to be
    // enough for it.
    double dF = 133.67;
    double dB = 121.88;
    if (s.VorgabeFlach) {
        balgMoeglich = false;
        dF = k.Sauger(SaugerArt::Flach, s.VorgabeIndex).Wirkdurchmesser;
        if (!k.Sauger(SaugerArt::Flach, s.VorgabeIndex).Geeignet) return Ablehnung::A;
    }
    if (s.VorgabeBalg) {
        flachMoeglich = false;
        dB = k.Sauger(SaugerArt::Balg, s.VorgabeIndex).Wirkdurchmesser;
        if (!k.Sauger(SaugerArt::Balg, s.VorgabeIndex).Geeignet) return Ablehnung::A;
    }
    if (!flachMoeglich && !balgMoeglich) return Ablehnung::B;
    const double m = s.Masse;
    // Each direction gives two load cases, 0 when it is off, and the largest decides. Without
    // acceleration 10 kg make 98.1 N horizontally, but 10 * 9.81 / 0.5 = 196.2 N vertically with a
    // friction of 0.5.
    const double f1 = s.LastHorizontal ? m * (9.81 + s.Ay) : 0;
    const double f2 = s.LastHorizontal ? m * (9.81 + s.Ax / 0.3) : 0;
    const double f3 = s.LastVertikal ? m * (9.81 + s.Ay) / s.Reibungsfaktor : 0;
    const double f4 = s.LastVertikal ? m * (9.81 / s.Reibungsfaktor + s.Ax) : 0;
    const double kraft = std::max({0.0, f1, f2, f3, f4});
    const double dp = static_cast<double>(s.Luftdruck) * s.Vakuum;
    // Square of the effective diameter that a single cup would need: the allowed force further
    // down, set equal to kraft and solved for w.
    const double last = 4 * kraft * s.SFaktor * 1'000'000 / (std::numbers::pi * dp);
    const auto [nF, rF] = flachMoeglich ? Suchen(k.Liste(SaugerArt::Flach), dF, s, last) : std::pair{0, 0};
    const auto [nB, rB] = balgMoeglich ? Suchen(k.Liste(SaugerArt::Balg), dB, s, last) : std::pair{0, 0};
    if (nF == 0 && nB == 0) return Ablehnung::C;
    bool flach = nB == 0 || (nF != 0 && nF < nB);
    if (nF != 0 && nF == nB) {
        // At equal numbers of cups the smaller diameter wins, and flat if both are the same. The
        // two exceptions reverse this: at 6 kg flat 80 is taken although bellows 75 is smaller.
        const int durchmesserB = k.Sauger(SaugerArt::Balg, rB).Durchmesser;
        const int durchmesserF = k.Sauger(SaugerArt::Flach, rF).Durchmesser;
        const bool ausnahme =
            (durchmesserB == 75 && durchmesserF == 80) || (durchmesserB == 110 && durchmesserF == 120);
        flach = !(durchmesserB < durchmesserF) || ausnahme;
    }
    if (s.VorgabeFlach) flach = true;
    if (s.VorgabeBalg) flach = false;
    const SaugerArt art = flach ? SaugerArt::Flach : SaugerArt::Balg;
    const int anzahl = flach ? nF : nB;
    // A preset reports its own row, even if the search stopped at a smaller one.
    const int zeile = s.VorgabeFlach || s.VorgabeBalg ? s.VorgabeIndex : (flach ? rF : rB);
    const double w = k.Sauger(art, zeile).Wirkdurchmesser;
    // The order of operations matters, since the result is compared bit for bit and a regrouped
    // product may round differently.
    const double zulaessig = anzahl * (std::numbers::pi / 4 * w * w) * dp / (s.SFaktor * 1'000'000);
    return SaugerErgebnis{art,
                          static_cast<std::int16_t>(zeile),
                          static_cast<std::int16_t>(anzahl),
                          kraft,
                          zulaessig,
                          static_cast<std::int16_t>(std::nearbyint(100 * kraft / zulaessig))};
}

}  // namespace schrittweise

// A value of the catalogue's own limits now and then, so that the equal
// cases (a stroke equal to MinHub, a radius equal to MinRadius, a dimension
// at a diameter or at its 0.95 share) are met.
template <typename Zufall>
double Grenzwert(Zufall& zufall, double von, double bis, const SaugerKatalog& k, double SaugerDaten::*feld,
                 double faktor = 1) {
    // Of the 42 equally likely draws, 21 give a plain random value and 21 pick one of the 12 flat
    // or 9 bellows rows. Only a catalogue value is multiplied by faktor, and a null feld stands
    // for Durchmesser.
    std::uniform_int_distribution<int> wahl(0, 2 * 21 - 1);
    const int i = wahl(zufall);
    if (i >= 21) return std::uniform_real_distribution<double>(von, bis)(zufall);
    const auto& z =
        i < 12 ? k.FlachSauger[static_cast<std::size_t>(i)] : k.BalgSauger[static_cast<std::size_t>(i - 12)];
    return (feld ? z.*feld : z.Durchmesser) * faktor;
}

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(SaugerAuslegen, GivesTheStepwiseResultOverRandomApplications) {
    std::mt19937_64 zufall(20240613);
    auto wuerfel = [&](double von, double bis) { return std::uniform_real_distribution<double>(von, bis)(zufall); };
    auto ganz = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    auto ja = [&](double p) { return wuerfel(0, 1) < p; };
    // Each calculation marks the catalogue it is given, so both need their own. The sessions
    // outlive the loop, so marks left over from the preceding application would show as a
    // difference.
    Sitzung schnell;
    Sitzung plain;
    int fehler = 0;
    for (int n = 0; n < 100'000 && fehler < 10; ++n) {
        CalcState s;
        const SaugerKatalog& k = schnell.katalog;
        s.Masse = std::exp(wuerfel(std::log(0.05), std::log(2500)));
        if (ja(0.3)) s.Radius = Grenzwert(zufall, 1, 400, k, &SaugerDaten::MinRadius);
        s.AbmessungBeruecksichtigen = ja(0.6);
        // A factor of 1 / 0.95 puts 0.95 of the dimension at a cup's diameter, where suitability
        // changes; a factor of 1 meets the limit in ZuGross. One case in ten then moves to a
        // neighbouring double, just beside such a limit.
        const double abmessung = Grenzwert(zufall, 0, 600, k, nullptr, ja(0.5) ? 1 : 1 / 0.95);
        s.Abmessung = ja(0.1) ? std::nextafter(abmessung, ja(0.5) ? 0.0 : 1e9) : abmessung;
        s.MinAnzahlSauger = static_cast<std::int16_t>(ja(0.5) ? 1 : ganz(1, 50));
        // 0 is horizontal, 1 vertical and 2 both; a load without a direction is never drawn, since
        // it would have no force.
        const int richtung = ganz(0, 2);
        s.LastHorizontal = richtung != 1;
        s.LastVertikal = richtung != 0;
        s.Reibungsfaktor = wuerfel(0.1, 1);
        s.MinHub = ja(0.5) ? 0 : Grenzwert(zufall, 0, 40, k, &SaugerDaten::Hub);
        // Starts at 1, as a vacuum of 0 would make dp 0, which is a divisor of last.
        s.Vakuum = static_cast<std::int16_t>(ganz(1, 87));
        s.Luftdruck = static_cast<std::int16_t>(ganz(800, 1100));
        s.SFaktor = wuerfel(1, 5);
        s.Ax = ja(0.2) ? 2.0 : (ja(0.5) ? 0 : wuerfel(0, 5));
        s.Ay = ja(0.5) ? 0 : wuerfel(0, 10);
        s.FlachsaugerZulassen = ja(0.9);
        s.BalgsaugerZulassen = ja(0.9);
        s.AutomatischeAuswahl = ja(0.8);
        // Exactly one kind is preset, and the index stays within its rows, 12 flat or 9 bellows.
        if (!s.AutomatischeAuswahl) {
            s.VorgabeFlach = ja(0.5);
            s.VorgabeBalg = !s.VorgabeFlach;
            s.VorgabeIndex = static_cast<std::int16_t>(ganz(1, s.VorgabeFlach ? 12 : 9));
        }
        const Auslegung a = SaugerAuslegen(s, schnell.katalog);
        const Auslegung e = schrittweise::Auslegen(s, plain.katalog);
        // Index 0 holds a result and 1 a rejection. The catalogues are compared too, so differing
        // marks count even when the results agree. Each std::get below is reached only with the
        // matching index, otherwise it would throw.
        bool gleich = a.index() == e.index() && schnell.katalog == plain.katalog;
        if (gleich && a.index() == 1) gleich = std::get<Ablehnung>(a) == std::get<Ablehnung>(e);
        if (gleich && a.index() == 0) {
            const auto& x = std::get<SaugerErgebnis>(a);
            const auto& y = std::get<SaugerErgebnis>(e);
            gleich = x.Art == y.Art && x.Zeile == y.Zeile && x.Anzahl == y.Anzahl && Bits(x.Kraft) == Bits(y.Kraft) &&
                     Bits(x.ZulaessigeKraft) == Bits(y.ZulaessigeKraft) && x.Auslastung == y.Auslastung;
        }
        if (!gleich) {
            ++fehler;
            ADD_FAILURE() << "mass " << s.Masse << ", radius " << s.Radius << ", dimension " << s.Abmessung
                          << ", min cups " << s.MinAnzahlSauger << ", min stroke " << s.MinHub << ", ax " << s.Ax
                          << ", direction " << richtung << ", preset " << s.VorgabeFlach << s.VorgabeBalg << " "
                          << s.VorgabeIndex;
        }
    }
}

TEST(Ablehnungstext, TheThreeMessages) {
    EXPECT_EQ(Ablehnungstext(Ablehnung::A), "The chosen suction cup is not suitable for this application.");
    EXPECT_EQ(Ablehnungstext(Ablehnung::B), "No suction cup can be calculated.");
    // The \r belongs to the text and has to be there for the comparison to hold.
    EXPECT_EQ(Ablehnungstext(Ablehnung::C), "Calculation interrupted. \rNumber of suction cups > 50.");
}

}  // namespace
}  // namespace grepton
