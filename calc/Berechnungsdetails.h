// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forces and values behind the result on display, as captioned lines:
// one composition for the details window, its copy and the report's second
// page, so that all show the same texts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sitzung.h"

namespace grepton {

struct Detailzeile {
    std::string bezeichnung;  // caption; the heading of a group has no value
    std::string wert;
    std::string einheit;
    bool Kopf() const { return wert.empty(); }
};

// What stands in place of the lines while no cup is on display.
inline constexpr std::string_view KeineDetails = "No calculation result is on display.";

// Empty while no cup is on display.
std::vector<Detailzeile> Berechnungsdetails(const Sitzung& sitzung);

// The leak of each cup as the user gave it: "an opening of 1.0 mm", "2.5
// l/min at 40 %".
std::string LeckangabeText(const Leckangabe& leck);

// The report's line under the pump times while a leak is set: the leak and
// the pump's achievable vacuum; none without a leak.
std::optional<std::string> BerichtLeckzeile(const Sitzung& sitzung);

// The lines as plain text: headings alone, "caption : value unit" indented,
// the values in one column; KeineDetails without lines.
void BerechnungsdetailsText(std::string& aus, const std::vector<Detailzeile>& zeilen);

}  // namespace grepton
