// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures from their SVG sources, each drawn once per size,
// device pixel ratio and background and then taken from the pixmap cache.
// Where the program carries the picture drawn at build time at that size,
// ratio and ground, it is taken from there instead of drawn.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

namespace grepton {

// Colours of an SVG source replaced by others, each written "#rrggbb" there.
using Umfaerbung = std::vector<std::pair<QColor, QColor>>;

// Makes the pictures drawn at build time for the device pixel ratio readable
// under ":/vorgezeichnet/"; SvgBild does so itself.
void VorgezeichnetZumVerhaeltnis(qreal pixelverhaeltnis);

// `groesse` in device-independent pixels; the pixmap has groesse ×
// `pixelverhaeltnis` pixels and that device pixel ratio.
QPixmap SvgBild(const QString& datei, QSize groesse, qreal pixelverhaeltnis = 1, const QColor& grund = Qt::transparent,
                const Umfaerbung& umfaerbung = {});

}  // namespace grepton
