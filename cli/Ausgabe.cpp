// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Ergebnistext.h"
#include "Utf8.h"
#include "Vergleichsausgabe.h"
#include "Werte.h"
#include "Zahltext.h"

namespace grepton::cli {

void Zahl(std::string& aus, double wert) {
    std::array<char, 32> puffer;
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    (void)fehler;
    aus.append(puffer.data(), ende);
}

namespace {

void Ganzzahl(std::string& aus, std::size_t wert) {
    std::array<char, 24> puffer;
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    (void)fehler;
    aus.append(puffer.data(), ende);
}

// A text the recalculation made from numbers or catalogue entries: nothing
// in it needs escaping or quoting, so it is written as it stands.
void Fest(std::string& aus, std::string_view text) { aus += text; }

void JsonFest(std::string& aus, std::string_view text) {
    aus += '"';
    aus += text;
    aus += '"';
}

// A JSON key with its quotes and colon, made when compiling: a record has
// dozens of them.
template <std::size_t N>
struct Name {
    std::array<char, N + 2> text{};
    consteval Name(const char (&name)[N]) {
        text[0] = '"';
        for (std::size_t i = 0; i + 1 < N; ++i) text[i + 1] = name[i];
        text[N] = '"';
        text[N + 1] = ':';
    }
};

template <Name N>
void Schluessel(std::string& aus) {
    aus.append(N.text.data(), N.text.size());
}

template <Name N>
void JsonFeld(std::string& aus, std::string_view text) {
    Schluessel<N>(aus);
    JsonFest(aus, text);
    aus += ',';
}

void JsonSauger(std::string& aus, const Fall& fall) {
    Schluessel<"cup">(aus);
    if (!fall.sauger) {
        aus += "null,";
        return;
    }
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    aus += '{';
    JsonFeld<"type">(aus, a.afArt);
    JsonFeld<"diameter">(aus, a.afDurchmesser);
    JsonFeld<"stroke">(aus, a.afHub);
    JsonFeld<"volume">(aus, a.afVolumen);
    JsonFeld<"material">(aus, a.afWerkstoff);
    JsonFeld<"model">(aus, a.afType);
    JsonFeld<"quantity">(aus, a.afAnzahl);
    Schluessel<"rate_of_load">(aus);
    Ganzzahl(aus, static_cast<std::size_t>(a.GaugeAuslastung));
    aus += ',';
    Schluessel<"required_force_n">(aus);
    Zahl(aus, fall.sauger->Kraft);
    aus += ',';
    Schluessel<"permissible_force_n">(aus);
    Zahl(aus, fall.sauger->ZulaessigeKraft);
    aus += "},";
}

void JsonPumpe(std::string& aus, const Fall& fall) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    Schluessel<"pump">(aus);
    aus += '{';
    JsonFeld<"model">(aus, fall.sitzung.PumpenText());
    JsonFeld<"vacuum">(aus, a.afVakuum);
    JsonFeld<"time">(aus, a.afZeitVx);
    Schluessel<"times">(aus);
    aus += '{';
    // The keys "10" ... "80" with their quotes and colons, made once.
    static const std::array<std::string, ZeitStufen> stufen = [] {
        std::array<std::string, ZeitStufen> s;
        for (std::size_t i = 0; i < s.size(); ++i) s[i].append("\"").append(std::to_string(10 * (i + 1))).append("\":");
        return s;
    }();
    for (std::size_t i = 0; i < a.afZeitV.size(); ++i) {
        if (i > 0) aus += ',';
        aus += stufen[i];
        JsonFest(aus, a.afZeitV[i]);
    }
    aus += "},";
    Schluessel<"theoretical">(aus);
    aus += a.ZeitenTheoretisch ? "true" : "false";
    aus += "},";
}

}  // namespace

void JsonText(std::string& aus, std::string_view text) {
    // Most texts are plain ASCII without a quote, a backslash or a control character.
    const auto besonders = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b >= 0x80 || c == '"' || c == '\\';
    };
    if (std::none_of(text.begin(), text.end(), besonders)) {
        JsonFest(aus, text);
        return;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    aus += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8Laenge(text, i);
            if (n == 0) {
                aus += "\xEF\xBF\xBD";
                ++i;
            } else {
                aus.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\r':
        case '\n':
            aus += "\\n";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            if (c < 0x20) {
                aus += "\\u00";
                aus += Hex[c >> 4];
                aus += Hex[c & 0xF];
            } else {
                aus += static_cast<char>(c);
            }
        }
    }
    aus += '"';
}

void CsvFeld(std::string& aus, std::string_view text) {
    // Most texts hold none of the bytes that need quotes or a visible form.
    const auto besonders = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || c == ',' || c == '"' || b == 0x7F || b == 0xC2;
    };
    if (std::none_of(text.begin(), text.end(), besonders)) {
        aus += text;
        return;
    }
    const bool quoten =
        std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (quoten) aus += '"';
    std::string sichtbar;
    Sichtbar(sichtbar, text);
    for (char c : sichtbar) {
        if (c == '"') aus += '"';
        aus += c;
    }
    if (quoten) aus += '"';
}

