// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Rechendatei.h"

namespace grepton {

namespace {

std::string Grund(int nummer) { return std::strerror(nummer); }

}  // namespace

Dateiinhalt DateiLesen(const std::string& pfad) {
    std::error_code kein;
    if (std::filesystem::is_directory(pfad, kein)) return {std::nullopt, Grund(EISDIR)};
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei.is_open()) return {std::nullopt, Grund(errno)};
    // One byte more than allowed is enough to know the file is too large.
    std::string text(DateiGroesseMax + 1, '\0');
    datei.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (datei.bad()) return {std::nullopt, "it cannot be read"};
    text.resize(static_cast<std::size_t>(datei.gcount()));
    return {std::move(text), {}};
}

}  // namespace grepton
