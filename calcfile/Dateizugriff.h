// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a calculation file within its size limit. It is written with the
// shared DateiSchreiben, so that a failed write leaves the previous file as
// it was.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DateiSchreiben.h"

namespace grepton {

// A buffer that one file at a time is read to, kept for the next: the
// file's bytes followed by `nachlauf` spaces, which a parser that reads in
// blocks may read past the text's end.
class Dateipuffer {
public:
    explicit Dateipuffer(std::size_t nachlauf = 0);

    // Reads the file at pfad, up to one byte more than a calculation file
    // may have (enough to know it is too large). Only a regular file is read
    // (after its links), or with `rohr` a pipe too: one named on the command
    // line, such as <(...), is what the user meant. Returns the reason it
    // cannot be read; the text is then empty.
    std::optional<std::string> Lesen(const std::string& pfad, bool rohr = false);

    // Holds a text instead, cut one byte past the largest file.
    void Setzen(std::string_view text);

    std::string_view Text() const { return {bytes_.get(), laenge_}; }

private:
    void Beenden(std::size_t laenge);

    std::size_t nachlauf_;
    std::unique_ptr<char[]> bytes_;
    std::size_t laenge_ = 0;
};

}  // namespace grepton
