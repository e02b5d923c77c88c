// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebernahme.h"

#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Zahltext.h"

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

void VorgabeUebernehmen(CalcState& s, Anzeige& a, std::optional<SaugerArt> art, std::int16_t zeile) {
    s.AutomatischeAuswahl = !art;
    a.StatusAutom = !art;
    s.VorgabeFlach = art == SaugerArt::Flach;
    s.VorgabeBalg = art == SaugerArt::Balg;
    if (art) s.VorgabeIndex = zeile;
    s.Neuberechnen = true;
}

WerkstueckPuffer WerkstueckOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    WerkstueckPuffer v{{c.Masse, p.kfMasse},
                       {c.Temperatur, p.kfTemperatur},
                       {RadiusEben, {}},
                       {c.Abmessung, p.kfAbmessung},
                       c.OberflaecheEben};
    if (!c.OberflaecheEben) v.Radius = {c.Radius, p.kfRadius};
    return v;
}

SaugnapfPuffer SaugnapfOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    return {{c.MinAnzahlSauger, p.kfMinAnzahlSauger},
            // Without vertical lifting the field opens empty, its last accepted text kept.
            c.LastVertikal ? Feldpuffer<double>{c.Reibungsfaktor, p.kfReibungsfaktor}
                           : sitzung.puffer.saugnapf.Reibungsfaktor,
            {c.MinHub, p.kfMinHub},
            c.WerkstoffNBR,
            c.LastHorizontal,
            c.LastVertikal};
}

TechnikPuffer TechnikOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    return {{c.Vakuum, p.kfVakuum},
            {c.Betriebsdruck, p.kfBetriebsdruck},
            {c.Luftdruck, p.kfLuftdruck},
            {c.SFaktor, p.kfSFaktor},
            {c.Ax, p.kfAx},
            {c.Ay, p.kfAy},
            false};
}

LeitungPuffer LeitungOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    return {{c.Leitungsdurchmesser, p.kfLeitungsdurchmesser},
            {c.Leitungslaenge, p.kfLeitungslaenge},
            {c.Behaeltervolumen, p.kfBehaeltervolumen}};
}

Vakuumfeld VakuumNachDruck(double betriebsdruck, std::int16_t angenommen, bool gekuerzt) {
    const std::int16_t maximum = VakuumMaximum(betriebsdruck);
    if (maximum == Felder::Vakuum.MaxWert || (gekuerzt && maximum > angenommen)) return {maximum, angenommen, false};
    if (maximum <= angenommen) return {maximum, maximum, true};
    return {maximum, std::nullopt, gekuerzt};
}

namespace {

// One OK's run of checks: the first refusal ends it. The checks work on a
// copy of the buffers, which the caller keeps only when everything passed.
class Pruefer {
public:
    explicit Pruefer(Pruefspeicher* speicher) : speicher_(speicher) {}

    bool Ablehnen(Feld f, std::string_view meldung, bool bereich = false) {
        ergebnis.ablehnung = Feldablehnung{f, std::string(meldung), bereich};
        return false;
    }
    // A text longer than the field can hold was never typed into it.
    bool Real(Feld f, const RealFeld& feld, std::string_view eingabe, Feldpuffer<double>& puffer) {
        if (speicher_ && ZuLang(eingabe, feld.MaxLength)) return Ablehnen(f, feld.Meldung, true);
        if (!speicher_)
            return Gezaehlt(PruefeReal(feld, eingabe, puffer.Wert, puffer.Text), f, feld.Meldung, puffer.Text);
        auto& e = (*speicher_)[f];
        if (!e.belegt || e.eingabe != eingabe) {
            e.belegt = true;
            e.eingabe = eingabe;
            const Pruefung p =
                speicher_->nurWerte ? Wert(feld, eingabe, e.wert) : PruefeReal(feld, eingabe, e.wert, e.text);
            e.angenommen = p.angenommen;
            e.piep = p.piep;
        }
        if (e.angenommen) {
            puffer.Wert = e.wert;
            if (!speicher_->nurWerte) puffer.Text = e.text;
        }
        return Gezaehlt({e.angenommen, e.piep}, f, feld.Meldung, e.text);
    }
    template <typename Ganzzahl>
    bool Int(Feld f, const IntFeld& feld, std::string_view eingabe, Feldpuffer<Ganzzahl>& puffer,
             std::string_view meldung) {
        if (speicher_ && ZuLang(eingabe, feld.MaxLength)) return Ablehnen(f, meldung, true);
        return Gezaehlt(PruefeInt(feld, eingabe, puffer.Wert, puffer.Text), f, meldung, puffer.Text);
    }
    template <typename Ganzzahl>
    bool Int(Feld f, const IntFeld& feld, std::string_view eingabe, Feldpuffer<Ganzzahl>& puffer) {
        return Int(f, feld, eingabe, puffer, feld.Meldung);
    }

