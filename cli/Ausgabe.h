// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three output formats of a case. Every text is one the window's output
// panels show; line breaks inside messages are written as "\n".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Fallrechner.h"

namespace grepton::cli {

enum class Format { Text, Json, Csv };

// The line number of a batch row; none for a single call.
using Zeilennummer = std::optional<std::size_t>;

// With allePumpen, each format also compares the six pumps (Vergleichsausgabe).

// A batch's id column, copied unchanged into the row's output.
using Kennung = std::optional<std::string_view>;

// One JSON object on one line, without the line break. An invalid batch row
// gives only its line, its id and its error.
void JsonSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen = false,
                   Kennung id = std::nullopt);

// The readable summary: the two output groups with their labels and units,
// then the messages. A batch row's line is followed by its id.
void TextSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen = false,
                   Kennung id = std::nullopt);

// With an id, the record ends with an id column; with zusaetze (Fall) the
// typed values of a leak and a mass from dimensions follow the others.
void CsvKopfSchreiben(std::string& aus, bool allePumpen = false, bool mitId = false, bool zusaetze = false);
void CsvSchreiben(std::string& aus, const Fall& fall, Zeilennummer zeile, bool allePumpen = false,
                  Kennung id = std::nullopt);

// A JSON string literal of the text; "\r" becomes "\n" (with umbruch, for a
// message's line break) or "\r" (for text echoed unchanged, such as a row's
// id), bytes that are not UTF-8 become U+FFFD.
void JsonText(std::string& aus, std::string_view text, bool umbruch = true);

class Satz;

// The shortest text that reads back as the same double.
void Zahl(std::string& aus, double wert);
void Zahl(Satz& satz, double wert);

// A CSV field, quoted when it holds a comma, a quote or a line break; other
// control characters and bytes as in Sichtbar.
void CsvFeld(std::string& aus, std::string_view text, bool umbruch = true);

// The text for a terminal: "\r" becomes a line break (with umbruch, for a
// message's line break; else it is shown as the control characters are), and
// every other control character (C0 but the line break, DEL, C1 in UTF-8) and
// every byte that is no UTF-8 is shown as "\x1b", so that echoed input cannot
// steer the terminal and each byte stays seen.
void Sichtbar(std::string& aus, std::string_view text, bool umbruch = true);

}  // namespace grepton::cli
