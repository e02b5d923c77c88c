// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fallrechner.h"

#include <algorithm>
#include <iterator>

#include "Benutzer.h"
#include "Berechnung.h"
#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Uebernahme.h"
#include "Zahltext.h"

namespace grepton::cli {

void Meldungen::Leeren() {
    text_.clear();
    enden_.clear();
}

void Meldungen::Anfuegen(std::string_view text) {
    text_ += text;
    enden_.push_back(text_.size());
}

std::string_view Meldungen::operator[](std::size_t i) const {
    const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
    return std::string_view(text_).substr(anfang, enden_[i] - anfang);
}

std::string FehlerText(const Fehler& fehler) {
    std::string text;
    if (fehler.option) {
        text += "--";
        text += Angabe(*fehler.option).name;
        text += ": ";
    }
    for (char c : fehler.meldung) text += c == '\r' ? '\n' : c;
    return text;
}

Status Fall::Ergebnisstatus() const {
    if (fehler) return Ungueltig;
    return sauger ? SaugerGefunden : Abgelehnt;
}

namespace {

// Shows the messages by collecting them; the vacuum-line dialog that the
// window would offer does not exist here, so the times stay empty.
class Sammler final : public Benutzer {
public:
    explicit Sammler(Meldungen& meldungen) : meldungen_(meldungen) {}
    void ZeigeHinweis(std::string_view text) override { meldungen_.Anfuegen(text); }
    void Leitungen1Click() override {}

private:
    Meldungen& meldungen_;
};

struct Richtung {
    std::string_view name;
    bool horizontal;
    bool vertikal;
};
constexpr Richtung Richtungen[] = {{"horizontal", true, false}, {"vertical", false, true}, {"both", true, true}};

// Walks the dialogs in the window's order. Every step returns false once
// fall.fehler is set; nothing after a failed check is written.
class Anwendung {
public:
    Anwendung(const Auftrag& auftrag, Fall& fall, Wiederverwendung& frueher)
        : a_(auftrag), f_(fall), s_(fall.sitzung.calc), p_(fall.sitzung.anzeige.eingabe), frueher_(frueher) {}

    bool Werkstueck();
    bool Saugnapf();
    bool TechnischeDaten();
    bool Leitungen();
    bool Berechnungsoptionen();
    bool Vorgabe();
    bool Pumpe();

private:
    // The typed text, or what the field shows when the dialog opens.
    std::string_view Text(Option o, std::string_view feldtext) const { return a_[o].value_or(feldtext); }

    bool Ablehnen(Option o, std::string_view meldung) {
        f_.fehler = Fehler{o, std::string(meldung)};
        return false;
    }
    // The accepted texts live in `frueher_`, so the dialogs' inputs can refer to them.
    bool Real(Option o, const RealFeld& feld, std::string_view feldtext, double& wert, std::string_view& text) {
        const std::string_view eingabe = Text(o, feldtext);
        auto& p = frueher_.realfelder[static_cast<std::size_t>(o)];
        if (!p.belegt || p.eingabe != eingabe) {
            p.belegt = true;
            p.eingabe = eingabe;
            p.angenommen = PruefeReal(feld, eingabe, p.wert, p.text).angenommen;
        }
        if (!p.angenommen) return Ablehnen(o, feld.Meldung);
        wert = p.wert;
        text = p.text;
        return true;
    }
    template <typename Ganzzahl>
    bool Int(Option o, const IntFeld& feld, std::string_view feldtext, Ganzzahl& wert, std::string_view& text,
             std::string_view meldung) {
        std::string& angenommen = frueher_.ganzzahltexte[static_cast<std::size_t>(o)];
        if (!PruefeInt(feld, Text(o, feldtext), wert, angenommen).angenommen) return Ablehnen(o, meldung);
        text = angenommen;
        return true;
    }
    template <typename Ganzzahl>
    bool Int(Option o, const IntFeld& feld, std::string_view feldtext, Ganzzahl& wert, std::string_view& text) {
        return Int(o, feld, feldtext, wert, text, feld.Meldung);
    }
    // A flag: given as "1", not given as "0" or not at all.
    bool Schalter(Option o, bool& an) {
        const auto& t = a_[o];
        an = t == "1";
        return !t || *t == "1" || *t == "0" || Ablehnen(o, "Please enter 1 or 0.");
    }
    bool Auswahl(Option o, std::string_view liste) {
        return Ablehnen(o, "\"" + std::string(*a_[o]) + "\" is not one of " + std::string(liste) + ".");
    }

