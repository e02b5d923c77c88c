// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages on standard error in the form of GNU tools.
#include <ostream>
#include <string_view>

namespace grepton::cli {

// Writes the text with every line, also the lines of a message that spans
// several, starting with "grepton-calc: ", control characters shown escaped.
void Melden(std::ostream& fehler, std::string_view text);

}  // namespace grepton::cli
