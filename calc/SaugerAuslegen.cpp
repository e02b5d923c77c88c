// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaugerAuslegen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Zahltext.h"

namespace grepton {

namespace {

constexpr double AbmessungsFaktor = 0.95;
constexpr double MaxAxBalg = 2.0;
constexpr int MaxAnzahl = 50;

// What makes a row too large for the handling object, so that the search
// rejects it.
struct Grenzen {
    double radius;
    double abmessung;  // infinite when the dimension is not considered

    explicit Grenzen(const CalcState& s)
        : radius(s.Radius),
          abmessung(s.AbmessungBeruecksichtigen ? s.Abmessung : std::numeric_limits<double>::infinity()) {}
    bool ZuGross(const SaugerDaten& zeile) const { return zeile.MinRadius > radius || zeile.Durchmesser >= abmessung; }
};

// The pre-pass with the type exclusion; returns whether any row is suitable.
// The limits are read once: a row's flag could alias the state's flags.
bool EignungPruefen(std::span<SaugerDaten> liste, const CalcState& s, bool ausgeschlossen) {
    if (ausgeschlossen) {
        for (auto& zeile : liste) zeile.Geeignet = false;
        return false;
    }
    const double radius = s.Radius;
    const double minHub = s.MinHub;
    const double abmessung =
        s.AbmessungBeruecksichtigen ? AbmessungsFaktor * s.Abmessung : std::numeric_limits<double>::infinity();
    bool moeglich = false;
    for (auto& zeile : liste) {
        const bool geeignet = !(zeile.MinRadius > radius) & !(zeile.Hub < minHub) & !(zeile.Durchmesser >= abmessung);
        zeile.Geeignet = geeignet;
        moeglich |= geeignet;
    }
    return moeglich;
}

double ErforderlicheKraft(const CalcState& s) {
    const Lastfaelle f = LastfaelleBerechnen(s);
    return std::max(f.horizontal, f.vertikal);
}

struct Fund {
    int anzahl = 0;  // 0: no cup of this type
    int zeile = 0;
};

// The search over one list with the bound d for the effective diameter, for
// at most maxAnzahl cups. Running past the last row counts as a rejection:
// again from the first row with one cup more.
template <typename Dreq>
Fund Suchen(std::span<const SaugerDaten> liste, double d, int minAnzahl, int maxAnzahl, Grenzen grenzen, Dreq dreq) {
    const std::size_t zeilen = liste.size();
    int n = minAnzahl;
    std::size_t r = 0;  // rows examined
    for (;;) {
        double noetig;
        while ((noetig = dreq(n)) > d)
            if (++n > maxAnzahl) return {};
        while (r < zeilen && liste[r].Wirkdurchmesser < noetig) ++r;
        if (r < zeilen) {
            const SaugerDaten& zeile = liste[r++];
            if (zeile.Geeignet) return {n, static_cast<int>(r)};
            if (!grenzen.ZuGross(zeile)) continue;
        }
        r = 0;
        if (++n > maxAnzahl) return {};
    }
}

bool FlachTrotzKleineremBalg(int balg, int flach) {
    return (balg == 75 && flach == 80) || (balg == 110 && flach == 120);
}

SaugerArt TypWaehlen(const Fund& flach, const Fund& balg, const SaugerKatalog& k) {
    if (balg.anzahl == 0) return SaugerArt::Flach;
    if (flach.anzahl == 0) return SaugerArt::Balg;
    if (flach.anzahl != balg.anzahl) return flach.anzahl < balg.anzahl ? SaugerArt::Flach : SaugerArt::Balg;
    const int dB = k.Sauger(SaugerArt::Balg, balg.zeile).Durchmesser;
    const int dF = k.Sauger(SaugerArt::Flach, flach.zeile).Durchmesser;
    return dB < dF && !FlachTrotzKleineremBalg(dB, dF) ? SaugerArt::Balg : SaugerArt::Flach;
}

}  // namespace

std::string_view Ablehnungstext(Ablehnung ablehnung) {
    switch (ablehnung) {
    case Ablehnung::A:
        return "The chosen suction cup is not suitable for this application.";
    case Ablehnung::B:
        return "No suction cup can be calculated.";
    case Ablehnung::C:
        break;
    }
    return "Calculation interrupted. \rNumber of suction cups > 50.";
}

Auslegung SaugerAuslegen(const CalcState& s, SaugerKatalog& k) {
    const std::span<SaugerDaten> flachListe = k.FlachSauger;
    const std::span<SaugerDaten> balgListe = k.BalgSauger;
    const bool automatisch = s.AutomatischeAuswahl;
    bool flachMoeglich = EignungPruefen(flachListe, s, automatisch && !s.FlachsaugerZulassen);
    bool balgMoeglich =
        EignungPruefen(balgListe, s, (automatisch && !s.BalgsaugerZulassen) || s.LastVertikal || s.Ax > MaxAxBalg);
    double dF = flachListe.back().Wirkdurchmesser;
    double dB = balgListe.back().Wirkdurchmesser;
    if (s.VorgabeFlach) {
        balgMoeglich = false;
        const auto& vorgabe = k.Sauger(SaugerArt::Flach, s.VorgabeIndex);
        dF = vorgabe.Wirkdurchmesser;
        if (!vorgabe.Geeignet) return Ablehnung::A;
    }
    if (s.VorgabeBalg) {
        flachMoeglich = false;
        const auto& vorgabe = k.Sauger(SaugerArt::Balg, s.VorgabeIndex);
        dB = vorgabe.Wirkdurchmesser;
        if (!vorgabe.Geeignet) return Ablehnung::A;
    }
    if (!flachMoeglich && !balgMoeglich) return Ablehnung::B;

    const double kraft = ErforderlicheKraft(s);
    const double dp = static_cast<double>(s.Luftdruck) * s.Vakuum;
    const double last = 4 * kraft * s.SFaktor * 1'000'000 / (std::numbers::pi * dp);
    auto dreq = [last](int n) { return std::sqrt(last / n); };

    const Grenzen grenzen(s);
    const Fund flach = flachMoeglich ? Suchen(flachListe, dF, s.MinAnzahlSauger, MaxAnzahl, grenzen, dreq) : Fund{};
    // Bellows cups that need more cups than the flat ones cannot be chosen:
    // their search stops at the flat count.
    const int maxBalg = flach.anzahl == 0 ? MaxAnzahl : flach.anzahl;
    const Fund balg = balgMoeglich ? Suchen(balgListe, dB, s.MinAnzahlSauger, maxBalg, grenzen, dreq) : Fund{};
    if (flach.anzahl == 0 && balg.anzahl == 0) return Ablehnung::C;

    // A preset keeps the count of its type's search but not the row it found.
    SaugerArt art = TypWaehlen(flach, balg, k);
    if (s.VorgabeFlach) art = SaugerArt::Flach;
    if (s.VorgabeBalg) art = SaugerArt::Balg;
    Fund gewaehlt = art == SaugerArt::Flach ? flach : balg;
    if (s.VorgabeFlach || s.VorgabeBalg) gewaehlt.zeile = s.VorgabeIndex;

    const double w = k.Sauger(art, gewaehlt.zeile).Wirkdurchmesser;
    const double zulaessig = gewaehlt.anzahl * (std::numbers::pi / 4 * w * w) * dp / (s.SFaktor * 1'000'000);
    return SaugerErgebnis{art,
                          static_cast<std::int16_t>(gewaehlt.zeile),
                          static_cast<std::int16_t>(gewaehlt.anzahl),
                          kraft,
                          zulaessig,
                          static_cast<std::int16_t>(GanzzahlGerundet(100 * kraft / zulaessig))};
}

}  // namespace grepton
