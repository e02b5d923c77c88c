// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berechnung.h"

#include <string_view>

#include "Evakuierung.h"
#include "Zahltext.h"

namespace grepton {

void ErgebnisseLoeschen(Sitzung& sitzung) {
    // The texts emptied in place, keeping their capacity; the rest as a fresh set
    // has them. Bound by name: a member added to the panels does not compile
    // here until it is reset too.
    static const Ausgabepanels leer;
    auto& [art, durchmesser, hub, volumen, werkstoff, type, anzahl, zeitV, zeitVx, vakuum, theoretisch, bild,
           auslastung, sauger, leck] = sitzung.anzeige.ausgabe;
    for (std::string* text : {&art, &durchmesser, &hub, &volumen, &werkstoff, &type, &anzahl, &zeitVx}) text->clear();
    for (std::string& zeit : zeitV) zeit.clear();
    vakuum = leer.afVakuum;
    theoretisch = leer.ZeitenTheoretisch;
    bild = leer.bmpArt;
    auslastung = leer.GaugeAuslastung;
    sauger = leer.Sauger;
    leck = leer.Leck;
    sitzung.calc.SaugerVolumen = 0;
}

void ErgebnisAnzeigen(Sitzung& sitzung, const SaugerErgebnis& ergebnis) {
    const bool nitril = sitzung.calc.WerkstoffNBR;
    SaugerDaten& zeile = sitzung.katalog.Sauger(ergebnis.Art, ergebnis.Zeile);
    Ausgabepanels& aus = sitzung.anzeige.ausgabe;
    // Set in place: the panels keep their capacity from case to case.
    aus.afWerkstoff.assign(nitril ? std::string_view("Nitrile") : std::string_view("Silicone"));
    aus.GaugeAuslastung = ergebnis.Auslastung;
    sitzung.calc.SaugerVolumen = zeile.Volumen;
    const bool flach = ergebnis.Art == SaugerArt::Flach;
    aus.afArt.assign(flach ? std::string_view("Flat") : std::string_view("Bellow"));
    aus.bmpArt = flach ? BildFlach : BildBalg;
    aus.afDurchmesser = zeile.Texte.Durchmesser;
    aus.afHub = zeile.Texte.Hub;
    aus.afVolumen = zeile.Texte.Volumen;
    GanzzahlTextSetzen(aus.afAnzahl, ergebnis.Anzahl);
    zeile.Modell.back() = nitril ? '1' : '2';
    sitzung.spur.ModellGesetzt(ergebnis.Art, ergebnis.Zeile);
    aus.afType.assign(zeile.Modell);
    aus.Sauger = ergebnis;
}

std::optional<SaugerErgebnis> BerechnungAusfuehren(Sitzung& sitzung, Benutzer& benutzer) {
    if (sitzung.calc.Masse == 0) {
        benutzer.ZeigeHinweis(MeldungMasseFehlt);
        return std::nullopt;
    }
    sitzung.spur.gerechnet = true;
    // Without a cup shown the output area is already in its reset state.
    if (sitzung.anzeige.ausgabe.Sauger) ErgebnisseLoeschen(sitzung);
    const Auslegung auslegung = SaugerAuslegen(sitzung.calc, sitzung.katalog);
    if (const auto* ablehnung = std::get_if<Ablehnung>(&auslegung)) {
        benutzer.ZeigeHinweis(Ablehnungstext(*ablehnung));
        return std::nullopt;
    }
    const auto& ergebnis = std::get<SaugerErgebnis>(auslegung);
    ErgebnisAnzeigen(sitzung, ergebnis);
    EvakuierungszeitenBerechnen(sitzung, ergebnis, benutzer);
    return ergebnis;
}

}  // namespace grepton
