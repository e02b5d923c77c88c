// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsmodul.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace grepton::cli {

namespace {

#define GREPTON_TEXT(name) #name
#define GREPTON_NAME(name) GREPTON_TEXT(name)

// The folder of the program itself, whatever the current directory or PATH.
std::filesystem::path Programmordner() {
    std::error_code fehler;
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::filesystem::path() : programm.parent_path();
}

}  // namespace

Berichtsmodul::Berichtsmodul(std::string datei) : datei_(std::move(datei)) {}

// The module stays loaded: Qt does not support being unloaded.
Berichtsmodul::~Berichtsmodul() = default;

std::optional<std::string> Berichtsmodul::Laden() {
    if (schreiber_) return std::nullopt;
    const std::string pfad = (Programmordner() / datei_).lexically_normal().string();
    void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) return "the report module cannot be loaded: " + std::string(dlerror());
    using Einstieg = Berichtschreiber* (*)();
    auto* erzeugen = reinterpret_cast<Einstieg>(dlsym(modul, GREPTON_NAME(GREPTON_BERICHT_EINSTIEG)));
    if (!erzeugen) return "the report module " + pfad + " has no report writer";
    schreiber_.reset(erzeugen());
    return std::nullopt;
}

std::optional<std::string> Berichtsmodul::Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                                    std::string_view rechendatei, std::ostream& aus) {
    if (auto fehler = Laden()) return fehler;
    return schreiber_->Schreiben(pfad, sitzung, mitKurve, rechendatei, aus);
}

std::optional<std::string> Berichtsmodul::KurveSchreiben(std::string_view pfad, const Sitzung& sitzung,
                                                         bool allePumpen) {
    if (auto fehler = Laden()) return fehler;
    return schreiber_->KurveSchreiben(pfad, sitzung, allePumpen);
}

}  // namespace grepton::cli
