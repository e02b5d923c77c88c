// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs grepton-calc's program function on in-memory streams.
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Berichtschreiber.h"
#include "Kommandozeile.h"

namespace grepton::cli::test {

struct Lauf {
    int status;
    std::string aus;
    std::string fehler;
};

// Keeps every report and picture it is asked for; fails with `misslingen`
// (reports) and `kurveMisslingen` (pictures) when they are set.
struct Berichtsaufzeichnung final : Berichtschreiber {
    std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                         std::string_view rechendatei, std::ostream&) override {
        pfade.emplace_back(pfad);
        sitzungen.push_back(sitzung);
        mitKurven.push_back(mitKurve);
        rechendateien.emplace_back(rechendatei);
        return misslingen;
    }

    std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) override {
        kurven.push_back({std::string(pfad), sitzung.calc.Masse, allePumpen});
        return kurveMisslingen;
    }

    struct Kurve {
        std::string pfad;
        double masse;
        bool allePumpen;
        bool operator==(const Kurve&) const = default;
    };

    std::optional<std::string> misslingen;
    std::optional<std::string> kurveMisslingen;
    std::vector<std::string> pfade;
    std::vector<Sitzung> sitzungen;
    std::vector<bool> mitKurven;
    std::vector<std::string> rechendateien;
    std::vector<Kurve> kurven;
};

// The text as standard error shows it: every line after "grepton-calc: ".
inline std::string Gemeldet(std::string_view text) {
    std::string zeilen = "grepton-calc: ";
    for (char c : text) zeilen += c == '\n' ? std::string("\ngrepton-calc: ") : std::string(1, c);
    return zeilen + "\n";
}

// Without a report writer, as the program built without Qt.
inline Lauf Aufrufen(const std::vector<std::string_view>& argumente, const std::string& eingabe = "",
                     Berichtschreiber* bericht = nullptr) {
    std::istringstream ein(eingabe);
    std::ostringstream aus;
    std::ostringstream fehler;
    const int status = GreptonCalc(argumente, ein, aus, fehler, bericht);
    return {status, aus.str(), fehler.str()};
}

}  // namespace grepton::cli::test
