// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anwendungseingabe.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Eingabefeld.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// Carries one application, given as texts, into a session by passing it through nine steps in a
// fixed order. A step opens its dialog's fields, puts the given texts over the opening ones and
// hands both to that dialog's confirming function, or writes the session itself where no dialog is
// involved. The steps share the session, the opened fields and one result; a step that returns
// false ends the chain and leaves its refusal there. The free functions below serve callers that
// lay one application over another or need a field's opening value.
struct Richtung {
    std::string_view name;
    bool horizontal;
    bool vertikal;
};
// The options of a mass from dimensions.
constexpr Feld AbmessungsFelder[] = {
    Feld::Laenge, Feld::Breite, Feld::Dicke, Feld::Zylinderdurchmesser, Feld::Dichte, Feld::Werkstueckwerkstoff};

// Counts presence, not content, so a single option of the group is enough. With only --density
// given this is true, and Zusammen then refuses the application for its missing length.
bool MasseAusAbmessungen(const Anwendungstexte& t) {
    return std::any_of(std::begin(AbmessungsFelder), std::end(AbmessungsFelder), [&](Feld f) { return t[f]; });
}

// Saugnapf finds a row by exact name and copies both flags from it. The refusal there spells the
// three names out again, so a new row needs its name added to that text too.
constexpr Richtung Richtungen[] = {{"horizontal", true, false}, {"vertical", false, true}, {"both", true, true}};

// On the dialogs' buffers (Feldpuffer) or on values alone (Feldwert). Each
// step returns whether it passed; the beeps, the silicone notice and the
// refusal gather in the one result of the whole application.
template <template <typename> class Feldart>
class Uebernahme {
public:
    // Only references and pointers are kept, so everything passed in must outlive the steps. e_ is
    // bound to the session's live panels, not to a copy of them.
    Uebernahme(Sitzung& sitzung, Dialogfelder<Feldart>& felder, const Anwendungstexte& texte, Pruefspeicher* speicher,
               Pruefergebnis& ergebnis)
        : s_(sitzung), e_(sitzung.anzeige.eingabe), felder_(felder), t_(texte), speicher_(speicher),
          ergebnis_(ergebnis) {}

    bool Werkstueck();
    bool Saugnapf();
    bool Technik();
    bool Leitung();
    bool Leck();
    bool Optionen();
    bool Vorgabe();
    bool Pumpe();
    bool Notizen();

private:
    // Returns a view into the given text or into the panel and copies neither. Only a missing
    // field falls back to the opening text; a field given as an empty text stays empty and is
    // checked as such.
    std::string_view Text(Feld f, std::string_view oeffnung) const { return t_[f].value_or(oeffnung); }
    // Returns false in every case, so that a step can refuse with "return Abgelehnt(...)" and a
    // rule can end in "|| Abgelehnt(...)". A second call would replace the first refusal, which is
    // why callers stop at the first false.
    bool Abgelehnt(Feld feld, std::string meldung) {
        ergebnis_.ablehnung = Feldablehnung{feld, std::move(meldung)};
        return false;
    }
    // A flag given as "1" is on, "0" or none is off; anything else is refused.
    bool Schalter(Feld f, bool& an) {
        // A missing option compares unequal to "1", so an becomes false and the check passes. A
        // text such as "yes" also sets an to false, but is refused; an therefore counts only when
        // the return value is true.
        const auto& t = t_[f];
        an = t == "1";
        return !t || *t == "1" || *t == "0" || Abgelehnt(f, "Please enter 1 or 0.");
    }

    // Options that exclude each other or need each other.
    bool Zusammen();
    // Expects that Zusammen has passed: it does not check again for missing or conflicting
    // options.
    bool Abmessungen(const WerkstueckTexte& werkstueck, bool ohneAbmessung);

    // What the checked entries of the chosen kind take.
    decltype(auto) Speicher() const {
        // The confirming functions take a reference in the values-only form and a pointer in the
        // buffer form. The dereference needs a speicher_ that is not null, which
        // AnwendungUebernehmen ensures by choosing Feldwert only after testing the pointer.
        if constexpr (std::is_same_v<Feldart<double>, Feldwert<double>>)
            return (*speicher_);
        else
            return speicher_;
    }

