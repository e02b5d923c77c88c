// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string_view>
#include <vector>

#include "Kommandozeile.h"
#ifdef GREPTON_BERICHT
#include "Berichtsmodul.h"
#endif

// Passes the arguments, the standard streams and an optional report writer to GreptonCalc and
// returns its result as the exit code.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // argv[0], the program's name, is skipped; the views point into argv.
    const std::vector<std::string_view> argumente(argv + 1, argv + argc);
#ifdef GREPTON_BERICHT
    grepton::cli::Berichtsmodul berichtsmodul(GREPTON_BERICHT_MODUL, GREPTON_KURVE_MODUL);
    grepton::cli::Berichtschreiber* bericht = &berichtsmodul;
#else
    grepton::cli::Berichtschreiber* bericht = nullptr;  // built without Qt
#endif
    return grepton::cli::GreptonCalc(argumente, std::cin, std::cout, std::cerr, bericht);
}
