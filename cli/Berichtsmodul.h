// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report writer of grepton-calc, loaded from its modules with the first
// picture: they bring Qt, which a plain calculation does not load. The report
// alone needs only Qt Gui (grepton-bericht.so); the curve picture and the
// report with its curve page need the chart library (grepton-kurve.so).
#include <memory>
#include <string>

#include "Berichtschreiber.h"
#include "Modul.h"

namespace grepton::cli {

class Berichtsmodul final : public Berichtschreiber {
public:
    // The modules, relative to the folder of the running program.
    Berichtsmodul(std::string bericht, std::string kurve);
    ~Berichtsmodul() override;

    std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                         std::string_view rechendatei, std::ostream& aus) override;
    std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) override;

private:
    struct Geladen {
        const char* name;
        Modul modul;
        std::unique_ptr<Berichtschreiber> schreiber;
    };
    // Loads the module once; its writer, or the text of the failure.
    static Berichtschreiber* Laden(Geladen& geladen, std::string& fehler);
    // The writer for a file with the curve (kurve) or without.
    Berichtschreiber* Schreiber(bool kurve, std::string& fehler);

    Geladen bericht_;
    Geladen kurve_;
};

}  // namespace grepton::cli
