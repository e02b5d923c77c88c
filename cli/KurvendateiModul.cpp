// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the curve module that grepton-calc loads for --plot and --report --with-curve.
#include "Kurvendatei.h"
#include "Modulexport.h"

GREPTON_MODUL(grepton::cli::BerichtschreiberVersion, grepton::cli::BerichtEinstieg);

grepton::cli::Berichtschreiber* GREPTON_MODUL_EINSTIEG() { return new grepton::cli::Kurvendatei; }
