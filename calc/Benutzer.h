// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the recalculation needs of the user: a message, and the main window's
// vacuum-line command when the tube is missing.
#include <string_view>

namespace grepton {

class Benutzer {
public:
    virtual ~Benutzer() = default;
    // An information box; "\r" in the text is a line break.
    virtual void ZeigeHinweis(std::string_view text) = 0;
    // The vacuum-line dialog and, when it is accepted, a new recalculation.
    virtual void Leitungen1Click() = 0;
};

}  // namespace grepton
