// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each input dialog writes when its OK has passed every check: the state
// fields, the summary panels and the sequence flags, in the dialog's order.
// The dialogs and the command line both end here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Anzeige.h"
#include "CalcState.h"
#include "Eingabefeld.h"
#include "Eingabepuffer.h"
#include "Eingaberegeln.h"
#include "Feld.h"
#include "SaugerKatalog.h"
#include "Sitzung.h"

namespace grepton {

// Quit in a dialog outside the Complete chain (the vacuum line, the choice of
// a suction cup, the leakage, the mass from dimensions): nothing is
// recalculated, and a chain in progress goes on.
void OhneNeuberechnungAbbrechen(CalcState& state);
// Quit in the handling-object, suction-cup or technical-data dialog: the same,
// and a Complete chain ends.
void EingabeAbbrechen(CalcState& state);

// What a dialog accepted: values and their texts. The texts are read only
// during the call that takes them over.
struct WerkstueckEingabe {
    double Masse;
    std::string_view MasseText;
    std::int16_t Temperatur;
    std::string_view TemperaturText;
    bool Eben;
    double Radius;  // read only when curved
    std::string_view RadiusText;
    double Abmessung;  // read only while the dimension is considered
    std::string_view AbmessungText;
};
// Returns true when the user must be told that silicone is now required.
bool WerkstueckUebernehmen(CalcState& state, Eingabepanels& panels, const WerkstueckEingabe& e);

struct SaugnapfEingabe {
    std::int16_t MinAnzahlSauger;
    std::string_view MinAnzahlSaugerText;
    bool Nitril;  // the nitrile button is selected
    bool Horizontal;
    bool Vertikal;
    double Reibungsfaktor;  // read only when vertical
    std::string_view ReibungsfaktorText;
    double MinHub;
    std::string_view MinHubText;
};
void SaugnapfUebernehmen(CalcState& state, Eingabepanels& panels, const SaugnapfEingabe& e);

struct TechnikEingabe {
    std::int16_t Vakuum;
    std::string_view VakuumText;
    double Betriebsdruck;
    std::string_view BetriebsdruckText;
    std::int16_t Luftdruck;
    std::string_view LuftdruckText;
    double SFaktor;
    std::string_view SFaktorText;
    double Ax;
    std::string_view AxText;
    double Ay;
    std::string_view AyText;
};
void TechnischeDatenUebernehmen(CalcState& state, Eingabepanels& panels, const TechnikEingabe& e);

struct LeitungEingabe {
    double Leitungsdurchmesser;
    std::string_view LeitungsdurchmesserText;
    std::int32_t Leitungslaenge;
    std::string_view LeitungslaengeText;
    double Behaeltervolumen;
    std::string_view BehaeltervolumenText;
};
void LeitungenUebernehmen(CalcState& state, Eingabepanels& panels, const LeitungEingabe& e);

struct Berechnungsoptionen {
    bool PumpeBerechnen;
    bool AbmessungBeruecksichtigen;
    bool FlachsaugerZulassen;
    bool BalgsaugerZulassen;
};
// The caller has refused both cup types being off (BeideTypenAusgeschlossen).
void OptionenUebernehmen(CalcState& state, Anzeige& anzeige, const Berechnungsoptionen& o);

// Automatic choice when art is empty; otherwise row `zeile` (from 1) of that
// type, which the caller has found in the catalogue.
void VorgabeUebernehmen(CalcState& state, Anzeige& anzeige, std::optional<SaugerArt> art, std::int16_t zeile);

// ---------------------------------------------------------------------------
// The checked entries: one per dialog's OK. Each runs every check of its
// dialog in the dialog's order and stops at the first refusal, which names
// the field and its message and writes nothing, not even the buffers. When
// every check passes, the buffers take the accepted values and texts and the
// state, the panels and the flags are written as above.

// The first refusal: the field that the window focuses (the option that
// grepton-calc blames) and its message, "\r" being its line break.
struct Feldablehnung {
    Feld feld;
    std::string meldung;
    bool bereich = false;  // a range refusal: the field gets its last accepted text back
};

struct Pruefergebnis {
    std::optional<Feldablehnung> ablehnung;
    int piepe = 0;                // texts that were no number; the window beeps once for each
    bool silikonHinweis = false;  // tell the user that the temperature now requires silicone
    // Without a Pruefspeicher (the window): the fields accepted, up to a
    // refusal, with the texts they now show (canonical for real fields).
    std::vector<std::pair<Feld, std::string>> angezeigt;

