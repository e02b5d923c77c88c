// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display typeface of the product name, shared by the windows and the
// build tool that draws the splash's name in advance.
#include <QFont>
#include <QStringList>

namespace grepton {

inline QFont ProduktSchriftart(bool kursiv) {
    QFont schrift;
    schrift.setFamilies(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("serif")});
    schrift.setPixelSize(32);
    schrift.setBold(true);
    schrift.setItalic(kursiv);
    return schrift;
}

}  // namespace grepton
