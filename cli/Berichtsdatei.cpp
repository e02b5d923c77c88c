// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsdatei.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <iostream>

#include <unistd.h>

#include "Drucken.h"

namespace grepton::cli {

namespace {

// The program reports its own failures; Qt's remarks about the environment
// (such as a missing XDG_RUNTIME_DIR) are no concern of its users.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << "grepton-calc: " << text.toStdString() << '\n';
}

}  // namespace

Berichtsdatei::Berichtsdatei() = default;
Berichtsdatei::~Berichtsdatei() = default;

std::optional<std::string> Berichtsdatei::Schreiben(std::string_view pfad, const Sitzung& sitzung, std::ostream& aus) {
    const bool standardausgabe = pfad == "-";
    if (standardausgabe && ::isatty(STDOUT_FILENO) == 1) return "standard output is a terminal; redirect it or name a file.";
    // The page's fonts need a running application.
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QtMeldung);
        anwendung_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    try {
        if (standardausgabe) {
            const QByteArray pdf = BerichtPdf(sitzung);
            if (!aus.write(pdf.constData(), pdf.size()).flush()) return "the output cannot be written.";
        } else {
            BerichtAlsPdf(QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))), sitzung);
        }
    } catch (const Druckfehler& fehler) {
        return fehler.what();
    }
    return std::nullopt;
}

}  // namespace grepton::cli
