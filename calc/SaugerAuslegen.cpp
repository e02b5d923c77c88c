// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaugerAuslegen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Zahltext.h"

namespace grepton {

namespace {

constexpr double G = 9.81;
constexpr double ReibungQuer = 0.3;
constexpr double AbmessungsFaktor = 0.95;
constexpr double MaxAxBalg = 2.0;
constexpr int MaxAnzahl = 50;

bool ZuGross(const SaugerDaten& zeile, const CalcState& s) {
    return zeile.MinRadius > s.Radius || (s.AbmessungBeruecksichtigen && zeile.Durchmesser >= s.Abmessung);
}

void EignungPruefen(std::span<SaugerDaten> liste, const CalcState& s) {
    for (auto& zeile : liste) {
        zeile.Geeignet = !(zeile.MinRadius > s.Radius || zeile.Hub < s.MinHub ||
                           (s.AbmessungBeruecksichtigen && zeile.Durchmesser >= AbmessungsFaktor * s.Abmessung));
    }
}

void Ausschliessen(std::span<SaugerDaten> liste) {
    for (auto& zeile : liste) zeile.Geeignet = false;
}

bool Moeglich(std::span<const SaugerDaten> liste) {
    return std::any_of(liste.begin(), liste.end(), [](const SaugerDaten& z) { return z.Geeignet; });
}

double ErforderlicheKraft(const CalcState& s) {
    double f = 0;
    if (s.LastHorizontal) f = std::max({f, s.Masse * (G + s.Ay), s.Masse * (G + s.Ax / ReibungQuer)});
    if (s.LastVertikal)
        f = std::max({f, s.Masse * (G + s.Ay) / s.Reibungsfaktor, s.Masse * (G / s.Reibungsfaktor + s.Ax)});
    return f;
}

struct Fund {
    int anzahl = 0;  // 0: no cup of this type
    int zeile = 0;
};

// The search over one list with the bound d for the effective diameter.
// Running past the last row counts as a rejection: again from the first row
// with one cup more.
template <typename Dreq>
Fund Suchen(std::span<const SaugerDaten> liste, double d, const CalcState& s, Dreq dreq) {
    const int zeilen = static_cast<int>(liste.size());
    int n = s.MinAnzahlSauger;
    int r = 0;
    auto mehrSauger = [&] {
        r = 0;
        return ++n <= MaxAnzahl;
    };
    for (;;) {
        while (dreq(n) > d)
            if (++n > MaxAnzahl) return {};
        const double noetig = dreq(n);
        do ++r;
        while (r <= zeilen && liste[static_cast<std::size_t>(r - 1)].Wirkdurchmesser < noetig);
        if (r > zeilen) {
            if (!mehrSauger()) return {};
            continue;
        }
        const SaugerDaten& zeile = liste[static_cast<std::size_t>(r - 1)];
        if (zeile.Geeignet) return {n, r};
        if (ZuGross(zeile, s) && !mehrSauger()) return {};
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
    auto flachListe = k.Liste(SaugerArt::Flach);
    auto balgListe = k.Liste(SaugerArt::Balg);
    EignungPruefen(flachListe, s);
    EignungPruefen(balgListe, s);
    if (s.AutomatischeAuswahl && !s.FlachsaugerZulassen) Ausschliessen(flachListe);
    if (s.AutomatischeAuswahl && !s.BalgsaugerZulassen) Ausschliessen(balgListe);
    if (s.LastVertikal || s.Ax > MaxAxBalg) Ausschliessen(balgListe);

    bool flachMoeglich = Moeglich(flachListe);
    bool balgMoeglich = Moeglich(balgListe);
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

    const Fund flach = flachMoeglich ? Suchen(flachListe, dF, s, dreq) : Fund{};
    const Fund balg = balgMoeglich ? Suchen(balgListe, dB, s, dreq) : Fund{};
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
