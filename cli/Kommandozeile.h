// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of grepton-calc and the program behind it.
#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "Ausgabe.h"
#include "Berichtschreiber.h"
#include "Optionen.h"

namespace grepton::cli {

// What one call asks for. Options that are not part of an application are
// members here, each with a row in the program-option table.
struct Aufruf {
    Auftrag auftrag;  // with the report's note lines
    std::optional<Format> format;
    std::optional<std::string_view> stapel;   // "-" for standard input
    std::optional<std::string_view> bericht;  // the report's file
    std::optional<std::string_view> kurve;    // the curve picture's file
    bool mitKurve = false;                    // the report with the curve page
    bool allePumpen = false;                  // the six pumps in the output and the picture
    std::optional<std::size_t> versatz;       // added to a batch row's line number
    std::optional<std::string_view> eingabe;  // a calculation file to start from
    std::optional<std::string_view> sichern;  // the calculation file to write
    bool hilfe = false;
    bool version = false;
};

// A usage error: the text after "grepton-calc: ", starting with the option.
struct Bedienfehler {
    std::string text;
};

// The arguments without the program name. Values follow their option as the
// next argument or after "=".
std::variant<Aufruf, Bedienfehler> AufrufLesen(std::span<const std::string_view> argumente);

std::string Hilfetext();

// The whole program; returns the exit status. Without a report writer,
// --report and --plot are refused.
int GreptonCalc(std::span<const std::string_view> argumente, std::istream& ein, std::ostream& aus, std::ostream& fehler,
                Berichtschreiber* bericht);

}  // namespace grepton::cli
