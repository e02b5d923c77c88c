// SPDX-License-Identifier: GPL-3.0-or-later
#include "Werte.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "Leckage.h"
#include "Satz.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

// The text without its padding.
std::string_view Ohne(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// A shown text that is no short plain decimal, read as a double if it is a
// number at all. Out of line, so that the common case saves no registers
// for it.
[[gnu::noinline]] char* GelesenerWert(char* z, std::string_view text) {
    // A text that starts with none of a number's first characters is none.
    const char erstes = text.size() > 1 && text[0] == '-' ? text[1] : text[0];
    if (!Ziffer(erstes) && erstes != '.' && (erstes | 0x20) != 'i' && (erstes | 0x20) != 'n') return z;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return z;
    return KuerzesteZeichen(z, wert);
}

// Any shown text, the plain way.
[[gnu::noinline]] char* Gelesen(char* z, std::string_view text) {
    text = Ohne(text);
    if (text.empty()) return z;  // an empty panel
    if (char* ende = KuerzesteFestkommaForm(z, text)) return ende;
    return GelesenerWert(z, text);
}

// The n bytes (1 to 8) at p as the low bytes of a word, the others zero;
// read in pieces that may overlap, never past the text.
std::uint64_t Wort(const char* p, std::size_t n) {
    if (n >= 4) {
        std::uint32_t vorn, hinten;
        std::memcpy(&vorn, p, 4);
        std::memcpy(&hinten, p + n - 4, 4);
        return vorn | std::uint64_t{hinten} << (8 * (n - 4));
    }
    const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
    return byte(0) | byte(n / 2) | byte(n - 1);
}

// The typed values of short texts read lately, by the text: the panels show
// few distinct texts (catalogue sizes, times to a hundredth, "<0.05"), and
// finding one here costs a fraction of reading it. Each entry holds a text
// of up to eight characters as a word and a typed value of up to eight
// characters; a value of no characters is a text that shows no number.
struct Gelesene {
    struct Eintrag {
        std::uint64_t text = 0;    // the text's characters, the bytes after them zero
        std::array<char, 8> wert;  // copied whole, in one move
        std::uint8_t wertlaenge = 0;
        std::uint8_t textlaenge = 0;  // no text is empty: an unused entry matches none
    };
    // Room for the few thousand texts of a large batch's times, with few of
    // them in one another's place.
    static constexpr int Bits = 12;
    std::array<Eintrag, std::size_t{1} << Bits> eintraege{};

    Eintrag& Zu(std::uint64_t text) { return eintraege[(text * 0x9E3779B97F4A7C15) >> (64 - Bits)]; }
};

// One for each thread that writes records.
thread_local Gelesene gelesene;

// A short text not found: read, and kept when its value is short enough.
[[gnu::noinline]] char* Merken(char* z, std::string_view text, std::uint64_t wort, Gelesene::Eintrag& eintrag) {
    char* const ende = Gelesen(z, text);
    const auto m = static_cast<std::size_t>(ende - z);
    if (m <= eintrag.wert.size()) {
        eintrag.text = wort;
        std::memcpy(eintrag.wert.data(), z, m);
        eintrag.wertlaenge = static_cast<std::uint8_t>(m);
        eintrag.textlaenge = static_cast<std::uint8_t>(text.size());
    }
    return ende;
}

// A short text by its word: found, or read and kept.
char* Nachschlagen(char* z, std::string_view text, std::uint64_t wort) {
    Gelesene::Eintrag& eintrag = gelesene.Zu(wort);
    if (eintrag.text != wort || eintrag.textlaenge != text.size()) return Merken(z, text, wort, eintrag);
    std::memcpy(z, eintrag.wert.data(), eintrag.wert.size());
    return z + eintrag.wertlaenge;
}

}  // namespace

char* GezeigteZahl(char* z, std::string_view text) {
    const std::size_t n = text.size();
    if (n == 0) return z;  // an empty panel
    if (n > 8 || std::endian::native != std::endian::little) return Gelesen(z, text);
    return Nachschlagen(z, text, Wort(text.data(), n));
}

