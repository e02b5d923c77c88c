// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uebernahme.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton {

// Withdraws only the pending recalculation. KomplettModus stays as it is, so while that mode is
// on, the next workpiece or cup OK still requests no recalculation.
void OhneNeuberechnungAbbrechen(CalcState& s) { s.Neuberechnen = false; }

// Also leaves the complete mode. With KomplettModus cleared, the workpiece and cup writes set
// Neuberechnen themselves again instead of leaving it to the technical data.
void EingabeAbbrechen(CalcState& s) {
    OhneNeuberechnungAbbrechen(s);
    s.KomplettModus = false;
}

namespace {

// The writes of each dialog's OK; without panels (a batch) only the state.
bool WerkstueckSchreiben(CalcState& s, Eingabepanels* p, const WerkstueckEingabe& e) {
    // A description of the workpiece holds only for the mass it gave.
    if (s.Masse != e.Masse) s.MasseAusAbmessungen.reset();
    // The comparison above needs the old mass, so it has to stay before this write.
    // AbmessungenNehmen passes through here as well and stores its new description afterwards;
    // stored earlier, it would be dropped as soon as the mass differs.
    s.Masse = e.Masse;
    s.Temperatur = e.Temperatur;
    if (p) {
        p->kfMasse = e.MasseText;
        p->kfTemperatur = e.TemperaturText;
    }

    // The return value: true when this OK replaces a shown nitrile by silicone that was not chosen
    // before. A second OK at the same high temperature finds nitrile no longer shown and gives no
    // hint again.
    bool hinweis = false;
    if (TemperaturVerlangtSilikon(s.Temperatur)) {
        // The summary shows nitrile exactly while nitrile is chosen.
        const bool nitrilGezeigt = p ? p->kfWerkstoff == "Nitrile" : s.WerkstoffNBR;
        // TemperaturSilikon records silicone forced by the temperature, while WerkstoffSilikon
        // stays untouched and goes on telling whether silicone was chosen freely. Without panels
        // nitrilGezeigt comes from WerkstoffNBR, so it must be read before that flag is cleared
        // below.
        s.TemperaturSilikon = true;
        s.WerkstoffNBR = false;
        if (nitrilGezeigt) {
            if (p) p->kfWerkstoff = "Silicone";
            hinweis = !s.WerkstoffSilikon;
        }
    } else {
        s.TemperaturSilikon = false;
        // Once the temperature no longer demands silicone, nitrile returns unless silicone had
        // been chosen. For example, nitrile, then a hot workpiece, then a cool one ends at nitrile
        // again; a freely chosen silicone survives the same sequence.
        if (!s.WerkstoffSilikon) {
            s.WerkstoffNBR = true;
            if (p) p->kfWerkstoff = "Nitrile";
        }
    }

    s.OberflaecheEben = e.Eben;
    // An even surface is stored as the fixed RadiusEben, whatever radius the input carries. The
    // sizing compares each cup's MinRadius with this value and does not look at OberflaecheEben.
    s.Radius = e.Eben ? RadiusEben : e.Radius;
    if (p) {
        p->kfRadius = e.Eben ? RadiusEbenText : e.RadiusText;
        p->kfOberflaeche = e.Eben ? "even" : "curved";
    }
    // While the dimension is not considered, the state and its panel both keep their last values,
    // so switching the option on later finds the former dimension again.
    if (s.AbmessungBeruecksichtigen) {
        s.Abmessung = e.Abmessung;
        if (p) p->kfAbmessung = e.AbmessungText;
    }
    // In the complete mode the dialogs follow one another, and a recalculation now would use
    // half-updated input. TechnikSchreiben ends the mode and makes the request.
    s.Neuberechnen = !s.KomplettModus;
    return hinweis;
}

void SaugnapfSchreiben(CalcState& s, Eingabepanels* p, const SaugnapfEingabe& e) {
    s.MinAnzahlSauger = e.MinAnzahlSauger;
    // Stays empty when silicone is forced by the temperature and nitrile was not asked for.
    // Neither the material flags nor the material panel are touched then.
    std::string_view werkstoff;
    if (e.Nitril) {
        s.WerkstoffNBR = true;
        s.WerkstoffSilikon = false;
        werkstoff = "Nitrile";
    } else if (!s.TemperaturSilikon) {
        // Chosen freely; a silicone forced by the temperature is left as it is.
        s.WerkstoffNBR = false;
        s.WerkstoffSilikon = true;
        werkstoff = "Silicone";
    }
    s.LastHorizontal = e.Horizontal;
    s.LastVertikal = e.Vertikal;
    // The direction goes in along with the number, as a friction coefficient is asked for with
    // vertical lifting only; for a purely horizontal load the panel below is emptied.
    s.Reibungsfaktor = Reibung(e.Vertikal, e.Reibungsfaktor);
    s.MinHub = e.MinHub;
    s.Neuberechnen = !s.KomplettModus;
    if (!p) return;
    p->kfMinAnzahlSauger = e.MinAnzahlSaugerText;
    if (!werkstoff.empty()) p->kfWerkstoff = werkstoff;
    p->kfReibungsfaktor = e.Vertikal ? e.ReibungsfaktorText : std::string_view();
    // Without a vertical load this says horizontal without looking at e.Horizontal. It relies on
    // at least one direction being selected, which SaugnapfNehmen checks before it writes.
    p->kfLastangriff = !e.Vertikal ? "horizontal" : e.Horizontal ? "horiz/vert" : "vertical";
    p->kfMinHub = e.MinHubText;
}

void TechnikSchreiben(CalcState& s, Eingabepanels* p, const TechnikEingabe& e) {
    s.Vakuum = e.Vakuum;
    s.Betriebsdruck = e.Betriebsdruck;
    s.Luftdruck = e.Luftdruck;
    s.SFaktor = e.SFaktor;
    s.Ax = e.Ax;
    s.Ay = e.Ay;
    // The technical data conclude a complete run: the mode ends here, and the recalculation is
    // requested unconditionally, including the one that the workpiece and cup writes held back.
    s.KomplettModus = false;
    s.Neuberechnen = true;
    if (!p) return;
    p->kfVakuum = e.VakuumText;
    p->kfBetriebsdruck = e.BetriebsdruckText;
    p->kfLuftdruck = e.LuftdruckText;
    p->kfSFaktor = e.SFaktorText;
    p->kfAx = e.AxText;
    p->kfAy = e.AyText;
}

void LeitungSchreiben(CalcState& s, Eingabepanels* p, const LeitungEingabe& e) {
    s.Leitungsdurchmesser = e.Leitungsdurchmesser;
    s.Leitungslaenge = e.Leitungslaenge;
    s.Behaeltervolumen = e.Behaeltervolumen;
    // Derived from the three values just stored, so it must come after them. Whoever changes a
    // line dimension or the tank volume elsewhere has to renew this sum too.
    s.Gesamtvolumen = Gesamtvolumen(s.Leitungsdurchmesser, s.Leitungslaenge, s.Behaeltervolumen);
    s.Neuberechnen = true;
    if (!p) return;
    p->kfLeitungsdurchmesser = e.LeitungsdurchmesserText;
    p->kfLeitungslaenge = e.LeitungslaengeText;
    p->kfBehaeltervolumen = e.BehaeltervolumenText;
}

// Takes the whole session because the leak has no summary panel, just a status flag. That flag is
// set on the value path as well, which is why WerteZuruecksetzen restores it.
void LeckSchreiben(Sitzung& sitzung, const Leckangabe& leck) {
    sitzung.calc.Leck = leck;
    sitzung.anzeige.StatusLeck = leck.Gesetzt();
    sitzung.calc.Neuberechnen = true;
}

}  // namespace

