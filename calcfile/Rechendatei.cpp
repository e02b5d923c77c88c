// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechendatei.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "Dateizugriff.h"
#include "Eingabefeld.h"
#include "Uebernahme.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton {

namespace {

using nlohmann::json;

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

// A file's deepest value is a note inside the notes list.
constexpr int TiefeMax = 2;

// A refusal while reading, carrying its key and reason.
struct Dateiablehnung {
    std::string schluessel;
    std::string grund;
};

// A whole number as it stands in the file. The parser holds one from 2^63 on
// as unsigned, which read as signed would wrap.
std::string Ganzzahltext(const json& wert) {
    return wert.is_number_unsigned() ? std::to_string(wert.get<std::uint64_t>())
                                     : std::to_string(wert.get<std::int64_t>());
}

// The value of one key as grepton-calc's option text; nothing for a null
// that leaves the option out.
std::optional<std::string> OptionText(Feld feld, const json& wert) {
    const std::string name(FeldName(feld));
    const Art art = Arten[static_cast<std::size_t>(feld)];
    switch (art) {
    case Art::ZahlOderNull:
        if (wert.is_null()) return std::nullopt;
        [[fallthrough]];
    case Art::Zahl:
        if (wert.is_number_integer()) return Ganzzahltext(wert);
        if (wert.is_number_float()) return KuerzesterText(wert.get<double>());
        throw Dateiablehnung{name, art == Art::Zahl ? "must be a number." : "must be a number or null."};
    case Art::Ganzzahl:
        if (wert.is_number_integer()) return Ganzzahltext(wert);
        throw Dateiablehnung{name, "must be a whole number."};
    case Art::Schalter:
        if (!wert.is_boolean()) throw Dateiablehnung{name, "must be true or false."};
        return wert.get<bool>() ? "1" : "0";
    case Art::Text:
        if (!wert.is_string()) throw Dateiablehnung{name, "must be a text."};
        return wert.get<std::string>();
    case Art::Vorgabe:
        if (wert.is_null()) return std::nullopt;
        if (!wert.is_object() || wert.size() != 2 || !wert.contains("type") || !wert.contains("diameter") ||
            !wert["type"].is_string() || !wert["diameter"].is_number_integer())
            throw Dateiablehnung{name, "must be null or {\"type\": \"flat\" or \"bellows\", \"diameter\": whole mm}."};
        return wert["type"].get<std::string>() + ":" + Ganzzahltext(wert["diameter"]);
    case Art::Notizen:
        break;
    }
    return std::nullopt;
}

// The note lines as texts; their length and characters are checked where
// they are taken over.
void Notizen(const json& wert, Rechenangaben& angaben) {
    const std::string name(FeldName(Feld::Notiz));
    if (!wert.is_array() || wert.size() > NotizZeilen)
        throw Dateiablehnung{name, "must be a list of at most three texts."};
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (!wert[i].is_string()) throw Dateiablehnung{name, "each note must be a text."};
        angaben.notizen[i] = wert[i].get<std::string>();
    }
}

// The values of a file's object by key, kept by the parser: the fields'
// values (a preset and the notes as JSON), the form's two keys, and the
// names of keys that are none of them.
struct Dateiwerte {
    bool objekt = false;
    std::array<std::optional<json>, FeldAnzahl> felder;
    std::optional<json> format, version;
    std::set<std::string> unbekannt;
};

// Returns the file's version.
std::uint64_t FormPruefen(const Dateiwerte& datei) {
    if (!datei.objekt) throw Dateiablehnung{"", "not a Grepton calculation file."};
    if (!datei.format || *datei.format != DateiFormat)
        throw Dateiablehnung{"format", "not a Grepton calculation file (\"format\" must be \"grepton-calculation\")."};
    const auto& version = datei.version;
    // A version of 1 or more is held unsigned, also from 2^63 on.
    if (!version || !version->is_number_unsigned() || version->get<std::uint64_t>() < 1)
        throw Dateiablehnung{"version", "must be the whole number 1 or 2."};
    if (version->get<std::uint64_t>() > DateiVersion)
        throw Dateiablehnung{"version",
                             "written by a newer Grepton (version " + version->dump() + "); this one reads version 2."};
    return version->get<std::uint64_t>();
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
            throw Dateiablehnung{*unbekannt, "unknown key."};
        const std::optional<json>& wert = datei.felder[static_cast<std::size_t>(feld)];
        if (!wert) continue;
        // Version 1 knows neither a leak nor a mass from dimensions.
        if (version == 1 && Zusatzfeld(feld)) throw Dateiablehnung{std::string(FeldName(feld)), "unknown key."};
        if (feld == Feld::Notiz)
            Notizen(*wert, angaben);
        else
            angaben.texte[static_cast<std::size_t>(feld)] = OptionText(feld, *wert);
    }
    if (unbekannt != datei.unbekannt.end()) throw Dateiablehnung{*unbekannt, "unknown key."};
    return angaben;
}

// The parser's reason without its exception prefix.
std::string Parsergrund(const json::exception& fehler) {
    std::string_view text = fehler.what();
    if (const auto ende = text.find("] "); text.starts_with("[json.exception") && ende != std::string_view::npos)
        text.remove_prefix(ende + 2);
    return std::string(text);
}

