// SPDX-License-Identifier: GPL-3.0-or-later
// A module for the loader's tests: it exports PROBE_VERSION and an entry
// point that gives a fixed number.
#include "Modulexport.h"

using ProbeEinstieg = int();

GREPTON_MODUL(PROBE_VERSION, ProbeEinstieg);

int GREPTON_MODUL_EINSTIEG() { return 42; }