// The Uebernehmen functions write what they are given without checking it; the range and
// completeness checks are in the Bestaetigen functions. A caller coming here directly must bring
// checked values and matching texts.
bool WerkstueckUebernehmen(CalcState& s, Eingabepanels& p, const WerkstueckEingabe& e) {
    return WerkstueckSchreiben(s, &p, e);
}
void SaugnapfUebernehmen(CalcState& s, Eingabepanels& p, const SaugnapfEingabe& e) { SaugnapfSchreiben(s, &p, e); }
void TechnischeDatenUebernehmen(CalcState& s, Eingabepanels& p, const TechnikEingabe& e) { TechnikSchreiben(s, &p, e); }
void LeitungenUebernehmen(CalcState& s, Eingabepanels& p, const LeitungEingabe& e) { LeitungSchreiben(s, &p, e); }

// State and status display are set from the same option in one place, so that the two cannot drift
// apart.
void OptionenUebernehmen(CalcState& s, Anzeige& a, const Berechnungsoptionen& o) {
    s.PumpeBerechnen = o.PumpeBerechnen;
    a.StatusVP = o.PumpeBerechnen;
    s.AbmessungBeruecksichtigen = o.AbmessungBeruecksichtigen;
    a.StatusDim = o.AbmessungBeruecksichtigen;
    s.FlachsaugerZulassen = o.FlachsaugerZulassen;
    s.BalgsaugerZulassen = o.BalgsaugerZulassen;
    s.Neuberechnen = true;
}

// An empty art means automatic selection. Comparing an empty optional with a type gives false, so
// both preset flags are cleared then, and with a type exactly one is set. SaugerAuslegen depends
// on that: each flag rules out the other type, and both together would leave no cup.
void VorgabeUebernehmen(CalcState& s, Anzeige& a, std::optional<SaugerArt> art, std::int16_t zeile) {
    s.AutomatischeAuswahl = !art;
    a.StatusAutom = !art;
    s.VorgabeFlach = art == SaugerArt::Flach;
    s.VorgabeBalg = art == SaugerArt::Balg;
    // In automatic selection the former row number stays in the state. It has no effect there,
    // since the sizing reads VorgabeIndex only while a preset flag is set.
    if (art) s.VorgabeIndex = zeile;
    s.Neuberechnen = true;
}

// Builds the fields the dimensions dialog opens with. The kept buffers give the starting point; if
// the current mass came from a body, that body's values replace them, so the dialog shows what the
// state was really calculated from.
template <template <typename> class Feld>
AbmessungFelder<Feld> AbmessungOeffnen(const Sitzung& sitzung) {
    const auto& behalten = sitzung.puffer.abmessungen;
    AbmessungFelder<Feld> v{Geoeffnet<Feld>(behalten.Laenge.Wert, behalten.Laenge.Text),
                            Geoeffnet<Feld>(behalten.Breite.Wert, behalten.Breite.Text),
                            Geoeffnet<Feld>(behalten.Dicke.Wert, behalten.Dicke.Text),
                            Geoeffnet<Feld>(behalten.Zylinderdurchmesser.Wert, behalten.Zylinderdurchmesser.Text),
                            Geoeffnet<Feld>(behalten.Dichte.Wert, behalten.Dichte.Text),
                            behalten.Form,
                            behalten.Werkstoff,
                            behalten.MindestmassUebernehmen};
    const auto& koerper = sitzung.calc.MasseAusAbmessungen;
    if (!koerper) return v;
    // The body holds numbers alone, so the field's text is made anew in the format of its own
    // field description.
    const auto real = [](const RealFeld& feld, double wert) { return Geoeffnet<Feld>(wert, RealToStr(feld, wert)); };
    v.Form = koerper->Form;
    v.Laenge = real(Felder::Laenge, koerper->Laenge);
    // Only the measurements of the body's own shape are replaced. The other shape's fields keep
    // the buffered entries, because the body stores 0 for them, and switching the shape would
    // otherwise show those zeros.
    if (koerper->Form == Koerperform::Platte) {
        v.Breite = real(Felder::Breite, koerper->Breite);
        v.Dicke = real(Felder::Dicke, koerper->Dicke);
    } else {
        v.Zylinderdurchmesser = real(Felder::Zylinderdurchmesser, koerper->Durchmesser);
    }
    v.Werkstoff = koerper->Werkstoff;
    // A negative material number stands for a density entered by hand, as AbmessungenNehmen stores
    // it. With a listed material the density field keeps its last own entry.
    if (koerper->Werkstoff < 0) v.Dichte = Geoeffnet<Feld>(koerper->Dichte, GanzzahlText(koerper->Dichte));
    v.MindestmassUebernehmen = koerper->MindestmassUebernommen;
    return v;
}

// The kind of leak comes from the state, not from the buffer. The numbers come from the buffer
// except for those belonging to the active kind, so entries for the other kind are still there
// when the user switches.
template <template <typename> class Feld>
LeckFelder<Feld> LeckOeffnen(const Sitzung& sitzung) {
    const auto& behalten = sitzung.puffer.leck;
    LeckFelder<Feld> v{Geoeffnet<Feld>(behalten.Leckdurchmesser.Wert, behalten.Leckdurchmesser.Text),
                       Geoeffnet<Feld>(behalten.Leckstrom.Wert, behalten.Leckstrom.Text),
                       Geoeffnet<Feld>(behalten.Leckvakuum.Wert, behalten.Leckvakuum.Text), sitzung.calc.Leck.Art};
    const Leckangabe& leck = sitzung.calc.Leck;
    if (leck.Art == Leckart::Oeffnung)
        v.Leckdurchmesser = Geoeffnet<Feld>(leck.Durchmesser, RealToStr(Felder::Leckdurchmesser, leck.Durchmesser));
    if (leck.Art == Leckart::Gemessen) {
        v.Leckstrom = Geoeffnet<Feld>(leck.Strom, RealToStr(Felder::Leckstrom, leck.Strom));
        v.Leckvakuum = Geoeffnet<Feld>(leck.Vakuum, GanzzahlText(leck.Vakuum));
    }
    return v;
}

