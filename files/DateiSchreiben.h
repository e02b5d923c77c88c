// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file so that a failed write leaves the previous one as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace grepton {

// The file a write to pfad replaces: the path at the end of its symbolic
// links, whether that file exists or not.
std::filesystem::path Schreibziel(const std::string& pfad);

// Writes a temporary file beside the target, flushes it to disk, renames it
// over the target and flushes the folder. A symbolic link is followed: the file it names is
// replaced and the link stays. An existing file keeps its permissions; only
// a regular file the user may write is replaced. Returns the reason of a
// failure; the target is then untouched.
std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view text);

}  // namespace grepton
