// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontInfo>

#include "Zeichnen.h"

namespace grepton::zeichnen {

void SchriftPruefen(const QFont& schrift) {
    const QStringList familien = schrift.families().isEmpty() ? QStringList{schrift.family()} : schrift.families();
    // QFontInfo tells the family Qt really picked, while QFont only repeats the request. One match
    // from the list is enough, so a font drawn in its second choice passes; only a substitute
    // outside the list throws.
    const QString gezeichnet = QFontInfo(schrift).family();
    for (const QString& familie : familien)
        if (gezeichnet.compare(familie, Qt::CaseInsensitive) == 0) return;
    throw Fehler(QStringLiteral("the font \"%1\" is not installed on this machine (it would be drawn in \"%2\"); "
                                "install the Debian package fonts-liberation2")
                     .arg(familien.value(0), gezeichnet)
                     .toStdString());
}

}  // namespace grepton::zeichnen