// The template bodies are visible in this translation unit alone, so the variants others may link
// against must be instantiated here. A further kind of field needs its own line.
template AbmessungPuffer AbmessungOeffnen<Feldpuffer>(const Sitzung&);
template AbmessungWerte AbmessungOeffnen<Feldwert>(const Sitzung&);
template LeckPuffer LeckOeffnen<Feldpuffer>(const Sitzung&);
template LeckWerte LeckOeffnen<Feldwert>(const Sitzung&);

// Decides what a vacuum field shows after a pressure change. Take 80 as accepted: a maximum of 70
// cuts the field to 70 and marks it as cut; if the maximum then rises to 85, the mark brings 80
// back and is cleared. A maximum of 85 without a previous cut gives no number, and the field's
// text is left alone. At the field's full maximum the accepted number is given in either case.
Vakuumfeld VakuumNachDruck(double betriebsdruck, std::int16_t angenommen, bool gekuerzt) {
    const std::int16_t maximum = VakuumMaximum(betriebsdruck);
    if (maximum == Felder::Vakuum.MaxWert || (gekuerzt && maximum > angenommen)) return {maximum, angenommen, false};
    if (maximum <= angenommen) return {maximum, maximum, true};
    return {maximum, std::nullopt, gekuerzt};
}

// Passes on the conversion alone, not whether the field accepted the value. The caller still has
// to run the field's check on it.
[[gnu::noinline]] Realwert Pruefspeicher::Nachgeschlagen(Feld feld, const RealFeld& zahlfeld,
                                                         std::string_view eingabe) {
    return Geprueft(feld, zahlfeld, eingabe).umgewandelt;
}

namespace {

// The summary panel whose text a numeric field's dialog opens with.
constexpr std::pair<Feld, std::string Eingabepanels::*> Oeffnungstexte[] = {
    {Feld::Masse, &Eingabepanels::kfMasse},
    {Feld::Temperatur, &Eingabepanels::kfTemperatur},
    {Feld::Radius, &Eingabepanels::kfRadius},
    {Feld::Abmessung, &Eingabepanels::kfAbmessung},
    {Feld::MinAnzahlSauger, &Eingabepanels::kfMinAnzahlSauger},
    {Feld::Reibungsfaktor, &Eingabepanels::kfReibungsfaktor},
    {Feld::MinHub, &Eingabepanels::kfMinHub},
    {Feld::Vakuum, &Eingabepanels::kfVakuum},
    {Feld::Betriebsdruck, &Eingabepanels::kfBetriebsdruck},
    {Feld::Luftdruck, &Eingabepanels::kfLuftdruck},
    {Feld::SFaktor, &Eingabepanels::kfSFaktor},
    {Feld::Ax, &Eingabepanels::kfAx},
    {Feld::Ay, &Eingabepanels::kfAy},
    {Feld::Leitungsdurchmesser, &Eingabepanels::kfLeitungsdurchmesser},
    {Feld::Leitungslaenge, &Eingabepanels::kfLeitungslaenge},
    {Feld::Behaeltervolumen, &Eingabepanels::kfBehaeltervolumen},
};

}  // namespace

// Converts the session's opening texts once, so that a text left unchanged need not be converted
// for every row. Such a store is for values only, hence nurWerte_. It refers to the panels as they
// are now and does not follow later changes to them.
Pruefspeicher::Pruefspeicher(const Eingabepanels& oeffnung) : nurWerte_(true) {
    for (const auto& [feld, panel] : Oeffnungstexte) {
        const std::string& text = oeffnung.*panel;
        Oeffnung& o = oeffnung_[static_cast<std::size_t>(feld)];
        if (text.size() > Oeffnung::Platz) continue;
        // Kept only when it reads as a number: what a beep gives depends on the field's minimum.
        const Zahlfeld zahlfeld = ZahlfeldVon(feld);
        // The field description is either a real or an integer one, and the conversion has to be
        // the same as in the check. For reals the number of decimals is kept along with the value,
        // because the result depends on it.
        if (const auto* real = std::get_if<const RealFeld*>(&zahlfeld)) {
            const Realwert r = StrToReal(text, (*real)->MinWert, (*real)->NachKomma);
            if (r.piep) continue;
            o.real = r.wert;
            o.nachKomma = (*real)->NachKomma;
        } else {
            const Ganzzahlwert g = Number(text, std::get<const IntFeld*>(zahlfeld)->MinWert);
            if (g.piep) continue;
            o.ganz = g.wert;
        }
        // Text and length are written last. Each continue above therefore leaves the length unset,
        // and no half-filled opening can pass for a converted one.
        std::copy(text.begin(), text.end(), o.text.begin());
        o.laenge = text.size();
    }
}

// The entry takes its own copy of the characters, since a view does not keep the text it points to
// alive until the next lookup.
void Pruefspeicher::Merken(Eintrag& e, std::string_view eingabe) {
    // A text without room is checked all the same, and not kept.
    e.laenge = eingabe.size() <= Eintrag::Platz ? eingabe.size() : Eintrag::Leer;
    // A plain loop: the texts are a few characters, shorter than a call to copy memory costs.
    if (e.laenge != Eintrag::Leer)
        for (std::size_t i = 0; i < e.laenge; ++i) e.eingabe[i] = eingabe[i];
}

// Fills the entry with everything a later check of the same text needs: the raw conversion, the
// accepted value, and the two outcomes. The method can be const because it changes the entry
// handed in, not the store itself.
const Pruefspeicher::Eintrag& Pruefspeicher::Pruefen(Eintrag& e, const RealFeld& zahlfeld,
                                                     std::string_view eingabe) const {
    Merken(e, eingabe);
    e.umgewandelt = StrToReal(eingabe, zahlfeld.MinWert, zahlfeld.NachKomma);
    const Pruefung p = PruefeReal(zahlfeld, e.umgewandelt, e.wert);
    e.angenommen = p.angenommen;
    e.piep = p.piep;
    // The canonical text is made only when it will be used. After a refusal, or in a store for
    // values only, e.text may still be that of an earlier input and must not be read as belonging
    // to this one.
    if (p.angenommen && !nurWerte_) e.text = AngenommenerText(zahlfeld, e.wert);
    return e;
}

// The byte length is tested first because it is at hand; characters are counted only if it exceeds
// the limit. A text of three characters in four bytes thus fits a field of three.
bool ZuLang(std::string_view eingabe, int maxLength) {
    // No text has more characters than bytes.
    return eingabe.size() > static_cast<std::size_t>(maxLength) &&
           Zeichenzahl(eingabe) > static_cast<std::size_t>(maxLength);
}