// Keeps the file's values as the parser reads them, and refuses deep
// nesting and repeated keys at the point they are read, before anything more
// is built. The values of the file's object go straight to their fields;
// only a preset and the notes are built as JSON.
class Dateibau final : public json::json_sax_t {
public:
    explicit Dateibau(Dateiwerte& werte) : werte_(werte) {}

    bool null() override { return Wert(nullptr); }
    bool boolean(bool wert) override { return Wert(wert); }
    bool number_integer(number_integer_t wert) override { return Wert(wert); }
    bool number_unsigned(number_unsigned_t wert) override { return Wert(wert); }
    bool number_float(number_float_t wert, const string_t&) override { return Wert(wert); }
    bool string(string_t& wert) override { return Wert(std::move(wert)); }
    bool binary(binary_t& wert) override { return Wert(json::binary(std::move(wert))); }
    bool start_object(std::size_t) override { return Oeffnen(json::object()); }
    bool start_array(std::size_t) override { return Oeffnen(json::array()); }
    bool end_object() override { return Schliessen(); }
    bool end_array() override { return Schliessen(); }

    bool key(string_t& name) override {
        ziel_ = offen_.size() == 1 ? &Feldwert(name) : &Innen(std::move(name));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const json::exception& fehler) override {
        throw Dateiablehnung{"", "not a calculation file: " + Parsergrund(fehler)};
    }

private:
    // Where the value of a key of the file's object goes; a key given more
    // than once is refused.
    json& Feldwert(const std::string& name) {
        const auto feld = FeldNamens(name);
        std::optional<json>& platz = feld                ? werte_.felder[static_cast<std::size_t>(*feld)]
                                     : name == "format"  ? werte_.format
                                     : name == "version" ? werte_.version
                                                         : unbekannt_;
        if (&platz == &unbekannt_) {
            const auto [eingetragen, neu] = werte_.unbekannt.insert(name);
            if (!neu) throw Dateiablehnung{name, "given more than once."};
            aussen_ = *eingetragen;
        } else {
            if (platz) throw Dateiablehnung{name, "given more than once."};
            aussen_ = feld ? FeldName(*feld) : name == "format" ? "format" : "version";
        }
        return platz.emplace();
    }

    // Where the value of a key of an object inside the file's goes; a key
    // given more than once there is refused under the key outside.
    json& Innen(std::string name) {
        json& objekt = *offen_.back();
        if (objekt.contains(name)) throw Dateiablehnung{std::string(aussen_) + ": " + name, "given more than once."};
        return objekt[std::move(name)];
    }

    bool Oeffnen(json&& leer) {
        if (offen_.size() >= TiefeMax) throw Dateiablehnung{"", "nested deeper than a calculation file is."};
        offen_.push_back(Ablegen(std::move(leer)));
        return true;
    }

    bool Schliessen() {
        offen_.pop_back();
        return true;
    }

    bool Wert(json&& wert) {
        Ablegen(std::move(wert));
        return true;
    }

    // The value where the parser stands: the whole file, an array's next
    // element or the value of the key just read.
    json* Ablegen(json&& wert) {
        if (offen_.empty()) {
            werte_.objekt = wert.is_object();
            wurzel_ = std::move(wert);
            return &wurzel_;
        }
        if (offen_.back()->is_array()) {
            offen_.back()->push_back(std::move(wert));
            return &offen_.back()->back();
        }
        *ziel_ = std::move(wert);
        return ziel_;
    }

    Dateiwerte& werte_;
    json wurzel_;                    // the file's object stays empty: its values are in werte_
    std::optional<json> unbekannt_;  // the value of a key that is no field, read and dropped
    std::vector<json*> offen_;       // the objects and arrays opened and not yet closed
    json* ziel_ = nullptr;
    std::string_view aussen_;  // the key of the file's object read last, in static or kept text
};

Dateiwerte Parsen(std::string_view inhalt) {
    Dateiwerte werte;
    Dateibau bau(werte);
    json::sax_parse(inhalt.begin(), inhalt.end(), &bau);
    return werte;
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

Anwendungstexte Rechenangaben::Texte() const {
    Anwendungstexte t;
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (texte[i]) t.texte[i] = *texte[i];
    for (std::size_t i = 0; i < NotizZeilen; ++i)
        if (notizen[i]) t.notizen[i] = *notizen[i];
    return t;
}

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
    try {
        if (inhalt.size() > DateiGroesseMax) throw Dateiablehnung{"", "larger than 64 KiB; not a calculation file."};
        return Auswerten(Parsen(inhalt));
    } catch (const Dateiablehnung& a) {
        return DateiMeldung(dateiname, a.schluessel, a.grund);
    }
}

std::variant<Rechenangaben, Ladefehler> RechendateiLaden(const std::string& pfad, bool rohr) {
    const Dateiinhalt inhalt = DateiLesen(pfad, rohr);
    if (!inhalt.text) return Ladefehler{DateiMeldung(pfad, "", "cannot be read: " + inhalt.fehler + "."), false};
    auto gelesen = RechendateiLesen(*inhalt.text, pfad);
    if (auto* meldung = std::get_if<std::string>(&gelesen)) return Ladefehler{std::move(*meldung), true};
    return std::move(std::get<Rechenangaben>(gelesen));
}

std::optional<std::string> RechendateiUebernehmen(Sitzung& sitzung, const Rechenangaben& angaben,
                                                  std::string_view dateiname) {
    const Pruefergebnis ergebnis = AnwendungUebernehmen(sitzung, angaben.Texte());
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
