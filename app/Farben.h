// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's text colours. On a light palette they are the classic
// navy and black; on a dark one they come from the palette, so that values
// and indicators stay readable.
#include <QColor>
#include <QPalette>

#include "Kontrast.h"
#include "Svgbild.h"

namespace grepton {

// The classic colour of the values, the gauge bar and the band headings.
inline const QColor Navy(0x00, 0x00, 0x80);

// The input-summary values: navy, or a blue with at least 4.5:1 against the background.
QColor Wertfarbe(const QPalette& palette);

// A status indicator that is on or off.
QColor Anzeigefarbe(const QPalette& palette, bool an);

// The evacuation times, greyed while they are only theoretical.
QColor Zeitfarbe(const QPalette& palette, bool theoretisch);

// The cup-type picture's colours on this palette: as drawn on a light one; on
// a dark one its navy caption and base take the values' colour and its dark
// cup a grey, both lightened to read on the window.
Umfaerbung Saugerbildfarben(const QPalette& palette);

// The tool bar glyphs' colours on this palette: as drawn on a light one; on a
// dark one each colour of theirs with less than GrafikKontrast against the
// buttons lightened in its own hue until it has that.
Umfaerbung Werkzeugbildfarben(const QPalette& palette);

}  // namespace grepton
