// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file name from the command line as Qt's, in the encoding of the file system.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <string_view>

namespace grepton::cli {

inline QString Dateiname(std::string_view pfad) {
    return QFile::decodeName(QByteArray(pfad.data(), static_cast<qsizetype>(pfad.size())));
}

}  // namespace grepton::cli
