// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechendatei.h"

#include <algorithm>
#include <array>
#include <deque>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "Dateiwerte.h"
#include "Eingabefeld.h"
#include "Nlohmannleser.h"
#include "Simdjsonleser.h"
#include "Uebernahme.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// Turns the text of a JSON calculation file into option texts for a session, and writes a session
// back out as such JSON. Reading runs through RechendateiLaden, RechendateiLesen, Parsen and
// Auswerten, with the Arten table deciding which JSON type a field takes. A refusal on the way is
// thrown as a Dateiablehnung and leaves RechendateiLesen as a finished message. The session is not
// involved until RechendateiUebernehmen hands it the collected texts, so a file refused while
// reading never reaches it.
enum class Art { Zahl, Ganzzahl, Schalter, Text, ZahlOderNull, Vorgabe, Notizen };

// The JSON type of each field, in the order of Feld.
constexpr std::array<Art, FeldAnzahl> Arten{
    Art::Zahl,          // mass
    Art::Ganzzahl,      // temperature
    Art::ZahlOderNull,  // curved-radius
    Art::Zahl,          // dimension
    Art::Schalter,      // ignore-dimension
    Art::Zahl,          // length
    Art::Zahl,          // width
    Art::Zahl,          // thickness
    Art::Zahl,          // cylinder-diameter
    Art::Ganzzahl,      // density
    Art::Text,          // workpiece-material
    Art::Ganzzahl,      // min-cups
    Art::Text,          // material
    Art::Text,          // direction
    Art::ZahlOderNull,  // friction
    Art::Zahl,          // min-stroke
    Art::Ganzzahl,      // vacuum
    Art::Zahl,          // operating-pressure
    Art::Ganzzahl,      // atmospheric-pressure
    Art::Zahl,          // safety-factor
    Art::Zahl,          // ax
    Art::Zahl,          // ay
    Art::Zahl,          // tube-diameter
    Art::Ganzzahl,      // tube-length
    Art::Zahl,          // reservoir
    Art::Zahl,          // leak-diameter
    Art::Zahl,          // leak-flow
    Art::Ganzzahl,      // leak-vacuum
    Art::Text,          // pump
    Art::Schalter,      // no-pump
    Art::Schalter,      // no-flat
    Art::Schalter,      // no-bellows
    Art::Vorgabe,       // cup
    Art::Notizen,       // note
};
// A field added to Feld without its type here shifts these.
static_assert(Arten[static_cast<std::size_t>(Feld::Vorgabe)] == Art::Vorgabe);
static_assert(Arten[static_cast<std::size_t>(Feld::Notiz)] == Art::Notizen);

using Typ = Jsonwert::Typ;

// A whole number as it stands in the file.
std::string Ganzzahltext(const Jsonwert& wert) {
    return wert.negativ ? std::to_string(static_cast<std::int64_t>(wert.ganz)) : std::to_string(wert.ganz);
}

// The element of an object under a key.
const Jsonwert* Glied(std::span<const Dateiglied> glieder, std::string_view schluessel) {
    for (const Dateiglied& glied : glieder)
        if (glied.schluessel == schluessel) return &glied.wert;
    return nullptr;
}

// The preset's text, "flat:20"; nothing when it is not {"type": text,
// "diameter": whole number}.
std::optional<std::string> VorgabeText(const Dateiwert& wert, const Dateiwerte& datei) {
    if (wert.typ != Typ::Objekt || wert.anzahl != 2) return std::nullopt;
    const Jsonwert* art = Glied(datei.Glieder(wert), "type");
    const Jsonwert* durchmesser = Glied(datei.Glieder(wert), "diameter");
    if (!art || !durchmesser || art->typ != Typ::Text || durchmesser->typ != Typ::Ganzzahl) return std::nullopt;
    return std::string(art->text) + ":" + Ganzzahltext(*durchmesser);
}

