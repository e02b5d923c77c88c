// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Rechendatei.h"

namespace grepton {

namespace {

// One byte more than allowed is enough to know the file is too large.
constexpr std::size_t Grenze = DateiGroesseMax + 1;

std::string Grund(int nummer) { return std::strerror(nummer); }

// Closes the file when the reading ends, however it ends.
struct Offen {
    int fd;
    ~Offen() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads what is left of the file to ziel, at most Grenze bytes; returns how
// many, nothing when it cannot be read. A regular file ends where its size
// said when it was opened (not asked again by one more read); a size of 0,
// as of some files the system makes, says nothing.
std::optional<std::size_t> Inhalt(int fd, char* ziel, std::size_t groesse) {
    std::size_t laenge = 0;
    while (laenge < Grenze && (groesse == 0 || laenge < groesse)) {
        const ssize_t n = ::read(fd, ziel + laenge, Grenze - laenge);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        laenge += static_cast<std::size_t>(n);
    }
    return laenge;
}

}  // namespace

// Not cleared: only the bytes read and the spaces after them are ever looked at.
Dateipuffer::Dateipuffer(std::size_t nachlauf)
    : nachlauf_(nachlauf), bytes_(std::make_unique_for_overwrite<char[]>(Grenze + nachlauf)) {
    Beenden(0);
}

void Dateipuffer::Beenden(std::size_t laenge) {
    laenge_ = laenge;
    std::fill_n(bytes_.get() + laenge, nachlauf_, ' ');
}

void Dateipuffer::Setzen(std::string_view text) {
    text = text.substr(0, Grenze);
    std::copy(text.begin(), text.end(), bytes_.get());
    Beenden(text.size());
}

std::optional<std::string> Dateipuffer::Lesen(const std::string& pfad, bool rohr) {
    Beenden(0);
    // Opened without waiting, so that a pipe nobody writes, or a device, is
    // refused before anything waits for it.
    const Offen datei{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (datei.fd < 0) return Grund(errno);
    struct stat info {};
    if (::fstat(datei.fd, &info) != 0) return Grund(errno);
    if (S_ISDIR(info.st_mode)) return Grund(EISDIR);
    if (!S_ISREG(info.st_mode) && !(rohr && S_ISFIFO(info.st_mode))) return "it is not a regular file";
    // A pipe is read as it comes; one that nobody writes reads as empty. A
    // regular file is read the same with and without waiting.
    if (S_ISFIFO(info.st_mode)) {
        const int art = ::fcntl(datei.fd, F_GETFL);
        if (art < 0 || ::fcntl(datei.fd, F_SETFL, art & ~O_NONBLOCK) != 0) return Grund(errno);
    }
    const auto laenge =
        Inhalt(datei.fd, bytes_.get(), S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0);
    if (!laenge) return "it cannot be read";
    Beenden(*laenge);
    return std::nullopt;
}

}  // namespace grepton
