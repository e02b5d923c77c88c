// SPDX-License-Identifier: GPL-3.0-or-later
#include "Diagnose.h"

#include <string>

#include "Ausgabe.h"

namespace grepton::cli {

// The lines are gathered first and written with one insertion.
void Melden(std::ostream& fehler, std::string_view text) {
    std::string sichtbar;
    Sichtbar(sichtbar, text);
    std::string zeilen;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = sichtbar.find('\n', anfang);
        zeilen += "grepton-calc: ";
        // "a\nb" gives two prefixed lines, and an empty text still gives one, the prefix alone,
        // because the loop tests for the end after appending.
        zeilen.append(sichtbar, anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        zeilen += '\n';
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    fehler << zeilen;
}

}  // namespace grepton::cli