// The value of one key as grepton-calc's option text; nothing for a null
// that leaves the option out.
std::optional<std::string> OptionText(Feld feld, const Dateiwert& wert, const Dateiwerte& datei) {
    const std::string_view name = FeldName(feld);
    const Art art = Arten[static_cast<std::size_t>(feld)];
    switch (art) {
    case Art::ZahlOderNull:
        if (wert.typ == Typ::Null) return std::nullopt;
        [[fallthrough]];
    case Art::Zahl:
        if (wert.typ == Typ::Ganzzahl) return Ganzzahltext(wert);
        if (wert.typ == Typ::Zahl) return KuerzesterText(wert.zahl);
        throw Dateiablehnung{std::string(name), art == Art::Zahl ? "must be a number." : "must be a number or null."};
    case Art::Ganzzahl:
        if (wert.typ == Typ::Ganzzahl) return Ganzzahltext(wert);
        throw Dateiablehnung{std::string(name), "must be a whole number."};
    case Art::Schalter:
        if (wert.typ != Typ::Schalter) throw Dateiablehnung{std::string(name), "must be true or false."};
        return wert.wahr ? "1" : "0";
    case Art::Text:
        if (wert.typ != Typ::Text) throw Dateiablehnung{std::string(name), "must be a text."};
        return std::string(wert.text);
    case Art::Vorgabe:
        if (wert.typ == Typ::Null) return std::nullopt;
        if (auto text = VorgabeText(wert, datei)) return text;
        throw Dateiablehnung{std::string(name),
                             "must be null or {\"type\": \"flat\" or \"bellows\", \"diameter\": whole mm}."};
    case Art::Notizen:
        break;
    }
    return std::nullopt;
}

static_assert(Dateiwert::GliederMax >= NotizZeilen, "every note line is kept");

// The note lines as texts; their length and characters are checked where
// they are taken over.
void Notizen(const Dateiwert& wert, const Dateiwerte& datei, Rechenangaben& angaben) {
    const std::string_view name = FeldName(Feld::Notiz);
    if (wert.typ != Typ::Liste || wert.anzahl > NotizZeilen)
        throw Dateiablehnung{std::string(name), "must be a list of at most three texts."};
    const auto notizen = datei.Glieder(wert);
    for (std::size_t i = 0; i < notizen.size(); ++i) {
        if (notizen[i].wert.typ != Typ::Text) throw Dateiablehnung{std::string(name), "each note must be a text."};
        angaben.notizen[i] = std::string(notizen[i].wert.text);
    }
}

// Returns the file's version.
std::uint64_t FormPruefen(const Dateiwerte& datei) {
    if (!datei.objekt) throw Dateiablehnung{"", "not a Grepton calculation file."};
    if (!datei.format || datei.format->typ != Typ::Text || datei.format->text != DateiFormat)
        throw Dateiablehnung{"format", "not a Grepton calculation file (\"format\" must be \"grepton-calculation\")."};
    const auto& version = datei.version;
    if (!version || version->typ != Typ::Ganzzahl || version->negativ || version->ganz < 1)
        throw Dateiablehnung{"version", "must be the whole number 1 or 2."};
    if (version->ganz > DateiVersion)
        throw Dateiablehnung{"version", "written by a newer Grepton (version " + Ganzzahltext(*version) +
                                            "); this one reads version 2."};
    return version->ganz;
}

// The fields in the order of their names: a file's first fault is the one
// met first in that order.
constexpr auto FelderNachNamen = [] {
    std::array<Feld, FeldAnzahl> felder{};
    for (std::size_t i = 0; i < FeldAnzahl; ++i) felder[i] = static_cast<Feld>(i);
    std::sort(felder.begin(), felder.end(), [](Feld a, Feld b) { return FeldName(a) < FeldName(b); });
    return felder;
}();

Rechenangaben Auswerten(const Dateiwerte& datei) {
    const std::uint64_t version = FormPruefen(datei);
    Rechenangaben angaben;
    const auto unbekannt = datei.unbekannt.begin();
    for (const Feld feld : FelderNachNamen) {
        if (unbekannt != datei.unbekannt.end() && *unbekannt < FeldName(feld))
            throw Dateiablehnung{std::string(*unbekannt), "unknown key."};
        const std::optional<Dateiwert>& wert = datei.felder[static_cast<std::size_t>(feld)];
        if (!wert) continue;
        // Version 1 knows neither a leak nor a mass from dimensions.
        if (version == 1 && Zusatzfeld(feld)) throw Dateiablehnung{std::string(FeldName(feld)), "unknown key."};
        if (feld == Feld::Notiz)
            Notizen(*wert, datei, angaben);
        else
            angaben.texte[static_cast<std::size_t>(feld)] = OptionText(feld, *wert, datei);
    }
    if (unbekannt != datei.unbekannt.end()) throw Dateiablehnung{std::string(*unbekannt), "unknown key."};
    return angaben;
}