namespace {

// The typed value of a number's fixed-point text.
char* Festkomma(char* z, Festkommazahl zahl) {
    if (char* ende = KuerzesteFestkommaForm(z, zahl)) return ende;
    // More digits than the digits alone decide.
    std::array<char, 32> zeichen;
    char* const ende = zeichen.data() + zeichen.size();
    return GezeigteZahl(z, std::string_view(FestkommaZeichen(zahl, ende), ende));
}

// A value that is some n / 10^k, n below 10^15 and k at most 9 (a number read
// from an input text): no other decimal of at most 15 digits reads back as
// the same double, so its text with k decimals holds the shortest form's
// digits. nullptr, writing nothing, for any other value.
char* WenigeStellen(char* z, double wert) {
    const double betrag = std::fabs(wert);
    double skala = 1;
    for (int k = 0; k <= 9; ++k, skala *= 10) {
        const double y = betrag * skala;
        if (!(y < 1e15)) return nullptr;
        // Any whole number near y will do: the test below decides. Signed
        // conversions, which the machine has.
        const auto n = static_cast<std::int64_t>(y + 0.5);
        if (static_cast<double>(n) / skala != betrag) continue;
        return Festkomma(z, {static_cast<std::uint64_t>(n), k, std::signbit(wert)});
    }
    return nullptr;
}

// The typed value of a whole number: one of at most five digits is its own
// shortest form, as a double's exponent form is never shorter there.
char* Ganzzahlwert(char* z, int wert) {
    if (wert > -100'000 && wert < 100'000) return std::to_chars(z, z + 24, wert).ptr;
    return Zahlwert(z, wert);
}

constexpr std::size_t WertAnzahl = 18;

// The forces' decimals in the report.
constexpr int KraftNachkomma = 2;

// The names of the typed values, in the order WerteSchreiben writes them.
constexpr std::array<std::string_view, WertAnzahl> Namen{
    "mass_kg",    "diameter_mm",   "stroke_mm", "volume_cm3", "cups",  "rate_of_load_pct",
    "required_n", "permissible_n", "time_s",    "t10_s",      "t20_s", "t30_s",
    "t40_s",      "t50_s",         "t60_s",     "t70_s",      "t80_s", "vacuum_pct"};

// The capacity for one value and what vor writes before it: the values are
// bounded, so that the record's capacity is asked for once.
constexpr std::size_t Wertplatz = 64;

// Each value after vor(z, its index), leer for one that has none. A number
// that is not shown is written from the number, any other value from the
// text shown; the forces are shown in the report with two decimals.
template <class Vor>
void WerteSchreiben(Satz& satz, const Fall& fall, const Kraefte& kraefte, Vor vor, std::string_view leer) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    char* z = satz.Platz(WertAnzahl * Wertplatz);
    std::size_t i = 0;
    const auto oderLeer = [&](char* ende) { z = ende != z ? ende : Kopie(z, leer); };
    const auto gezeigt = [&](const std::string& text) {
        z = vor(z, i++);
        oderLeer(GezeigteZahl(z, text));
    };
    z = vor(z, i++);
    z = Zahlwert(z, fall.sitzung.calc.Masse);
    gezeigt(a.afDurchmesser);
    gezeigt(a.afHub);
    gezeigt(a.afVolumen);
    gezeigt(a.afAnzahl);
    z = vor(z, i++);
    z = fall.sauger ? Ganzzahlwert(z, a.GaugeAuslastung) : Kopie(z, leer);
    // The forces as the report shows them, from the digits of their texts
    // where those decide it.
    const auto kraft = [&](double wert, const Kraftwert& typisch) {
        z = vor(z, i++);
        if (!fall.sauger) {
            z = Kopie(z, leer);
        } else if (typisch.gefunden) {
            static_assert(sizeof(typisch.zeichen) >= 32);
            std::memcpy(z, typisch.zeichen.data(), 32);  // a typed value has at most 24 characters
            z += typisch.laenge;
        } else if (const auto zahl = FestkommaZahl(wert, KraftNachkomma)) {
            z = Festkomma(z, *zahl);
        } else {
            Festkommapuffer text;
            oderLeer(GezeigteZahl(z, FestkommaText(wert, KraftNachkomma, text)));
        }
    };
    kraft(fall.sauger ? fall.sauger->Kraft : 0, kraefte.erforderlich);
    kraft(fall.sauger ? fall.sauger->ZulaessigeKraft : 0, kraefte.zulaessig);
    gezeigt(a.afZeitVx);
    for (const std::string& zeit : a.afZeitV) gezeigt(zeit);
    gezeigt(a.afVakuum);
    satz.Bis(z);
}

constexpr std::size_t ZusatzAnzahl = 4;
constexpr std::array<std::string_view, ZusatzAnzahl> ZusatzNamen{"leak_l_min", "achievable_vacuum_pct",
                                                                 "vacuum_reached", "density_kg_m3"};