// For the input 12345 and a limit of 4 this gives: "12345" is longer than the 4 characters the
// field holds.
std::string LaengeMeldung(std::string_view eingabe, int maxLength) {
    std::string meldung = "\"";
    meldung += eingabe;
    meldung += "\" is longer than the ";
    meldung += GanzzahlText(maxLength);
    meldung += " characters the field holds.";
    return meldung;
}

// Gives up the decimals when the full text does not fit the field. Rounding is downwards, so
// 1234.5 becomes 1234 and the text never names more than the body's real dimension.
std::string MindestmassText(double mm) {
    std::string text = RealToStr(Felder::Abmessung, mm);
    if (ZuLang(text, Felder::Abmessung.MaxLength)) text = RealToStr(std::floor(mm), 0);
    return text;
}

namespace {

// One OK's run of checks: the first refusal ends it. The checks work on a
// copy of the fields, which the caller keeps only when everything passed.
// The result is the caller's, so that a run of several dialogs (an
// application) gathers beeps and the refusal in one place.
class Pruefer {
public:
    // Without a speicher the texts are those of an open dialog: lengths are not tested, and
    // accepted texts are collected for display. With one, the texts come from elsewhere, so
    // lengths are tested and nothing is collected. Values alone require a speicher.
    Pruefer(Pruefspeicher* speicher, Pruefergebnis& ergebnis) : ergebnis_(ergebnis), speicher_(speicher) {}

