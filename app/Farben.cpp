// SPDX-License-Identifier: GPL-3.0-or-later
#include "Farben.h"

namespace grepton {

namespace {

// The colour of greyed text on this palette.
QColor Grau(const QPalette& palette) {
    return HellePalette(palette) ? palette.color(QPalette::Dark)
                                 : palette.color(QPalette::Disabled, QPalette::WindowText);
}

}  // namespace

QColor Wertfarbe(const QPalette& palette) {
    if (HellePalette(palette)) return Navy;
    // Navy's hue, lightened until it reads well on the dark background.
    return AufDunklemGrund(Navy, palette.color(QPalette::Window));
}

QColor Anzeigefarbe(const QPalette& palette, bool an) {
    if (!an) return Grau(palette);
    return HellePalette(palette) ? QColor(Qt::black) : palette.color(QPalette::WindowText);
}

QColor Zeitfarbe(const QPalette& palette, bool theoretisch) {
    return theoretisch ? Grau(palette) : palette.color(QPalette::WindowText);
}

Umfaerbung Saugerbildfarben(const QPalette& palette) {
    if (HellePalette(palette)) return {};
    // The cup's body as resources/hauptfenster/saugerart.svg draws it.
    const QColor koerper(0x38, 0x38, 0x38);
    return {{Navy, Wertfarbe(palette)}, {koerper, AufDunklemGrund(koerper, palette.color(QPalette::Window))}};
}

Umfaerbung Werkzeugbildfarben(const QPalette& palette) {
    if (HellePalette(palette)) return {};
    // Every colour the glyphs in resources/hauptfenster/ draw with.
    static const QRgb glyphfarben[] = {0x000000, 0x000080, 0x008000, 0x00a000, 0x303030, 0x404040, 0x505050,
                                       0x604010, 0x605010, 0x6b8fd6, 0xa06818, 0xb0b0b8, 0xc00000, 0xc0c0c8,
                                       0xd09030, 0xe0c850, 0xf0c060, 0xf4f4f4, 0xffef8a, 0xfffbe6, 0xffffff};
    const QColor knopf = palette.color(QPalette::Button);
    Umfaerbung farben;
    for (QRgb glyphfarbe : glyphfarben) {
        const QColor alt(glyphfarbe);
        if (Kontrast(alt, knopf) < GrafikKontrast)
            farben.emplace_back(alt, AufDunklemGrund(alt, knopf, GrafikKontrast));
    }
    return farben;
}

}  // namespace grepton