    bool angenommen() const { return !ablehnung; }
};

// How texts from outside the window are checked: a text longer than its
// field can hold (a window's field never takes one by typing) is refused
// with the field's message; and the last checks of each real field are
// remembered, for callers that check many applications whose texts repeat (a
// batch), so that each is made once per distinct text. A caller that shows no input text (a batch) asks
// for the values only: the canonical texts of real fields are then not made,
// and the checks run on values alone (the Werte entries).
class Pruefspeicher {
public:
    Pruefspeicher() : nurWerte_(false) {}
    // For values alone. A field left out has the text its dialog opens with,
    // the same in every row: each field's text in oeffnung is read here once,
    // and a text equal to it later is not read again.
    explicit Pruefspeicher(const Eingabepanels& oeffnung);
    bool NurWerte() const { return nurWerte_; }

    struct Eintrag {
        // Room for the longest text a field takes (seven characters of
        // UTF-8), held in place: most texts of a batch are new.
        static constexpr std::size_t Platz = 32;
        // The laenge of an entry holding no text: the size of no text.
        static constexpr std::size_t Leer = std::string_view::npos;
        std::array<char, Platz> eingabe{};
        std::size_t laenge = Leer;
        bool angenommen = false;
        bool piep = false;
        Realwert umgewandelt{};  // the text as StrToReal reads it, in range or not
        double wert = 0;
        std::string text;

        // A plain loop: the texts are a few characters, shorter than a call
        // to compare memory costs.
        bool Haelt(std::string_view t) const {
            if (laenge != t.size()) return false;
            for (std::size_t i = 0; i < t.size(); ++i)
                if (t[i] != eingabe[i]) return false;
            return true;
        }
    };
    // The check of a real field's text, made when the text is not among the
    // last two distinct ones of the field: a field left out comes back with
    // its opening text between the rows that give one. Inline: a batch looks
    // up every real field's text that is no short decimal.
    const Eintrag& Geprueft(Feld feld, const RealFeld& zahlfeld, std::string_view eingabe) {
        Eintrag* e = Suchen(feld, eingabe);
        return e ? *e : Pruefen(Frei(feld), zahlfeld, eingabe);
    }
    // The text as StrToReal reads it. A short decimal is read faster than it
    // is looked up: for values alone it is read, not remembered.
    Realwert Gelesen(Feld feld, const RealFeld& zahlfeld, std::string_view eingabe) {
        if (nurWerte_) {
            const Oeffnung& o = oeffnung_[static_cast<std::size_t>(feld)];
            if (o.Haelt(eingabe) && o.nachKomma == zahlfeld.NachKomma) return {o.real, false};
            if (const auto wert = KurzeEingabe(eingabe, zahlfeld.NachKomma)) return {*wert, false};
        }
        return Nachgeschlagen(feld, zahlfeld, eingabe);
    }
    // The text as Number reads it with the field's minimum.
    Ganzzahlwert Gelesen(Feld feld, const IntFeld& zahlfeld, std::string_view eingabe) const {
        if (nurWerte_)
            if (const Oeffnung& o = oeffnung_[static_cast<std::size_t>(feld)]; o.Haelt(eingabe)) return {o.ganz, false};
        return Number(eingabe, zahlfeld.MinWert);
    }
    // The values the checks of an application work on, kept from row to row
    // so that no row clears them: each dialog's opening sets its own whole.
    Eingabewerte& Werte() { return werte_; }

private:
    // Out of line, so that reading a short decimal saves no registers for it.
    Realwert Nachgeschlagen(Feld feld, const RealFeld& zahlfeld, std::string_view eingabe);
    static void Merken(Eintrag& e, std::string_view eingabe);
    const Eintrag& Pruefen(Eintrag& e, const RealFeld& zahlfeld, std::string_view eingabe) const;

    struct Paar {
        std::array<Eintrag, 2> eintrag;
        std::size_t juengster = 0;
    };
    // The entry of the field holding the text, made the youngest; none when
    // neither holds it.
    Eintrag* Suchen(Feld feld, std::string_view eingabe) {
        Paar& paar = paare_[static_cast<std::size_t>(feld)];
        if (paar.eintrag[paar.juengster].Haelt(eingabe)) return &paar.eintrag[paar.juengster];
        paar.juengster ^= 1;
        if (paar.eintrag[paar.juengster].Haelt(eingabe)) return &paar.eintrag[paar.juengster];
        return nullptr;
    }
    // After a Suchen that found nothing: the older entry, now the youngest.
    Eintrag& Frei(Feld feld) {
        Paar& paar = paare_[static_cast<std::size_t>(feld)];
        return paar.eintrag[paar.juengster];
    }
    // The opening text of a field and its number, kept only when it is one.
    struct Oeffnung {
        static constexpr std::size_t Platz = 8;
        std::array<char, Platz> text{};
        std::size_t laenge = std::string_view::npos;  // none held: the size of no text
        std::int16_t nachKomma = -1;                  // of a real field
        double real = 0;
        std::int32_t ganz = 0;

