// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a calculation file within its size limit, and writing one so that
// a failed write leaves the previous file as it was.
#include <optional>
#include <string>

namespace grepton {

// The file's bytes, or the reason it cannot be read (too large included).
struct Dateiinhalt {
    std::optional<std::string> text;
    std::string fehler;
};
Dateiinhalt DateiLesen(const std::string& pfad);

// Writes a temporary file beside the target, flushes it to disk and renames
// it over the target. Returns the reason of a failure; the target is then
// untouched.
std::optional<std::string> DateiSchreiben(const std::string& pfad, const std::string& text);

}  // namespace grepton