    // Returns false in every case, so that it can close a chain of && and be returned directly.
    // The flag bereich separates a value or length outside the field's limits from an entry that
    // is missing or does not fit the others.
    bool Ablehnen(Feld f, std::string_view meldung, bool bereich = false) {
        ergebnis_.ablehnung = Feldablehnung{f, std::string(meldung), bereich};
        return false;
    }
    bool Laenge(Feld f, std::string_view eingabe, int maxLength) {
        return Ablehnen(f, LaengeMeldung(eingabe, maxLength), true);
    }
    // A text longer than the field can hold was never typed into it.
    bool Real(Feld f, const RealFeld& feld, std::string_view eingabe, Feldpuffer<double>& puffer) {
        if (speicher_ && ZuLang(eingabe, feld.MaxLength)) return Laenge(f, eingabe, feld.MaxLength);
        if (!speicher_)
            return Gezaehlt(PruefeReal(feld, eingabe, puffer.Wert, puffer.Text), f, feld.Meldung, puffer.Text);
        // The stored entry is copied only when accepted, so a refused text leaves the field's
        // former value in place. With a store for values only, the text is not taken over, as it
        // was never made.
        const auto& e = speicher_->Geprueft(f, feld, eingabe);
        if (e.angenommen) {
            puffer.Wert = e.wert;
            if (!speicher_->NurWerte()) puffer.Text = e.text;
        }
        return Gezaehlt({e.angenommen, e.piep}, f, feld.Meldung, e.text);
    }
    // The value path always has a speicher that asks for values only.
    bool Real(Feld f, const RealFeld& feld, std::string_view eingabe, Feldwert<double>& wert) {
        if (ZuLang(eingabe, feld.MaxLength)) return Laenge(f, eingabe, feld.MaxLength);
        return Gezaehlt(PruefeReal(feld, speicher_->Gelesen(f, feld, eingabe), wert.Wert), f, feld.Meldung);
    }
    // A text read before its check (by Gelesen). The check with texts reads
    // it again, as it makes the canonical text too.
    bool Real(Feld f, const RealFeld& feld, std::string_view eingabe, Realwert gelesen, Feldwert<double>& wert) {
        if (ZuLang(eingabe, feld.MaxLength)) return Laenge(f, eingabe, feld.MaxLength);
        return Gezaehlt(PruefeReal(feld, gelesen, wert.Wert), f, feld.Meldung);
    }
    bool Real(Feld f, const RealFeld& feld, std::string_view eingabe, Realwert, Feldpuffer<double>& puffer) {
        return Real(f, feld, eingabe, puffer);
    }
    // A text as its check will read it; reading it is not yet the check.
    Realwert Gelesen(Feld f, const RealFeld& feld, std::string_view eingabe) const {
        // Counts no beep and records no refusal. Both happen when the field's own check has its
        // turn, which keeps the order of messages independent of how early a text was read.
        if (speicher_) return speicher_->Gelesen(f, feld, eingabe);
        return StrToReal(eingabe, feld.MinWert, feld.NachKomma);
    }
    template <typename Ganzzahl>
    bool Int(Feld f, const IntFeld& feld, std::string_view eingabe, Feldpuffer<Ganzzahl>& puffer,
             std::string_view meldung) {
        if (speicher_ && ZuLang(eingabe, feld.MaxLength)) return Laenge(f, eingabe, feld.MaxLength);
        // Unlike the reals with texts, integers with texts are converted anew here and not taken
        // from the store, so the bounds of the feld passed in apply each time.
        return Gezaehlt(PruefeInt(feld, eingabe, puffer.Wert, puffer.Text), f, meldung, puffer.Text);
    }
    // The range is the field's of this check (the vacuum's maximum moves
    // with the pressure). Converting the text costs less than looking it up.
    template <typename Ganzzahl>
    bool Int(Feld f, const IntFeld& feld, std::string_view eingabe, Feldwert<Ganzzahl>& wert,
             std::string_view meldung) {
        if (ZuLang(eingabe, feld.MaxLength)) return Laenge(f, eingabe, feld.MaxLength);
        return Gezaehlt(PruefeInt(feld, speicher_->Gelesen(f, feld, eingabe), wert.Wert), f, meldung);
    }
    template <typename Puffer>
    bool Int(Feld f, const IntFeld& feld, std::string_view eingabe, Puffer& puffer) {
        // Uses the field's fixed message. The vacuum calls the longer form with an empty one,
        // because its message depends on the pressure.
        return Int(f, feld, eingabe, puffer, feld.Meldung);
    }

private:
    // The text is read after the check has written it.
    bool Gezaehlt(Pruefung p, Feld f, std::string_view meldung, const std::string& text) {
        if (p.angenommen && !speicher_) ergebnis_.angezeigt.emplace_back(f, text);
        return Gezaehlt(p, f, meldung);
    }
    bool Gezaehlt(Pruefung p, Feld f, std::string_view meldung) {
        // Beep and refusal are independent: a text can beep and still be accepted, and is counted
        // then too. Over a run of several dialogs the count adds up, since ergebnis_ belongs to
        // the caller.
        if (p.piep) ++ergebnis_.piepe;
        return p.angenommen || Ablehnen(f, meldung, true);
    }
    // Neither member is owned. The result must outlive the checker, and the store may be null.
    Pruefergebnis& ergebnis_;
    Pruefspeicher* speicher_;
};

// The checks of a dialog's buffers work on a copy, which the buffers take
// only when every check passed. Values alone are the caller's scratch, never
// read after a refusal: they are checked in place.
template <typename Dialog>
struct Wertfelder : std::false_type {};
// Recognises any dialog template filled with Feldwert. The trait steers the choice between copy
// and reference, so a new dialog structure of this form needs no entry of its own.
template <template <template <typename> class> class Felder>
struct Wertfelder<Felder<Feldwert>> : std::true_type {};
// For values this is a reference: the line declaring v in each dialog function then creates a
// second name for the caller's fields, not a copy. A change to v before the checks are through is
// visible to the caller at once.
template <typename Dialog>
using Arbeitsfelder = std::conditional_t<Wertfelder<Dialog>::value, Dialog&, Dialog>;
template <typename Dialog>
void Behalten(Dialog& puffer, const Dialog& v) {
    // On the value path both names mean the same object, and there is nothing to copy.
    if (&puffer != &v) puffer = v;
}

// The handling-object dialog's fields of the same kind as a dialog's.
template <typename Dialog>
auto WerkstueckWie(const Sitzung& sitzung) {
    // The two branches return different types, so the choice must be made at compile time; with an
    // ordinary if the return type could not be deduced.
    if constexpr (Wertfelder<Dialog>::value)
        return WerkstueckOeffnen<Feldwert>(sitzung);
    else
        return WerkstueckOeffnen<Feldpuffer>(sitzung);
}

// The view points into the field and is valid only while the field lives unchanged. The dialog
// functions hand it on from their local v, and the writes copy it into the panels before v ends.
template <typename T>
std::string_view TextVon(const Feldpuffer<T>& f) {
    return f.Text;
}
// Values carry no text. The empty view does no harm because the writes use texts only when there
// are panels.
template <typename T>
std::string_view TextVon(const Feldwert<T>&) {
    return {};
}

// Each dialog's OK, on fields with texts (the summary panels written too) or
// on values alone (panels none: only the state is written): the checks in the
// dialog's order, then the writes.
template <typename Dialog>
bool WerkstueckNehmen(Sitzung& sitzung, Dialog& puffer, const WerkstueckTexte& t, Pruefspeicher* speicher,
                      Pruefergebnis& e, Eingabepanels* panels) {
    Pruefer p(speicher, e);
    Arbeitsfelder<Dialog> v = puffer;
    v.Eben = t.Eben;
    // The first failing term decides which message appears, so the order is the dialog's. A mass
    // of 0 gets its own refusal, as the sizing requires a mass above 0. A curved surface needs a
    // radius; with an even one an empty radius is skipped, yet a text that is given is still
    // checked.
    const bool gueltig =
        p.Real(Feld::Masse, Felder::Masse, t.Masse, v.Masse) &&
        (v.Masse.Wert != 0 || p.Ablehnen(Feld::Masse, MeldungMasseEingeben)) &&
        p.Int(Feld::Temperatur, Felder::Temperatur, t.Temperatur, v.Temperatur) &&
        (t.Eben || (t.Radius && !t.Radius->empty()) || p.Ablehnen(Feld::Radius, MeldungRadiusEingeben)) &&
        (!t.Radius || (t.Eben && t.Radius->empty()) || p.Real(Feld::Radius, Felder::Radius, *t.Radius, v.Radius)) &&
        (!t.Abmessung || p.Real(Feld::Abmessung, Felder::Abmessung, *t.Abmessung, v.Abmessung));
    if (!gueltig) return false;
    Behalten(puffer, v);
    // If the dimension is not considered, the present value and the present panel text are handed
    // over instead, so that the write changes nothing even if the state's own option is still on.
    const bool abmessung = t.AbmessungBeruecksichtigen;
    e.silikonHinweis =
        WerkstueckSchreiben(sitzung.calc, panels,
                            {v.Masse.Wert, TextVon(v.Masse), v.Temperatur.Wert, TextVon(v.Temperatur), v.Eben,
                             v.Radius.Wert, TextVon(v.Radius), abmessung ? v.Abmessung.Wert : sitzung.calc.Abmessung,
                             abmessung ? TextVon(v.Abmessung) : std::string_view(sitzung.anzeige.eingabe.kfAbmessung)});
    return true;
}

template <typename Dialog>
bool SaugnapfNehmen(Sitzung& sitzung, Dialog& puffer, const SaugnapfTexte& t, Pruefspeicher* speicher, Pruefergebnis& e,
                    Eingabepanels* panels) {
    Pruefer p(speicher, e);
    Arbeitsfelder<Dialog> v = puffer;
    // Nitrile cannot be taken while the temperature forces silicone. This reads the flag that the
    // workpiece write sets, so in a run of several dialogs the workpiece has to come first.
    v.Nitril = t.Nitril && !sitzung.calc.TemperaturSilikon;
    v.Horizontal = t.Horizontal;
    v.Vertikal = t.Vertikal;
    // A missing and an empty friction coefficient count the same. Vertical lifting refuses either,
    // since the vertical load cases divide by it; for horizontal lifting alone it may be absent,
    // but a text that is given must still be valid.
    const bool reibungLeer = !t.Reibungsfaktor || t.Reibungsfaktor->empty();
    const bool gueltig =
        p.Int(Feld::MinAnzahlSauger, Felder::MinAnzahlSauger, t.MinAnzahlSauger, v.MinAnzahlSauger) &&
        (t.Horizontal || t.Vertikal || p.Ablehnen(Feld::Lastangriff, MeldungRichtungFehlt)) &&
        (!t.Vertikal || !reibungLeer || p.Ablehnen(Feld::Reibungsfaktor, MeldungReibungFehlt)) &&
        (reibungLeer || p.Real(Feld::Reibungsfaktor, Felder::Reibungsfaktor, *t.Reibungsfaktor, v.Reibungsfaktor)) &&
        p.Real(Feld::MinHub, Felder::MinHub, t.MinHub, v.MinHub);
    if (!gueltig) return false;
    Behalten(puffer, v);
    SaugnapfSchreiben(sitzung.calc, panels,
                      {v.MinAnzahlSauger.Wert, TextVon(v.MinAnzahlSauger), v.Nitril, v.Horizontal, v.Vertikal,
                       v.Reibungsfaktor.Wert, TextVon(v.Reibungsfaktor), v.MinHub.Wert, TextVon(v.MinHub)});
    return true;
}

// The text of a vacuum left out: its opening text, or the cut-back number
// that the pressure makes of it, written in place as GanzzahlText writes it
// (a third of a batch's rows cut it).
std::string_view OhneVakuum(std::string_view oeffnung, std::int16_t geoeffnet, double betriebsdruck,
                            std::array<char, 8>& platz) {
    const Vakuumfeld feld = VakuumNachDruck(betriebsdruck, geoeffnet, false);
    // Without a new number, or with the same one, the opening text goes on as it stands. With 80
    // opened and a maximum of 70 the result is the text 70.
    if (!feld.zahl || *feld.zahl == geoeffnet) return oeffnung;
    // Eight characters are enough for any std::int16_t, whose longest text, -32768, has six, so
    // the conversion cannot run out of room. There is no terminating zero; the length follows from
    // the end pointer.
    const char* ende = std::to_chars(platz.data(), platz.data() + platz.size(), *feld.zahl).ptr;
    return std::string_view(platz.data(), static_cast<std::size_t>(ende - platz.data()));
}

template <typename Dialog>
bool TechnikNehmen(Sitzung& sitzung, Dialog& puffer, const TechnikTexte& t, Pruefspeicher* speicher, Pruefergebnis& e,
                   Eingabepanels* panels) {
    Pruefer p(speicher, e);
    Arbeitsfelder<Dialog> v = puffer;
    // The pressure is read once, for the vacuum's maximum, the vacuum left
    // out and its own check.
    const Realwert druck = p.Gelesen(Feld::Betriebsdruck, Felder::Betriebsdruck, t.Betriebsdruck);
    // A copy of the field description, so that the narrower maximum holds for this one check and
    // the shared description keeps its own.
    IntFeld vakuum = Felder::Vakuum;
    // The vacuum is checked before the pressure, so this maximum comes from a pressure that has
    // not passed its own check yet. If both are wrong, the vacuum is reported.
    vakuum.MaxWert = VakuumMaximum(druck.wert);
    // Must live as long as vakuumText, which may point into it. That text is settled before the
    // checks because it needs the opening number in v.Vakuum, which the vacuum's check overwrites.
    std::array<char, 8> gekuerzt;
    const std::string_view vakuumText =
        t.Vakuum ? *t.Vakuum : OhneVakuum(sitzung.anzeige.eingabe.kfVakuum, v.Vakuum.Wert, druck.wert, gekuerzt);
    const bool gueltig = p.Int(Feld::Vakuum, vakuum, vakuumText, v.Vakuum, {}) &&
                         p.Real(Feld::Betriebsdruck, Felder::Betriebsdruck, t.Betriebsdruck, druck, v.Betriebsdruck) &&
                         p.Int(Feld::Luftdruck, Felder::Luftdruck, t.Luftdruck, v.Luftdruck) &&
                         p.Real(Feld::SFaktor, Felder::SFaktor, t.SFaktor, v.SFaktor) &&
                         p.Real(Feld::Ax, Felder::Ax, t.Ax, v.Ax) && p.Real(Feld::Ay, Felder::Ay, t.Ay, v.Ay);
    // The vacuum's message names the maximum; made only when it is shown.
    if (!gueltig && e.ablehnung->feld == Feld::Vakuum)
        e.ablehnung->meldung = VakuumMeldungFuer(static_cast<std::int16_t>(vakuum.MaxWert));
    if (!gueltig) return false;
    // With the OK a cut-back number becomes the accepted one. A mark left standing would tell a
    // later pressure change that a higher number is still to be restored.
    v.VakuumGekuerzt = false;
    Behalten(puffer, v);
    TechnikSchreiben(sitzung.calc, panels,
                     {v.Vakuum.Wert, TextVon(v.Vakuum), v.Betriebsdruck.Wert, TextVon(v.Betriebsdruck),
                      v.Luftdruck.Wert, TextVon(v.Luftdruck), v.SFaktor.Wert, TextVon(v.SFaktor), v.Ax.Wert,
                      TextVon(v.Ax), v.Ay.Wert, TextVon(v.Ay)});
    return true;
}

template <typename Dialog>
bool LeitungNehmen(Sitzung& sitzung, Dialog& puffer, const LeitungTexte& t, Pruefspeicher* speicher, Pruefergebnis& e,
                   Eingabepanels* panels) {
    Pruefer p(speicher, e);
    Arbeitsfelder<Dialog> v = puffer;
    const bool gueltig =
        p.Real(Feld::Leitungsdurchmesser, Felder::Leitungsdurchmesser, t.Leitungsdurchmesser, v.Leitungsdurchmesser) &&
        p.Int(Feld::Leitungslaenge, Felder::Leitungslaenge, t.Leitungslaenge, v.Leitungslaenge) &&
        p.Real(Feld::Behaeltervolumen, Felder::Behaeltervolumen, t.Behaeltervolumen, v.Behaeltervolumen);
    if (!gueltig) return false;
    // Each number can be valid by itself while the pair is not: a diameter without a length, or
    // the reverse. The refusal goes to the field that is missing, and before Behalten, so the
    // buffers stay as they were.
    if (const auto fehler = LeitungPruefen(v.Leitungsdurchmesser.Wert, v.Leitungslaenge.Wert)) {
        const Feld fehlend = *fehler == Leitungsfehler::LaengeFehlt ? Feld::Leitungslaenge : Feld::Leitungsdurchmesser;
        return p.Ablehnen(fehlend, Leitungsmeldung(*fehler));
    }
    Behalten(puffer, v);
    LeitungSchreiben(sitzung.calc, panels,
                     {v.Leitungsdurchmesser.Wert, TextVon(v.Leitungsdurchmesser), v.Leitungslaenge.Wert,
                      TextVon(v.Leitungslaenge), v.Behaeltervolumen.Wert, TextVon(v.Behaeltervolumen)});
    return true;
}

// The handling-object dialog's fields as it opens, for a caller that does
// not give them (the mass-from-dimensions dialog).
WerkstueckTexte WerkstueckOeffnungstexte(const Sitzung& sitzung) {
    // The result consists of views into the summary panels, not copies. It has to be used before
    // the panels change. A radius is given only for a curved surface and a dimension only when it
    // is considered, which the workpiece checks accept as left out.
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    return {p.kfMasse,
            p.kfTemperatur,
            c.OberflaecheEben,
            c.OberflaecheEben ? std::optional<std::string_view>() : std::string_view(p.kfRadius),
            c.AbmessungBeruecksichtigen ? std::optional<std::string_view>(p.kfAbmessung) : std::nullopt,
            c.AbmessungBeruecksichtigen};
}

// The dimensions' checks, then the mass and the minimum dimension through
// the handling-object dialog's own checks and writes.
template <typename Dialog>
bool AbmessungenNehmen(Sitzung& sitzung, Dialog& puffer, const AbmessungTexte& t, const WerkstueckTexte& werkstueck,
                       Pruefspeicher* speicher, Pruefergebnis& e, Eingabepanels* panels) {
    Pruefer p(speicher, e);
    Arbeitsfelder<Dialog> v = puffer;
    v.Form = t.Form;
    // The value -1 marks a density entered by hand; AbmessungOeffnen recognises it by its sign.
    v.Werkstoff = t.Werkstoff.value_or(-1);
    v.MindestmassUebernehmen = t.MindestmassUebernehmen;
    const bool platte = t.Form == Koerperform::Platte;
    const bool werkstoffBekannt = !t.Werkstoff || WerkstoffGelistet(*t.Werkstoff);
    // A plate is checked by length, width and thickness, a cylinder by diameter and then length;
    // the other shape's texts are not looked at. A listed material makes the density text
    // irrelevant, and the test of the list also protects the index into Werkstoffdichten below.
    const bool gueltig =
        (platte ? p.Real(Feld::Laenge, Felder::Laenge, t.Laenge, v.Laenge) &&
                      p.Real(Feld::Breite, Felder::Breite, t.Breite, v.Breite) &&
                      p.Real(Feld::Dicke, Felder::Dicke, t.Dicke, v.Dicke)
                : p.Real(Feld::Zylinderdurchmesser, Felder::Zylinderdurchmesser, t.Zylinderdurchmesser,
                         v.Zylinderdurchmesser) &&
                      p.Real(Feld::Laenge, Felder::Laenge, t.Laenge, v.Laenge)) &&
        (werkstoffBekannt ||
         p.Ablehnen(Feld::Werkstueckwerkstoff, KeineAuswahl(GanzzahlText(*t.Werkstoff), WerkstoffOptionen()))) &&
        (t.Werkstoff || p.Int(Feld::Dichte, Felder::Dichte, t.Dichte, v.Dichte));
    if (!gueltig) return false;
    // Measurements that the shape does not have are set to 0, so leftovers in the fields cannot
    // enter the body. The minimum dimension counts as taken over only if the workpiece considers
    // the dimension at all.
    Koerper koerper{t.Form,
                    v.Laenge.Wert,
                    platte ? v.Breite.Wert : 0.0,
                    platte ? v.Dicke.Wert : 0.0,
                    platte ? 0.0 : v.Zylinderdurchmesser.Wert,
                    v.Werkstoff,
                    t.Werkstoff ? Werkstoffdichten[static_cast<std::size_t>(*t.Werkstoff)].Dichte : v.Dichte.Wert,
                    t.MindestmassUebernehmen && werkstueck.AbmessungBeruecksichtigen};
    // The mass goes on as text, so it meets the same checks as a typed one and is rounded to the
    // decimals of the mass field. The string must stay alive until the workpiece is done, because
    // w just points to it.
    const std::string masse = RealToStr(Felder::Masse, Koerpermasse(koerper));
    // A mass too large for the mass field's text is refused by its value, as a
    // typed one would be, not for a length the user never typed.
    if (ZuLang(masse, Felder::Masse.MaxLength)) return p.Ablehnen(Feld::Masse, Felder::Masse.Meldung, true);
    const std::string mindestmass =
        koerper.MindestmassUebernommen ? MindestmassText(KoerperMindestmass(koerper)) : std::string();
    WerkstueckTexte w = werkstueck;
    w.Masse = masse;
    if (koerper.MindestmassUebernommen) w.Abmessung = mindestmass;
    // A separate set of workpiece fields, freshly opened. WerkstueckNehmen writes only after all
    // its checks, so a refusal there leaves state, panels and the session's workpiece buffer
    // untouched.
    auto werkstueckfelder = WerkstueckWie<Dialog>(sitzung);
    if (!WerkstueckNehmen(sitzung, werkstueckfelder, w, speicher, e, panels)) return false;
    // The workpiece dialog shall open with what was taken over here. On the value path there are
    // no texts to keep, and the fields are dropped.
    if constexpr (!Wertfelder<Dialog>::value) sitzung.puffer.werkstueck = werkstueckfelder;
    Behalten(puffer, v);
    // Must remain after WerkstueckNehmen: its write discards the description whenever the mass
    // changes, and would take this one with it.
    sitzung.calc.MasseAusAbmessungen = koerper;
    return true;
}

template <typename Dialog>
bool LeckNehmen(Sitzung& sitzung, Dialog& puffer, const LeckTexte& t, Pruefspeicher* speicher, Pruefergebnis& e) {
    Pruefer p(speicher, e);
    Arbeitsfelder<Dialog> v = puffer;
    v.Art = t.Art;
    // Without a leak no text is read, so invalid entries left in the fields do not block the OK.
    // An opening needs its diameter, a measured leak its flow and then its vacuum.
    const bool gueltig =
        t.Art == Leckart::Keine ||
        (t.Art == Leckart::Oeffnung
             ? p.Real(Feld::Leckdurchmesser, Felder::Leckdurchmesser, t.Leckdurchmesser, v.Leckdurchmesser)
             : p.Real(Feld::Leckstrom, Felder::Leckstrom, t.Leckstrom, v.Leckstrom) &&
                   p.Int(Feld::Leckvakuum, Felder::Leckvakuum, t.Leckvakuum, v.Leckvakuum));
    if (!gueltig) return false;
    Behalten(puffer, v);
    // Only the numbers of the chosen kind reach the state. The others stay behind in the buffers,
    // where LeckOeffnen finds them again.
    Leckangabe leck{t.Art};
    if (t.Art == Leckart::Oeffnung) leck.Durchmesser = v.Leckdurchmesser.Wert;
    if (t.Art == Leckart::Gemessen) {
        leck.Strom = v.Leckstrom.Wert;
        leck.Vakuum = v.Leckvakuum.Wert;
    }
    LeckSchreiben(sitzung, leck);
    return true;
}

}  // namespace

