// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feld.h"

namespace grepton {

// A name's index is its enum value, so FeldNamen must keep the order of Feld.
std::optional<Feld> FeldNamens(std::string_view name) {
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (FeldNamen[i] == name) return static_cast<Feld>(i);
    return std::nullopt;
}

}  // namespace grepton