    Sitzung& s_;
    // A field left out has the text that its dialog opens with: the summary's.
    const Eingabepanels& e_;
    // Each dialog step stores its freshly opened fields here and then works on the stored set
    // through a reference.
    Dialogfelder<Feldart>& felder_;
    const Anwendungstexte& t_;
    // Not null in either form: AnwendungUebernehmen passes the caller's or, in the buffer form,
    // one of its own.
    Pruefspeicher* speicher_;
    // Owned by AnwendungUebernehmen, which returns it after the chain has ended.
    Pruefergebnis& ergebnis_;
};

// Confirms the handling object, either with a mass as text or with one computed from dimensions. A
// missing radius is passed on as a flag and an empty optional, not as the panel's text, which may
// read ">=380" and is no plain number.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Werkstueck() {
    // The dimension option decides what the dialog offers, so it is read first.
    bool ohneAbmessung = false;
    // Optionen reads the same flag again later; a wrong value is already refused here, before any
    // field is opened.
    if (!Schalter(Feld::OhneAbmessung, ohneAbmessung)) return false;
    auto& v = felder_.werkstueck = WerkstueckOeffnen<Feldart>(s_);
    // With the dimension ignored, only a dimension actually given is passed on, so it still gets
    // checked; otherwise a missing one takes the panel's text.
    const auto& radius = t_[Feld::Radius];
    const auto& abmessung = t_[Feld::Abmessung];
    const WerkstueckTexte texte{Text(Feld::Masse, e_.kfMasse),
                                Text(Feld::Temperatur, e_.kfTemperatur),
                                !radius,
                                radius,
                                ohneAbmessung ? abmessung : Text(Feld::Abmessung, e_.kfAbmessung),
                                !ohneAbmessung};
    // Zusammen may run only on this path. Its rules demand a length, so it would refuse an
    // ordinary application that gives just a mass. The workpiece texts go along, because the
    // temperature, radius and dimension still have to be taken over.
    if (MasseAusAbmessungen(t_)) return Zusammen() && Abmessungen(texte, ohneAbmessung);
    return WerkstueckBestaetigen(s_, v, texte, Speicher(), ergebnis_);
}

// Tests the exclusions first and the missing options after them, stopping at the first rule
// broken. Giving --cylinder-diameter with a width is thus reported as a conflict, even when the
// length is missing as well.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Zusammen() {
    const auto gegeben = [&](Feld f) { return t_[f].has_value(); };
    // Passes when at least one of the two is missing. The refusal is filed under f and its message
    // names mit, so the order of the arguments decides which field the user is pointed to.
    const auto nichtMit = [&](Feld f, Feld mit) {
        return !gegeben(f) || !gegeben(mit) || Abgelehnt(f, "not together with --" + std::string(FeldName(mit)) + ".");
    };
    const auto noetig = [&](Feld f, std::string_view grund) {
        return gegeben(f) || Abgelehnt(f, "required " + std::string(grund) + ".");
    };
    // The cylinder diameter alone decides the shape; without it the options are read as a plate. A
    // cylinder then needs only the length, since width and thickness have been excluded before.
    const bool zylinder = gegeben(Feld::Zylinderdurchmesser);
    return std::all_of(std::begin(AbmessungsFelder), std::end(AbmessungsFelder),
                       [&](Feld f) { return nichtMit(Feld::Masse, f); }) &&
           nichtMit(Feld::Zylinderdurchmesser, Feld::Breite) && nichtMit(Feld::Zylinderdurchmesser, Feld::Dicke) &&
           nichtMit(Feld::Dichte, Feld::Werkstueckwerkstoff) &&
           (zylinder ? noetig(Feld::Laenge, "for a cylinder: give --cylinder-diameter and --length")
                     : noetig(Feld::Laenge, "for a plate: give --length, --width and --thickness") &&
                           noetig(Feld::Breite, "for a plate: give --length, --width and --thickness") &&
                           noetig(Feld::Dicke, "for a plate: give --length, --width and --thickness")) &&
           (gegeben(Feld::Werkstueckwerkstoff) ||
            noetig(Feld::Dichte, "for the mass from dimensions: give --density or --workpiece-material"));
}

