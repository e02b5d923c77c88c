// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evakuierung.h"

#include <cmath>
#include <numbers>

#include "PumpenDaten.h"
#include "Zahltext.h"

namespace grepton {

std::array<double, 10> WirksameKennlinie(double betriebsdruck, int maxVakuum) {
    auto q = Saugkennlinie(betriebsdruck);
    for (std::size_t i = 0; i < q.size(); ++i)
        if (static_cast<double>(i) >= maxVakuum / 10.0) q[i] = 0;
    return q;
}

namespace {

// The adiabatic factor of the pressure at the end of level i, p^(1/1.4).
double Druckfaktor(double enddruck) { return std::pow(enddruck, 1 / 1.4); }

// The same at the end of each whole level, the same pow of the same
// pressures: a batch integrates them for every row.
double GanzeStufe(std::size_t i) {
    static const std::array<double, 10> faktor = [] {
        std::array<double, 10> f{};
        for (int k = 0; k < 10; ++k) f[static_cast<std::size_t>(k)] = Druckfaktor((10 - k - 1.0) / 10);
        return f;
    }();
    return faktor[i];
}

}  // namespace

Evakuierungszeiten ZeitenIntegrieren(const std::array<double, 10>& q, double v, double vakuum) {
    Evakuierungszeiten zeiten;
    double t = 0;
    for (int i = 0;; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const bool ganzeStufe = 10 * (i + 1) <= vakuum;
        double f = 1;
        double qEnde = q[j + 1];
        if (!ganzeStufe) {
            f = vakuum / 10.0 - std::floor(vakuum / 10.0);
            qEnde = q[j] - (q[j] - q[j + 1]) * f;
        }
        const double qMittel = (q[j] + qEnde) / 2;
        const double verhaeltnis = (10 - i) / (10 - i - f);
        const double enddruck = (10 - i - f) / 10;
        const double faktor = ganzeStufe ? GanzeStufe(j) : Druckfaktor(enddruck);
        t += (verhaeltnis - 1) * 60 * v * faktor / qMittel;
        if (ganzeStufe && i <= 7) {
            zeiten.stufe[j] = t;
            zeiten.stufen = i + 1;
        }
        // The curve ends at 90 %: no level beyond it is integrated.
        if (10 * (i + 1) >= vakuum || i + 2 == static_cast<int>(q.size())) break;
    }
    zeiten.bisVakuum = t;
    return zeiten;
}

Evakuierungszeiten ZeitenBerechnen(double v, double betriebsdruck, int vakuum, int maxVakuum) {
    return ZeitenIntegrieren(WirksameKennlinie(betriebsdruck, maxVakuum), v, vakuum);
}

std::string StufenzeitText(double sekunden) { return sekunden < 0.05 ? "<0.05" : FestkommaText(sekunden, 2, 8); }

std::string VakuumzeitText(double sekunden) { return sekunden < 0.05 ? "<0.05" : FestkommaText(sekunden, 2); }

namespace {

double Querschnitt(double d) { return std::numbers::pi / 4 * d * d; }

}  // namespace

Leitungsbefund LeitungFuerPumpe(const CalcState& s, const SaugerErgebnis& ergebnis, const PumpenDaten& pumpe) {
    const bool leitungNoetig = ergebnis.Anzahl > 1 || pumpe.Leistungsfaktor > 3;
    if (s.Leitungsdurchmesser == 0 && leitungNoetig) return {.Fehlt = true};
    return {.ZuEng = Querschnitt(s.Leitungsdurchmesser) < Querschnitt(pumpe.MinLeitungsdurchmesser) &&
                     (leitungNoetig || s.Leitungsdurchmesser > 0)};
}

double EffektivesVolumen(const CalcState& s, const SaugerKatalog& katalog, const SaugerErgebnis& ergebnis,
                         const PumpenDaten& pumpe) {
    const double saugerVolumen = katalog.Sauger(ergebnis.Art, ergebnis.Zeile).Volumen;
    return (saugerVolumen * ergebnis.Anzahl / 1000 + s.Gesamtvolumen + pumpe.Pumpenvolumen) * 1.5 /
           pumpe.Leistungsfaktor;
}

void EvakuierungszeitenBerechnen(Sitzung& sitzung, const SaugerErgebnis& ergebnis, Benutzer& benutzer) {
    CalcState& s = sitzung.calc;
    Ausgabepanels& aus = sitzung.anzeige.ausgabe;
    const PumpenDaten* pumpe = PumpeAnPosition(sitzung.anzeige.CBoxPumpe);
    if (!pumpe || !s.PumpeBerechnen) return;

    const Leitungsbefund leitung = LeitungFuerPumpe(s, ergebnis, *pumpe);
    if (leitung.Fehlt) {
        benutzer.ZeigeHinweis(MeldungLeitungFehlt);
        // The command may recalculate; this run must not write after it.
        benutzer.Leitungen1Click();
        return;
    }
    if (leitung.ZuEng) {
        benutzer.ZeigeHinweis(MeldungLeitungZuEng);
        aus.ZeitenTheoretisch = true;
    }
    s.SaugerVolumen = EffektivesVolumen(s, sitzung.katalog, ergebnis, *pumpe);

    const auto zeiten = ZeitenBerechnen(s.SaugerVolumen, s.Betriebsdruck, s.Vakuum, s.MaxVakuum);
    for (int i = 0; i < zeiten.stufen; ++i)
        aus.afZeitV[static_cast<std::size_t>(i)] = StufenzeitText(zeiten.stufe[static_cast<std::size_t>(i)]);
    aus.afVakuum = GanzzahlText(s.Vakuum);
    aus.afZeitVx = VakuumzeitText(zeiten.bisVakuum);
}

}  // namespace grepton