        bool Haelt(std::string_view t) const {
            if (laenge != t.size()) return false;
            for (std::size_t i = 0; i < t.size(); ++i)
                if (t[i] != text[i]) return false;
            return true;
        }
    };
    const bool nurWerte_;
    std::array<Paar, FeldAnzahl> paare_{};
    std::array<Oeffnung, FeldAnzahl> oeffnung_{};
    Eingabewerte werte_;
};

// A text with more characters than a field of that length holds.
bool ZuLang(std::string_view eingabe, int maxLength);
// The refusal of such a text, which was never typed into the field.
std::string LaengeMeldung(std::string_view eingabe, int maxLength);
// A side (mm) as the dimension field holds it when it is taken over as the
// minimum dimension: from 1000 mm on its characters leave no room for the
// decimal, and the side is rounded down to whole millimetres, so that the
// minimum dimension never exceeds the workpiece.
std::string MindestmassText(double mm);

// A field as its dialog opens it: the value, and the text where it is kept.
template <template <typename> class Feld, typename T>
Feld<T> Geoeffnet(T wert, const std::string& text) {
    if constexpr (std::is_same_v<Feld<T>, Feldpuffer<T>>)
        return {wert, text};
    else
        return {wert};
}

// The buffers as each dialog's opening fills them from the state and panels;
// with Feldwert the values alone. Defined here, so that a batch row builds
// them in place rather than copying them from a call's result.
template <template <typename> class Feld = Feldpuffer>
WerkstueckFelder<Feld> WerkstueckOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    WerkstueckFelder<Feld> v{Geoeffnet<Feld>(c.Masse, p.kfMasse), Geoeffnet<Feld>(c.Temperatur, p.kfTemperatur),
                             Geoeffnet<Feld>(RadiusEben, {}), Geoeffnet<Feld>(c.Abmessung, p.kfAbmessung),
                             c.OberflaecheEben};
    if (!c.OberflaecheEben) v.Radius = Geoeffnet<Feld>(c.Radius, p.kfRadius);
    return v;
}

template <template <typename> class Feld = Feldpuffer>
SaugnapfFelder<Feld> SaugnapfOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    const auto& behalten = sitzung.puffer.saugnapf.Reibungsfaktor;
    return {Geoeffnet<Feld>(c.MinAnzahlSauger, p.kfMinAnzahlSauger),
            // Without vertical lifting the field opens empty, its last accepted text kept.
            c.LastVertikal ? Geoeffnet<Feld>(c.Reibungsfaktor, p.kfReibungsfaktor)
                           : Geoeffnet<Feld>(behalten.Wert, behalten.Text),
            Geoeffnet<Feld>(c.MinHub, p.kfMinHub), c.WerkstoffNBR, c.LastHorizontal, c.LastVertikal};
}

template <template <typename> class Feld = Feldpuffer>
TechnikFelder<Feld> TechnikOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    return {Geoeffnet<Feld>(c.Vakuum, p.kfVakuum),
            Geoeffnet<Feld>(c.Betriebsdruck, p.kfBetriebsdruck),
            Geoeffnet<Feld>(c.Luftdruck, p.kfLuftdruck),
            Geoeffnet<Feld>(c.SFaktor, p.kfSFaktor),
            Geoeffnet<Feld>(c.Ax, p.kfAx),
            Geoeffnet<Feld>(c.Ay, p.kfAy),
            false};
}

template <template <typename> class Feld = Feldpuffer>
LeitungFelder<Feld> LeitungOeffnen(const Sitzung& sitzung) {
    const CalcState& c = sitzung.calc;
    const Eingabepanels& p = sitzung.anzeige.eingabe;
    return {Geoeffnet<Feld>(c.Leitungsdurchmesser, p.kfLeitungsdurchmesser),
            Geoeffnet<Feld>(c.Leitungslaenge, p.kfLeitungslaenge),
            Geoeffnet<Feld>(c.Behaeltervolumen, p.kfBehaeltervolumen)};
}