// Resolves the material name first, so an unknown one is refused before the dialog's fields are
// opened. A density and a material cannot both arrive here, because Zusammen has refused that
// pair.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Abmessungen(const WerkstueckTexte& werkstueck, bool ohneAbmessung) {
    std::optional<std::int16_t> werkstoff;
    if (const auto& name = t_[Feld::Werkstueckwerkstoff]) {
        werkstoff = WerkstoffNamens(*name);
        if (!werkstoff) return Abgelehnt(Feld::Werkstueckwerkstoff, KeineAuswahl(*name, WerkstoffOptionen()));
    }
    auto& v = felder_.abmessungen = AbmessungOeffnen<Feldart>(s_);
    // Stands in for options left out. A cylinder of diameter 50 and length 200 passes "200" as
    // length and "50" as diameter, with width and thickness empty.
    const std::string_view leer;
    // Without a dimension of its own the minimum dimension is the workpiece's.
    const AbmessungTexte texte{t_[Feld::Zylinderdurchmesser] ? Koerperform::Zylinder : Koerperform::Platte,
                               t_[Feld::Laenge].value_or(leer),
                               t_[Feld::Breite].value_or(leer),
                               t_[Feld::Dicke].value_or(leer),
                               t_[Feld::Zylinderdurchmesser].value_or(leer),
                               werkstoff,
                               t_[Feld::Dichte].value_or(leer),
                               !ohneAbmessung && !t_[Feld::Abmessung]};
    return AbmessungenBestaetigen(s_, v, texte, werkstueck, Speicher(), ergebnis_);
}

// Starts from the choices the dialog opens with and replaces only those given by name. The names
// are matched exactly, so "Nitrile" is refused where "nitrile" is accepted.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Saugnapf() {
    auto& v = felder_.saugnapf = SaugnapfOeffnen<Feldart>(s_);
    SaugnapfTexte texte{Text(Feld::MinAnzahlSauger, e_.kfMinAnzahlSauger),
                        v.Nitril,
                        v.Horizontal,
                        v.Vertikal,
                        t_[Feld::Reibungsfaktor],
                        Text(Feld::MinHub, e_.kfMinHub)};
    // A wrong choice is held back here instead of being returned at once, because the number of
    // cups has to be judged before it.
    std::optional<Feldablehnung> auswahl;
    if (const auto& werkstoff = t_[Feld::Werkstoff]) {
        if (*werkstoff == "nitrile" || *werkstoff == "silicone")
            texte.Nitril = *werkstoff == "nitrile";
        else
            auswahl = Feldablehnung{Feld::Werkstoff, KeineAuswahl(*werkstoff, "nitrile, silicone")};
    }
    // Skipped once the material has been refused, so that the earlier of two wrong choices is the
    // one reported.
    if (const auto& richtung = t_[Feld::Lastangriff]; richtung && !auswahl) {
        const auto* r = std::find_if(std::begin(Richtungen), std::end(Richtungen),
                                     [&](const Richtung& k) { return k.name == *richtung; });
        if (r == std::end(Richtungen))
            auswahl = Feldablehnung{Feld::Lastangriff, KeineAuswahl(*richtung, "horizontal, vertical, both")};
        else
            std::tie(texte.Horizontal, texte.Vertikal) = std::pair(r->horizontal, r->vertikal);
    }
    if (auswahl) {
        // The number of cups comes before the choices.
        std::int16_t anzahl = v.MinAnzahlSauger.Wert;
        // Checks length before value. If both the count and the material are wrong, the count is
        // reported; with a good count the held-back choice follows below. The number read is
        // dropped, as this path always ends in a refusal.
        if (ZuLang(texte.MinAnzahlSauger, Felder::MinAnzahlSauger.MaxLength))
            return Abgelehnt(Feld::MinAnzahlSauger,
                             LaengeMeldung(texte.MinAnzahlSauger, Felder::MinAnzahlSauger.MaxLength));
        if (!PruefeInt(Felder::MinAnzahlSauger, texte.MinAnzahlSauger, anzahl).angenommen)
            return Abgelehnt(Feld::MinAnzahlSauger, std::string(Felder::MinAnzahlSauger.Meldung));
        ergebnis_.ablehnung = std::move(auswahl);
        return false;
    }
    // Reached only with valid choices; the count is then left to the confirming function along
    // with the other entries.
    return SaugnapfBestaetigen(s_, v, texte, Speicher(), ergebnis_);
}

