// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kontrast.h"

#include <algorithm>
#include <cmath>

namespace grepton {

namespace {

double Anteil(double kanal) { return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4); }

double Leuchtdichte(const QColor& farbe) {
    return 0.2126 * Anteil(farbe.redF()) + 0.7152 * Anteil(farbe.greenF()) + 0.0722 * Anteil(farbe.blueF());
}

}  // namespace

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool HellePalette(const QPalette& palette) {
    return Leuchtdichte(palette.color(QPalette::WindowText)) < Leuchtdichte(palette.color(QPalette::Window));
}

QColor AufDunklemGrund(const QColor& farbe, const QColor& grund, double mindestens) {
    QColor hell = farbe;
    for (int l = farbe.lightness(); l < 255 && Kontrast(hell, grund) < mindestens;) {
        l = std::min(l + 4, 255);
        // Measured in the 8 bits a channel it is drawn and written in.
        hell = QColor(QColor::fromHsl(farbe.hslHue(), farbe.hslSaturation(), l).rgb());
    }
    return hell;
}

}  // namespace grepton
