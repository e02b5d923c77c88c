// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8.h"

namespace grepton {

std::size_t Utf8Laenge(std::string_view text, std::size_t i) {
    // Reads without a check, so i must be below text.size().
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    unsigned char min = 0x80;  // smallest second byte, against overlong and surrogate forms
    unsigned char max = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) min = 0xA0;
        if (b == 0xED) max = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        // F0 8F would encode a value below U+10000, F4 90 one above U+10FFFF.
        if (b == 0xF0) min = 0x90;
        if (b == 0xF4) max = 0x8F;
    } else {
        return 0;
    }
    // Returns before the loop could read past the end; a sequence cut short gives 0.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? min : 0x80) || c > (k == 1 ? max : 0xBF)) return 0;
    }
    return n;
}

std::size_t Utf8Zeichen(std::string_view text) {
    std::size_t n = 0;
    // Counts the bytes that are not continuation bytes 10xxxxxx, so C3 A4 adds 1.
    for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace grepton
