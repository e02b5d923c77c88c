// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vergleichsausgabe.h"

#include <array>
#include <optional>

#include "Ausgabe.h"
#include "Pumpenvergleich.h"
#include "SaugerKatalog.h"
#include "Werte.h"

namespace grepton::cli {

namespace {

// The one source of the three output formats. Without a table each writer falls back to its own
// form: null in JSON, no section in text, empty cells in CSV.
std::optional<Pumpentabelle> Vergleich(const Fall& fall) {
    if (fall.fehler) return std::nullopt;
    return Pumpenvergleich(fall.sitzung);
}

// The name goes out unescaped, so it may only be a literal or digits; values with free text go
// through JsonText.
void Schluessel(std::string& aus, std::string_view name) {
    aus += '"';
    aus += name;
    aus += "\":";
}

// The number as Zahl writes it; null for none.
void ZahlOderNull(std::string& aus, std::optional<double> wert) {
    if (wert)
        Zahl(aus, *wert);
    else
        aus += "null";
}

void Wahrheit(std::string& aus, std::string_view name, bool wert) {
    Schluessel(aus, name);
    aus += wert ? "true" : "false";
}

// The time to the chosen level as afZeitVx would show it, "not reached"
// where a leak keeps the pump below it; empty where the tube is missing.
std::string Vakuumzeit(const Pumpenzeiten& p) { return p.LeitungFehlt ? std::string() : VergleichszeitText(p); }

// The achievable vacuum as a typed value; null without a leak.
void ErreichbarOderNull(std::string& aus, const Pumpenzeiten& p, std::string_view leer) {
    if (!p.ErreichbaresVakuum) {
        aus += leer;
        return;
    }
    std::array<char, 40> zeichen;
    aus.append(zeichen.data(), ErreichbarWert(zeichen.data(), *p.ErreichbaresVakuum));
}

// The typed value of a shown text, as the values object gives it: null where it shows no number.
void GezeigtOderNull(std::string& aus, const std::string& text) {
    std::array<char, 40> zahl;
    const char* ende = GezeigteZahl(zahl.data(), text);
    if (ende == zahl.data())
        aus += "null";
    else
        aus.append(zahl.data(), static_cast<std::size_t>(ende - zahl.data()));
}

// How a time is written under its key: the shown text, its typed value, or the unrounded number.
enum class Zeitform { Text, Gezeigt, Ungerundet };

void Zeit(std::string& aus, Zeitform form, std::optional<double> zeit, std::string (*text)(double)) {
    switch (form) {
    case Zeitform::Text:
        JsonText(aus, zeit ? text(*zeit) : "");
        break;
    case Zeitform::Gezeigt:
        GezeigtOderNull(aus, zeit ? text(*zeit) : "");
        break;
    case Zeitform::Ungerundet:
        ZahlOderNull(aus, zeit);
        break;
    }
}

// The times as the level panels and afZeitVx would show them, their typed
// values as under "values", and the unrounded numbers.
void JsonPumpe(std::string& aus, const Pumpenzeiten& p, bool zusaetze) {
    const bool zeiten = !p.LeitungFehlt;
    aus += '{';
    Schluessel(aus, "model");
    JsonText(aus, p.Bestellnummer);
    constexpr std::pair<Zeitform, std::string_view> Formen[] = {
        {Zeitform::Text, ""}, {Zeitform::Gezeigt, "_s"}, {Zeitform::Ungerundet, "_s_unrounded"}};
    for (const auto& [form, endung] : Formen) {
        aus += ',';
        Schluessel(aus, "time" + std::string(endung));
        if (zeiten && !p.Zeiten.erreicht && form == Zeitform::Text)
            JsonText(aus, Vakuumzeit(p));
        else
            Zeit(aus, form, zeiten && p.Zeiten.erreicht ? std::optional(p.Zeiten.bisVakuum) : std::nullopt,
                 VakuumzeitText);
    }
    for (const auto& [form, endung] : Formen) {
        aus += ',';
        Schluessel(aus, "times" + std::string(endung));
        aus += '{';
        for (std::size_t i = 0; i < p.Zeiten.stufe.size(); ++i) {
            if (i > 0) aus += ',';
            Schluessel(aus, std::to_string(10 * (i + 1)));
            const bool erreicht = zeiten && static_cast<int>(i) < p.Zeiten.stufen;
            Zeit(aus, form, erreicht ? std::optional(p.Zeiten.stufe[i]) : std::nullopt, StufenzeitText);
        }
        aus += '}';
    }
    aus += ',';
    Wahrheit(aus, "theoretical", p.Theoretisch);
    aus += ',';
    Wahrheit(aus, "tube_missing", p.LeitungFehlt);
    if (zusaetze) {
        aus += ',';
        Schluessel(aus, "achievable_vacuum_pct");
        ErreichbarOderNull(aus, p, "null");
    }
    aus += '}';
}

// A cell of `breite` characters (the texts are ASCII), right-aligned or left.
void Zelle(std::string& aus, const std::string& text, std::size_t breite, bool rechts) {
    // The comparison keeps the unsigned subtraction from wrapping. A longer text is not cut but
    // shifts the cells after it.
    const std::size_t rand = text.size() < breite ? breite - text.size() : 0;
    if (rechts) aus.append(rand, ' ');
    aus += text;
    if (!rechts) aus.append(rand, ' ');
}

void TextReihe(std::string& aus, const Vergleichstexte& texte) {
    constexpr std::array<std::size_t, 5> Breite{12, 12, 11, 12, 17};
    constexpr std::array<bool, 5> Rechts{false, true, false, true, true};
    aus += ' ';
    for (std::size_t i = 0; i < texte.size(); ++i) {
        aus += ' ';
        Zelle(aus, texte[i], Breite[i], Rechts[i]);
        if (i + 1 < texte.size()) aus += ' ';
    }
    aus += '\n';
}

}  // namespace

void JsonPumpenSchreiben(std::string& aus, const Fall& fall) {
    Schluessel(aus, "pumps");
    const auto vergleich = Vergleich(fall);
    if (!vergleich) {
        aus += "null,";
        return;
    }
    aus += '[';
    for (const Pumpenzeiten& p : *vergleich) {
        if (p.Position > 0) aus += ',';
        JsonPumpe(aus, p, fall.zusaetze);
    }
    aus += "],";
}

void TextPumpenSchreiben(std::string& aus, const Fall& fall) {
    const auto vergleich = Vergleich(fall);
    if (!vergleich) return;
    aus += "\nAll Pumps\n";
    const bool leck = fall.sitzung.calc.Leck.Gesetzt();
    TextReihe(aus, VergleichsKopftexte(fall.sitzung.calc.Vakuum, leck));
    for (const Pumpenzeiten& p : *vergleich) TextReihe(aus, VergleichsZeilentexte(p, leck));
}

void CsvPumpenKopfSchreiben(std::string& aus, bool zusaetze) {
    SaugerKatalog katalog;
    KatalogFuellen(katalog);
    for (const std::string_view art : {"time_", "achievable_vacuum_pct_"}) {
        for (const std::string& name : katalog.PumpenNamen) {
            aus += ',';
            aus += art;
            CsvFeld(aus, name);
        }
        if (!zusaetze) break;
    }
}

void CsvPumpenSchreiben(std::string& aus, const Fall& fall) {
    const auto vergleich = Vergleich(fall);
    for (std::size_t i = 0; i < std::tuple_size_v<Pumpentabelle>; ++i) {
        aus += ',';
        if (vergleich) aus += Vakuumzeit((*vergleich)[i]);
    }
    if (!fall.zusaetze) return;
    for (std::size_t i = 0; i < std::tuple_size_v<Pumpentabelle>; ++i) {
        aus += ',';
        if (vergleich) ErreichbarOderNull(aus, (*vergleich)[i], "");
    }
}

}  // namespace grepton::cli
