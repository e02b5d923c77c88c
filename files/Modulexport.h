// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a module exports for Modul: its interface version and its entry point.
#include <cstdint>

#define GREPTON_MODUL_VERSION grepton_modul_version
#define GREPTON_MODUL_EINSTIEG grepton_modul_einstieg

// In the module's one source file, before the entry point's definition:
// exports `version` and declares the entry point, of the type `Einstieg`, so
// that the definition cannot differ from what the program calls.
#define GREPTON_MODUL(version, Einstieg)                                                                               \
    extern "C" __attribute__((visibility("default"))) const std::uint32_t GREPTON_MODUL_VERSION = version;             \
    extern "C" __attribute__((visibility("default"))) Einstieg GREPTON_MODUL_EINSTIEG
