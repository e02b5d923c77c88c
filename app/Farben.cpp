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

}  // namespace grepton
