// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a case as typed values for scripts and spreadsheets: every
// number read back from the text the window shows, so both always agree;
// forces rounded to 0.01 N like the report; a time that is not shown is null.
#include <array>
#include <cstddef>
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

// The typed value of one of the cup's two forces, found with the text of the
// force from the same digits; none where those do not decide it.
struct Kraftwert {
    std::array<char, 40> zeichen;  // not cleared: only what is found is read
    std::size_t laenge = 0;
    bool gefunden = false;
};
struct Kraefte {
    Kraftwert erforderlich, zulaessig;
};
// The shortest text of a force at z (a capacity of 40), its typed value in wert;
// returns the end.
char* Kraft(char* z, double kraft, Kraftwert& wert);

// The "values" object of the JSON output, without a key before it.
void JsonWerte(Satz& satz, const Fall& fall, const Kraefte& kraefte);

// The typed columns that end every CSV record, after the existing ones.
void CsvWerteKopf(std::string& aus);  // ",mass_kg,...", no line break
// ",12.5,...", empty fields for null.
void CsvWerte(Satz& satz, const Fall& fall, const Kraefte& kraefte);

// With Fall::zusaetze, after these: the leak's flow in total at the chosen
// level (to 0.01 l/min), the achievable vacuum (rounded down to 0.01 %),
// whether the chosen level is reached (null without a leak or without the
// pump's times), and the density of a mass from dimensions.
void CsvZusatzKopf(std::string& aus);  // ",leak_l_min,...", no line break

// An achievable vacuum as a typed value, rounded down to 0.01 %; room for 40.
char* ErreichbarWert(char* z, double erreichbar);

}  // namespace grepton::cli
