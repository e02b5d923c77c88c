// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebernahme.h"

#include "Eingaberegeln.h"

namespace grepton {

void EingabeAbbrechen(CalcState& s) {
    s.Neuberechnen = false;
    s.KomplettModus = false;
}

bool WerkstueckUebernehmen(CalcState& s, Eingabepanels& p, const WerkstueckEingabe& e) {
    s.Masse = e.Masse;
    p.kfMasse = e.MasseText;
    s.Temperatur = e.Temperatur;
    p.kfTemperatur = e.TemperaturText;

    bool hinweis = false;
    if (TemperaturVerlangtSilikon(s.Temperatur)) {
        s.TemperaturSilikon = true;
        s.WerkstoffNBR = false;
        if (p.kfWerkstoff == "Nitrile") {
            p.kfWerkstoff = "Silicone";
            hinweis = !s.WerkstoffSilikon;
        }
    } else {
        s.TemperaturSilikon = false;
        if (!s.WerkstoffSilikon) {
            s.WerkstoffNBR = true;
            p.kfWerkstoff = "Nitrile";
        }
    }

    s.OberflaecheEben = e.Eben;
    if (e.Eben) {
        s.Radius = RadiusEben;
        p.kfRadius = RadiusEbenText;
        p.kfOberflaeche = "even";
    } else {
        s.Radius = e.Radius;
        p.kfRadius = e.RadiusText;
        p.kfOberflaeche = "curved";
    }
    if (s.AbmessungBeruecksichtigen) {
        s.Abmessung = e.Abmessung;
        p.kfAbmessung = e.AbmessungText;
    }
    s.Neuberechnen = !s.KomplettModus;
    return hinweis;
}

void SaugnapfUebernehmen(CalcState& s, Eingabepanels& p, const SaugnapfEingabe& e) {
    s.MinAnzahlSauger = e.MinAnzahlSauger;
    p.kfMinAnzahlSauger = e.MinAnzahlSaugerText;
    if (e.Nitril) {
        s.WerkstoffNBR = true;
        s.WerkstoffSilikon = false;
        p.kfWerkstoff = "Nitrile";
    } else if (!s.TemperaturSilikon) {
        // Chosen freely; a silicone forced by the temperature is left as it is.
        s.WerkstoffNBR = false;
        s.WerkstoffSilikon = true;
        p.kfWerkstoff = "Silicone";
    }
    s.LastHorizontal = e.Horizontal;
    s.LastVertikal = e.Vertikal;
    s.Reibungsfaktor = Reibung(e.Vertikal, e.Reibungsfaktor);
    if (e.Vertikal) {
        p.kfReibungsfaktor = e.ReibungsfaktorText;
        p.kfLastangriff = e.Horizontal ? "horiz/vert" : "vertical";
    } else {
        p.kfReibungsfaktor.clear();
        p.kfLastangriff = "horizontal";
    }
    s.MinHub = e.MinHub;
    p.kfMinHub = e.MinHubText;
    s.Neuberechnen = !s.KomplettModus;
}

void TechnischeDatenUebernehmen(CalcState& s, Eingabepanels& p, const TechnikEingabe& e) {
    s.Vakuum = e.Vakuum;
    p.kfVakuum = e.VakuumText;
    s.Betriebsdruck = e.Betriebsdruck;
    p.kfBetriebsdruck = e.BetriebsdruckText;
    s.Luftdruck = e.Luftdruck;
    p.kfLuftdruck = e.LuftdruckText;
    s.SFaktor = e.SFaktor;
    p.kfSFaktor = e.SFaktorText;
    s.Ax = e.Ax;
    p.kfAx = e.AxText;
    s.Ay = e.Ay;
    p.kfAy = e.AyText;
    s.KomplettModus = false;
    s.Neuberechnen = true;
}

void LeitungenUebernehmen(CalcState& s, Eingabepanels& p, const LeitungEingabe& e) {
    s.Leitungsdurchmesser = e.Leitungsdurchmesser;
    p.kfLeitungsdurchmesser = e.LeitungsdurchmesserText;
    s.Leitungslaenge = e.Leitungslaenge;
    p.kfLeitungslaenge = e.LeitungslaengeText;
    s.Behaeltervolumen = e.Behaeltervolumen;
    p.kfBehaeltervolumen = e.BehaeltervolumenText;
    s.Gesamtvolumen = Gesamtvolumen(s.Leitungsdurchmesser, s.Leitungslaenge, s.Behaeltervolumen);
    s.Neuberechnen = true;
}

void OptionenUebernehmen(CalcState& s, Anzeige& a, const Berechnungsoptionen& o) {
    s.PumpeBerechnen = o.PumpeBerechnen;
    a.StatusVP = o.PumpeBerechnen;
    s.AbmessungBeruecksichtigen = o.AbmessungBeruecksichtigen;
    a.StatusDim = o.AbmessungBeruecksichtigen;
    s.FlachsaugerZulassen = o.FlachsaugerZulassen;
    s.BalgsaugerZulassen = o.BalgsaugerZulassen;
    s.Neuberechnen = true;
}

void VorgabeUebernehmen(CalcState& s, Anzeige& a, const SaugerKatalog& katalog, std::optional<SaugerArt> art,
                        const std::string& durchmesser) {
    s.AutomatischeAuswahl = !art;
    a.StatusAutom = !art;
    s.VorgabeFlach = art == SaugerArt::Flach;
    s.VorgabeBalg = art == SaugerArt::Balg;
    if (art) s.VorgabeIndex = VorgabeZeile(katalog, *art, durchmesser);
    s.Neuberechnen = true;
}

}  // namespace grepton