// The vacuum is passed as an optional, so the confirming function can tell a missing one from a
// given one. The other five fall back to the panel's texts.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Technik() {
    auto& v = felder_.technik = TechnikOeffnen<Feldart>(s_);
    const TechnikTexte texte{t_[Feld::Vakuum],
                             Text(Feld::Betriebsdruck, e_.kfBetriebsdruck),
                             Text(Feld::Luftdruck, e_.kfLuftdruck),
                             Text(Feld::SFaktor, e_.kfSFaktor),
                             Text(Feld::Ax, e_.kfAx),
                             Text(Feld::Ay, e_.kfAy)};
    return TechnikBestaetigen(s_, v, texte, Speicher(), ergebnis_);
}

// Runs even when no field of the vacuum line is given; the opening texts are then confirmed again.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Leitung() {
    auto& v = felder_.leitung = LeitungOeffnen<Feldart>(s_);
    return LeitungBestaetigen(s_, v,
                              {Text(Feld::Leitungsdurchmesser, e_.kfLeitungsdurchmesser),
                               Text(Feld::Leitungslaenge, e_.kfLeitungslaenge),
                               Text(Feld::Behaeltervolumen, e_.kfBehaeltervolumen)},
                              Speicher(), ergebnis_);
}

// Accepts either an opening's diameter or a measured flow together with its vacuum. Past the four
// checks exactly one of these forms is present, and the presence of the diameter alone selects the
// Leckart.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Leck() {
    const auto& durchmesser = t_[Feld::Leckdurchmesser];
    const auto& strom = t_[Feld::Leckstrom];
    const auto& vakuum = t_[Feld::Leckvakuum];
    // Sealed, as by default: nothing to take over.
    if (!durchmesser && !strom && !vakuum) return true;
    // If flow and vacuum both stand beside the diameter, the message names the flow.
    if (durchmesser && (strom || vakuum))
        return Abgelehnt(Feld::Leckdurchmesser, "not together with --" +
                                                    std::string(FeldName(strom ? Feld::Leckstrom : Feld::Leckvakuum)) +
                                                    ".");
    // At least one of flow and vacuum is present here. A flow alone is therefore reported as a
    // missing vacuum, and a vacuum alone as a missing flow.
    if (!durchmesser && !strom) return Abgelehnt(Feld::Leckstrom, "required with --leak-vacuum.");
    if (!durchmesser && !vakuum) return Abgelehnt(Feld::Leckvakuum, "required with --leak-flow.");
    auto& v = felder_.leck = LeckOeffnen<Feldart>(s_);
    const std::string_view leer;
    return LeckageBestaetigen(s_, v,
                              {durchmesser ? Leckart::Oeffnung : Leckart::Gemessen, durchmesser.value_or(leer),
                               strom.value_or(leer), vakuum.value_or(leer)},
                              Speicher(), ergebnis_);
}

// The options say what to leave out, while OptionenBestaetigen is given what to keep, hence the
// negations. With only --no-pump given as "1" it receives false, true, true, true.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Optionen() {
    bool ohne[4] = {};
    // The order must match the positions in the call below, since the flags are linked by index
    // alone.
    const Feld felder[4] = {Feld::OhnePumpe, Feld::OhneAbmessung, Feld::OhneFlach, Feld::OhneBalg};
    for (int i = 0; i < 4; ++i)
        if (!Schalter(felder[i], ohne[i])) return false;
    return OptionenBestaetigen(s_, {!ohne[0], !ohne[1], !ohne[2], !ohne[3]}, ergebnis_);
}

