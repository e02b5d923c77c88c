// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsdatei.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <iostream>

#include <unistd.h>

#include "BerichtPdf.h"
#include "Dateiname.h"

namespace grepton::cli {

namespace {

// Turns a session into a PDF, either written to the caller's stream or saved under a path.
// Schreiben starts Qt, gets the optional curve page from a virtual hook and then draws; a
// Druckfehler from any of these drawing steps comes back as the returned text.
constexpr const char* OhneKurve = "the report module draws no curve; the curve module does.";

// The program reports its own failures; Qt's remarks about the environment
// (such as a missing XDG_RUNTIME_DIR) are no concern of its users.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << "grepton-calc: " << text.toStdString() << '\n';
}

}  // namespace

Berichtsdatei::Berichtsdatei() = default;
// Defined here, where QGuiApplication is complete, because the unique_ptr member must be able to
// delete it.
Berichtsdatei::~Berichtsdatei() = default;

// The page's fonts need a running application.
void Berichtsdatei::Starten() {
    if (QCoreApplication::instance()) return;
    // Must precede the construction below, as Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    // Virtual, so a derived class can supply its own application; a call from the base constructor
    // would not reach that override.
    anwendung_ = Anwendung(argc_, argv_);
}

std::unique_ptr<QGuiApplication> Berichtsdatei::Anwendung(int& argc, char** argv) const {
    return std::make_unique<QGuiApplication>(argc, argv);
}

Folgeseite Berichtsdatei::Kurvenseite(const Sitzung&, std::string_view) const { throw Druckfehler(OhneKurve); }

std::optional<std::string> Berichtsdatei::Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                                    std::string_view rechendatei, std::ostream& aus) {
    const bool standardausgabe = pfad == "-";
    // Checked before Starten, so a refused call starts no Qt.
    if (standardausgabe && ::isatty(STDOUT_FILENO) == 1)
        return "standard output is a terminal; redirect it or name a file.";
    Starten();
    try {
        // Built before any output: with mitKurve in this class it throws, and nothing has been
        // written.
        const Folgeseite folgeseite = mitKurve ? Kurvenseite(sitzung, rechendatei) : Folgeseite();
        if (standardausgabe) {
            const QByteArray pdf = BerichtPdf(sitzung, folgeseite);
            // The flush makes a failure of buffered output show in the stream's state here.
            if (!aus.write(pdf.constData(), pdf.size()).flush()) return "the output cannot be written.";
        } else {
            BerichtAlsPdf(Dateiname(pfad), sitzung, folgeseite);
        }
    } catch (const Druckfehler& fehler) {
        return fehler.what();
    }
    return std::nullopt;
}

std::optional<std::string> Berichtsdatei::KurveSchreiben(std::string_view, const Sitzung&, bool) { return OhneKurve; }

}  // namespace grepton::cli
