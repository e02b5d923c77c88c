// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six pumps side by side in each output format (--all-pumps): what the
// recalculation would show with each pump selected.
#include <string>

#include "Fallrechner.h"

namespace grepton::cli {

// `"pumps":[...],` with one object per pump, or `"pumps":null,` when there
// is nothing to compare (no cup, or the pump not considered).
void JsonPumpenSchreiben(std::string& aus, const Fall& fall);

// The comparison table of the window, with a heading; nothing when there is
// nothing to compare.
void TextPumpenSchreiben(std::string& aus, const Fall& fall);

// One column per pump with its time to the chosen level, empty where there
// is none, "not reached" where a leak keeps the pump below it; with
// zusaetze (Fall) then one per pump with its achievable vacuum.
void CsvPumpenKopfSchreiben(std::string& aus, bool zusaetze = false);
void CsvPumpenSchreiben(std::string& aus, const Fall& fall);

}  // namespace grepton::cli
