// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculation file read by nlohmann-json, whose reasons a refusal of a text
// that is no JSON quotes.
#include <deque>
#include <string>
#include <string_view>

#include "Dateiwerte.h"

namespace grepton {

// Hands the values of inhalt to bau; their texts and keys are kept in texte.
// A text that is no JSON is refused with nlohmann-json's reason.
void NlohmannLesen(std::string_view inhalt, Dateibau& bau, std::deque<std::string>& texte);

}  // namespace grepton