// The values of the additions, each after vor(z, its index), leer for none;
// wahr and falsch the two booleans.
template <class Vor>
void ZusatzSchreiben(Satz& satz, const Fall& fall, Vor vor, std::string_view leer, std::string_view wahr,
                     std::string_view falsch) {
    const auto& leck = fall.sitzung.anzeige.ausgabe.Leck;
    const auto& koerper = fall.sitzung.calc.MasseAusAbmessungen;
    char* z = satz.Platz(ZusatzAnzahl * Wertplatz);
    z = vor(z, 0);
    if (leck) {
        Festkommapuffer text;
        z = GezeigteZahl(z, FestkommaText(leck->LeckGesamt, 2, text));
    } else {
        z = Kopie(z, leer);
    }
    z = vor(z, 1);
    z = leck ? ErreichbarWert(z, leck->ErreichbaresVakuum) : Kopie(z, leer);
    z = vor(z, 2);
    z = Kopie(z, !leck ? leer : leck->VakuumErreicht ? wahr : falsch);
    z = vor(z, 3);
    z = koerper && !fall.fehler ? Ganzzahlwert(z, koerper->Dichte) : Kopie(z, leer);
    satz.Bis(z);
}

}  // namespace

char* ErreichbarWert(char* z, double erreichbar) { return Zahlwert(z, ErreichbarAbgerundet(erreichbar)); }

void CsvZusatzKopf(std::string& aus) {
    for (std::string_view name : ZusatzNamen) {
        aus += ',';
        aus += name;
    }
}

char* Kraft(char* z, double kraft, Kraftwert& wert) {
    const auto [ende, festkomma] = KuerzesteZeichen(z, kraft, KraftNachkomma, wert.zeichen.data());
    wert.gefunden = festkomma != nullptr;
    wert.laenge = festkomma ? static_cast<std::size_t>(festkomma - wert.zeichen.data()) : 0;
    return ende;
}

char* Zahlwert(char* z, double wert) {
    if (char* ende = WenigeStellen(z, wert)) return ende;
    return KuerzesteZeichen(z, wert);
}

void JsonWerte(Satz& satz, const Fall& fall, const Kraefte& kraefte) {
    // The keys with their quotes and colons, each but the first after the
    // comma that ends the value before, made when compiling; copied in their
    // whole 24 bytes, which a value's capacity holds, so that no length decides how.
    struct Schluessel {
        std::array<char, 24> text{};
        std::size_t laenge = 0;
    };
    static constexpr std::array<Schluessel, WertAnzahl> schluessel = [] {
        std::array<Schluessel, WertAnzahl> s{};
        for (std::size_t i = 0; i < WertAnzahl; ++i) {
            auto& [text, laenge] = s[i];
            if (i > 0) text[laenge++] = ',';
            text[laenge++] = '"';
            for (char c : Namen[i]) text[laenge++] = c;
            text[laenge++] = '"';
            text[laenge++] = ':';
        }
        return s;
    }();
    static_assert(sizeof(Schluessel::text) + 40 <= Wertplatz);
    satz += '{';
    WerteSchreiben(
        satz, fall, kraefte,
        [](char* z, std::size_t i) {
            std::memcpy(z, schluessel[i].text.data(), sizeof(Schluessel::text));
            return z + schluessel[i].laenge;
        },
        "null");
    satz += fall.sitzung.anzeige.ausgabe.ZeitenTheoretisch ? std::string_view(",\"theoretical\":true")
                                                           : std::string_view(",\"theoretical\":false");
    if (fall.zusaetze)
        ZusatzSchreiben(
            satz, fall,
            [](char* z, std::size_t i) {
                z = Kopie(z, ",\"");
                z = Kopie(z, ZusatzNamen[i]);
                return Kopie(z, "\":");
            },
            "null", "true", "false");
    satz += '}';
}

void CsvWerteKopf(std::string& aus) {
    for (std::string_view name : Namen) {
        aus += ',';
        aus += name;
    }
}

void CsvWerte(Satz& satz, const Fall& fall, const Kraefte& kraefte) {
    const auto komma = [](char* z, std::size_t) {
        *z = ',';
        return z + 1;
    };
    if (fall.fehler) {
        const std::size_t n = WertAnzahl + (fall.zusaetze ? ZusatzAnzahl : 0);
        satz.Bis(std::fill_n(satz.Platz(n), n, ','));
        return;
    }
    WerteSchreiben(satz, fall, kraefte, komma, std::string_view());
    if (fall.zusaetze) ZusatzSchreiben(satz, fall, komma, std::string_view(), "1", "0");
}

}  // namespace grepton::cli
