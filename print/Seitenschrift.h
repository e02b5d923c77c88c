// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font of the pages after the report: Arial at a height in device pixels.
#include <QFont>
#include <algorithm>

namespace grepton {

inline QFont Seitenschrift(double hoehe, bool fett = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(hoehe)));
    font.setBold(fett);
    return font;
}

}  // namespace grepton