void GroessePruefen(std::string_view inhalt) {
    if (inhalt.size() > DateiGroesseMax) throw Dateiablehnung{"", "larger than 64 KiB; not a calculation file."};
}

// The text read by nlohmann-json alone.
Rechenangaben NlohmannAuswerten(std::string_view inhalt) {
    Dateiwerte werte;
    Dateibau bau(werte);
    std::deque<std::string> texte;
    NlohmannLesen(inhalt, bau, texte);
    return Auswerten(werte);
}

// The text in SimdjsonPuffer(), read by simdjson; where it refuses the
// text, by nlohmann-json, whose reasons the refusal then quotes.
Rechenangaben PufferAuswerten() {
    const std::string_view inhalt = SimdjsonPuffer().Text();
    GroessePruefen(inhalt);
    Dateiwerte werte;
    Dateibau bau(werte);
    if (SimdjsonLesen(bau)) return Auswerten(werte);
    return NlohmannAuswerten(inhalt);
}

template <typename Lesen>
std::variant<Rechenangaben, std::string> Meldungen(std::string_view dateiname, Lesen&& lesen) {
    try {
        return lesen();
    } catch (const Dateiablehnung& a) {
        return DateiMeldung(dateiname, a.schluessel, a.grund);
    }
}

// The minimum dimension is the one the dimensions offer, as its field
// takes it: opening the file without it gives the same.
bool MindestmassGleich(const Koerper& koerper, double abmessung) {
    double wert = 0;
    return koerper.MindestmassUebernommen &&
           PruefeReal(Felder::Abmessung, MindestmassText(KoerperMindestmass(koerper)), wert).angenommen &&
           wert == abmessung;
}

template <typename Setzen>
void KoerperSetzen(const Koerper& k, Setzen& setzen) {
    if (k.Form == Koerperform::Zylinder) setzen(Feld::Zylinderdurchmesser, k.Durchmesser);
    setzen(Feld::Laenge, k.Laenge);
    if (k.Form == Koerperform::Platte) {
        setzen(Feld::Breite, k.Breite);
        setzen(Feld::Dicke, k.Dicke);
    }
    if (k.Werkstoff >= 0)
        setzen(Feld::Werkstueckwerkstoff, Werkstoffdichten[static_cast<std::size_t>(k.Werkstoff)].Option);
    else
        setzen(Feld::Dichte, k.Dichte);
}

}  // namespace

// Fields and notes that were not given keep what a new Anwendungstexte holds.
Anwendungstexte Rechenangaben::Texte() const {
    Anwendungstexte t;
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (texte[i]) t.texte[i] = *texte[i];
    for (std::size_t i = 0; i < NotizZeilen; ++i)
        if (notizen[i]) t.notizen[i] = *notizen[i];
    return t;
}

// With a key the result reads "a.json: mass: must be a number.", without one "a.json: " and the
// reason.
std::string DateiMeldung(std::string_view dateiname, std::string_view schluessel, std::string_view grund) {
    std::string text(dateiname);
    text += ": ";
    if (!schluessel.empty()) {
        text += schluessel;
        text += ": ";
    }
    text += grund;
    return text;
}

std::variant<Rechenangaben, std::string> RechendateiLesen(std::string_view inhalt, std::string_view dateiname) {
    SimdjsonPuffer().Setzen(inhalt);
    return Meldungen(dateiname, PufferAuswerten);
}

std::variant<Rechenangaben, std::string> RechendateiNlohmannLesen(std::string_view inhalt, std::string_view dateiname) {
    return Meldungen(dateiname, [&] {
        GroessePruefen(inhalt);
        return NlohmannAuswerten(inhalt);
    });
}

std::variant<Rechenangaben, Ladefehler> RechendateiLaden(const std::string& pfad, bool rohr) {
    if (const auto fehler = SimdjsonPuffer().Lesen(pfad, rohr))
        return Ladefehler{DateiMeldung(pfad, "", "cannot be read: " + *fehler + "."), false};
    auto gelesen = Meldungen(pfad, PufferAuswerten);
    if (auto* meldung = std::get_if<std::string>(&gelesen)) return Ladefehler{std::move(*meldung), true};
    return std::move(std::get<Rechenangaben>(gelesen));
}

