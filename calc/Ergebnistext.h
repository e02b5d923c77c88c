// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation as readable plain text, one writer for the command line and
// the window's Copy Results: every text is one the window's panels show.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SaugerAuslegen.h"
#include "Sitzung.h"

namespace grepton {

// The input summary: the four groups with their labels, values and units.
void EingabenText(std::string& aus, const Eingabepanels& eingabe);

// The two output groups with their labels and units; the forces when a cup was found.
void ErgebnisText(std::string& aus, const Sitzung& sitzung, const std::optional<SaugerErgebnis>& sauger);

// One message of the recalculation, the heading before the first; "\r" becomes a line break.
void MeldungText(std::string& aus, std::string_view meldung, bool erste);

// The whole calculation as the window shows it: "INPUT CONTROL" with the
// inputs, then "OUTPUT" with the results and the recalculation's messages.
void BerechnungText(std::string& aus, const Sitzung& sitzung, const std::optional<SaugerErgebnis>& sauger,
                    const std::vector<std::string>& meldungen);

}  // namespace grepton
