// SPDX-License-Identifier: GPL-3.0-or-later
#include "Leckage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "Zahltext.h"

namespace grepton {

double Oeffnungsflaeche(double durchmesser) {
    const double d = durchmesser / 1000;
    return std::numbers::pi * d * d / 4;
}

namespace {

constexpr double G = LeckGamma;
// The critical pressure ratio and the choked flow's factor, the same for
// every call: a leak's times evaluate the flow a few thousand times.
const double Kritisch = std::pow(2 / (G + 1), G / (G - 1));
const double Gesperrt = std::sqrt(G / (LeckR * LeckT0)) * std::pow(2 / (G + 1), (G + 1) / (2 * (G - 1)));

}  // namespace

double Leckstrom(double flaeche, double luftdruck, double vakuum) {
    const double p0 = luftdruck * 100;  // Pa
    const double r = 1 - vakuum / 100;
    const double massenstrom =
        r > Kritisch
            ? LeckCd * flaeche * p0 *
                  std::sqrt(2 * G / ((G - 1) * LeckR * LeckT0) * (std::pow(r, 2 / G) - std::pow(r, (G + 1) / G)))
            : LeckCd * flaeche * p0 * Gesperrt;
    const double dichte = p0 / (LeckR * LeckT0);
    return massenstrom / dichte * 60000;
}

double GemesseneFlaeche(double strom, double vakuum) {
    // The flow is proportional to the area and, like the area, does not
    // depend on the atmosphere: any pressure gives the same area.
    return strom / Leckstrom(1, 1013, vakuum);
}

double Leckflaeche(const Leckangabe& leck) {
    switch (leck.Art) {
    case Leckart::Oeffnung:
        return Oeffnungsflaeche(leck.Durchmesser);
    case Leckart::Gemessen:
        return GemesseneFlaeche(leck.Strom, leck.Vakuum);
    case Leckart::Keine:
        break;
    }
    return 0;
}

double Nettokennlinie::Brutto(double vakuum) const {
    const double x = std::clamp(vakuum, 0.0, 90.0) / 10;
    const auto i = std::min(static_cast<std::size_t>(x), q.size() - 2);
    const double f = x - static_cast<double>(i);
    return q[i] + (q[i + 1] - q[i]) * f;
}

double Nettokennlinie::Netto(double vakuum) const { return Brutto(vakuum) - Leckstrom(flaeche, luftdruck, vakuum); }

Nettokennlinie NettokennlinieVon(const std::array<double, 10>& q, const Leckangabe& leck, int anzahl,
                                 double leistungsfaktor, double luftdruck) {
    return {q, anzahl * Leckflaeche(leck) / leistungsfaktor, luftdruck};
}

double ErreichbaresVakuum(const Nettokennlinie& k) {
    double unten = 0;  // net flow positive
    double oben = 90;  // net flow no longer positive: the curve ends at 90 %
    if (k.Netto(unten) <= 0) return 0;
    while (oben - unten > ErreichbarGenauigkeit) {
        const double mitte = (unten + oben) / 2;
        (k.Netto(mitte) <= 0 ? oben : unten) = mitte;
    }
    return oben;
}

double ErreichbarAbgerundet(double erreichbar) { return std::floor(erreichbar * 100 + 1e-7) / 100; }

namespace {

// One step of the evacuation from level a to b (%) times its mean flow, for
// a volume of 1: its ratio to another step's time is all that is used.
double Teilzeit(double a, double b) { return ((100 - a) / (100 - b) - 1) * 60 * std::pow((100 - b) / 100, 1 / 1.4); }

}  // namespace

std::vector<double> Leckfaktoren(const Nettokennlinie& k, const std::vector<double>& stufen) {
    // Whole steps from 0 are summed once for all levels; a level between two
    // adds its partial step to the sums so far. Levels are counted in whole
    // steps, n / 10, so that they do not drift.
    constexpr double SchritteJeProzent = 1 / LeckSchritt;
    std::vector<double> faktoren;
    faktoren.reserve(stufen.size());
    double mit = 0, ohne = 0;  // T'(a), T(a)
    long n = 0;                // a = n steps
    double a = 0, qa = k.Brutto(0), na = k.Netto(0);
    const auto summe = [&](double b, double& m, double& o) {
        const double qb = k.Brutto(b), nb = k.Netto(b);
        const double t = Teilzeit(a, b);
        m += t / ((na + nb) / 2);
        o += t / ((qa + qb) / 2);
        return std::pair(qb, nb);
    };
    for (const double stufe : stufen) {
        for (double b = static_cast<double>(n + 1) / SchritteJeProzent; b <= stufe;
             b = static_cast<double>(n + 1) / SchritteJeProzent) {
            std::tie(qa, na) = summe(b, mit, ohne);
            a = b, ++n;
        }
        double m = mit, o = ohne;
        if (a < stufe) summe(stufe, m, o);
        faktoren.push_back(o > 0 ? m / o : 1);
    }
    return faktoren;
}

double Leckfaktor(const Nettokennlinie& k, double stufe) { return Leckfaktoren(k, {stufe}).front(); }

std::string MeldungVakuumNichtErreicht(double erreichbar, int vakuum) {
    return "With this leakage the pump reaches a vacuum of at most " +
           GanzzahlText(static_cast<std::int64_t>(std::floor(erreichbar))) + " %. The chosen vacuum of " +
           GanzzahlText(vakuum) + " % is not reached.";
}

}  // namespace grepton
