// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the report module that grepton-calc loads for --report.
#include "Berichtsdatei.h"
#include "Berichtsmodul.h"

extern "C" __attribute__((visibility("default"))) grepton::cli::Berichtschreiber* GREPTON_BERICHT_EINSTIEG() {
    return new grepton::cli::Berichtsdatei;
}
