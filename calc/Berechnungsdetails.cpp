// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berechnungsdetails.h"

#include <algorithm>

#include "Evakuierung.h"
#include "PumpenDaten.h"
#include "SaugerAuslegen.h"
#include "Utf8.h"
#include "Zahltext.h"

namespace grepton {

namespace {

constexpr int KraftNachkomma = 2;
constexpr int VolumenNachkomma = 3;

std::string Lastfalltext(const Lastfaelle& f) {
    if (f.horizontal == f.vertikal) return "both";
    return f.horizontal > f.vertikal ? "horizontal" : "vertical";
}

void Kraefte(std::vector<Detailzeile>& z, const Sitzung& sitzung, const SaugerErgebnis& sauger) {
    const CalcState& s = sitzung.calc;
    const Eingabepanels& e = sitzung.anzeige.eingabe;
    const double anzahl = sauger.Anzahl;
    const std::string bedingung = " (" + e.kfVakuum + " %, " + e.kfLuftdruck + " mbar)";
    z.push_back({"Forces", "", ""});
    z.push_back({"Decisive load case", Lastfalltext(LastfaelleBerechnen(s)), ""});
    z.push_back({"Required force per cup", FestkommaText(sauger.Kraft / anzahl, KraftNachkomma), "N"});
    z.push_back({"Required force in total", FestkommaText(sauger.Kraft, KraftNachkomma), "N"});
    z.push_back(
        {"Permissible force per cup" + bedingung, FestkommaText(sauger.ZulaessigeKraft / anzahl, KraftNachkomma), "N"});
    z.push_back({"Permissible force in total" + bedingung, FestkommaText(sauger.ZulaessigeKraft, KraftNachkomma), "N"});
    z.push_back({"Safety factor", e.kfSFaktor, ""});
    z.push_back({"Rate of load", GanzzahlText(sitzung.anzeige.ausgabe.GaugeAuslastung), "%"});
}

void Evakuierung(std::vector<Detailzeile>& z, const Sitzung& sitzung, const SaugerErgebnis& sauger) {
    const PumpenDaten* pumpe = PumpeAnPosition(sitzung.anzeige.CBoxPumpe);
    if (!pumpe || !sitzung.calc.PumpeBerechnen) return;
    z.push_back({"Vacuum Pump " + sitzung.PumpenText(), "", ""});
    z.push_back({"Effective volume",
                 FestkommaText(EffektivesVolumen(sitzung.calc, sitzung.katalog, sauger, *pumpe), VolumenNachkomma),
                 "l"});
}

}  // namespace

std::vector<Detailzeile> Berechnungsdetails(const Sitzung& sitzung) {
    std::vector<Detailzeile> zeilen;
    const auto& sauger = sitzung.anzeige.ausgabe.Sauger;
    if (!sauger) return zeilen;
    Kraefte(zeilen, sitzung, *sauger);
    Evakuierung(zeilen, sitzung, *sauger);
    return zeilen;
}

void BerechnungsdetailsText(std::string& aus, const std::vector<Detailzeile>& zeilen) {
    if (zeilen.empty()) {
        aus += KeineDetails;
        aus += '\n';
        return;
    }
    std::size_t breite = 0;
    for (const Detailzeile& z : zeilen)
        if (!z.Kopf()) breite = std::max(breite, Utf8Zeichen(z.bezeichnung));
    for (const Detailzeile& z : zeilen) {
        if (z.Kopf()) {
            aus += z.bezeichnung;
        } else {
            aus += "  ";
            aus += z.bezeichnung;
            aus.append(breite - Utf8Zeichen(z.bezeichnung), ' ');
            aus += " : ";
            aus += z.wert;
            if (!z.einheit.empty()) aus += ' ' + z.einheit;
        }
        aus += '\n';
    }
}

}  // namespace grepton