std::optional<std::string> RechendateiUebernehmen(Sitzung& sitzung, const Rechenangaben& angaben,
                                                  std::string_view dateiname) {
    const Pruefergebnis ergebnis = AnwendungUebernehmen(sitzung, angaben.Texte());
    // No value means success; otherwise the refused field is named by its key, in the same form as
    // the reading errors.
    if (!ergebnis.ablehnung) return std::nullopt;
    return DateiMeldung(dateiname, FeldName(ergebnis.ablehnung->feld), ergebnis.ablehnung->meldung);
}

std::string RechendateiText(const Sitzung& sitzung) {
    const CalcState& s = sitzung.calc;
    // Keys in the dialogs' order, as a reader of the file expects them.
    nlohmann::ordered_json datei = nlohmann::ordered_json::object();
    auto setzen = [&](Feld feld, nlohmann::ordered_json wert) { datei[std::string(FeldName(feld))] = std::move(wert); };
    const auto& koerper = s.MasseAusAbmessungen;
    datei["format"] = DateiFormat;
    datei["version"] = koerper || s.Leck.Gesetzt() ? 2 : 1;
    // A mass from dimensions is given by them, and by them alone.
    if (!koerper) setzen(Feld::Masse, s.Masse);
    setzen(Feld::Temperatur, s.Temperatur);
    setzen(Feld::Radius, s.OberflaecheEben ? nullptr : nlohmann::ordered_json(s.Radius));
    // A dimension that is not considered is neither checked nor written by
    // the dialog; one taken over from the dimensions comes back with them.
    if (s.AbmessungBeruecksichtigen && !(koerper && MindestmassGleich(*koerper, s.Abmessung)))
        setzen(Feld::Abmessung, s.Abmessung);
    setzen(Feld::OhneAbmessung, !s.AbmessungBeruecksichtigen);
    if (koerper) KoerperSetzen(*koerper, setzen);
    setzen(Feld::MinAnzahlSauger, s.MinAnzahlSauger);
    setzen(Feld::Werkstoff, s.WerkstoffNBR ? "nitrile" : "silicone");
    setzen(Feld::Lastangriff, s.LastVertikal ? (s.LastHorizontal ? "both" : "vertical") : "horizontal");
    setzen(Feld::Reibungsfaktor, s.LastVertikal ? nlohmann::ordered_json(s.Reibungsfaktor) : nullptr);
    setzen(Feld::MinHub, s.MinHub);
    setzen(Feld::Vakuum, s.Vakuum);
    setzen(Feld::Betriebsdruck, s.Betriebsdruck);
    setzen(Feld::Luftdruck, s.Luftdruck);
    setzen(Feld::SFaktor, s.SFaktor);
    setzen(Feld::Ax, s.Ax);
    setzen(Feld::Ay, s.Ay);
    setzen(Feld::Leitungsdurchmesser, s.Leitungsdurchmesser);
    setzen(Feld::Leitungslaenge, s.Leitungslaenge);
    setzen(Feld::Behaeltervolumen, s.Behaeltervolumen);
    if (s.Leck.Art == Leckart::Oeffnung) setzen(Feld::Leckdurchmesser, s.Leck.Durchmesser);
    if (s.Leck.Art == Leckart::Gemessen) {
        setzen(Feld::Leckstrom, s.Leck.Strom);
        setzen(Feld::Leckvakuum, s.Leck.Vakuum);
    }
    if (const std::string pumpe = sitzung.PumpenText(); !pumpe.empty()) setzen(Feld::Pumpe, pumpe);
    setzen(Feld::OhnePumpe, !s.PumpeBerechnen);
    setzen(Feld::OhneFlach, !s.FlachsaugerZulassen);
    setzen(Feld::OhneBalg, !s.BalgsaugerZulassen);
    nlohmann::ordered_json vorgabe = nullptr;
    if (!s.AutomatischeAuswahl && s.VorgabeIndex > 0) {
        const SaugerArt art = s.VorgabeFlach ? SaugerArt::Flach : SaugerArt::Balg;
        vorgabe = {{"type", s.VorgabeFlach ? "flat" : "bellows"},
                   {"diameter", sitzung.katalog.Sauger(art, s.VorgabeIndex).Durchmesser}};
    }
    setzen(Feld::Vorgabe, std::move(vorgabe));
    setzen(Feld::Notiz, {s.Notiz1, s.Notiz2, s.Notiz3});
    // A byte that is no UTF-8 (a note from the command line) is written as U+FFFD.
    std::string text = datei.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    return text;
}

}  // namespace grepton
