// SPDX-License-Identifier: GPL-3.0-or-later
#include "Werte.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Ausgabe.h"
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
// longer. False, writing nothing, for any other text, a zero and when the
// exponent form would be shorter.
bool Dezimal(std::string& aus, std::string_view text) {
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
        if (p == bruch) return false;
    }
    const char* bruchEnde = p;
    if (p != ende || ganz == ganzEnde || (ganzEnde - ganz) + (bruchEnde - bruch) > 15) return false;
    while (ganzEnde - ganz > 1 && *ganz == '0') ++ganz;
    while (bruchEnde != bruch && bruchEnde[-1] == '0') --bruchEnde;
    const auto ganzStellen = static_cast<std::size_t>(ganzEnde - ganz);
    const auto bruchStellen = static_cast<std::size_t>(bruchEnde - bruch);
    const bool ohneGanz = ganzStellen == 1 && *ganz == '0';
    if (ohneGanz && bruchStellen == 0) return false;  // a zero
    const std::size_t fest = ganzStellen + (bruchStellen == 0 ? 0 : 1 + bruchStellen);
    // No exponent form is shorter than five characters ("1e+05").
    if (fest > 5 && fest > Wissenschaftlich(ganz, ganzStellen, bruch, bruchStellen, ohneGanz)) return false;
    if (minus) aus += '-';
    // The digits kept are one piece of the text, the point included.
    aus.append(ganz, bruchStellen == 0 ? ganzEnde : bruchEnde);
    return true;
}

}  // namespace

bool GezeigteZahl(std::string& aus, std::string_view text) {
    text = Ohne(text);
    if (text.empty()) return false;  // an empty panel
    if (Dezimal(aus, text)) return true;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return false;
    Zahl(aus, wert);
    return true;
}

namespace {

// A typed value: a number that is not shown, or else the shown text it is
// read from.
struct Wert {
    std::string_view name;
    std::optional<double> zahl;
    std::string_view gezeigt;
};

constexpr std::size_t WertAnzahl = 18;

// The forces are shown in the report with two decimals; their texts are kept
// in kraefte.
std::array<Wert, WertAnzahl> Werte(const Fall& fall, std::array<std::string, 2>& kraefte) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    const bool sauger = fall.sauger.has_value();
    if (sauger) {
        kraefte[0] = FestkommaText(fall.sauger->Kraft, 2);
        kraefte[1] = FestkommaText(fall.sauger->ZulaessigeKraft, 2);
    }
    return {{
        {"mass_kg", fall.sitzung.calc.Masse, {}},
        {"diameter_mm", std::nullopt, a.afDurchmesser},
        {"stroke_mm", std::nullopt, a.afHub},
        {"volume_cm3", std::nullopt, a.afVolumen},
        {"cups", std::nullopt, a.afAnzahl},
        {"rate_of_load_pct", sauger ? std::optional<double>(a.GaugeAuslastung) : std::nullopt, {}},
        {"required_n", std::nullopt, sauger ? std::string_view(kraefte[0]) : std::string_view()},
        {"permissible_n", std::nullopt, sauger ? std::string_view(kraefte[1]) : std::string_view()},
        {"time_s", std::nullopt, a.afZeitVx},
        {"t10_s", std::nullopt, a.afZeitV[0]},
        {"t20_s", std::nullopt, a.afZeitV[1]},
        {"t30_s", std::nullopt, a.afZeitV[2]},
        {"t40_s", std::nullopt, a.afZeitV[3]},
        {"t50_s", std::nullopt, a.afZeitV[4]},
        {"t60_s", std::nullopt, a.afZeitV[5]},
        {"t70_s", std::nullopt, a.afZeitV[6]},
        {"t80_s", std::nullopt, a.afZeitV[7]},
        {"vacuum_pct", std::nullopt, a.afVakuum},
    }};
}

// False, writing nothing, when there is no value.
bool Schreiben(std::string& aus, const Wert& w) {
    if (!w.zahl) return GezeigteZahl(aus, w.gezeigt);
    Zahlwert(aus, *w.zahl);
    return true;
}

// A value that is some n / 10^k, n below 10^15 and k at most 9 (a number read
// from an input text): no other decimal of at most 15 digits reads back as
// the same double, so its text with k decimals holds the shortest form's
// digits. False, writing nothing, for any other value.
bool WenigeStellen(std::string& aus, double wert) {
    const double betrag = std::fabs(wert);
    double skala = 1;
    for (int k = 0; k <= 9; ++k, skala *= 10) {
        const double y = betrag * skala;
        if (!(y < 1e15)) return false;
        const double n = std::nearbyint(y);
        if (n / skala != betrag) continue;
        std::array<char, 32> zeichen;
        char* const ende = zeichen.data() + zeichen.size();
        char* z = FestkommaZiffern(static_cast<std::uint64_t>(n), k, ende);
        if (std::signbit(wert)) *--z = '-';
        return GezeigteZahl(aus, std::string_view(z, static_cast<std::size_t>(ende - z)));
    }
    return false;
}

}  // namespace

void Zahlwert(std::string& aus, double wert) {
    if (!WenigeStellen(aus, wert)) Zahl(aus, wert);
}

void JsonWerte(std::string& aus, const Fall& fall) {
    // The keys with their quotes and colons, made once.
    static const std::array<std::string, WertAnzahl> schluessel = [] {
        std::array<std::string, 2> kraefte;
        std::array<std::string, WertAnzahl> s;
        const auto werte = Werte(Fall{}, kraefte);
        for (std::size_t i = 0; i < WertAnzahl; ++i) s[i].append("\"").append(werte[i].name).append("\":");
        return s;
    }();
    aus += '{';
    std::array<std::string, 2> kraefte;
    const auto werte = Werte(fall, kraefte);
    for (std::size_t i = 0; i < WertAnzahl; ++i) {
        aus += schluessel[i];
        if (!Schreiben(aus, werte[i])) aus += "null";
        aus += ',';
    }
    aus += "\"theoretical\":";
    aus += fall.sitzung.anzeige.ausgabe.ZeitenTheoretisch ? "true" : "false";
    aus += '}';
}

void CsvWerteKopf(std::string& aus) {
    std::array<std::string, 2> kraefte;
    for (const Wert& w : Werte(Fall{}, kraefte)) {
        aus += ',';
        aus += w.name;
    }
}

void CsvWerte(std::string& aus, const Fall& fall) {
    std::array<std::string, 2> kraefte;
    for (const Wert& w : Werte(fall, kraefte)) {
        aus += ',';
        if (!fall.fehler) Schreiben(aus, w);
    }
}

}  // namespace grepton::cli
