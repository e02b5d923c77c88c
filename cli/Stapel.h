// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many applications at once: a CSV input with a header of option names
// (without dashes), one application per row.
#include <cstddef>
#include <istream>
#include <ostream>

#include "Ausgabe.h"

namespace grepton::cli {

// The exit status when the input cannot be read or the output not written.
inline constexpr int EinAusgabefehler = 1;

// Calculates every row in input order and writes one result per row. An
// invalid row gets its error and the others are still calculated. Returns
// the exit status: 1 when the input could not be read or the output not
// written (the batch stops there), else 2 when a row or the header was
// invalid, otherwise 3 when a calculation refused, otherwise 0. With
// allePumpen each record also compares the six pumps. The rows' line numbers,
// in the records and the messages, are versatz more: the input is a part of a
// larger one that repeats its header. The header's own stay as they are.
int StapelRechnen(std::istream& ein, std::ostream& aus, std::ostream& fehler, Format format, bool allePumpen = false,
                  std::size_t versatz = 0);

}  // namespace grepton::cli
