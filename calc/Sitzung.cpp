// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sitzung.h"

#include <bit>

#include "Berechnung.h"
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
    // Everything shown but the input summary.
    Anzeige& a = sitzung.anzeige;
    const Anzeige& b = start.anzeige;
    a.StatusDim = b.StatusDim;
    a.StatusVP = b.StatusVP;
    a.StatusAutom = b.StatusAutom;
    a.CBoxPumpe = b.CBoxPumpe;
    const Rechenspur& spur = sitzung.spur;
    // Panels that show no result are the empty set the calculation starts
    // from: emptied in place, which keeps their room, before the state
    // comes back whole.
    if (spur.gerechnet && b.ausgabe.Sauger) a.ausgabe = b.ausgabe;
    if (spur.gerechnet && !b.ausgabe.Sauger) ErgebnisseLoeschen(sitzung);
    for (const SaugerArt art : {SaugerArt::Flach, SaugerArt::Balg}) {
        const auto zeilen = sitzung.katalog.Liste(art);
        const auto startzeilen = start.katalog.Liste(art);
        if (spur.gerechnet)
            for (std::size_t i = 0; i < zeilen.size(); ++i) zeilen[i].Geeignet = startzeilen[i].Geeignet;
        for (std::uint32_t m = spur.modelle[art == SaugerArt::Flach ? 0 : 1]; m != 0; m &= m - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(m));
            zeilen[i].Modell.back() = startzeilen[i].Modell.back();
        }
    }
    sitzung.calc = start.calc;
    sitzung.spur = {};
}

std::string Sitzung::PumpenText() const {
    if (anzeige.CBoxPumpe < 0 || anzeige.CBoxPumpe >= PumpenAnzahl) return {};
    return katalog.PumpenNamen[static_cast<std::size_t>(anzeige.CBoxPumpe)];
}

}  // namespace grepton
