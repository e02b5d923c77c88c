// SPDX-License-Identifier: GPL-3.0-or-later
#include "Farben.h"

#include <algorithm>
#include <cmath>

namespace grepton {

namespace {

constexpr double MindestKontrast = 4.5;

double Anteil(double kanal) { return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4); }

double Leuchtdichte(const QColor& farbe) {
    return 0.2126 * Anteil(farbe.redF()) + 0.7152 * Anteil(farbe.greenF()) + 0.0722 * Anteil(farbe.blueF());
}

// The colour of greyed text on this palette.
QColor Grau(const QPalette& palette) {
    return HellePalette(palette) ? palette.color(QPalette::Dark)
                                 : palette.color(QPalette::Disabled, QPalette::WindowText);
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

QColor Wertfarbe(const QPalette& palette) {
    if (HellePalette(palette)) return Navy;
    const QColor grund = palette.color(QPalette::Window);
    // Navy's hue, lightened until it reads well on the dark background.
    QColor blau = Navy;
    for (int hell = Navy.lightness(); hell < 255 && Kontrast(blau, grund) < MindestKontrast;) {
        hell = std::min(hell + 4, 255);
        blau = QColor::fromHsl(Navy.hslHue(), 255, hell);
    }
    return blau;
}

QColor Anzeigefarbe(const QPalette& palette, bool an) {
    if (!an) return Grau(palette);
    return HellePalette(palette) ? QColor(Qt::black) : palette.color(QPalette::WindowText);
}

QColor Zeitfarbe(const QPalette& palette, bool theoretisch) {
    return theoretisch ? Grau(palette) : palette.color(QPalette::WindowText);
}

}  // namespace grepton