// For the dialog itself: the workpiece data not asked for here are supplied from the current
// panels. The return of AbmessungenNehmen can be ignored, as a refusal is in e.
Pruefergebnis AbmessungenBestaetigen(Sitzung& sitzung, AbmessungPuffer& puffer, const AbmessungTexte& texte,
                                     Pruefspeicher* speicher) {
    Pruefergebnis e;
    AbmessungenNehmen(sitzung, puffer, texte, WerkstueckOeffnungstexte(sitzung), speicher, e, &sitzung.anzeige.eingabe);
    return e;
}
// For a caller that brings its own workpiece texts and its own result, in which beeps of several
// dialogs add up.
bool AbmessungenBestaetigen(Sitzung& sitzung, AbmessungPuffer& puffer, const AbmessungTexte& texte,
                            const WerkstueckTexte& werkstueck, Pruefspeicher* speicher, Pruefergebnis& e) {
    return AbmessungenNehmen(sitzung, puffer, texte, werkstueck, speicher, e, &sitzung.anzeige.eingabe);
}
// Values alone: no panels are written, and the speicher is a reference because the checks use it
// without a null test. After a refusal werte may be partly overwritten.
bool AbmessungenBestaetigen(Sitzung& sitzung, AbmessungWerte& werte, const AbmessungTexte& texte,
                            const WerkstueckTexte& werkstueck, Pruefspeicher& speicher, Pruefergebnis& e) {
    return AbmessungenNehmen(sitzung, werte, texte, werkstueck, &speicher, e, nullptr);
}

