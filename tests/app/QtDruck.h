// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable Qt strings in the messages of failed expectations.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& liste, std::ostream* aus) {
    *aus << '{';
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (i) *aus << ", ";
        PrintTo(liste[i], aus);
    }
    *aus << '}';
}
