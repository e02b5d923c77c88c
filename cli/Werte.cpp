// SPDX-License-Identifier: GPL-3.0-or-later
#include "Werte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The length of the exponent form of a decimal without needless zeros and
// not zero: its significant digits and the exponent of the first of them.
std::size_t Wissenschaftlich(const char* ganz, std::size_t ganzStellen, const char* bruch, std::size_t bruchStellen,
                             bool ohneGanz) {
    std::size_t stellen = 0;
    std::size_t exponent = 0;
    if (ohneGanz) {
        std::size_t fuehrend = 0;  // zeros after the point before the first digit
        while (bruch[fuehrend] == '0') ++fuehrend;
        stellen = bruchStellen - fuehrend;
        exponent = fuehrend + 1;
    } else {
        std::size_t nachgestellt = 0;  // zeros at the end of a whole number
        if (bruchStellen == 0)
            while (nachgestellt + 1 < ganzStellen && ganz[ganzStellen - 1 - nachgestellt] == '0') ++nachgestellt;
        stellen = ganzStellen + bruchStellen - nachgestellt;
        exponent = ganzStellen - 1;
    }
    return 1 + (stellen > 1 ? stellen : 0) + 2 + (exponent >= 100 ? 3 : 2);
}

// The shortest form of a plain decimal text ("-12.50"), written straight
// from its digits: with at most 15 digits the double read from it has just
// these significant digits, so only the choice between the fixed and the
// exponent form is left, which the fixed form wins here when it is not
// longer. Returns the end of what it wrote to z (at most the text's length);
// nullptr, writing nothing, for any other text, a zero and when the exponent
// form would be shorter.
char* Dezimal(char* z, std::string_view text) {
    const char* p = text.data();
    const char* const ende = p + text.size();
    const bool minus = p != ende && *p == '-';
    if (minus) ++p;
    const char* ganz = p;
    while (p != ende && Ziffer(*p)) ++p;
    const char* ganzEnde = p;
    const char* bruch = p;
    if (p != ende && *p == '.') {
        bruch = ++p;
        while (p != ende && Ziffer(*p)) ++p;
        if (p == bruch) return nullptr;
    }
    const char* bruchEnde = p;
    if (p != ende || ganz == ganzEnde || (ganzEnde - ganz) + (bruchEnde - bruch) > 15) return nullptr;
    while (ganzEnde - ganz > 1 && *ganz == '0') ++ganz;
    while (bruchEnde != bruch && bruchEnde[-1] == '0') --bruchEnde;
    const auto ganzStellen = static_cast<std::size_t>(ganzEnde - ganz);
    const auto bruchStellen = static_cast<std::size_t>(bruchEnde - bruch);
    const bool ohneGanz = ganzStellen == 1 && *ganz == '0';
    if (ohneGanz && bruchStellen == 0) return nullptr;  // a zero
    const std::size_t fest = ganzStellen + (bruchStellen == 0 ? 0 : 1 + bruchStellen);
    // No exponent form is shorter than five characters ("1e+05").
    if (fest > 5 && fest > Wissenschaftlich(ganz, ganzStellen, bruch, bruchStellen, ohneGanz)) return nullptr;
    if (minus) *z++ = '-';
    // The digits kept are one piece of the text, the point included.
    return Kopie(z, std::string_view(ganz, fest));
}

}  // namespace

bool GezeigteZahl(Satz& satz, std::string_view text) {
    text = Ohne(text);
    if (text.empty()) return false;  // an empty panel
    if (char* ende = Dezimal(satz.Platz(text.size()), text)) {
        satz.Bis(ende);
        return true;
    }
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

namespace {

// A value that is some n / 10^k, n below 10^15 and k at most 9 (a number read
// from an input text): no other decimal of at most 15 digits reads back as
// the same double, so its text with k decimals holds the shortest form's
// digits. The first k that fits leaves no zero at the end of the decimals.
// False, writing nothing, for any other value.
bool WenigeStellen(Satz& satz, double wert) {
    const double betrag = std::fabs(wert);
    double skala = 1;
    for (int k = 0; k <= 9; ++k, skala *= 10) {
        const double y = betrag * skala;
        if (!(y < 1e15)) return false;
        // Any whole number near y will do: the test below decides.
        const auto n = static_cast<std::uint64_t>(y + 0.5);
        if (static_cast<double>(n) / skala != betrag) continue;
        std::array<char, 32> zeichen;
        char* const ende = zeichen.data() + zeichen.size();
        char* z = FestkommaZiffern(n, k, ende);
        if (std::signbit(wert)) *--z = '-';
        const std::string_view text(z, static_cast<std::size_t>(ende - z));
        // Up to five characters but the sign the fixed form is never longer
        // than the exponent form ("1e+05"); longer ones the text decides.
        if (ende - z - (std::signbit(wert) ? 1 : 0) > 5) return GezeigteZahl(satz, text);
        satz += text;
        return true;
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
    Festkommapuffer kraft;  // each text is written before the next is made
    gezeigt(fall.sauger ? FestkommaText(fall.sauger->Kraft, 2, kraft) : std::string_view());
    gezeigt(fall.sauger ? FestkommaText(fall.sauger->ZulaessigeKraft, 2, kraft) : std::string_view());
    gezeigt(a.afZeitVx);
    for (const std::string& zeit : a.afZeitV) gezeigt(zeit);
    gezeigt(a.afVakuum);
}

}  // namespace

void Zahlwert(Satz& satz, double wert) {
    if (!WenigeStellen(satz, wert)) Zahl(satz, wert);
}

void JsonWerte(Satz& satz, const Fall& fall) {
    // The keys with their quotes and colons, made once.
    static const std::array<std::string, WertAnzahl> schluessel = [] {
        std::array<std::string, WertAnzahl> s;
        for (std::size_t i = 0; i < WertAnzahl; ++i) s[i].append("\"").append(Namen[i]).append("\":");
        return s;
    }();
    satz += '{';
    WerteSchreiben(
        satz, fall,
        [](Satz& s, std::size_t i) {
            if (i > 0) s += ',';
            s += schluessel[i];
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
