// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ausgabe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "Ergebnistext.h"
#include "Satz.h"
#include "Utf8.h"
#include "Vergleichsausgabe.h"
#include "Werte.h"
#include "Zahltext.h"

namespace grepton::cli {

void Zahl(std::string& aus, double wert) {
    std::array<char, 40> puffer;
    aus.append(puffer.data(), KuerzesteZeichen(puffer.data(), wert));
}

void Zahl(Satz& satz, double wert) { satz.Bis(KuerzesteZeichen(satz.Platz(40), wert)); }

namespace {

char* GanzzahlZeichen(char* z, std::size_t wert) { return std::to_chars(z, z + 24, wert).ptr; }

void Ganzzahl(std::string& aus, std::size_t wert) {
    std::array<char, 24> puffer;
    aus.append(puffer.data(), GanzzahlZeichen(puffer.data(), wert));
}

void Ganzzahl(Satz& satz, std::size_t wert) { satz.Bis(GanzzahlZeichen(satz.Platz(24), wert)); }

// The bytes a text cannot hold as it stands in a format: all of them below
// 0x20, from 0x7F on, or one of two others, so that a text can be checked
// eight bytes at a time for those before each byte is looked up.
struct Besondere {
    std::array<bool, 256> tabelle{};
    unsigned char a, b;

    template <class Regel>
    consteval Besondere(Regel besonders, unsigned char a_, unsigned char b_) : a(a_), b(b_) {
        for (unsigned i = 0; i < tabelle.size(); ++i) {
            const auto c = static_cast<unsigned char>(i);
            tabelle[i] = besonders(c);
            if (tabelle[i] && c >= 0x20 && c < 0x7F && c != a && c != b) throw "a byte the word check misses";
        }
    }
};

// Any byte a JSON string cannot hold as it stands, or that may be part of
// a sequence that is no UTF-8.
constexpr Besondere JsonBesonders([](unsigned char b) { return b < 0x20 || b >= 0x80 || b == '"' || b == '\\'; }, '"',
                                  '\\');
// Any byte a CSV field needs quotes or a visible form for, or that may be
// part of a sequence that is no UTF-8.
constexpr Besondere CsvBesonders([](unsigned char b) { return b < 0x20 || b == ',' || b == '"' || b >= 0x7F; }, ',',
                                 '"');

constexpr std::uint64_t Jedes(unsigned char b) { return std::uint64_t{0x0101010101010101} * b; }

// A high bit for each byte of x that is zero (at least one when any is).
constexpr std::uint64_t Nullen(std::uint64_t x) { return (x - Jedes(1)) & ~x & Jedes(0x80); }

// Not zero when a byte of x is below 0x20, from 0x7F on, or a or b.
constexpr std::uint64_t Verdaechtig(std::uint64_t x, const Besondere& art) {
    return ((x - Jedes(0x20)) & ~x & Jedes(0x80)) | ((x + Jedes(1)) & Jedes(0x80)) | (x & Jedes(0x80)) |
           Nullen(x ^ Jedes(art.a)) | Nullen(x ^ Jedes(art.b));
}

// Sixteen bytes in one vector, where the machine has one; the compiler's
// vector extension, so that other machines get the same in plain words.
using Sechzehn = unsigned char __attribute__((vector_size(16)));

// Not zero when a byte of x is below 0x20, from 0x7F on, or a or b.
Sechzehn Verdaechtig(Sechzehn x, const Besondere& art) {
    return reinterpret_cast<Sechzehn>((x < 0x20) | (x >= 0x7F) | (x == art.a) | (x == art.b));
}

bool Besonders(std::string_view text, const Besondere& art) {
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n >= 16) {  // the messages: sixteen bytes at a time
        Sechzehn verdacht{}, x;
        for (std::size_t i = 0; i + 16 <= n; i += 16) {
            std::memcpy(&x, p + i, 16);
            verdacht |= Verdaechtig(x, art);
        }
        std::memcpy(&x, p + n - 16, 16);  // the last sixteen, over some already seen
        verdacht |= Verdaechtig(x, art);
        std::uint64_t haelften[2];
        std::memcpy(haelften, &verdacht, 16);
        if ((haelften[0] | haelften[1]) == 0) return false;
    } else if (n >= 8) {
        std::uint64_t verdacht = 0;
        std::uint64_t x;
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&x, p + i, 8);
            verdacht |= Verdaechtig(x, art);
        }
        std::memcpy(&x, p + n - 8, 8);  // the last eight, over some already seen
        if ((verdacht | Verdaechtig(x, art)) == 0) return false;
    }
    bool besonders = false;
    for (const char c : text) besonders |= art.tabelle[static_cast<unsigned char>(c)];
    return besonders;
}

