// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modul.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "Modulexport.h"

// Loads a shared library and hands out its entry point, but first checks the file with plain
// reads. EinstiegLaden settles the path once, has Pruefen compare the file's size with what its
// ELF headers announce, and calls dlopen only when that holds. The interface version is compared
// before the entry point is looked up. Success is cached in einstieg_; a failure returns null with
// its reason in fehler_, and the next call repeats the checks.
#define GREPTON_TEXT(name) #name
// The extra level lets the argument expand before # turns it into text:
// GREPTON_NAME(GREPTON_MODUL_VERSION) gives "grepton_modul_version", not the macro's own name.
#define GREPTON_NAME(name) GREPTON_TEXT(name)

namespace grepton {

namespace {

// The ELF class of this program, which its modules share.
constexpr unsigned char Klasse = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;

constexpr const char* Kaputt = "; the installation is broken, install Grepton again";

// The folder of the program itself, whatever the current directory or PATH.
std::filesystem::path Programmordner() {
    std::error_code fehler;
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::filesystem::path() : programm.parent_path();
}

// Owns one descriptor; copying is deleted because two owners would close it twice.
class Datei {
public:
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer, so that
    // Pruefen can reject it by its type.
    explicit Datei(const std::string& pfad) : fd_(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~Datei() {
        if (fd_ >= 0) ::close(fd_);
    }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    int fd() const { return fd_; }
    // A short read counts as failure, so true means that all of ziel is filled.
    bool Lesen(void* ziel, std::size_t laenge, off_t ab) const {
        return ::pread(fd_, ziel, laenge, ab) == static_cast<ssize_t>(laenge);
    }

private:
    int fd_;
};

// The bytes the file must have for the headers and loaded segments its ELF
// header announces; none when it is no shared object of this machine's kind.
std::optional<std::uint64_t> NoetigeGroesse(const Datei& datei, std::uint64_t groesse) {
    ElfW(Ehdr) kopf{};
    if (groesse < sizeof kopf || !datei.Lesen(&kopf, sizeof kopf, 0) ||
        std::memcmp(kopf.e_ident, ELFMAG, SELFMAG) != 0 || kopf.e_ident[EI_CLASS] != Klasse || kopf.e_type != ET_DYN ||
        kopf.e_phentsize != sizeof(ElfW(Phdr)))
        return std::nullopt;
    // The end of the later of the two header tables: 9 program headers of 56 bytes from offset 64
    // end at byte 568.
    std::uint64_t noetig = std::max<std::uint64_t>(kopf.e_phoff + std::uint64_t{kopf.e_phnum} * kopf.e_phentsize,
                                                   kopf.e_shoff + std::uint64_t{kopf.e_shnum} * kopf.e_shentsize);
    // The program headers may lie beyond the end of the file here, so they are not read; the size
    // returned then leaves the segments out.
    if (noetig > groesse) return noetig;
    for (ElfW(Half) i = 0; i < kopf.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!datei.Lesen(&segment, sizeof segment, static_cast<off_t>(kopf.e_phoff + i * sizeof segment)))
            return std::nullopt;
        // p_filesz, not p_memsz: the rest of a segment is zero-filled memory and needs no bytes in
        // the file.
        if (segment.p_type == PT_LOAD) noetig = std::max<std::uint64_t>(noetig, segment.p_offset + segment.p_filesz);
    }
    return noetig;
}

// The reason the file at pfad must not be mapped; none when it may.
std::optional<std::string> Pruefen(const std::string& pfad) {
    const Datei datei(pfad);
    struct stat status {};
    if (datei.fd() < 0 || ::fstat(datei.fd(), &status) != 0) return pfad + ": " + std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return pfad + " is not a regular file" + Kaputt;
    const auto groesse = static_cast<std::uint64_t>(status.st_size);
    const auto noetig = NoetigeGroesse(datei, groesse);
    if (!noetig) return pfad + " is not a module" + Kaputt;
    if (*noetig > groesse)
        return pfad + " is incomplete (" + std::to_string(groesse) + " of " + std::to_string(*noetig) + " bytes)" +
               Kaputt;
    return std::nullopt;
}

}  // namespace

Modul::Modul(std::string datei, std::uint32_t version) : datei_(std::move(datei)), version_(version) {}

// The module stays loaded: Qt does not support being unloaded.
void* Modul::EinstiegLaden() {
    if (einstieg_) return einstieg_;
    // An absolute datei_ replaces the folder. The path is normalised as text only: /opt/bin with
    // ../lib/m.so becomes /opt/lib/m.so.
    if (pfad_.empty()) pfad_ = (Programmordner() / datei_).lexically_normal().string();
    if (auto fehler = Pruefen(pfad_)) {
        fehler_ = *fehler;
        return nullptr;
    }
    // RTLD_NOW makes an unresolved function fail here, with a reason from dlerror, instead of at
    // its first call.
    void* modul = ::dlopen(pfad_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) {
        fehler_ = ::dlerror();
        return nullptr;
    }
    const auto* version = static_cast<const std::uint32_t*>(::dlsym(modul, GREPTON_NAME(GREPTON_MODUL_VERSION)));
    if (!version) {
        fehler_ = pfad_ + " exports no interface version" + Kaputt;
    } else if (*version != version_) {
        fehler_ = pfad_ + " has interface version " + std::to_string(*version) + ", the program needs " +
                  std::to_string(version_) + Kaputt;
    } else if (!(einstieg_ = ::dlsym(modul, GREPTON_NAME(GREPTON_MODUL_EINSTIEG)))) {
        fehler_ = pfad_ + " has no entry point" + Kaputt;
    }
    return einstieg_;
}

}  // namespace grepton
