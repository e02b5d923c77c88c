// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font and frame of the pages after the report: Arial at a height in
// device pixels, and the area inside the page's margins.
#include <QFont>
#include <QRectF>
#include <algorithm>

namespace grepton {

inline QFont Seitenschrift(double hoehe, bool fett = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(hoehe)));
    font.setBold(fett);
    return font;
}

// Inside margins of 8 % of the page's width, and lines of 1/40 of what is left.
struct Seitenrahmen {
    QRectF innen;
    double zeile;
};

inline Seitenrahmen SeitenrahmenVon(const QRectF& seite) {
    const double rand = seite.width() * 0.08;
    const QRectF innen = seite.adjusted(rand, rand, -rand, -rand);
    return {innen, innen.width() / 40};
}

}  // namespace grepton