// A text the recalculation made from numbers or catalogue entries: nothing
// in it needs escaping or quoting, so it is written as it stands.
void JsonFest(Satz& satz, std::string_view text) {
    char* z = satz.Platz(text.size() + 2);
    *z++ = '"';
    z = Kopie(z, text);
    *z++ = '"';
    satz.Bis(z);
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

// A key is at most this long, with its quotes and colon.
constexpr std::size_t Schluesselplatz = 24;

template <Name N>
char* Schluessel(char* z) {
    static_assert(N.text.size() <= Schluesselplatz);
    return Kopie(z, {N.text.data(), N.text.size()});
}

template <Name N>
void Schluessel(Satz& satz) {
    satz.Bis(Schluessel<N>(satz.Platz(Schluesselplatz)));
}

// A key and a text made from numbers or catalogue entries, and a comma.
template <Name N>
char* JsonFeld(char* z, std::string_view text) {
    z = Schluessel<N>(z);
    *z++ = '"';
    z = Kopie(z, text);
    z[0] = '"';
    z[1] = ',';
    return z + 2;
}

void JsonText(Satz& satz, std::string_view text, bool umbruch = true) {
    if (Besonders(text, JsonBesonders))
        cli::JsonText(satz.Text(), text, umbruch);
    else
        JsonFest(satz, text);
}

// The capacity a group of keys with texts and numbers needs: each key with its
// punctuation, each text, a whole number 24 and a shortest form 40.
std::size_t Gruppenplatz(std::size_t schluessel, std::initializer_list<const std::string*> texte,
                         std::size_t ganzzahlen, std::size_t zahlen) {
    std::size_t laenge = schluessel * (Schluesselplatz + 4) + ganzzahlen * 24 + zahlen * 40;
    for (const std::string* text : texte) laenge += text->size();
    return laenge;
}

void JsonSauger(Satz& satz, const Fall& fall, Kraefte& kraefte) {
    if (!fall.sauger) {
        Schluessel<"cup">(satz);
        satz += "null,";
        return;
    }
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    char* z = satz.Platz(Gruppenplatz(
        11, {&a.afArt, &a.afDurchmesser, &a.afHub, &a.afVolumen, &a.afWerkstoff, &a.afType, &a.afAnzahl}, 1, 2));
    z = Schluessel<"cup">(z);
    *z++ = '{';
    z = JsonFeld<"type">(z, a.afArt);
    z = JsonFeld<"diameter">(z, a.afDurchmesser);
    z = JsonFeld<"stroke">(z, a.afHub);
    z = JsonFeld<"volume">(z, a.afVolumen);
    z = JsonFeld<"material">(z, a.afWerkstoff);
    z = JsonFeld<"model">(z, a.afType);
    z = JsonFeld<"quantity">(z, a.afAnzahl);
    z = Schluessel<"rate_of_load">(z);
    z = GanzzahlZeichen(z, static_cast<std::size_t>(a.GaugeAuslastung));
    *z++ = ',';
    z = Schluessel<"required_force_n">(z);
    z = Kraft(z, fall.sauger->Kraft, kraefte.erforderlich);
    *z++ = ',';
    z = Schluessel<"permissible_force_n">(z);
    z = Kraft(z, fall.sauger->ZulaessigeKraft, kraefte.zulaessig);
    satz.Bis(Kopie(z, "},"));
}

void JsonPumpe(Satz& satz, const Fall& fall) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    const std::string& pumpe = fall.sitzung.PumpenText();
    const auto& t = a.afZeitV;
    static_assert(ZeitStufen == 8);
    char* z = satz.Platz(
        Gruppenplatz(6 + ZeitStufen,
                     {&pumpe, &a.afVakuum, &a.afZeitVx, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7]}, 0, 0));
    z = Schluessel<"pump">(z);
    *z++ = '{';
    z = JsonFeld<"model">(z, pumpe);
    z = JsonFeld<"vacuum">(z, a.afVakuum);
    z = JsonFeld<"time">(z, a.afZeitVx);
    z = Schluessel<"times">(z);
    // The keys "10" ... "80" with the quote that opens their texts, each
    // after the brace that opens the object or the comma that ends the text
    // before: seven characters for each, copied in a piece of eight.
    static constexpr auto stufen = [] {
        std::array<std::array<char, 8>, ZeitStufen> s{};
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = {i == 0 ? '{' : ',', '"', static_cast<char>('1' + i), '0', '"', ':', '"'};
        return s;
    }();
    static_assert(ZeitStufen <= 9, "the keys have two digits");
    for (std::size_t i = 0; i < t.size(); ++i) {
        std::memcpy(z, stufen[i].data(), 8);
        z += 7;
        z = Kopie(z, t[i]);
        *z++ = '"';
    }
    z = Kopie(z, "},");
    z = Schluessel<"theoretical">(z);
    satz.Bis(Kopie(z, a.ZeitenTheoretisch ? "true}," : "false},"));
}

}  // namespace

