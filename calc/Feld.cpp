// SPDX-License-Identifier: GPL-3.0-or-later
#include "Feld.h"

namespace grepton {

// Tries every name once, wrapping at the end: from 32 the order is 32, 33, 0, 1 and on.
std::optional<Feld> FeldNamens(std::string_view name, std::size_t ab) {
    for (std::size_t i = 0; i < FeldAnzahl; ++i) {
        const std::size_t feld = (ab + i) % FeldAnzahl;
        if (FeldNamen[feld] == name) return static_cast<Feld>(feld);
    }
    return std::nullopt;
}

}  // namespace grepton
