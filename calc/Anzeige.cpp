// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeige.h"

namespace grepton {

std::string ZeitPanelName(int stufe) { return "afZeitV" + std::to_string(10 * (stufe + 1)); }

}  // namespace grepton
