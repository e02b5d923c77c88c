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

// In pieces up to one byte more than allowed, which is enough to know the
// file is too large: a file of a few hundred bytes is one piece, and no
// buffer of the largest size is cleared for it.
Dateiinhalt Lesen(int fd) {
    struct stat art;
    if (::fstat(fd, &art) != 0) return {std::nullopt, Grund(errno)};
    if (S_ISDIR(art.st_mode)) return {std::nullopt, Grund(EISDIR)};
    std::string text;
    std::array<char, 4096> stueck;
    while (text.size() <= DateiGroesseMax) {
        const ::ssize_t n = ::read(fd, stueck.data(), std::min(stueck.size(), DateiGroesseMax + 1 - text.size()));
        if (n == 0) break;
        if (n > 0)
            text.append(stueck.data(), static_cast<std::size_t>(n));
        else if (errno != EINTR)
            return {std::nullopt, "it cannot be read"};
    }
    return {std::move(text), {}};
}

}  // namespace

// One lookup of the path: the file is opened, then asked what it is.
Dateiinhalt DateiLesen(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, Grund(errno)};
    Dateiinhalt inhalt = Lesen(fd);
    ::close(fd);
    return inhalt;
}

}  // namespace grepton
