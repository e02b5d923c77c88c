// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report with its curve page, and the curve picture, drawn by the chart
// library: the writer of the curve module.
#include "Berichtsdatei.h"

namespace grepton::cli {

class Kurvendatei final : public Berichtsdatei {
public:
    // The picture's ending (.svg, .png, .pdf) gives its type.
    std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) override;

private:
    std::unique_ptr<QGuiApplication> Anwendung(int& argc, char** argv) const override;
    Folgeseite Kurvenseite(const Sitzung& sitzung, std::string_view rechendatei) const override;
};

}  // namespace grepton::cli
