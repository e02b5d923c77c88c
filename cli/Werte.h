// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a case as typed values for scripts and spreadsheets: every
// number read back from the text the window shows, so both always agree;
// forces rounded to 0.01 N like the report; a time that is not shown is null.
#include <string>

#include "Fallrechner.h"

namespace grepton::cli {

// The "values" object of the JSON output, without a key before it.
void JsonWerte(std::string& aus, const Fall& fall);

// The typed columns that end every CSV record, after the existing ones.
void CsvWerteKopf(std::string& aus);                // ",mass_kg,...", no line break
void CsvWerte(std::string& aus, const Fall& fall);  // ",12.5,...", empty fields for null

}  // namespace grepton::cli
