// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evakuierung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "PumpenDaten.h"
#include "Zahltext.h"

namespace grepton {

std::array<double, 10> WirksameKennlinie(double betriebsdruck, int maxVakuum) {
    auto q = Saugkennlinie(betriebsdruck);
    // The first point i with i >= maxVakuum / 10, in integers: 10 i >= maxVakuum.
    const int ab = (std::clamp(maxVakuum, 0, 10 * static_cast<int>(q.size())) + 9) / 10;
    std::fill(q.begin() + ab, q.end(), 0);
    return q;
}

namespace {

// What a step of the integration takes from its levels alone: the part f of
// the step that it covers, the time factor (R - 1) x 60 of its pressure ratio
// and the adiabatic factor P^(1/1.4) of its end pressure.
struct Schritt {
    double f;
    double zeitfaktor;
    double druckfaktor;
};

Schritt SchrittVon(int i, double f) {
    return {f, ((10 - i) / (10 - i - f) - 1) * 60, std::pow((10 - i - f) / 10, 1 / 1.4)};
}

double Anteil(double vakuum) { return vakuum / 10.0 - std::floor(vakuum / 10.0); }

constexpr int GanzeSchritte = 9;  // the curve ends at 90 %

// The steps over whole levels are the same for every integration.
const std::array<Schritt, GanzeSchritte>& GanzeStufen() {
    static const auto schritte = [] {
        std::array<Schritt, GanzeSchritte> s{};
        for (int k = 0; k < GanzeSchritte; ++k) s[static_cast<std::size_t>(k)] = SchrittVon(k, 1);
        return s;
    }();
    return schritte;
}

// The last, partial step i to `vakuum`; the same values for the whole
// percents are computed once, a batch integrates them for every row.
Schritt Teilschritt(int i, double vakuum) {
    constexpr int Stufen = 10 * GanzeSchritte;
    static const auto schritte = [] {
        std::array<Schritt, Stufen> s{};
        for (int stufe = 0; stufe < Stufen; ++stufe)
            s[static_cast<std::size_t>(stufe)] = SchrittVon(stufe / 10, Anteil(stufe));
        return s;
    }();
    if (vakuum >= 0 && vakuum < Stufen) {
        const int stufe = static_cast<int>(vakuum);
        if (stufe == vakuum) return schritte[static_cast<std::size_t>(stufe)];
    }
    return SchrittVon(i, Anteil(vakuum));
}

double Dauer(const Schritt& schritt, double v, double qAnfang, double qEnde) {
    return schritt.zeitfaktor * v * schritt.druckfaktor / ((qAnfang + qEnde) / 2);
}

}  // namespace

Evakuierungszeiten ZeitenIntegrieren(const std::array<double, 10>& q, double v, double vakuum) {
    const auto& ganze = GanzeStufen();
    Evakuierungszeiten zeiten;
    double t = 0;
    std::size_t i = 0;
    double ende = 10;  // the level at the end of step i
    for (; i < ganze.size() && ende <= vakuum; ++i, ende += 10) {
        t += Dauer(ganze[i], v, q[i], q[i + 1]);
        if (i < zeiten.stufe.size()) {
            zeiten.stufe[i] = t;
            zeiten.stufen = static_cast<int>(i) + 1;
        }
        if (ende >= vakuum) break;
    }
    if (i < ganze.size() && !(ende <= vakuum)) {
        const Schritt schritt = Teilschritt(static_cast<int>(i), vakuum);
        t += Dauer(schritt, v, q[i], q[i] - (q[i] - q[i + 1]) * schritt.f);
    }
    zeiten.bisVakuum = t;
    return zeiten;
}

Evakuierungszeiten ZeitenBerechnen(double v, double betriebsdruck, int vakuum, int maxVakuum) {
    return ZeitenIntegrieren(WirksameKennlinie(betriebsdruck, maxVakuum), v, vakuum);
}

Evakuierungszeiten Leckzeiten(const Evakuierungszeiten& ohne, const Nettokennlinie& kennlinie, double erreichbar,
                              int vakuum) {
    std::vector<double> stufen;
    for (int i = 0; i < ohne.stufen && 10.0 * (i + 1) < erreichbar; ++i) stufen.push_back(10.0 * (i + 1));
    const bool erreicht = vakuum < erreichbar;
    if (erreicht) stufen.push_back(vakuum);
    const std::vector<double> faktoren = Leckfaktoren(kennlinie, stufen);
    Evakuierungszeiten mit;
    mit.erreicht = erreicht;
    mit.stufen = static_cast<int>(stufen.size()) - (erreicht ? 1 : 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(mit.stufen); ++i) mit.stufe[i] = ohne.stufe[i] * faktoren[i];
    if (erreicht) mit.bisVakuum = ohne.bisVakuum * faktoren.back();
    return mit;
}

namespace {

void ZeitSetzen(std::string& text, double sekunden, int stellen) {
    if (sekunden < 0.05)
        text.assign("<0.05");
    else
        HundertstelTextSetzen(text, sekunden, stellen);
}

}  // namespace

void StufenzeitSetzen(std::string& text, double sekunden) { ZeitSetzen(text, sekunden, 8); }

void VakuumzeitSetzen(std::string& text, double sekunden) { ZeitSetzen(text, sekunden, 0); }

std::string StufenzeitText(double sekunden) {
    std::string text;
    StufenzeitSetzen(text, sekunden);
    return text;
}

std::string VakuumzeitText(double sekunden) {
    std::string text;
    VakuumzeitSetzen(text, sekunden);
    return text;
}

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

Nettokennlinie PumpeMitLeck(const CalcState& s, const SaugerErgebnis& ergebnis, const PumpenDaten& pumpe) {
    return NettokennlinieVon(WirksameKennlinie(s.Betriebsdruck, s.MaxVakuum), s.Leck, ergebnis.Anzahl,
                             pumpe.Leistungsfaktor, s.Luftdruck);
}

namespace {

// The times with the state's leak, its findings for the display and, when
// the chosen level is out of reach, the message that says so.
Evakuierungszeiten MitLeck(Sitzung& sitzung, const SaugerErgebnis& ergebnis, const PumpenDaten& pumpe,
                           const Evakuierungszeiten& ohne, Benutzer& benutzer) {
    const CalcState& s = sitzung.calc;
    const Nettokennlinie kennlinie = PumpeMitLeck(s, ergebnis, pumpe);
    const double erreichbar = ErreichbaresVakuum(kennlinie);
    const Evakuierungszeiten mit = Leckzeiten(ohne, kennlinie, erreichbar, s.Vakuum);
    const double jeSauger = Leckstrom(Leckflaeche(s.Leck), s.Luftdruck, s.Vakuum);
    sitzung.anzeige.ausgabe.Leck = Leckbefund{erreichbar, jeSauger, jeSauger * ergebnis.Anzahl, mit.erreicht};
    if (!mit.erreicht) benutzer.ZeigeHinweis(MeldungVakuumNichtErreicht(erreichbar, s.Vakuum));
    return mit;
}

}  // namespace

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

    auto zeiten = ZeitenBerechnen(s.SaugerVolumen, s.Betriebsdruck, s.Vakuum, s.MaxVakuum);
    // Sealed, the times stay exactly those without a leak.
    if (s.Leck.Gesetzt()) zeiten = MitLeck(sitzung, ergebnis, *pumpe, zeiten, benutzer);
    for (int i = 0; i < zeiten.stufen; ++i)
        StufenzeitSetzen(aus.afZeitV[static_cast<std::size_t>(i)], zeiten.stufe[static_cast<std::size_t>(i)]);
    GanzzahlTextSetzen(aus.afVakuum, s.Vakuum);
    if (zeiten.erreicht) VakuumzeitSetzen(aus.afZeitVx, zeiten.bisVakuum);
}

}  // namespace grepton
