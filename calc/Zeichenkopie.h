// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copying the short pieces of a record or a number text without a call.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace grepton {

// Copies the text to z and returns its end; texts of up to 16 characters in
// pieces that may overlap, longer ones with memcpy.
inline char* Kopie(char* z, std::string_view text) {
    const std::size_t n = text.size();
    const char* p = text.data();
    if (n > 16) {
        std::memcpy(z, p, n);
    } else if (n >= 8) {  // two copies of eight that overlap
        std::memcpy(z, p, 8);
        std::memcpy(z + n - 8, p + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(z, p, 4);
        std::memcpy(z + n - 4, p + n - 4, 4);
    } else if (n > 0) {
        z[0] = p[0];
        z[n / 2] = p[n / 2];
        z[n - 1] = p[n - 1];
    }
    return z + n;
}

}  // namespace grepton