    Pruefergebnis ergebnis;

private:
    static Pruefung Wert(const RealFeld& feld, std::string_view eingabe, double& wert) {
        bool piep = false;
        const auto angenommen = ImBereich(feld, eingabe, piep);
        if (angenommen) wert = *angenommen;
        return {angenommen.has_value(), piep};
    }
    static bool ZuLang(std::string_view eingabe, int maxLength) {
        return eingabe.size() > static_cast<std::size_t>(maxLength) &&
               Zeichenzahl(eingabe) > static_cast<std::size_t>(maxLength);
    }
    bool Gezaehlt(Pruefung p, Feld f, std::string_view meldung, const std::string& text) {
        if (p.piep) ++ergebnis.piepe;
        if (p.angenommen && !speicher_) ergebnis.angezeigt.emplace_back(f, text);
        return p.angenommen || Ablehnen(f, meldung, true);
    }
    Pruefspeicher* speicher_;
};

}  // namespace

Pruefergebnis WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckPuffer& puffer, const WerkstueckTexte& t,
                                    Pruefspeicher* speicher) {
    Pruefer p(speicher);
    WerkstueckPuffer v = puffer;
    v.Eben = t.Eben;
    const bool abmessung = t.AbmessungBeruecksichtigen;
    const bool gueltig =
        p.Real(Feld::Masse, Felder::Masse, t.Masse, v.Masse) &&
        (v.Masse.Wert != 0 || p.Ablehnen(Feld::Masse, MeldungMasseEingeben)) &&
        p.Int(Feld::Temperatur, Felder::Temperatur, t.Temperatur, v.Temperatur) &&
        (t.Eben || (t.Radius && !t.Radius->empty()) || p.Ablehnen(Feld::Radius, MeldungRadiusEingeben)) &&
        (!t.Radius || (t.Eben && t.Radius->empty()) || p.Real(Feld::Radius, Felder::Radius, *t.Radius, v.Radius)) &&
        (!t.Abmessung || p.Real(Feld::Abmessung, Felder::Abmessung, *t.Abmessung, v.Abmessung));
    if (!gueltig) return p.ergebnis;
    puffer = v;
    p.ergebnis.silikonHinweis =
        WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                              {v.Masse.Wert, v.Masse.Text, v.Temperatur.Wert, v.Temperatur.Text, v.Eben, v.Radius.Wert,
                               v.Radius.Text, abmessung ? v.Abmessung.Wert : sitzung.calc.Abmessung,
                               abmessung ? std::string_view(v.Abmessung.Text) : sitzung.anzeige.eingabe.kfAbmessung});
    return p.ergebnis;
}

Pruefergebnis SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfPuffer& puffer, const SaugnapfTexte& t,
                                  Pruefspeicher* speicher) {
    Pruefer p(speicher);
    SaugnapfPuffer v = puffer;
    v.Nitril = t.Nitril && !sitzung.calc.TemperaturSilikon;
    v.Horizontal = t.Horizontal;
    v.Vertikal = t.Vertikal;
    const bool reibungLeer = !t.Reibungsfaktor || t.Reibungsfaktor->empty();
    const bool gueltig =
        p.Int(Feld::MinAnzahlSauger, Felder::MinAnzahlSauger, t.MinAnzahlSauger, v.MinAnzahlSauger) &&
        (t.Horizontal || t.Vertikal || p.Ablehnen(Feld::Lastangriff, MeldungRichtungFehlt)) &&
        (!t.Vertikal || !reibungLeer || p.Ablehnen(Feld::Reibungsfaktor, MeldungReibungFehlt)) &&
        (reibungLeer || p.Real(Feld::Reibungsfaktor, Felder::Reibungsfaktor, *t.Reibungsfaktor, v.Reibungsfaktor)) &&
        p.Real(Feld::MinHub, Felder::MinHub, t.MinHub, v.MinHub);
    if (!gueltig) return p.ergebnis;
    puffer = v;
    SaugnapfUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                        {v.MinAnzahlSauger.Wert, v.MinAnzahlSauger.Text, v.Nitril, v.Horizontal, v.Vertikal,
                         v.Reibungsfaktor.Wert, v.Reibungsfaktor.Text, v.MinHub.Wert, v.MinHub.Text});
    return p.ergebnis;
}