void JsonText(std::string& aus, std::string_view text, bool umbruch) {
    if (!Besonders(text, JsonBesonders)) {
        aus += '"';
        aus += text;
        aus += '"';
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
            aus += umbruch ? "\\n" : "\\r";
            break;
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

void CsvFeld(std::string& aus, std::string_view text, bool umbruch) {
    // Most texts hold none of the bytes that need quotes or a visible form.
    if (!Besonders(text, CsvBesonders)) {
        aus += text;
        return;
    }
    const bool quoten = std::any_of(text.begin(), text.end(), [umbruch](char c) {
        return c == ',' || c == '"' || (c == '\r' && umbruch) || c == '\n';
    });
    if (quoten) aus += '"';
    std::string sichtbar;
    Sichtbar(sichtbar, text, umbruch);
    for (char c : sichtbar) {
        if (c == '"') aus += '"';
        aus += c;
    }
    if (quoten) aus += '"';
}

namespace {

// A control character, or a byte that starts no UTF-8 sequence: shown by
// its bytes. Else laenge is the character's.
bool Steuerzeichen(std::string_view text, std::size_t i, std::size_t& laenge) {
    const auto b = static_cast<unsigned char>(text[i]);
    laenge = 1;
    if (b < 0x20 || b == 0x7F) return true;
    if (b < 0x80) return false;
    laenge = Utf8Laenge(text, i);
    if (laenge == 0) {
        laenge = 1;
        return true;
    }
    return b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

void Sichtbar(std::string& aus, std::string_view text, bool umbruch) {
    static constexpr char Hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        std::size_t laenge = 1;
        const char c = text[i];
        if (c == '\n' || (c == '\r' && umbruch)) {
            aus += '\n';
        } else if (Steuerzeichen(text, i, laenge)) {
            for (std::size_t k = 0; k < laenge; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                aus += "\\x";
                aus += Hex[b >> 4];
                aus += Hex[b & 0xF];
            }
        } else {
            aus.append(text, i, laenge);
        }
        i += laenge;
    }
}

void JsonSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen, Kennung id) {
    Satz satz(aus);
    satz += '{';
    if (zeile) {
        Schluessel<"line">(satz);
        Ganzzahl(satz, *zeile);
        satz += ',';
    }
    if (id) {
        Schluessel<"id">(satz);
        JsonText(satz, *id, false);  // the row's own text
        satz += ',';
    }
    if (fall.fehler) {
        Schluessel<"error">(satz);
        JsonText(satz, FehlerText(*fall.fehler));
        satz += '}';
        return;
    }
    Kraefte kraefte;
    JsonSauger(satz, fall, kraefte);
    JsonPumpe(satz, fall);
    Schluessel<"values">(satz);
    JsonWerte(satz, fall, kraefte);
    satz += ',';
    if (allePumpen) JsonPumpenSchreiben(satz.Text(), fall);
    Schluessel<"messages">(satz);
    satz += '[';
    for (std::size_t i = 0; i < fall.meldungen.Anzahl(); ++i) {
        if (i > 0) satz += ',';
        JsonText(satz, fall.meldungen[i]);
    }
    satz += "]}";
}

void TextSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen, Kennung id) {
    if (zeile) {
        aus += "Line ";
        Ganzzahl(aus, *zeile);
        if (id) {
            aus += ", id ";
            Sichtbar(aus, *id, false);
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

void CsvKopfSchreiben(std::string& aus, bool allePumpen, bool mitId, bool zusaetze) {
    aus += "line,type,diameter,stroke,volume,material,model,quantity,rate_of_load,required_force_n,"
           "permissible_force_n,pump,vacuum,time,t10,t20,t30,t40,t50,t60,t70,t80,theoretical,messages,error";
    CsvWerteKopf(aus);
    if (zusaetze) CsvZusatzKopf(aus);
    if (allePumpen) CsvPumpenKopfSchreiben(aus, zusaetze);
    aus += mitId ? ",id\n" : "\n";
}

namespace {

void CsvFeld(Satz& satz, std::string_view text) {
    if (Besonders(text, CsvBesonders))
        cli::CsvFeld(satz.Text(), text);
    else
        satz += text;
}

// The messages in one field, " | " between them.
void CsvMeldungen(Satz& satz, const Meldungen& meldungen) {
    std::size_t laenge = 0;
    bool besonders = false;
    for (std::size_t i = 0; i < meldungen.Anzahl(); ++i) {
        laenge += meldungen[i].size() + 3;
        besonders = besonders || Besonders(meldungen[i], CsvBesonders);
    }
    if (besonders) {
        std::string text;
        for (std::size_t i = 0; i < meldungen.Anzahl(); ++i) {
            if (i > 0) text += " | ";
            text += meldungen[i];
        }
        cli::CsvFeld(satz.Text(), text);
        return;
    }
    char* z = satz.Platz(laenge);
    for (std::size_t i = 0; i < meldungen.Anzahl(); ++i) {
        if (i > 0) z = Kopie(z, " | ");
        z = Kopie(z, meldungen[i]);
    }
    satz.Bis(z);
}

void CsvEnde(Satz& satz, Kennung id) {
    if (id) {
        satz += ',';
        if (Besonders(*id, CsvBesonders))
            cli::CsvFeld(satz.Text(), *id, false);
        else
            satz += *id;
    }
    satz += '\n';
}

}  // namespace

void CsvSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen, Kennung id) {
    Satz satz(aus);
    if (zeile) Ganzzahl(satz, *zeile);
    satz += ',';
    if (fall.fehler) {
        satz.Bis(std::fill_n(satz.Platz(23), 23, ','));
        CsvFeld(satz, FehlerText(*fall.fehler));
        CsvWerte(satz, fall, {});
        if (allePumpen) CsvPumpenSchreiben(satz.Text(), fall);
        CsvEnde(satz, id);
        return;
    }
    // The panels' texts, which need no quotes, and the numbers in one capacity
    // asked for: no check of the capacity for each piece.
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    const std::string& pumpe = fall.sitzung.PumpenText();
    const std::array<const std::string*, 7> vorn{&a.afArt,       &a.afDurchmesser, &a.afHub,   &a.afVolumen,
                                                 &a.afWerkstoff, &a.afType,        &a.afAnzahl};
    // The numbers' capacity (a whole number 24, a shortest form 40) and the commas.
    std::size_t laenge = pumpe.size() + a.afVakuum.size() + a.afZeitVx.size() + 24 + 2 * 40 + 32;
    for (const std::string* text : vorn) laenge += text->size();
    for (const auto& zeit : a.afZeitV) laenge += zeit.size();
    char* z = satz.Platz(laenge);
    for (const std::string* text : vorn) {
        z = Kopie(z, *text);
        *z++ = ',';
    }
    Kraefte kraefte;
    if (fall.sauger) {
        z = GanzzahlZeichen(z, static_cast<std::size_t>(a.GaugeAuslastung));
        *z++ = ',';
        z = Kraft(z, fall.sauger->Kraft, kraefte.erforderlich);
        *z++ = ',';
        z = Kraft(z, fall.sauger->ZulaessigeKraft, kraefte.zulaessig);
    } else {
        z = Kopie(z, ",,");
    }
    *z++ = ',';
    z = Kopie(z, pumpe);
    *z++ = ',';
    z = Kopie(z, a.afVakuum);
    *z++ = ',';
    z = Kopie(z, a.afZeitVx);
    for (const auto& zeit : a.afZeitV) {
        *z++ = ',';
        z = Kopie(z, zeit);
    }
    z = Kopie(z, a.ZeitenTheoretisch ? ",1," : ",0,");
    satz.Bis(z);
    CsvMeldungen(satz, fall.meldungen);
    satz += ',';
    CsvWerte(satz, fall, kraefte);
    if (allePumpen) CsvPumpenSchreiben(satz.Text(), fall);
    CsvEnde(satz, id);
}

}  // namespace grepton::cli