Pruefergebnis LeckageBestaetigen(Sitzung& sitzung, LeckPuffer& puffer, const LeckTexte& texte,
                                 Pruefspeicher* speicher) {
    Pruefergebnis e;
    LeckNehmen(sitzung, puffer, texte, speicher, e);
    return e;
}
bool LeckageBestaetigen(Sitzung& sitzung, LeckPuffer& puffer, const LeckTexte& texte, Pruefspeicher* speicher,
                        Pruefergebnis& e) {
    return LeckNehmen(sitzung, puffer, texte, speicher, e);
}
bool LeckageBestaetigen(Sitzung& sitzung, LeckWerte& werte, const LeckTexte& texte, Pruefspeicher& speicher,
                        Pruefergebnis& e) {
    return LeckNehmen(sitzung, werte, texte, &speicher, e);
}

// The pattern of the dialogs below: one form returns a fresh result, one adds to the caller's
// result and reports success, and one works on values without panels. All of them end in the same
// Nehmen template, so a rule changed there holds for the three alike.
Pruefergebnis WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckPuffer& puffer, const WerkstueckTexte& texte,
                                    Pruefspeicher* speicher) {
    Pruefergebnis e;
    WerkstueckBestaetigen(sitzung, puffer, texte, speicher, e);
    return e;
}
bool WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckPuffer& puffer, const WerkstueckTexte& texte,
                           Pruefspeicher* speicher, Pruefergebnis& e) {
    return WerkstueckNehmen(sitzung, puffer, texte, speicher, e, &sitzung.anzeige.eingabe);
}
bool WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckWerte& werte, const WerkstueckTexte& texte,
                           Pruefspeicher& speicher, Pruefergebnis& e) {
    return WerkstueckNehmen(sitzung, werte, texte, &speicher, e, nullptr);
}