Pruefergebnis TechnikBestaetigen(Sitzung& sitzung, TechnikPuffer& puffer, const TechnikTexte& t,
                                 Pruefspeicher* speicher) {
    Pruefer p(speicher);
    TechnikPuffer v = puffer;
    bool keinPiep = false;  // converting the pressure for its maximum is not yet its check
    IntFeld vakuum = Felder::Vakuum;
    vakuum.MaxWert = VakuumMaximum(StrToReal(Felder::Betriebsdruck, t.Betriebsdruck, keinPiep));
    const bool gueltig = p.Int(Feld::Vakuum, vakuum, t.Vakuum, v.Vakuum, {}) &&
                         p.Real(Feld::Betriebsdruck, Felder::Betriebsdruck, t.Betriebsdruck, v.Betriebsdruck) &&
                         p.Int(Feld::Luftdruck, Felder::Luftdruck, t.Luftdruck, v.Luftdruck) &&
                         p.Real(Feld::SFaktor, Felder::SFaktor, t.SFaktor, v.SFaktor) &&
                         p.Real(Feld::Ax, Felder::Ax, t.Ax, v.Ax) && p.Real(Feld::Ay, Felder::Ay, t.Ay, v.Ay);
    // The vacuum's message names the maximum; made only when it is shown.
    if (p.ergebnis.ablehnung && p.ergebnis.ablehnung->feld == Feld::Vakuum)
        p.ergebnis.ablehnung->meldung = VakuumMeldungFuer(static_cast<std::int16_t>(vakuum.MaxWert));
    if (!gueltig) return p.ergebnis;
    v.VakuumGekuerzt = false;
    puffer = v;
    TechnischeDatenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                               {v.Vakuum.Wert, v.Vakuum.Text, v.Betriebsdruck.Wert, v.Betriebsdruck.Text,
                                v.Luftdruck.Wert, v.Luftdruck.Text, v.SFaktor.Wert, v.SFaktor.Text, v.Ax.Wert,
                                v.Ax.Text, v.Ay.Wert, v.Ay.Text});
    return p.ergebnis;
}

Pruefergebnis LeitungBestaetigen(Sitzung& sitzung, LeitungPuffer& puffer, const LeitungTexte& t,
                                 Pruefspeicher* speicher) {
    Pruefer p(speicher);
    LeitungPuffer v = puffer;
    const bool gueltig =
        p.Real(Feld::Leitungsdurchmesser, Felder::Leitungsdurchmesser, t.Leitungsdurchmesser, v.Leitungsdurchmesser) &&
        p.Int(Feld::Leitungslaenge, Felder::Leitungslaenge, t.Leitungslaenge, v.Leitungslaenge) &&
        p.Real(Feld::Behaeltervolumen, Felder::Behaeltervolumen, t.Behaeltervolumen, v.Behaeltervolumen);
    if (!gueltig) return p.ergebnis;
    if (const auto fehler = LeitungPruefen(v.Leitungsdurchmesser.Wert, v.Leitungslaenge.Wert)) {
        const Feld fehlend = *fehler == Leitungsfehler::LaengeFehlt ? Feld::Leitungslaenge : Feld::Leitungsdurchmesser;
        p.Ablehnen(fehlend, Leitungsmeldung(*fehler));
        return p.ergebnis;
    }
    puffer = v;
    LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                         {v.Leitungsdurchmesser.Wert, v.Leitungsdurchmesser.Text, v.Leitungslaenge.Wert,
                          v.Leitungslaenge.Text, v.Behaeltervolumen.Wert, v.Behaeltervolumen.Text});
    return p.ergebnis;
}

Pruefergebnis OptionenBestaetigen(Sitzung& sitzung, const Berechnungsoptionen& o) {
    Pruefer p(nullptr);
    if (BeideTypenAusgeschlossen(o.FlachsaugerZulassen, o.BalgsaugerZulassen))
        p.Ablehnen(Feld::OhneBalg, MeldungBeideTypen);
    else
        OptionenUebernehmen(sitzung.calc, sitzung.anzeige, o);
    return p.ergebnis;
}

Pruefergebnis VorgabeBestaetigen(Sitzung& sitzung, const Vorgabewahl& w) {
    Pruefer p(nullptr);
    if (w.automatisch) {
        VorgabeUebernehmen(sitzung.calc, sitzung.anzeige, std::nullopt, 0);
    } else if (!w.art) {
        p.Ablehnen(Feld::Vorgabe, MeldungTypFehlt);
    } else if (w.zeile < 1 || static_cast<std::size_t>(w.zeile) > sitzung.katalog.Liste(*w.art).size()) {
        p.Ablehnen(Feld::Vorgabe, VorgabeAuswahlMeldung(sitzung.katalog, GanzzahlText(w.zeile)));
    } else {
        VorgabeUebernehmen(sitzung.calc, sitzung.anzeige, w.art, w.zeile);
    }
    return p.ergebnis;
}

}  // namespace grepton
