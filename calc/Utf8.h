// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>

namespace grepton {

// Length of the UTF-8 sequence starting at text[i], 0 when it is not one.
std::size_t Utf8Laenge(std::string_view text, std::size_t i);

// Characters of a valid UTF-8 text, for padding it.
std::size_t Utf8Zeichen(std::string_view text);

}  // namespace grepton
