// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kurvendatei.h"

#include <QApplication>

#include "BerichtMitKurve.h"
#include "Dateiname.h"
#include "Kurvenbild.h"

namespace grepton::cli {

// Draws the curves through Qt, as a following page of the report or as a picture file, with file
// names converted by Dateiname. The application object is a QApplication, and KurveSchreiben calls
// Starten before it draws; no value returned means success.
std::unique_ptr<QGuiApplication> Kurvendatei::Anwendung(int& argc, char** argv) const {
    return std::make_unique<QApplication>(argc, argv);
}

Folgeseite Kurvendatei::Kurvenseite(const Sitzung& sitzung, std::string_view rechendatei) const {
    return Berichtsfolgeseite(sitzung, {.datei = Dateiname(rechendatei)});
}

std::optional<std::string> Kurvendatei::KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) {
    Starten();
    if (const auto fehler = KurveSpeichern(Dateiname(pfad), sitzung, allePumpen, Papierfarben()))
        return fehler->toStdString();
    return std::nullopt;
}

}  // namespace grepton::cli