    const Auftrag& a_;
    Fall& f_;
    CalcState& s_;
    Eingabepanels& p_;
    Wiederverwendung& frueher_;
};

bool Anwendung::Werkstueck() {
    WerkstueckEingabe e{s_.Masse,  p_.kfMasse,  s_.Temperatur, p_.kfTemperatur, s_.OberflaecheEben,
                        s_.Radius, p_.kfRadius, s_.Abmessung,  p_.kfAbmessung};
    if (!Real(Option::Masse, Felder::Masse, p_.kfMasse, e.Masse, e.MasseText)) return false;
    if (e.Masse == 0) return Ablehnen(Option::Masse, MeldungMasseEingeben);
    if (!Int(Option::Temperatur, Felder::Temperatur, p_.kfTemperatur, e.Temperatur, e.TemperaturText)) return false;

    const auto& radius = a_[Option::Radius];
    e.Eben = !radius;
    if (radius) {
        if (radius->empty()) return Ablehnen(Option::Radius, MeldungRadiusEingeben);
        if (!Real(Option::Radius, Felder::Radius, "", e.Radius, e.RadiusText)) return false;
    }
    // Without the dimension the field is disabled: neither checked nor written.
    bool ohneAbmessung = false;
    if (!Schalter(Option::OhneAbmessung, ohneAbmessung)) return false;
    if (!ohneAbmessung && !Real(Option::Abmessung, Felder::Abmessung, p_.kfAbmessung, e.Abmessung, e.AbmessungText))
        return false;

    if (WerkstueckUebernehmen(s_, p_, e)) f_.meldungen.Anfuegen(MeldungSilikon);
    return true;
}

bool Anwendung::Saugnapf() {
    SaugnapfEingabe e{s_.MinAnzahlSauger,
                      p_.kfMinAnzahlSauger,
                      s_.WerkstoffNBR,
                      s_.LastHorizontal,
                      s_.LastVertikal,
                      s_.Reibungsfaktor,
                      "",
                      s_.MinHub,
                      p_.kfMinHub};
    if (!Int(Option::MinAnzahlSauger, Felder::MinAnzahlSauger, p_.kfMinAnzahlSauger, e.MinAnzahlSauger,
             e.MinAnzahlSaugerText))
        return false;

    if (const auto& werkstoff = a_[Option::Werkstoff]) {
        if (*werkstoff == "nitrile")
            e.Nitril = true;
        else if (*werkstoff == "silicone")
            e.Nitril = false;
        else
            return Auswahl(Option::Werkstoff, "nitrile, silicone");
    }
    // Nitrile cannot be chosen while the temperature requires silicone.
    if (s_.TemperaturSilikon) e.Nitril = false;

    if (const auto& richtung = a_[Option::Lastangriff]) {
        const auto* gewaehlt = std::find_if(std::begin(Richtungen), std::end(Richtungen),
                                            [&](const Richtung& r) { return r.name == *richtung; });
        if (gewaehlt == std::end(Richtungen)) return Auswahl(Option::Lastangriff, "horizontal, vertical, both");
        e.Horizontal = gewaehlt->horizontal;
        e.Vertikal = gewaehlt->vertikal;
    }
    if (e.Vertikal) {
        const auto& reibung = a_[Option::Reibungsfaktor];
        if (!reibung || reibung->empty()) return Ablehnen(Option::Reibungsfaktor, MeldungReibungFehlt);
        if (!Real(Option::Reibungsfaktor, Felder::Reibungsfaktor, "", e.Reibungsfaktor, e.ReibungsfaktorText))
            return false;
    }
    if (!Real(Option::MinHub, Felder::MinHub, p_.kfMinHub, e.MinHub, e.MinHubText)) return false;

    SaugnapfUebernehmen(s_, p_, e);
    return true;
}

bool Anwendung::TechnischeDaten() {
    TechnikEingabe e{s_.Vakuum,
                     p_.kfVakuum,
                     s_.Betriebsdruck,
                     p_.kfBetriebsdruck,
                     s_.Luftdruck,
                     p_.kfLuftdruck,
                     s_.SFaktor,
                     p_.kfSFaktor,
                     s_.Ax,
                     p_.kfAx,
                     s_.Ay,
                     p_.kfAy};
    // The pressure first, so that an invalid pressure is blamed on itself and
    // not on a vacuum measured against the maximum it would give.
    if (!Real(Option::Betriebsdruck, Felder::Betriebsdruck, p_.kfBetriebsdruck, e.Betriebsdruck, e.BetriebsdruckText))
        return false;

    // The pressure rule: the maximum, a vacuum left at its value lowered to
    // it, and the message that names it.
    const std::int16_t maximum = VakuumMaximum(e.Betriebsdruck);
    std::string vakuumText = p_.kfVakuum;
    if (maximum <= s_.Vakuum) vakuumText = GanzzahlText(maximum);
    if (frueher_.vakuumMaximum != maximum) {
        frueher_.vakuumMaximum = maximum;
        frueher_.vakuumMeldung = VakuumMeldungFuer(maximum);
    }
    s_.VakuumMeldung = frueher_.vakuumMeldung;
    IntFeld vakuum = Felder::Vakuum;
    vakuum.MaxWert = maximum;
    if (!Int(Option::Vakuum, vakuum, vakuumText, e.Vakuum, e.VakuumText, s_.VakuumMeldung)) return false;

    if (!Int(Option::Luftdruck, Felder::Luftdruck, p_.kfLuftdruck, e.Luftdruck, e.LuftdruckText)) return false;
    if (!Real(Option::SFaktor, Felder::SFaktor, p_.kfSFaktor, e.SFaktor, e.SFaktorText)) return false;
    if (!Real(Option::Ax, Felder::Ax, p_.kfAx, e.Ax, e.AxText)) return false;
    if (!Real(Option::Ay, Felder::Ay, p_.kfAy, e.Ay, e.AyText)) return false;

    TechnischeDatenUebernehmen(s_, p_, e);
    return true;
}

bool Anwendung::Leitungen() {
    LeitungEingabe e{s_.Leitungsdurchmesser, p_.kfLeitungsdurchmesser, s_.Leitungslaenge,
                     p_.kfLeitungslaenge,    s_.Behaeltervolumen,      p_.kfBehaeltervolumen};
    if (!Real(Option::Leitungsdurchmesser, Felder::Leitungsdurchmesser, p_.kfLeitungsdurchmesser, e.Leitungsdurchmesser,
              e.LeitungsdurchmesserText) ||
        !Int(Option::Leitungslaenge, Felder::Leitungslaenge, p_.kfLeitungslaenge, e.Leitungslaenge,
             e.LeitungslaengeText) ||
        !Real(Option::Behaeltervolumen, Felder::Behaeltervolumen, p_.kfBehaeltervolumen, e.Behaeltervolumen,
              e.BehaeltervolumenText))
        return false;
    if (const auto fehler = LeitungPruefen(e.Leitungsdurchmesser, e.Leitungslaenge)) {
        const Option fehlend =
            *fehler == Leitungsfehler::LaengeFehlt ? Option::Leitungslaenge : Option::Leitungsdurchmesser;
        return Ablehnen(fehlend, Leitungsmeldung(*fehler));
    }
    LeitungenUebernehmen(s_, p_, e);
    return true;
}

bool Anwendung::Berechnungsoptionen() {
    bool ohnePumpe = false, ohneAbmessung = false, ohneFlach = false, ohneBalg = false;
    if (!Schalter(Option::OhnePumpe, ohnePumpe) || !Schalter(Option::OhneAbmessung, ohneAbmessung) ||
        !Schalter(Option::OhneFlach, ohneFlach) || !Schalter(Option::OhneBalg, ohneBalg))
        return false;
    if (BeideTypenAusgeschlossen(!ohneFlach, !ohneBalg)) return Ablehnen(Option::OhneBalg, MeldungBeideTypen);
    OptionenUebernehmen(s_, f_.sitzung.anzeige, {!ohnePumpe, !ohneAbmessung, !ohneFlach, !ohneBalg});
    return true;
}

bool Anwendung::Vorgabe() {
    const auto& vorgabe = a_[Option::Vorgabe];
    if (!vorgabe) {
        VorgabeUebernehmen(s_, f_.sitzung.anzeige, f_.sitzung.katalog, std::nullopt, "");
        return true;
    }
    const auto doppelpunkt = vorgabe->find(':');
    const std::string_view typ = vorgabe->substr(0, doppelpunkt);
    const std::string durchmesser(doppelpunkt == std::string_view::npos ? "" : vorgabe->substr(doppelpunkt + 1));
    std::optional<SaugerArt> art;
    if (typ == "flat") art = SaugerArt::Flach;
    if (typ == "bellows") art = SaugerArt::Balg;
    if (!art || VorgabeZeile(f_.sitzung.katalog, *art, durchmesser) == 0)
        return Auswahl(Option::Vorgabe, "flat:6, 8, 10, 15, 20, 25, 30, 40, 50, 80, 120, 150 or "
                                        "bellows:10, 15, 20, 30, 40, 50, 75, 110, 150");
    VorgabeUebernehmen(s_, f_.sitzung.anzeige, f_.sitzung.katalog, art, durchmesser);
    return true;
}

bool Anwendung::Pumpe() {
    const auto& pumpe = a_[Option::Pumpe];
    if (!pumpe) return true;
    const auto& namen = f_.sitzung.katalog.PumpenNamen;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (*pumpe == namen[i] || *pumpe == GanzzahlText(static_cast<std::int64_t>(i + 1))) {
            f_.sitzung.anzeige.CBoxPumpe = static_cast<int>(i);
            return true;
        }
    }
    return Auswahl(Option::Pumpe, "R/94102/10, R/94102/20, R/94102/30, R/94102/60, R/94102/90, R/94102/120, 1 to 6");
}

}  // namespace

const Fall& Fallrechner::Berechnen(const Auftrag& auftrag) {
    Zuruecksetzen(fall_.sitzung, vorlage_);
    fall_.fehler.reset();
    fall_.sauger.reset();
    fall_.meldungen.Leeren();

    Anwendung anwendung(auftrag, fall_, wiederverwendung_);
    const bool gueltig = anwendung.Werkstueck() && anwendung.Saugnapf() && anwendung.TechnischeDaten() &&
                         anwendung.Leitungen() && anwendung.Berechnungsoptionen() && anwendung.Vorgabe() &&
                         anwendung.Pumpe();
    if (gueltig) {
        Sammler sammler(fall_.meldungen);
        fall_.sauger = BerechnungAusfuehren(fall_.sitzung, sammler);
    }
    return fall_;
}

}  // namespace grepton::cli
