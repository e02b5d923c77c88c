// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculation file read by simdjson, the fast reader: its parser and the
// buffer the file is read to are kept for the next file (one of each for
// each thread), so that reading another file allocates nothing.
#include "Dateiwerte.h"
#include "Dateizugriff.h"

namespace grepton {

// The buffer the next file is read to, with the spare bytes simdjson reads
// past the text's end.
Dateipuffer& SimdjsonPuffer();

// Hands the values of the text in SimdjsonPuffer() to bau, their texts in
// simdjson's keeping until the next reading. Returns false, having handed
// over nothing, where simdjson refuses the text.
bool SimdjsonLesen(Dateibau& bau);

}  // namespace grepton
