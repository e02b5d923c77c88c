// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pumpenvergleich.h"

#include "Zahltext.h"

namespace grepton {

// Computes one row per pump for the current state and turns the rows into table texts.
// Pumpenvergleich fills the rows, and VergleichsKopftexte and VergleichsZeilentexte make header
// and cells from them; both need the same leck value, or the columns no longer match. LeitungFehlt
// has to be tested before the times, because a row without a tube keeps its default times, where
// erreicht is true and bisVakuum 0.
std::string VergleichszeitText(const Pumpenzeiten& zeile) {
    if (zeile.LeitungFehlt) return std::string(KeineLeitung);
    if (!zeile.Zeiten.erreicht) return std::string(NichtErreicht);
    return VakuumzeitText(zeile.Zeiten.bisVakuum);
}

std::string ErreichbarZahltext(double erreichbar) { return FestkommaText(ErreichbarAbgerundet(erreichbar), 2); }

std::string ErreichbarText(double erreichbar) { return ErreichbarZahltext(erreichbar) + " %"; }

Vergleichstexte VergleichsKopftexte(int vakuum, bool leck) {
    Vergleichstexte texte{"Pump", "Time to " + GanzzahlText(vakuum) + " %", "Theoretical", "Min. tube ID"};
    if (leck) texte.emplace_back(ErreichbarKopf);
    return texte;
}

Vergleichstexte VergleichsZeilentexte(const Pumpenzeiten& zeile, bool leck) {
    // The unit follows a time only: "1.75 s", but "no tube" and "not reached" stand alone.
    const bool zeit = !zeile.LeitungFehlt && zeile.Zeiten.erreicht;
    Vergleichstexte texte{zeile.Bestellnummer, VergleichszeitText(zeile) + (zeit ? " s" : ""),
                          zeile.Theoretisch ? "yes" : "no",
                          GanzzahlText(static_cast<std::int64_t>(zeile.MinLeitungsdurchmesser)) + " mm"};
    // The empty text keeps the fifth column in place for a pump without an achievable vacuum.
    if (leck) texte.push_back(zeile.ErreichbaresVakuum ? ErreichbarText(*zeile.ErreichbaresVakuum) : "");
    return texte;
}

std::optional<Pumpentabelle> Pumpenvergleich(const Sitzung& sitzung) {
    const CalcState& s = sitzung.calc;
    const auto& sauger = sitzung.anzeige.ausgabe.Sauger;
    if (!sauger || !s.PumpeBerechnen) return std::nullopt;
    // The curve is the same for all pumps, so it is computed once; the pump's own factor enters
    // through EffektivesVolumen.
    const auto q = WirksameKennlinie(s.Betriebsdruck, s.MaxVakuum);
    Pumpentabelle tabelle;
    for (int position = 0; position < PumpenAnzahl; ++position) {
        const PumpenDaten& pumpe = *PumpeAnPosition(position);
        Pumpenzeiten& zeile = tabelle[static_cast<std::size_t>(position)];
        zeile.Position = position;
        zeile.Bestellnummer = sitzung.katalog.PumpenNamen[static_cast<std::size_t>(position)];
        zeile.MinLeitungsdurchmesser = pumpe.MinLeitungsdurchmesser;
        const Leitungsbefund leitung = LeitungFuerPumpe(s, *sauger, pumpe);
        zeile.LeitungFehlt = leitung.Fehlt;
        zeile.Theoretisch = leitung.ZuEng;
        if (leitung.Fehlt) continue;
        zeile.Zeiten = ZeitenIntegrieren(q, EffektivesVolumen(s, sitzung.katalog, *sauger, pumpe), s.Vakuum);
        if (!s.Leck.Gesetzt()) continue;
        const Nettokennlinie kennlinie = PumpeMitLeck(s, *sauger, pumpe);
        zeile.ErreichbaresVakuum = ErreichbaresVakuum(kennlinie);
        // Leckzeiten scales the leak-free times, so they must be in the row before this step
        // replaces them.
        zeile.Zeiten = Leckzeiten(zeile.Zeiten, kennlinie, *zeile.ErreichbaresVakuum, s.Vakuum);
    }
    return tabelle;
}

}  // namespace grepton
