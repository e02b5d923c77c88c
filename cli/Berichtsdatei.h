// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as a PDF file, drawn with Qt Gui alone: the writer of the report
// module. Qt starts with the first file, on the offscreen platform unless
// QT_QPA_PLATFORM names another, so no display is needed.
#include <memory>

#include "Berichtschreiber.h"
#include "QtZeichenflaeche.h"

class QGuiApplication;

namespace grepton::cli {

class Berichtsdatei : public Berichtschreiber {
public:
    Berichtsdatei();
    ~Berichtsdatei() override;

    // "-" is refused when standard output is a terminal: a PDF is no text for one.
    std::optional<std::string> Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                         std::string_view rechendatei, std::ostream& aus) override;
    // The curve is drawn by the curve module (Kurvendatei); this one says so.
    std::optional<std::string> KurveSchreiben(std::string_view pfad, const Sitzung& sitzung, bool allePumpen) override;

protected:
    void Starten();

private:
    // The application the pages need; the chart needs a widget application.
    virtual std::unique_ptr<QGuiApplication> Anwendung(int& argc, char** argv) const;
    // The curve page after the report's; throws Druckfehler in this module.
    virtual Folgeseite Kurvenseite(const Sitzung& sitzung, std::string_view rechendatei) const;

    // Qt keeps a reference to the argument count for the application's life.
    int argc_ = 1;
    char name_[13] = "grepton-calc";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> anwendung_;
};

}  // namespace grepton::cli
