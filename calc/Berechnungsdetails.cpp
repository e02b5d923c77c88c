// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berechnungsdetails.h"

#include <algorithm>

#include "Eingabefeld.h"
#include "Evakuierung.h"
#include "Leckage.h"
#include "PumpenDaten.h"
#include "Pumpenvergleich.h"
#include "SaugerAuslegen.h"
#include "Utf8.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// Turns the state of a finished calculation into a list of labelled detail rows, and that list
// into aligned text. Four helpers append their sections to one vector in display order, and a
// section that does not apply adds nothing. Texts the user has seen come from the panels, while
// load case, effective volume and pump comparison are worked out again from the session, which is
// only read. The leak wording is shared with the single leak line for the report.
constexpr int KraftNachkomma = 2;
constexpr int VolumenNachkomma = 3;
// Used for the details and the report line alike, so the total leak flow reads the same in both.
constexpr int StromNachkomma = 2;

// Equality is tested first, so two equal loads, zero included, give "both"; otherwise the larger
// one names the case.
std::string Lastfalltext(const Lastfaelle& f) {
    if (f.horizontal == f.vertikal) return "both";
    return f.horizontal > f.vertikal ? "horizontal" : "vertical";
}

// The forces in the sizing result are totals over all cups. A Kraft of 120 with 4 cups gives 30 N
// per cup and 120 N in total. The result must hold at least one cup, because its count is the
// divisor.
void Kraefte(std::vector<Detailzeile>& z, const Sitzung& sitzung, const SaugerErgebnis& sauger) {
    const CalcState& s = sitzung.calc;
    const Eingabepanels& e = sitzung.anzeige.eingabe;
    const double anzahl = sauger.Anzahl;
    // Taken from the panels, so the conditions appear as the user sees them.
    const std::string bedingung = " (" + e.kfVakuum + " %, " + e.kfLuftdruck + " mbar)";
    z.push_back({"Forces", "", ""});
    z.push_back({"Decisive load case", Lastfalltext(LastfaelleBerechnen(s)), ""});
    z.push_back({"Required force per cup", FestkommaText(sauger.Kraft / anzahl, KraftNachkomma), "N"});
    z.push_back({"Required force in total", FestkommaText(sauger.Kraft, KraftNachkomma), "N"});
    z.push_back(
        {"Permissible force per cup" + bedingung, FestkommaText(sauger.ZulaessigeKraft / anzahl, KraftNachkomma), "N"});
    z.push_back({"Permissible force in total" + bedingung, FestkommaText(sauger.ZulaessigeKraft, KraftNachkomma), "N"});
    z.push_back({"Safety factor", e.kfSFaktor, ""});
    // Read from the gauge that ErgebnisAnzeigen has set, not computed again from the forces.
    z.push_back({"Rate of load", GanzzahlText(sitzung.anzeige.ausgabe.GaugeAuslastung), "%"});
}

// Adds nothing, not even the heading, when no pump is found at the selected position or the pump
// calculation is switched off.
void Evakuierung(std::vector<Detailzeile>& z, const Sitzung& sitzung, const SaugerErgebnis& sauger) {
    const PumpenDaten* pumpe = PumpeAnPosition(sitzung.anzeige.CBoxPumpe);
    if (!pumpe || !sitzung.calc.PumpeBerechnen) return;
    z.push_back({"Vacuum Pump " + sitzung.PumpenText(), "", ""});
    z.push_back({"Effective volume",
                 FestkommaText(EffektivesVolumen(sitzung.calc, sitzung.katalog, sauger, *pumpe), VolumenNachkomma),
                 "l"});
}

// Goes from the leak as entered, to the findings for the selected pump, to a comparison across
// pumps. The findings may be absent while the comparison still follows, so the two are tested
// separately.
void Leck(std::vector<Detailzeile>& z, const Sitzung& sitzung) {
    const CalcState& s = sitzung.calc;
    if (!s.Leck.Gesetzt()) return;
    const std::string bei = " at " + sitzung.anzeige.eingabe.kfVakuum + " %";
    z.push_back({"Leakage", "", ""});
    z.push_back({"Leak of each cup", LeckangabeText(s.Leck), ""});
    if (const auto& befund = sitzung.anzeige.ausgabe.Leck) {
        z.push_back({"Leak flow per cup" + bei, FestkommaText(befund->LeckProSauger, StromNachkomma), "l/min"});
        z.push_back({"Leak flow in total" + bei, FestkommaText(befund->LeckGesamt, StromNachkomma), "l/min"});
        z.push_back({"Chosen vacuum of " + sitzung.anzeige.eingabe.kfVakuum + " %",
                     befund->VakuumErreicht ? "reached" : std::string(NichtErreicht), ""});
    }
    const auto vergleich = Pumpenvergleich(sitzung);
    if (!vergleich) return;
    // A pump without an achievable vacuum shows a text in place of the number, and its unit is
    // left empty so that no "%" follows the words.
    for (const Pumpenzeiten& p : *vergleich)
        z.push_back({"Achievable vacuum with " + p.Bestellnummer,
                     p.ErreichbaresVakuum ? ErreichbarZahltext(*p.ErreichbaresVakuum) : std::string(KeineLeitung),
                     p.ErreichbaresVakuum ? "%" : ""});
}

