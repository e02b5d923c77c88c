// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kontrast.h"

#include <algorithm>

namespace grepton {

namespace {

// y^2.4 for y in (0, 1]: y² times the square of y's fifth root, which Newton's
// method finds from above to the last bit. The window's first colours would
// otherwise map libm's pow code and tables into memory at start.
double HochZweiKommaVier(double y) {
    double wurzel = 1.0;
    for (;;) {
        const double quadrat = wurzel * wurzel;
        const double naechste = (4.0 * wurzel + y / (quadrat * quadrat)) / 5.0;
        if (naechste >= wurzel) break;
        wurzel = naechste;
    }
    return y * y * wurzel * wurzel;
}

double Anteil(double kanal) { return kanal <= 0.04045 ? kanal / 12.92 : HochZweiKommaVier((kanal + 0.055) / 1.055); }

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