namespace {

bool Steuerzeichen(std::string_view text, std::size_t i, std::size_t& laenge) {
    const auto b = static_cast<unsigned char>(text[i]);
    laenge = 1;
    if (b < 0x20 || b == 0x7F) return true;
    if (b != 0xC2 || i + 1 == text.size()) return false;
    const auto folge = static_cast<unsigned char>(text[i + 1]);
    laenge = 2;
    return folge >= 0x80 && folge <= 0x9F;
}

}  // namespace

void Sichtbar(std::string& aus, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge = 1;
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            aus += '\n';
        } else if (Steuerzeichen(text, i, laenge)) {
            for (std::size_t k = 0; k < laenge; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                aus += "\\x";
                aus += Hex[b >> 4];
                aus += Hex[b & 0xF];
            }
        } else {
            laenge = 1;
            aus += c;
        }
        i += laenge;
    }
}

void JsonSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen, Kennung id) {
    aus += '{';
    if (zeile) {
        Schluessel<"line">(aus);
        Ganzzahl(aus, *zeile);
        aus += ',';
    }
    if (id) {
        Schluessel<"id">(aus);
        JsonText(aus, *id);  // the row's own text
        aus += ',';
    }
    if (fall.fehler) {
        Schluessel<"error">(aus);
        JsonText(aus, FehlerText(*fall.fehler));
        aus += '}';
        return;
    }
    JsonSauger(aus, fall);
    JsonPumpe(aus, fall);
    Schluessel<"values">(aus);
    JsonWerte(aus, fall);
    aus += ',';
    if (allePumpen) JsonPumpenSchreiben(aus, fall);
    Schluessel<"messages">(aus);
    aus += '[';
    for (std::size_t i = 0; i < fall.meldungen.Anzahl(); ++i) {
        if (i > 0) aus += ',';
        JsonText(aus, fall.meldungen[i]);
    }
    aus += "]}";
}

void TextSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen, Kennung id) {
    if (zeile) {
        aus += "Line ";
        Ganzzahl(aus, *zeile);
        if (id) {
            aus += ", id ";
            Sichtbar(aus, *id);
        }
        aus += fall.fehler ? ": " : "\n";
    }
    if (fall.fehler) {
        Sichtbar(aus, FehlerText(*fall.fehler));
        aus += '\n';
        return;
    }
    ErgebnisText(aus, fall.sitzung, fall.sauger);
    if (allePumpen) TextPumpenSchreiben(aus, fall);
    std::string meldungen;
    for (std::size_t i = 0; i < fall.meldungen.Anzahl(); ++i) MeldungText(meldungen, fall.meldungen[i], i == 0);
    Sichtbar(aus, meldungen);
}

void CsvKopfSchreiben(std::string& aus, bool allePumpen, bool mitId) {
    aus += "line,type,diameter,stroke,volume,material,model,quantity,rate_of_load,required_force_n,"
           "permissible_force_n,pump,vacuum,time,t10,t20,t30,t40,t50,t60,t70,t80,theoretical,messages,error";
    CsvWerteKopf(aus);
    if (allePumpen) CsvPumpenKopfSchreiben(aus);
    aus += mitId ? ",id\n" : "\n";
}

namespace {
void CsvEnde(std::string& aus, Kennung id) {
    if (id) {
        aus += ',';
        CsvFeld(aus, *id);
    }
    aus += '\n';
}
}  // namespace

void CsvSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen, Kennung id) {
    if (zeile) Ganzzahl(aus, *zeile);
    aus += ',';
    if (fall.fehler) {
        aus.append(23, ',');
        CsvFeld(aus, FehlerText(*fall.fehler));
        CsvWerte(aus, fall);
        if (allePumpen) CsvPumpenSchreiben(aus, fall);
        CsvEnde(aus, id);
        return;
    }
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    for (const std::string* text :
         {&a.afArt, &a.afDurchmesser, &a.afHub, &a.afVolumen, &a.afWerkstoff, &a.afType, &a.afAnzahl}) {
        Fest(aus, *text);
        aus += ',';
    }
    if (fall.sauger) {
        Ganzzahl(aus, static_cast<std::size_t>(a.GaugeAuslastung));
        aus += ',';
        Zahl(aus, fall.sauger->Kraft);
        aus += ',';
        Zahl(aus, fall.sauger->ZulaessigeKraft);
    } else {
        aus += ",,";
    }
    aus += ',';
    Fest(aus, fall.sitzung.PumpenText());
    aus += ',';
    Fest(aus, a.afVakuum);
    aus += ',';
    Fest(aus, a.afZeitVx);
    for (const auto& zeit : a.afZeitV) {
        aus += ',';
        Fest(aus, zeit);
    }
    aus += a.ZeitenTheoretisch ? ",1," : ",0,";
    std::string meldungen;
    for (std::size_t i = 0; i < fall.meldungen.Anzahl(); ++i) {
        if (i > 0) meldungen += " | ";
        meldungen += fall.meldungen[i];
    }
    CsvFeld(aus, meldungen);
    aus += ',';
    CsvWerte(aus, fall);
    if (allePumpen) CsvPumpenSchreiben(aus, fall);
    CsvEnde(aus, id);
}

}  // namespace grepton::cli
