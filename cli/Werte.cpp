// SPDX-License-Identifier: GPL-3.0-or-later
#include "Werte.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "Ausgabe.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

// A shown number, without its padding; none for an empty panel.
std::optional<double> Gezeigt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

struct Wert {
    std::string_view name;
    std::optional<double> zahl;
};

constexpr std::size_t WertAnzahl = 18;

std::array<Wert, WertAnzahl> Werte(const Fall& fall) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    const bool sauger = fall.sauger.has_value();
    auto kraft = [&](double n) { return sauger ? Gezeigt(FestkommaText(n, 2)) : std::nullopt; };
    return {{
        {"mass_kg", fall.sitzung.calc.Masse},
        {"diameter_mm", Gezeigt(a.afDurchmesser)},
        {"stroke_mm", Gezeigt(a.afHub)},
        {"volume_cm3", Gezeigt(a.afVolumen)},
        {"cups", Gezeigt(a.afAnzahl)},
        {"rate_of_load_pct", sauger ? std::optional<double>(a.GaugeAuslastung) : std::nullopt},
        {"required_n", kraft(sauger ? fall.sauger->Kraft : 0)},
        {"permissible_n", kraft(sauger ? fall.sauger->ZulaessigeKraft : 0)},
        {"time_s", Gezeigt(a.afZeitVx)},
        {"t10_s", Gezeigt(a.afZeitV[0])},
        {"t20_s", Gezeigt(a.afZeitV[1])},
        {"t30_s", Gezeigt(a.afZeitV[2])},
        {"t40_s", Gezeigt(a.afZeitV[3])},
        {"t50_s", Gezeigt(a.afZeitV[4])},
        {"t60_s", Gezeigt(a.afZeitV[5])},
        {"t70_s", Gezeigt(a.afZeitV[6])},
        {"t80_s", Gezeigt(a.afZeitV[7])},
        {"vacuum_pct", Gezeigt(a.afVakuum)},
    }};
}

}  // namespace

void JsonWerte(std::string& aus, const Fall& fall) {
    aus += '{';
    for (const Wert& w : Werte(fall)) {
        aus += '"';
        aus += w.name;
        aus += "\":";
        if (w.zahl)
            Zahl(aus, *w.zahl);
        else
            aus += "null";
        aus += ',';
    }
    aus += "\"theoretical\":";
    aus += fall.sitzung.anzeige.ausgabe.ZeitenTheoretisch ? "true" : "false";
    aus += '}';
}

void CsvWerteKopf(std::string& aus) {
    for (const Wert& w : Werte(Fall{})) {
        aus += ',';
        aus += w.name;
    }
}

void CsvWerte(std::string& aus, const Fall& fall) {
    for (const Wert& w : Werte(fall)) {
        aus += ',';
        if (w.zahl && !fall.fehler) Zahl(aus, *w.zahl);
    }
}

}  // namespace grepton::cli
