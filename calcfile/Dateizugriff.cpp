// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Rechendatei.h"

namespace grepton {

namespace {

std::string Grund(int nummer) { return std::strerror(nummer); }

// Writes all of text, retrying short writes and interrupted calls.
bool AllesSchreiben(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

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

std::optional<std::string> DateiSchreiben(const std::string& pfad, const std::string& text) {
    // The rename below would put a regular file in place of a pipe or a device node.
    struct stat vorhanden {};
    if (::stat(pfad.c_str(), &vorhanden) == 0 && !S_ISREG(vorhanden.st_mode)) return "it is not a regular file";
    const std::filesystem::path ziel(pfad);
    std::string muster = (ziel.parent_path() / ("." + ziel.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Grund(errno);
    // mkstemp creates the file for the owner alone; give it the usual mode.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    bool gut = ::fchmod(fd, 0666 & ~maske) == 0 && AllesSchreiben(fd, text) && ::fsync(fd) == 0;
    int fehler = gut ? 0 : errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
    if (gut && ::rename(name.data(), pfad.c_str()) != 0) {
        gut = false;
        fehler = errno;
    }
    if (!gut) {
        ::unlink(name.data());
        return Grund(fehler == 0 ? EIO : fehler);
    }
    return std::nullopt;
}

}  // namespace grepton