// Applies only when the mass was derived from dimensions; a mass entered directly leaves the
// optional empty.
void Werkstueck(std::vector<Detailzeile>& z, const Sitzung& sitzung) {
    const auto& k = sitzung.calc.MasseAusAbmessungen;
    if (!k) return;
    const bool platte = k->Form == Koerperform::Platte;
    z.push_back({"Mass from dimensions", "", ""});
    z.push_back({"Shape", platte ? "plate" : "cylinder", ""});
    if (platte) {
        z.push_back({"Length", RealToStr(Felder::Laenge, k->Laenge), "mm"});
        z.push_back({"Width", RealToStr(Felder::Breite, k->Breite), "mm"});
        z.push_back({"Thickness", RealToStr(Felder::Dicke, k->Dicke), "mm"});
    } else {
        z.push_back({"Diameter", RealToStr(Felder::Zylinderdurchmesser, k->Durchmesser), "mm"});
        z.push_back({"Length", RealToStr(Felder::Laenge, k->Laenge), "mm"});
    }
    // Guards the table access below: a material outside the list has no valid index and is shown
    // as "other".
    const bool gelistet = WerkstoffGelistet(k->Werkstoff);
    z.push_back({"Material",
                 gelistet ? std::string(Werkstoffdichten[static_cast<std::size_t>(k->Werkstoff)].Name) : "other", ""});
    z.push_back({"Density", GanzzahlText(k->Dichte), "kg/m³"});
    // Repeats the panel's text instead of multiplying again, so it cannot differ from the mass
    // displayed.
    z.push_back({"Mass", sitzung.anzeige.eingabe.kfMasse, "kg"});
}

}  // namespace

// The switch has no default, which lets a compiler warn when a new Leckart is not handled. Keine
// leaves the switch and reaches the final "none".
std::string LeckangabeText(const Leckangabe& leck) {
    switch (leck.Art) {
    case Leckart::Oeffnung:
        return "an opening of " + RealToStr(Felder::Leckdurchmesser, leck.Durchmesser) + " mm";
    case Leckart::Gemessen:
        return RealToStr(Felder::Leckstrom, leck.Strom) + " l/min at " + GanzzahlText(leck.Vakuum) + " %";
    case Leckart::Keine:
        break;
    }
    return "none";
}

// Has three outcomes: nothing without a leak, the leak as entered while no findings exist, and
// otherwise the total flow with the achievable vacuum.
std::optional<std::string> BerichtLeckzeile(const Sitzung& sitzung) {
    if (!sitzung.calc.Leck.Gesetzt()) return std::nullopt;
    const auto& befund = sitzung.anzeige.ausgabe.Leck;
    if (!befund) return "Leak of each cup: " + LeckangabeText(sitzung.calc.Leck);
    return "Leak " + FestkommaText(befund->LeckGesamt, StromNachkomma) + " l/min, max. vacuum " +
           ErreichbarText(befund->ErreichbaresVakuum);
}

// Without a sized cup the list stays empty, which BerechnungsdetailsText turns into its notice.
// The check must precede the helpers, as the first two receive the dereferenced result.
std::vector<Detailzeile> Berechnungsdetails(const Sitzung& sitzung) {
    std::vector<Detailzeile> zeilen;
    const auto& sauger = sitzung.anzeige.ausgabe.Sauger;
    if (!sauger) return zeilen;
    Kraefte(zeilen, sitzung, *sauger);
    Evakuierung(zeilen, sitzung, *sauger);
    Leck(zeilen, sitzung);
    Werkstueck(zeilen, sitzung);
    return zeilen;
}

// Appends to aus and keeps what it already holds. One pass finds the widest label, a second writes
// the lines.
void BerechnungsdetailsText(std::string& aus, const std::vector<Detailzeile>& zeilen) {
    if (zeilen.empty()) {
        aus += KeineDetails;
        aus += '\n';
        return;
    }
    std::size_t breite = 0;
    // Headings are left out, as they are not padded and a long one would push all the colons to
    // the right. Characters are counted instead of bytes, so a multi-byte letter does not shift
    // the column.
    for (const Detailzeile& z : zeilen)
        if (!z.Kopf()) breite = std::max(breite, Utf8Zeichen(z.bezeichnung));
    for (const Detailzeile& z : zeilen) {
        if (z.Kopf()) {
            aus += z.bezeichnung;
        } else {
            aus += "  ";
            aus += z.bezeichnung;
            // Cannot go below zero, since breite is the maximum over these same labels. With a
            // widest label of 10 characters, one of 4 gets 6 spaces.
            aus.append(breite - Utf8Zeichen(z.bezeichnung), ' ');
            aus += " : ";
            aus += z.wert;
            if (!z.einheit.empty()) aus += ' ' + z.einheit;
        }
        aus += '\n';
    }
}

}  // namespace grepton