// Splits the text at its first colon: "flat:40" gives the type "flat" and the diameter "40".
// Without a colon the whole text is the type and the diameter is empty.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Vorgabe() {
    const auto& vorgabe = t_[Feld::Vorgabe];
    // A preset left out is still confirmed, as the automatic choice with no type and row 0.
    if (!vorgabe) return VorgabeBestaetigen(s_, {true, std::nullopt, 0}, ergebnis_);
    const auto doppelpunkt = vorgabe->find(':');
    const std::string_view typ = vorgabe->substr(0, doppelpunkt);
    const std::string_view durchmesser =
        doppelpunkt == std::string_view::npos ? std::string_view() : vorgabe->substr(doppelpunkt + 1);
    std::optional<SaugerArt> art;
    if (typ == "flat") art = SaugerArt::Flach;
    if (typ == "bellows") art = SaugerArt::Balg;
    // Row 0 stands for no match. An unknown type yields it without a lookup, so both kinds of
    // error end in the same refusal.
    const std::int16_t zeile = art ? VorgabeZeile(s_.katalog, *art, durchmesser) : 0;
    if (zeile == 0) return Abgelehnt(Feld::Vorgabe, VorgabeAuswahlMeldung(s_.katalog, *vorgabe));
    return VorgabeBestaetigen(s_, {false, art, zeile}, ergebnis_);
}

// Stores the pump's position counted from 0, while the user counts from 1: "2" selects index 1.
// Without the option the session's selection stays as it is.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Pumpe() {
    const auto& pumpe = t_[Feld::Pumpe];
    if (!pumpe) return true;
    const auto& namen = s_.katalog.PumpenNamen;
    // A pump is also given by its position in the list, written plainly ("2").
    const std::int64_t position = SchlichteGanzzahl(*pumpe).value_or(0);
    // Text that is no plain number has become position 0, which no i + 1 can equal, so it can
    // match only by name. "0" finds no position either.
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (*pumpe == namen[i] || position == static_cast<std::int64_t>(i + 1)) {
            s_.anzeige.CBoxPumpe = static_cast<int>(i);
            return true;
        }
    }
    return Abgelehnt(Feld::Pumpe, KeineAuswahl(*pumpe, Pumpenliste(s_.katalog) + ", 1 to " +
                                                           GanzzahlText(static_cast<std::int64_t>(namen.size()))));
}

// Works in two passes, first checking all the notes and then writing them. A refused third note
// thus leaves the first two unwritten.
template <template <typename> class Feldart>
bool Uebernahme<Feldart>::Notizen() {
    // Must hold one pointer for each of the NotizZeilen. If that number grew without a new entry
    // here, the remaining pointers would be null and the write below would go through them.
    std::string* zeilen[NotizZeilen] = {&s_.calc.Notiz1, &s_.calc.Notiz2, &s_.calc.Notiz3};
    for (const auto& notiz : t_.notizen)
        if (notiz)
            if (auto fehler = NotizAblehnung(*notiz)) return Abgelehnt(Feld::Notiz, std::move(*fehler));
    // A note left out keeps the line the session already has.
    for (std::size_t i = 0; i < NotizZeilen; ++i)
        if (t_.notizen[i]) *zeilen[i] = *t_.notizen[i];
    return true;
}

}  // namespace

// Walks the Feld values as indexes, which requires them to run from 0 to FeldAnzahl - 1 without
// gaps.
bool Zusaetze(const Anwendungstexte& texte) {
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (Zusatzfeld(static_cast<Feld>(i)) && texte.texte[i]) return true;
    return false;
}

// For each field, whether it is among felder: looked up at once for each
// field of a file laid under typed options.
template <std::size_t N>
constexpr std::array<bool, FeldAnzahl> Unter(const Feld (&felder)[N]) {
    std::array<bool, FeldAnzahl> unter{};
    for (const Feld f : felder) unter[static_cast<std::size_t>(f)] = true;
    return unter;
}

// The options of a leak.
constexpr Feld LeckOptionen[] = {Feld::Leckdurchmesser, Feld::Leckstrom, Feld::Leckvakuum};

