// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A module that a program loads on first use, checked before it is mapped: a
// half-copied file would end the program with SIGBUS when the loader touches
// its missing pages, and a FIFO in its place would block the loader. Every
// module exports its interface version and one entry point (GREPTON_MODUL in
// Modulexport.h); the loader compares the version with the program's before
// it calls the entry point. No Qt: grepton-calc loads its report module so.
#include <cstdint>
#include <string>

namespace grepton {

class Modul {
public:
    // `datei`: the module, relative to the folder of the running program (or
    // absolute); `version`: the interface version the program was built with.
    // Nothing is looked up before the first Laden: a program that never needs
    // the module pays nothing for it at start.
    Modul(std::string datei, std::uint32_t version);

    // The entry point, the module checked and loaded with the first call;
    // null when it cannot be, with the reason in Fehler(). Asked again, a
    // module that failed is tried again.
    template <class Einstieg>
    Einstieg* Laden() {
        return reinterpret_cast<Einstieg*>(EinstiegLaden());
    }
    // The module's full path, from the first Laden on.
    const std::string& Pfad() const { return pfad_; }
    // Why the module cannot be loaded, naming it; a broken installation says so.
    const std::string& Fehler() const { return fehler_; }

private:
    void* EinstiegLaden();

    std::string datei_;
    std::uint32_t version_;
    std::string pfad_;
    void* einstieg_ = nullptr;
    std::string fehler_;
};

}  // namespace grepton