Pruefergebnis SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfPuffer& puffer, const SaugnapfTexte& texte,
                                  Pruefspeicher* speicher) {
    Pruefergebnis e;
    SaugnapfBestaetigen(sitzung, puffer, texte, speicher, e);
    return e;
}
bool SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfPuffer& puffer, const SaugnapfTexte& texte, Pruefspeicher* speicher,
                         Pruefergebnis& e) {
    return SaugnapfNehmen(sitzung, puffer, texte, speicher, e, &sitzung.anzeige.eingabe);
}
bool SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfWerte& werte, const SaugnapfTexte& texte, Pruefspeicher& speicher,
                         Pruefergebnis& e) {
    return SaugnapfNehmen(sitzung, werte, texte, &speicher, e, nullptr);
}

Pruefergebnis TechnikBestaetigen(Sitzung& sitzung, TechnikPuffer& puffer, const TechnikTexte& texte,
                                 Pruefspeicher* speicher) {
    Pruefergebnis e;
    TechnikBestaetigen(sitzung, puffer, texte, speicher, e);
    return e;
}
bool TechnikBestaetigen(Sitzung& sitzung, TechnikPuffer& puffer, const TechnikTexte& texte, Pruefspeicher* speicher,
                        Pruefergebnis& e) {
    return TechnikNehmen(sitzung, puffer, texte, speicher, e, &sitzung.anzeige.eingabe);
}
bool TechnikBestaetigen(Sitzung& sitzung, TechnikWerte& werte, const TechnikTexte& texte, Pruefspeicher& speicher,
                        Pruefergebnis& e) {
    return TechnikNehmen(sitzung, werte, texte, &speicher, e, nullptr);
}

Pruefergebnis LeitungBestaetigen(Sitzung& sitzung, LeitungPuffer& puffer, const LeitungTexte& texte,
                                 Pruefspeicher* speicher) {
    Pruefergebnis e;
    LeitungBestaetigen(sitzung, puffer, texte, speicher, e);
    return e;
}
bool LeitungBestaetigen(Sitzung& sitzung, LeitungPuffer& puffer, const LeitungTexte& texte, Pruefspeicher* speicher,
                        Pruefergebnis& e) {
    return LeitungNehmen(sitzung, puffer, texte, speicher, e, &sitzung.anzeige.eingabe);
}
bool LeitungBestaetigen(Sitzung& sitzung, LeitungWerte& werte, const LeitungTexte& texte, Pruefspeicher& speicher,
                        Pruefergebnis& e) {
    return LeitungNehmen(sitzung, werte, texte, &speicher, e, nullptr);
}

Pruefergebnis OptionenBestaetigen(Sitzung& sitzung, const Berechnungsoptionen& o) {
    Pruefergebnis e;
    OptionenBestaetigen(sitzung, o, e);
    return e;
}
bool OptionenBestaetigen(Sitzung& sitzung, const Berechnungsoptionen& o, Pruefergebnis& e) {
    // No texts are checked here, so the checker needs no store; it serves for recording the
    // refusal.
    Pruefer p(nullptr, e);
    // With both types excluded, an automatic selection would end in SaugerAuslegen with no
    // suitable cup. The refusal comes before the write, so the former options remain.
    if (BeideTypenAusgeschlossen(o.FlachsaugerZulassen, o.BalgsaugerZulassen))
        return p.Ablehnen(Feld::OhneBalg, MeldungBeideTypen);
    OptionenUebernehmen(sitzung.calc, sitzung.anzeige, o);
    return true;
}

Pruefergebnis VorgabeBestaetigen(Sitzung& sitzung, const Vorgabewahl& w) {
    Pruefergebnis e;
    VorgabeBestaetigen(sitzung, w, e);
    return e;
}
bool VorgabeBestaetigen(Sitzung& sitzung, const Vorgabewahl& w, Pruefergebnis& e) {
    Pruefer p(nullptr, e);
    // In automatic selection type and row are not examined. The 0 passed on does not reach the
    // state, because the row is stored only along with a type.
    if (w.automatisch) {
        VorgabeUebernehmen(sitzung.calc, sitzung.anzeige, std::nullopt, 0);
        return true;
    }
    if (!w.art) return p.Ablehnen(Feld::Vorgabe, MeldungTypFehlt);
    // Rows count from 1, and Sauger indexes with zeile - 1 without a check, so 0 must be stopped
    // here as well as a number past the end. With 12 flat and 9 bellows cups, row 10 is valid for
    // flat cups and refused for bellows.
    if (w.zeile < 1 || static_cast<std::size_t>(w.zeile) > sitzung.katalog.Liste(*w.art).size())
        return p.Ablehnen(Feld::Vorgabe, VorgabeAuswahlMeldung(sitzung.katalog, GanzzahlText(w.zeile)));
    // Whether the cup suits the workpiece is not examined here. That depends on the other inputs,
    // and SaugerAuslegen answers an unsuitable preset with Ablehnung::A.
    VorgabeUebernehmen(sitzung.calc, sitzung.anzeige, w.art, w.zeile);
    return true;
}

}  // namespace grepton
