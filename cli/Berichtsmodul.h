// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report writer of grepton-calc, loaded from its module with the first
// report: the module brings Qt, which a plain calculation does not load.
#include <memory>
#include <string>

#include "Berichtschreiber.h"
#include "Modul.h"

namespace grepton::cli {

class Berichtsmodul final : public Berichtschreiber {
public:
    // `datei`: the module, relative to the folder of the running program.
    explicit Berichtsmodul(std::string datei);
    ~Berichtsmodul() override;

    std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                         std::string_view rechendatei, std::ostream& aus) override;
    std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) override;

private:
    // Loads the module once; the text of the failure, none when the writer is there.
    std::optional<std::string> Laden();

    Modul modul_;
    std::unique_ptr<Berichtschreiber> schreiber_;
};

}  // namespace grepton::cli
