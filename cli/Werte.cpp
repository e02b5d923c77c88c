// SPDX-License-Identifier: GPL-3.0-or-later
#include "Werte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Ausgabe.h"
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

}  // namespace

namespace {

// A shown text that is no short plain decimal, read as a double if it is a
// number at all. Out of line, so that the common case saves no registers
// for it.
[[gnu::noinline]] bool GelesenerWert(Satz& satz, std::string_view text) {
    // A text that starts with none of a number's first characters is none:
    // most texts that show no number ("<0.05", "x") end here.
    const char erstes = text.size() > 1 && text[0] == '-' ? text[1] : text[0];
    if (!Ziffer(erstes) && erstes != '.' && (erstes | 0x20) != 'i' && (erstes | 0x20) != 'n') return false;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return false;
    Zahl(satz, wert);
    return true;
}

}  // namespace

bool GezeigteZahl(Satz& satz, std::string_view text) {
    text = Ohne(text);
    if (text.empty()) return false;  // an empty panel
    if (char* ende = KuerzesteFestkommaForm(satz.Platz(24), text)) {
        satz.Bis(ende);
        return true;
    }
    return GelesenerWert(satz, text);
}

namespace {

// The typed value of a number's fixed-point text.
bool Festkomma(Satz& satz, Festkommazahl zahl) {
    if (char* ende = KuerzesteFestkommaForm(satz.Platz(24), zahl)) {
        satz.Bis(ende);
        return true;
    }
    // More digits than the digits alone decide.
    std::array<char, 32> zeichen;
    char* const ende = zeichen.data() + zeichen.size();
    char* z = FestkommaZiffern(zahl.ziffern, zahl.nachKomma, ende);
    if (zahl.minus) *--z = '-';
    return GezeigteZahl(satz, std::string_view(z, static_cast<std::size_t>(ende - z)));
}

// A value that is some n / 10^k, n below 10^15 and k at most 9 (a number read
// from an input text): no other decimal of at most 15 digits reads back as
// the same double, so its text with k decimals holds the shortest form's
// digits. False, writing nothing, for any other value.
bool WenigeStellen(Satz& satz, double wert) {
    const double betrag = std::fabs(wert);
    double skala = 1;
    for (int k = 0; k <= 9; ++k, skala *= 10) {
        const double y = betrag * skala;
        if (!(y < 1e15)) return false;
        // Any whole number near y will do: the test below decides. Signed
        // conversions, which the machine has.
        const auto n = static_cast<std::int64_t>(y + 0.5);
        if (static_cast<double>(n) / skala != betrag) continue;
        return Festkomma(satz, {static_cast<std::uint64_t>(n), k, std::signbit(wert)});
    }
    return false;
}

constexpr std::size_t WertAnzahl = 18;

// The names of the typed values, in the order WerteSchreiben writes them.
constexpr std::array<std::string_view, WertAnzahl> Namen{
    "mass_kg",    "diameter_mm",   "stroke_mm", "volume_cm3", "cups",  "rate_of_load_pct",
    "required_n", "permissible_n", "time_s",    "t10_s",      "t20_s", "t30_s",
    "t40_s",      "t50_s",         "t60_s",     "t70_s",      "t80_s", "vacuum_pct"};

// Each value after vor(satz, its index), leer for one that has none. A
// number that is not shown is written from the number, any other value from
// the text shown; the forces are shown in the report with two decimals.
template <class Vor>
void WerteSchreiben(Satz& satz, const Fall& fall, Vor vor, std::string_view leer) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    std::size_t i = 0;
    const auto gezeigt = [&](std::string_view text) {
        vor(satz, i++);
        if (!GezeigteZahl(satz, text)) satz += leer;
    };
    vor(satz, i++);
    Zahlwert(satz, fall.sitzung.calc.Masse);
    gezeigt(a.afDurchmesser);
    gezeigt(a.afHub);
    gezeigt(a.afVolumen);
    gezeigt(a.afAnzahl);
    vor(satz, i++);
    if (fall.sauger)
        Zahlwert(satz, a.GaugeAuslastung);
    else
        satz += leer;
    // The forces as the report shows them, from their numbers where those are certain.
    const auto kraft = [&](double wert) {
        vor(satz, i++);
        if (!fall.sauger) {
            satz += leer;
        } else if (const auto zahl = FestkommaZahl(wert, 2)) {
            if (!Festkomma(satz, *zahl)) satz += leer;
        } else {
            Festkommapuffer text;
            if (!GezeigteZahl(satz, FestkommaText(wert, 2, text))) satz += leer;
        }
    };
    kraft(fall.sauger ? fall.sauger->Kraft : 0);
    kraft(fall.sauger ? fall.sauger->ZulaessigeKraft : 0);
    gezeigt(a.afZeitVx);
    for (const std::string& zeit : a.afZeitV) gezeigt(zeit);
    gezeigt(a.afVakuum);
}

}  // namespace

void Zahlwert(Satz& satz, double wert) {
    if (!WenigeStellen(satz, wert)) Zahl(satz, wert);
}

void JsonWerte(Satz& satz, const Fall& fall) {
    // The keys with their quotes and colons, each after the comma that ends
    // the value before, made when compiling.
    struct Schluessel {
        std::array<char, 24> text{};
        std::size_t laenge = 0;
    };
    static constexpr std::array<Schluessel, WertAnzahl> schluessel = [] {
        std::array<Schluessel, WertAnzahl> s{};
        for (std::size_t i = 0; i < WertAnzahl; ++i) {
            auto& [text, laenge] = s[i];
            text[laenge++] = ',';
            text[laenge++] = '"';
            for (char c : Namen[i]) text[laenge++] = c;
            text[laenge++] = '"';
            text[laenge++] = ':';
        }
        return s;
    }();
    satz += '{';
    WerteSchreiben(
        satz, fall,
        [](Satz& s, std::size_t i) {
            const std::size_t ohneKomma = i == 0 ? 1 : 0;
            s += std::string_view(schluessel[i].text.data() + ohneKomma, schluessel[i].laenge - ohneKomma);
        },
        "null");
    satz += fall.sitzung.anzeige.ausgabe.ZeitenTheoretisch ? std::string_view(",\"theoretical\":true}")
                                                           : std::string_view(",\"theoretical\":false}");
}

void CsvWerteKopf(std::string& aus) {
    for (std::string_view name : Namen) {
        aus += ',';
        aus += name;
    }
}

void CsvWerte(Satz& satz, const Fall& fall) {
    if (fall.fehler) {
        satz.Bis(std::fill_n(satz.Platz(WertAnzahl), WertAnzahl, ','));
        return;
    }
    WerteSchreiben(
        satz, fall, [](Satz& s, std::size_t) { s += ','; }, std::string_view());
}

}  // namespace grepton::cli
