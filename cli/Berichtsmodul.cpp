// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsmodul.h"

#include <utility>

namespace grepton::cli {

Berichtsmodul::Berichtsmodul(std::string bericht, std::string kurve)
    : bericht_{"report", Modul(std::move(bericht), BerichtschreiberVersion), nullptr},
      kurve_{"curve", Modul(std::move(kurve), BerichtschreiberVersion), nullptr} {}

// The module stays loaded: Qt does not support being unloaded.
Berichtsmodul::~Berichtsmodul() = default;

Berichtschreiber* Berichtsmodul::Laden(Geladen& geladen, std::string& fehler) {
    if (geladen.schreiber) return geladen.schreiber.get();
    auto* erzeugen = geladen.modul.Laden<BerichtEinstieg>();
    if (!erzeugen) {
        fehler = "the " + std::string(geladen.name) + " module cannot be loaded: " + geladen.modul.Fehler();
        return nullptr;
    }
    geladen.schreiber.reset(erzeugen());
    return geladen.schreiber.get();
}

// One Qt application at a time, and the chart needs a widget application:
// once the curve module is loaded it writes the report too, and the report
// module's writer, with its application, gives way before it starts.
Berichtschreiber* Berichtsmodul::Schreiber(bool kurve, std::string& fehler) {
    if (!kurve && !kurve_.schreiber) return Laden(bericht_, fehler);
    bericht_.schreiber.reset();
    return Laden(kurve_, fehler);
}

std::optional<std::string> Berichtsmodul::Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                                    std::string_view rechendatei, std::ostream& aus) {
    std::string fehler;
    auto* schreiber = Schreiber(mitKurve, fehler);
    if (!schreiber) return fehler;
    return schreiber->Schreiben(pfad, sitzung, mitKurve, rechendatei, aus);
}

std::optional<std::string> Berichtsmodul::KurveSchreiben(std::string_view pfad, const Sitzung& sitzung,
                                                         bool allePumpen) {
    std::string fehler;
    auto* schreiber = Schreiber(true, fehler);
    if (!schreiber) return fehler;
    return schreiber->KurveSchreiben(pfad, sitzung, allePumpen);
}

}  // namespace grepton::cli
