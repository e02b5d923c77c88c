// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichtsdatei.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include "Drucken.h"

namespace grepton::cli {

Berichtsdatei::Berichtsdatei() = default;
Berichtsdatei::~Berichtsdatei() = default;

std::optional<std::string> Berichtsdatei::Schreiben(std::string_view pfad, const Sitzung& sitzung) {
    // The page's fonts need a running application.
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        anwendung_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    try {
        BerichtAlsPdf(QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size()))), sitzung);
    } catch (const Druckfehler& fehler) {
        return fehler.what();
    }
    return std::nullopt;
}

}  // namespace grepton::cli
