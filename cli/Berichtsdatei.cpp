// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsdatei.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <iostream>

#include <unistd.h>

#include "BerichtMitKurve.h"
#include "Drucken.h"
#include "Kurvenbild.h"

namespace grepton::cli {

namespace {

// The program reports its own failures; Qt's remarks about the environment
// (such as a missing XDG_RUNTIME_DIR) are no concern of its users.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << "grepton-calc: " << text.toStdString() << '\n';
}

QString Dateiname(std::string_view pfad) {
    return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size())));
}

}  // namespace

Berichtsdatei::Berichtsdatei() = default;
Berichtsdatei::~Berichtsdatei() = default;

// The page's fonts need a running application, the chart a widget application.
void Berichtsdatei::Starten() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtMeldung);
    anwendung_ = std::make_unique<QApplication>(argc_, argv_);
}

std::optional<std::string> Berichtsdatei::Schreiben(std::string_view pfad, const Sitzung& sitzung, bool mitKurve,
                                                    std::string_view rechendatei, std::ostream& aus) {
    const bool standardausgabe = pfad == "-";
    if (standardausgabe && ::isatty(STDOUT_FILENO) == 1)
        return "standard output is a terminal; redirect it or name a file.";
    Starten();
    const Folgeseite folgeseite =
        mitKurve ? Berichtsfolgeseite(sitzung, {.datei = Dateiname(rechendatei)}) : Folgeseite();
    try {
        if (standardausgabe) {
            const QByteArray pdf = BerichtPdf(sitzung, folgeseite);
            if (!aus.write(pdf.constData(), pdf.size()).flush()) return "the output cannot be written.";
        } else {
            BerichtAlsPdf(Dateiname(pfad), sitzung, folgeseite);
        }
    } catch (const Druckfehler& fehler) {
        return fehler.what();
    }
    return std::nullopt;
}

std::optional<std::string> Berichtsdatei::KurveSchreiben(std::string_view pfad, const Sitzung& sitzung,
                                                         bool allePumpen) {
    Starten();
    if (const auto fehler = KurveSpeichern(Dateiname(pfad), sitzung, allePumpen, Papierfarben()))
        return fehler->toStdString();
    return std::nullopt;
}

}  // namespace grepton::cli
