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

namespace {

// The rows of one list: every suitability flag when the calculation rewrote
// them, the material digit of each row noted in modelle. Over the list
// itself, whose length is known here.
template <std::size_t N>
void ZeilenZuruecksetzen(std::array<SaugerDaten, N>& zeilen, const std::array<SaugerDaten, N>& start, bool geeignet,
                         std::uint32_t modelle) {
    if (geeignet)
        for (std::size_t i = 0; i < N; ++i) zeilen[i].Geeignet = start[i].Geeignet;
    for (std::uint32_t m = modelle; m != 0; m &= m - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(m));
        zeilen[i].Modell.back() = start[i].Modell.back();
    }
}

}  // namespace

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
    a.StatusLeck = b.StatusLeck;
    a.CBoxPumpe = b.CBoxPumpe;
    const Rechenspur& spur = sitzung.spur;
    // Panels that show no result are the empty set the calculation starts
    // from: emptied in place, which keeps their capacity, before the state
    // comes back whole.
    if (spur.gerechnet && b.ausgabe.Sauger) a.ausgabe = b.ausgabe;
    if (spur.gerechnet && !b.ausgabe.Sauger) ErgebnisseLoeschen(sitzung);
    ZeilenZuruecksetzen(sitzung.katalog.FlachSauger, start.katalog.FlachSauger, spur.gerechnet, spur.modelle[0]);
    ZeilenZuruecksetzen(sitzung.katalog.BalgSauger, start.katalog.BalgSauger, spur.gerechnet, spur.modelle[1]);
    sitzung.calc = start.calc;
    sitzung.spur = {};
}

const std::string& Sitzung::PumpenText() const {
    static const std::string keine;
    if (anzeige.CBoxPumpe < 0 || anzeige.CBoxPumpe >= PumpenAnzahl) return keine;
    return katalog.PumpenNamen[static_cast<std::size_t>(anzeige.CBoxPumpe)];
}

}  // namespace grepton
