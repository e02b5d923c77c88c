// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateiSchreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace grepton {

namespace {

std::string Grund(int nummer) { return std::strerror(nummer); }

// Writes all of text, retrying short writes and interrupted calls.
bool AllesSchreiben(int fd, std::string_view text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The umask as Linux shows it since 4.7, read without changing it: setting
// and restoring it would give files that other threads create meanwhile the
// wrong mode.
std::optional<mode_t> GelieseneMaske() {
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);) {
        if (zeile.rfind("Umask:", 0) != 0) continue;
        char* ende = nullptr;
        const unsigned long maske = std::strtoul(zeile.c_str() + 6, &ende, 8);
        if (ende == zeile.c_str() + 6 || maske > 0777) return std::nullopt;
        return static_cast<mode_t>(maske);
    }
    return std::nullopt;
}

// The mode of a new file: what the umask leaves of rw for everyone.
mode_t NeuerModus() {
    mode_t maske = 0;
    if (const auto gelesen = GelieseneMaske()) {
        maske = *gelesen;
    } else {
        maske = ::umask(0);
        ::umask(maske);
    }
    return 0666 & ~maske;
}

// Flushes the folder's entries, so that the new name survives a power loss.
// Its failure is not reported: the file is already replaced and readable, and
// a caller told "failed" would believe the previous file still there. Some
// file systems cannot flush a folder, and one may be writable yet not
// readable, so that it cannot be opened.
void OrdnerSichern(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path Schreibziel(const std::string& pfad) {
    std::filesystem::path ziel(pfad);
    std::error_code fehler;
    // As many links as the kernel follows; a longer chain fails when the file is opened.
    for (int tiefe = 0; tiefe < 40 && std::filesystem::is_symlink(ziel, fehler); ++tiefe) {
        const std::filesystem::path weiter = std::filesystem::read_symlink(ziel, fehler);
        if (fehler) break;
        ziel = ziel.parent_path() / weiter;  // an absolute target replaces the whole path
    }
    return ziel;
}

std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view text) {
    // Renaming over a link would replace the link instead.
    const std::filesystem::path ziel = Schreibziel(pfad);
    mode_t modus = 0;
    if (struct stat vorhanden{}; ::stat(ziel.c_str(), &vorhanden) == 0) {
        // The rename below would put a regular file in place of a pipe or a device node.
        if (!S_ISREG(vorhanden.st_mode)) return "it is not a regular file";
        // The folder may allow the rename, but a file the user made read-only is meant to stay.
        if (::access(ziel.c_str(), W_OK) != 0) return Grund(errno);
        modus = vorhanden.st_mode & 0777;
    } else if (errno != ENOENT) {
        return Grund(errno);
    } else {
        modus = NeuerModus();
    }
    const std::string muster = (ziel.parent_path() / ("." + ziel.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Grund(errno);
    // mkstemp creates the file for the owner alone.
    bool gut = ::fchmod(fd, modus) == 0 && AllesSchreiben(fd, text) && ::fsync(fd) == 0;
    int fehler = gut ? 0 : errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        fehler = errno;
    }
    if (gut && ::rename(name.data(), ziel.c_str()) != 0) {
        gut = false;
        fehler = errno;
    }
    if (!gut) {
        ::unlink(name.data());
        return Grund(fehler == 0 ? EIO : fehler);
    }
    OrdnerSichern(ziel.parent_path());
    return std::nullopt;
}

}  // namespace grepton
