// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pumpenvergleich.h"

#include "Zahltext.h"

namespace grepton {

std::string VergleichszeitText(const Pumpenzeiten& zeile) {
    // The flag decides first: without a tube the times keep their initial 0, which would read
    // "<0.05".
    return zeile.LeitungFehlt ? std::string(KeineLeitung) : VakuumzeitText(zeile.Zeiten.bisVakuum);
}

Vergleichstexte VergleichsKopftexte(int vakuum) {
    return {"Pump", "Time to " + GanzzahlText(vakuum) + " %", "Theoretical", "Min. tube ID"};
}

Vergleichstexte VergleichsZeilentexte(const Pumpenzeiten& zeile) {
    return {zeile.Bestellnummer, VergleichszeitText(zeile) + (zeile.LeitungFehlt ? "" : " s"),
            zeile.Theoretisch ? "yes" : "no",
            GanzzahlText(static_cast<std::int64_t>(zeile.MinLeitungsdurchmesser)) + " mm"};
}

std::optional<Pumpentabelle> Pumpenvergleich(const Sitzung& sitzung) {
    const CalcState& s = sitzung.calc;
    const auto& sauger = sitzung.anzeige.ausgabe.Sauger;
    if (!sauger || !s.PumpeBerechnen) return std::nullopt;
    // One curve serves all pumps, because EffektivesVolumen divides the volume by the pump's flow
    // factor instead of scaling the flow.
    const auto q = WirksameKennlinie(s.Betriebsdruck, s.MaxVakuum);
    Pumpentabelle tabelle;
    for (int position = 0; position < PumpenAnzahl; ++position) {
        // Dereferenced without a check, as PumpeAnPosition has an entry for every position below
        // PumpenAnzahl.
        const PumpenDaten& pumpe = *PumpeAnPosition(position);
        Pumpenzeiten& zeile = tabelle[static_cast<std::size_t>(position)];
        zeile.Position = position;
        zeile.Bestellnummer = sitzung.katalog.PumpenNamen[static_cast<std::size_t>(position)];
        zeile.MinLeitungsdurchmesser = pumpe.MinLeitungsdurchmesser;
        // The same tube check as in the recalculation, but its findings go into the row, not to
        // the user. A missing tube leaves Theoretisch false.
        const Leitungsbefund leitung = LeitungFuerPumpe(s, *sauger, pumpe);
        zeile.LeitungFehlt = leitung.Fehlt;
        zeile.Theoretisch = leitung.ZuEng;
        if (!leitung.Fehlt)
            zeile.Zeiten = ZeitenIntegrieren(q, EffektivesVolumen(s, sitzung.katalog, *sauger, pumpe), s.Vakuum);
    }
    return tabelle;
}

}  // namespace grepton