// From the description the mass was worked out from; without one the last
// accepted texts and choices are kept (a new session: a plate of steel, the
// minimum dimension taken over).
template <template <typename> class Feld = Feldpuffer>
AbmessungFelder<Feld> AbmessungOeffnen(const Sitzung& sitzung);
// From the leak set; without one the last accepted texts are kept.
template <template <typename> class Feld = Feldpuffer>
LeckFelder<Feld> LeckOeffnen(const Sitzung& sitzung);

// The field texts at OK. A field given as none is not checked (the window's
// disabled field); a text given for a field that does not apply is checked
// all the same, and not used.
struct WerkstueckTexte {
    std::string_view Masse;
    std::string_view Temperatur;
    bool Eben;
    std::optional<std::string_view> Radius;  // required when curved
    std::optional<std::string_view> Abmessung;
    bool AbmessungBeruecksichtigen;  // the dimension is taken over only then
};
Pruefergebnis WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckPuffer& puffer, const WerkstueckTexte& texte,
                                    Pruefspeicher* speicher = nullptr);

struct SaugnapfTexte {
    std::string_view MinAnzahlSauger;
    bool Nitril;  // nitrile chosen; refused silently while the temperature requires silicone
    bool Horizontal;
    bool Vertikal;
    std::optional<std::string_view> Reibungsfaktor;  // required when vertical
    std::string_view MinHub;
};
Pruefergebnis SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfPuffer& puffer, const SaugnapfTexte& texte,
                                  Pruefspeicher* speicher = nullptr);

// The vacuum is checked first, against the maximum of the typed pressure.
// Left out (none), the vacuum has its opening text as the pressure rule
// makes it (VakuumNachDruck).
struct TechnikTexte {
    std::optional<std::string_view> Vakuum;
    std::string_view Betriebsdruck;
    std::string_view Luftdruck;
    std::string_view SFaktor;
    std::string_view Ax;
    std::string_view Ay;
};
Pruefergebnis TechnikBestaetigen(Sitzung& sitzung, TechnikPuffer& puffer, const TechnikTexte& texte,
                                 Pruefspeicher* speicher = nullptr);

struct LeitungTexte {
    std::string_view Leitungsdurchmesser;
    std::string_view Leitungslaenge;
    std::string_view Behaeltervolumen;
};
Pruefergebnis LeitungBestaetigen(Sitzung& sitzung, LeitungPuffer& puffer, const LeitungTexte& texte,
                                 Pruefspeicher* speicher = nullptr);

// The mass-from-dimensions dialog's OK. Checks, in this order: the shape's
// dimensions (a plate: length, width, thickness; a cylinder: diameter,
// length), then the density when no material is chosen. Then the mass
// (volume times density, as the mass field rounds it) and, when it is to be
// taken over and the dimension is considered, the minimum dimension (the
// smaller side, the cylinder's diameter) go through the handling-object
// dialog's checks with that dialog's other fields as it opens: a mass above
// 5000 kg is refused with the mass field's message, naming Feld::Masse (the
// dialog focuses its first dimension), 0.00 kg with "Please enter the mass
// !", a minimum dimension below 6.1 mm with the dimension's message, naming
// Feld::Abmessung. On success the handling-object dialog's writes follow
// (kfMasse, kfAbmessung, the temperature rule, Neuberechnen exactly as after
// that dialog) and CalcState::MasseAusAbmessungen keeps the description. A
// mass typed later in the handling-object dialog that differs drops it.
struct AbmessungTexte {
    Koerperform Form;
    std::string_view Laenge;                // both shapes
    std::string_view Breite;                // read only for a plate
    std::string_view Dicke;                 // read only for a plate
    std::string_view Zylinderdurchmesser;   // read only for a cylinder
    std::optional<std::int16_t> Werkstoff;  // position in Werkstoffdichten; none: the density typed
    std::string_view Dichte;                // read only without a material
    bool MindestmassUebernehmen;
};
Pruefergebnis AbmessungenBestaetigen(Sitzung& sitzung, AbmessungPuffer& puffer, const AbmessungTexte& texte,
                                     Pruefspeicher* speicher = nullptr);

// The leakage dialog's OK. Checks, in this order: for an opening its
// diameter; for a measured leak the flow, then the level it was measured
// at. None checks nothing. Writes CalcState::Leck, the LEAK indicator
// (Anzeige::StatusLeck) and Neuberechnen, as the vacuum-line dialog does.
struct LeckTexte {
    Leckart Art;
    std::string_view Leckdurchmesser;  // read only for an opening
    std::string_view Leckstrom;        // read only for a measured leak
    std::string_view Leckvakuum;       // read only for a measured leak
};
Pruefergebnis LeckageBestaetigen(Sitzung& sitzung, LeckPuffer& puffer, const LeckTexte& texte,
                                 Pruefspeicher* speicher = nullptr);

