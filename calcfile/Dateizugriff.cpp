// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "Rechendatei.h"

namespace grepton {

namespace {

std::string Grund(int nummer) { return std::strerror(nummer); }

// Closes the file when the reading ends, however it ends.
struct Offen {
    int fd;
    ~Offen() {
        if (fd >= 0) ::close(fd);
    }
};

// What is left of the file, at most `grenze` bytes; nothing when it cannot
// be read. Read in pieces, so that a file of a few hundred bytes is one
// piece and no buffer of the largest size is cleared for it.
std::optional<std::string> Inhalt(int fd, std::size_t grenze) {
    std::string text;
    std::array<char, 4096> stueck;
    while (text.size() < grenze) {
        const ssize_t n = ::read(fd, stueck.data(), std::min(stueck.size(), grenze - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(stueck.data(), static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

Dateiinhalt DateiLesen(const std::string& pfad, bool rohr) {
    // Opened without waiting, so that a pipe nobody writes, or a device, is
    // refused before anything waits for it.
    const Offen datei{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (datei.fd < 0) return {std::nullopt, Grund(errno)};
    struct stat info {};
    if (::fstat(datei.fd, &info) != 0) return {std::nullopt, Grund(errno)};
    if (S_ISDIR(info.st_mode)) return {std::nullopt, Grund(EISDIR)};
    if (!S_ISREG(info.st_mode) && !(rohr && S_ISFIFO(info.st_mode))) return {std::nullopt, "it is not a regular file"};
    // A pipe is read as it comes; one that nobody writes reads as empty. A
    // regular file is read the same with and without waiting.
    if (S_ISFIFO(info.st_mode)) {
        const int art = ::fcntl(datei.fd, F_GETFL);
        if (art < 0 || ::fcntl(datei.fd, F_SETFL, art & ~O_NONBLOCK) != 0) return {std::nullopt, Grund(errno)};
    }
    // One byte more than allowed is enough to know the file is too large.
    auto text = Inhalt(datei.fd, DateiGroesseMax + 1);
    if (!text) return {std::nullopt, "it cannot be read"};
    return {std::move(*text), {}};
}

}  // namespace grepton
