// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure of the printing service or of the output file; what() is the
// English text for the error box.
#include <stdexcept>

namespace grepton {

class Druckfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace grepton