// Treats each group as a whole. A typed --length makes a file's mass give way, and a file's width
// too, so the typed options must then describe the body completely. Without this, Zusammen would
// see a mass beside dimensions and refuse. Fields outside the two groups never give way here.
bool Ersetzt(Feld feld, const Anwendungstexte& darueber) {
    static constexpr auto Abmessung = Unter(AbmessungsFelder);
    static constexpr auto Leck = Unter(LeckOptionen);
    const auto gegeben = [&](Feld f) { return darueber[f].has_value(); };
    const std::size_t i = static_cast<std::size_t>(feld);
    if (feld == Feld::Masse || Abmessung[i]) return gegeben(Feld::Masse) || MasseAusAbmessungen(darueber);
    return Leck[i] && std::any_of(std::begin(LeckOptionen), std::end(LeckOptionen), gegeben);
}

// Reads the values from dialogs opened on a fresh session, so the defaults are not repeated here.
// It uses the numbers rather than the panel texts, which carry fixed decimals: "6.0" becomes "6".
// Each call builds a session and four sets of fields.
std::string Starttext(Feld feld) {
    const Sitzung s;
    const WerkstueckPuffer w = WerkstueckOeffnen(s);
    const SaugnapfPuffer n = SaugnapfOeffnen(s);
    const TechnikPuffer t = TechnikOeffnen(s);
    const LeitungPuffer l = LeitungOeffnen(s);
    switch (feld) {
    case Feld::Masse:
        return KuerzesterText(w.Masse.Wert);
    case Feld::Temperatur:
        return KuerzesterText(w.Temperatur.Wert);
    case Feld::Radius:
        return KuerzesterText(w.Radius.Wert);
    case Feld::Abmessung:
        return KuerzesterText(w.Abmessung.Wert);
    case Feld::MinAnzahlSauger:
        return KuerzesterText(n.MinAnzahlSauger.Wert);
    case Feld::Reibungsfaktor:
        return KuerzesterText(n.Reibungsfaktor.Wert);
    case Feld::MinHub:
        return KuerzesterText(n.MinHub.Wert);
    case Feld::Vakuum:
        return KuerzesterText(t.Vakuum.Wert);
    case Feld::Betriebsdruck:
        return KuerzesterText(t.Betriebsdruck.Wert);
    case Feld::Luftdruck:
        return KuerzesterText(t.Luftdruck.Wert);
    case Feld::SFaktor:
        return KuerzesterText(t.SFaktor.Wert);
    case Feld::Ax:
        return KuerzesterText(t.Ax.Wert);
    case Feld::Ay:
        return KuerzesterText(t.Ay.Wert);
    case Feld::Leitungsdurchmesser:
        return KuerzesterText(l.Leitungsdurchmesser.Wert);
    case Feld::Leitungslaenge:
        return KuerzesterText(l.Leitungslaenge.Wert);
    case Feld::Behaeltervolumen:
        return KuerzesterText(l.Behaeltervolumen.Wert);
    // Also takes in the dimension and leak fields. A new number field with an opening value needs
    // its own case, or it silently yields an empty text.
    default:
        return {};
    }
}

namespace {

// The steps in the window's order; the first refusal ends the run.
template <template <typename> class Feldart>
void Uebernehmen(Uebernahme<Feldart> u) {
    // && evaluates from left to right and stops at the first false, so the order also decides
    // which of several errors is reported. The final value is not needed, as the refusal is
    // already in the shared result.
    u.Werkstueck() && u.Saugnapf() && u.Technik() && u.Leitung() && u.Leck() && u.Optionen() && u.Vorgabe() &&
        u.Pumpe() && u.Notizen();
}

}  // namespace

// Chooses the form of the fields once for the whole run. The values-only form works on the fields
// inside speicher and does not pass on sitzung.puffer; the buffer form fills the session's own.
Pruefergebnis AnwendungUebernehmen(Sitzung& sitzung, const Anwendungstexte& texte, Pruefspeicher* speicher) {
    Pruefergebnis ergebnis;
    if (speicher && speicher->NurWerte()) {
        Uebernehmen(Uebernahme<Feldwert>(sitzung, speicher->Werte(), texte, speicher, ergebnis));
        return ergebnis;
    }
    // Lives until the function returns, so the pointer handed to the steps stays valid throughout
    // the chain.
    Pruefspeicher eigener;
    Uebernehmen(Uebernahme<Feldpuffer>(sitzung, sitzung.puffer, texte, speicher ? speicher : &eigener, ergebnis));
    return ergebnis;
}

}  // namespace grepton
