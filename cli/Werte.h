// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a case as typed values for scripts and spreadsheets: every
// number read back from the text the window shows, so both always agree;
// forces rounded to 0.01 N like the report; a time that is not shown is null.
#include <string>
#include <string_view>

#include "Fallrechner.h"

namespace grepton::cli {

class Satz;

// The typed value of a shown number text ("  12.50"): the shortest text that
// reads back as the same double, as Zahl writes it, at z. Returns its end, or
// z itself, writing nothing, when the text shows no number ("", "<0.05",
// "x"). Room for 40 characters.
char* GezeigteZahl(char* z, std::string_view text);

// The typed value of a number: the shortest text that reads back as the
// same double, as Zahl writes it. Room for 40 characters; returns the end.
char* Zahlwert(char* z, double wert);

// The "values" object of the JSON output, without a key before it.
void JsonWerte(Satz& satz, const Fall& fall);

// The typed columns that end every CSV record, after the existing ones.
void CsvWerteKopf(std::string& aus);          // ",mass_kg,...", no line break
void CsvWerte(Satz& satz, const Fall& fall);  // ",12.5,...", empty fields for null

}  // namespace grepton::cli
