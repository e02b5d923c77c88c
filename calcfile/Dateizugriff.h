// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a calculation file within its size limit. It is written with the
// shared DateiSchreiben, so that a failed write leaves the previous file as
// it was.
#include <optional>
#include <string>

#include "DateiSchreiben.h"

namespace grepton {

// The file's bytes, or the reason it cannot be read (too large included).
// Only a regular file is read (after its links), or with `rohr` a pipe too:
// one named on the command line, such as <(...), is what the user meant.
struct Dateiinhalt {
    std::optional<std::string> text;
    std::string fehler;
};
Dateiinhalt DateiLesen(const std::string& pfad, bool rohr = false);

}  // namespace grepton
