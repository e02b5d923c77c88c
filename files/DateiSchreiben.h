// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file so that a failed write leaves the previous one as it was.
#include <optional>
#include <string>
#include <string_view>

namespace grepton {

// Writes a temporary file beside the target, flushes it to disk, renames it
// over the target and flushes the folder. A symbolic link is followed: the file it names is
// replaced and the link stays. An existing file keeps its permissions; only
// a regular file is replaced. Returns the reason of a failure; the target is
// then untouched.
std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view text);

}  // namespace grepton
