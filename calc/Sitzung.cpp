// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sitzung.h"

#include "PumpenDaten.h"

namespace grepton {

Sitzung::Sitzung() {
    KatalogFuellen(katalog);
    StandardwerteSetzen(calc);
}

void Zuruecksetzen(Sitzung& sitzung, const Sitzung& start) {
    WerteZuruecksetzen(sitzung, start);
    sitzung.anzeige.eingabe = start.anzeige.eingabe;
}

void WerteZuruecksetzen(Sitzung& sitzung, const Sitzung& start) {
    sitzung.calc = start.calc;
    // Everything shown but the input summary.
    Anzeige& a = sitzung.anzeige;
    const Anzeige& b = start.anzeige;
    a.ausgabe = b.ausgabe;
    a.StatusDim = b.StatusDim;
    a.StatusVP = b.StatusVP;
    a.StatusAutom = b.StatusAutom;
    a.CBoxPumpe = b.CBoxPumpe;
    for (const SaugerArt art : {SaugerArt::Flach, SaugerArt::Balg}) {
        const auto zeilen = sitzung.katalog.Liste(art);
        const auto startzeilen = start.katalog.Liste(art);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            zeilen[i].Geeignet = startzeilen[i].Geeignet;
            zeilen[i].Modell.back() = startzeilen[i].Modell.back();
        }
    }
}

std::string Sitzung::PumpenText() const {
    if (anzeige.CBoxPumpe < 0 || anzeige.CBoxPumpe >= PumpenAnzahl) return {};
    return katalog.PumpenNamen[static_cast<std::size_t>(anzeige.CBoxPumpe)];
}

}  // namespace grepton
