// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsmodul.h"

#include <utility>

namespace grepton::cli {

Berichtsmodul::Berichtsmodul(std::string datei) : modul_(std::move(datei), BerichtschreiberVersion) {}

Berichtsmodul::~Berichtsmodul() = default;

std::optional<std::string> Berichtsmodul::Laden() {
    if (schreiber_) return std::nullopt;
    auto* erzeugen = modul_.Laden<BerichtEinstieg>();
    if (!erzeugen) return "the report module cannot be loaded: " + modul_.Fehler();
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
