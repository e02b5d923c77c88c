// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast of text against its background, as WCAG measures it.
#include <QColor>
#include <QPalette>

namespace grepton {

// The least contrast of text that reads well (WCAG AA).
inline constexpr double MindestKontrast = 4.5;

// The least contrast of a picture's parts against their ground (WCAG AA for graphics).
inline constexpr double GrafikKontrast = 3.0;

// WCAG contrast ratio of two colours, 1 to 21.
double Kontrast(const QColor& a, const QColor& b);

// Dark text on a light window background.
bool HellePalette(const QPalette& palette);

// `farbe` in its own hue, lightened until it has `mindestens` against the dark `grund`.
QColor AufDunklemGrund(const QColor& farbe, const QColor& grund, double mindestens = MindestKontrast);

}  // namespace grepton
