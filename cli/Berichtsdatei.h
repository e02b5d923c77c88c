// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as a PDF file, drawn by the print library, and the curve picture,
// drawn by the chart library. Qt starts with the first file, on the offscreen
// platform unless QT_QPA_PLATFORM names another, so no display is needed.
#include <memory>

#include "Berichtschreiber.h"

class QApplication;

namespace grepton::cli {

class Berichtsdatei final : public Berichtschreiber {
public:
    Berichtsdatei();
    ~Berichtsdatei() override;

    // "-" is refused when standard output is a terminal: a PDF is no text for one.
    std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                         std::string_view rechendatei, std::ostream& aus) override;
    std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) override;

private:
    void Starten();

    // Qt keeps a reference to the argument count for the application's life.
    int argc_ = 1;
    char name_[13] = "grepton-calc";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> anwendung_;
};

}  // namespace grepton::cli
