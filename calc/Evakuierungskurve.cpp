// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evakuierungskurve.h"

#include <algorithm>
#include <cmath>

#include "Evakuierung.h"
#include "PumpenDaten.h"

namespace grepton {

// Builds the curve of evacuation time over vacuum for one pump of the session, which it only
// reads. PumpeMitKurve decides whether the pump has a curve, Kurve integrates the leak-free times
// level by level, and KurveMitLeck cuts and stretches them when a leak is set.
// ErreichbaresVakuumDerPumpe passes the same check.
double HoechstesVakuum(const std::array<double, 10>& q, int maxVakuum) {
    if (q[0] <= 0) return 0;
    double hoechstes = std::min(maxVakuum, 90);
    // With maxVakuum 85 and a flow that is 0 from q[7] on, the result is 70.
    for (std::size_t i = 1; i < q.size(); ++i)
        if (q[i] <= 0) return std::min(hoechstes, 10.0 * static_cast<double>(i));
    return hoechstes;
}

std::vector<Kurvenpunkt> Kurve(const std::array<double, 10>& q, double v, int vakuum, int maxVakuum) {
    const double hoechstes = HoechstesVakuum(q, maxVakuum);
    if (hoechstes <= 0) return {};
    std::vector<double> stufen;
    const auto schritte = static_cast<int>(std::floor(hoechstes / KurvenSchritt));
    // Multiples of 0.5 are exact in binary, so a level added again below compares equal and is
    // dropped as a duplicate.
    for (int k = 0; k <= schritte; ++k) stufen.push_back(k * KurvenSchritt);
    stufen.push_back(hoechstes);
    if (vakuum <= hoechstes) stufen.push_back(vakuum);
    std::sort(stufen.begin(), stufen.end());
    // std::unique removes equal neighbours only, hence the sort first.
    stufen.erase(std::unique(stufen.begin(), stufen.end()), stufen.end());

    std::vector<Kurvenpunkt> punkte;
    punkte.reserve(stufen.size());
    for (const double stufe : stufen) punkte.push_back({stufe, ZeitenIntegrieren(q, v, stufe).bisVakuum});
    return punkte;
}

std::vector<Kurvenpunkt> KurveMitLeck(const std::vector<Kurvenpunkt>& ohne, const Nettokennlinie& kennlinie,
                                      double erreichbar) {
    std::vector<Kurvenpunkt> mit;
    std::vector<double> stufen;
    for (const Kurvenpunkt& p : ohne) {
        // Stopping at the first level too high relies on ascending points, as Kurve returns them.
        if (p.Vakuum >= erreichbar) break;
        mit.push_back(p);
        stufen.push_back(p.Vakuum);
    }
    // One call for all levels lets the summed steps be shared; it returns one factor per level, in
    // order. The 0 % point gets factor 1.
    const std::vector<double> faktoren = Leckfaktoren(kennlinie, stufen);
    for (std::size_t i = 0; i < mit.size(); ++i) mit[i].Sekunden *= faktoren[i];
    return mit;
}

namespace {

// The pump at `position` where it has a curve for the cup on display.
const PumpenDaten* PumpeMitKurve(const Sitzung& sitzung, int position) {
    const CalcState& s = sitzung.calc;
    const auto& sauger = sitzung.anzeige.ausgabe.Sauger;
    const PumpenDaten* pumpe = PumpeAnPosition(position);
    // A non-null result also guarantees that Sauger is set: both callers dereference it without a
    // test of their own.
    if (!sauger || !pumpe || !s.PumpeBerechnen || LeitungFuerPumpe(s, *sauger, *pumpe).Fehlt) return nullptr;
    return pumpe;
}

}  // namespace

std::vector<Kurvenpunkt> Evakuierungskurve(const Sitzung& sitzung, int position) {
    const CalcState& s = sitzung.calc;
    const PumpenDaten* pumpe = PumpeMitKurve(sitzung, position);
    if (!pumpe) return {};
    const SaugerErgebnis& sauger = *sitzung.anzeige.ausgabe.Sauger;
    auto punkte = Kurve(WirksameKennlinie(s.Betriebsdruck, s.MaxVakuum),
                        EffektivesVolumen(s, sitzung.katalog, sauger, *pumpe), s.Vakuum, s.MaxVakuum);
    if (!s.Leck.Gesetzt()) return punkte;
    const Nettokennlinie kennlinie = PumpeMitLeck(s, sauger, *pumpe);
    return KurveMitLeck(punkte, kennlinie, ErreichbaresVakuum(kennlinie));
}

std::optional<double> ErreichbaresVakuumDerPumpe(const Sitzung& sitzung, int position) {
    const PumpenDaten* pumpe = PumpeMitKurve(sitzung, position);
    if (!pumpe || !sitzung.calc.Leck.Gesetzt()) return std::nullopt;
    return ErreichbaresVakuum(PumpeMitLeck(sitzung.calc, *sitzung.anzeige.ausgabe.Sauger, *pumpe));
}

}  // namespace grepton