// The same entries adding to the result of a longer run (a whole
// application): they return whether every check passed. On values alone, for
// a caller that shows no input text (a batch, with a speicher that asks for
// values only): when every check passes, only the state is written; buffers
// hold no texts, and the summary panels keep what they show. The values are
// checked in place, so after a refusal they are the caller's to drop.
bool WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckPuffer& puffer, const WerkstueckTexte& texte,
                           Pruefspeicher* speicher, Pruefergebnis& ergebnis);
bool WerkstueckBestaetigen(Sitzung& sitzung, WerkstueckWerte& werte, const WerkstueckTexte& texte,
                           Pruefspeicher& speicher, Pruefergebnis& ergebnis);
bool SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfPuffer& puffer, const SaugnapfTexte& texte, Pruefspeicher* speicher,
                         Pruefergebnis& ergebnis);
bool SaugnapfBestaetigen(Sitzung& sitzung, SaugnapfWerte& werte, const SaugnapfTexte& texte, Pruefspeicher& speicher,
                         Pruefergebnis& ergebnis);
bool TechnikBestaetigen(Sitzung& sitzung, TechnikPuffer& puffer, const TechnikTexte& texte, Pruefspeicher* speicher,
                        Pruefergebnis& ergebnis);
bool TechnikBestaetigen(Sitzung& sitzung, TechnikWerte& werte, const TechnikTexte& texte, Pruefspeicher& speicher,
                        Pruefergebnis& ergebnis);
bool LeitungBestaetigen(Sitzung& sitzung, LeitungPuffer& puffer, const LeitungTexte& texte, Pruefspeicher* speicher,
                        Pruefergebnis& ergebnis);
bool LeitungBestaetigen(Sitzung& sitzung, LeitungWerte& werte, const LeitungTexte& texte, Pruefspeicher& speicher,
                        Pruefergebnis& ergebnis);

// A whole application gives the handling object's other fields itself
// (werkstueck, its mass not read) instead of the dialog's opening texts.
bool AbmessungenBestaetigen(Sitzung& sitzung, AbmessungPuffer& puffer, const AbmessungTexte& texte,
                            const WerkstueckTexte& werkstueck, Pruefspeicher* speicher, Pruefergebnis& ergebnis);
bool AbmessungenBestaetigen(Sitzung& sitzung, AbmessungWerte& werte, const AbmessungTexte& texte,
                            const WerkstueckTexte& werkstueck, Pruefspeicher& speicher, Pruefergebnis& ergebnis);
bool LeckageBestaetigen(Sitzung& sitzung, LeckPuffer& puffer, const LeckTexte& texte, Pruefspeicher* speicher,
                        Pruefergebnis& ergebnis);
bool LeckageBestaetigen(Sitzung& sitzung, LeckWerte& werte, const LeckTexte& texte, Pruefspeicher& speicher,
                        Pruefergebnis& ergebnis);

// Refuses both cup types being off (against Feld::OhneBalg).
Pruefergebnis OptionenBestaetigen(Sitzung& sitzung, const Berechnungsoptionen& optionen);
bool OptionenBestaetigen(Sitzung& sitzung, const Berechnungsoptionen& optionen, Pruefergebnis& ergebnis);

// The preset dialog's choice: automatic, or a type (none: not chosen yet)
// and the row (from 1) of the selected diameter.
struct Vorgabewahl {
    bool automatisch;
    std::optional<SaugerArt> art;
    std::int16_t zeile;
};
Pruefergebnis VorgabeBestaetigen(Sitzung& sitzung, const Vorgabewahl& wahl);
bool VorgabeBestaetigen(Sitzung& sitzung, const Vorgabewahl& wahl, Pruefergebnis& ergebnis);

// What the vacuum field shows while the operating pressure is typed: the
// pressure's maximum, the number to show (none: leave the typed text) and
// whether that number is a cut-back maximum. The accepted vacuum comes back
// whenever the pressure allows it.
struct Vakuumfeld {
    std::int16_t maximum;
    std::optional<std::int16_t> zahl;
    bool gekuerzt;
};
Vakuumfeld VakuumNachDruck(double betriebsdruck, std::int16_t angenommen, bool gekuerzt);

}  // namespace grepton
