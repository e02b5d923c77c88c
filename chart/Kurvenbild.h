// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curve chart drawn without a window: into any painter, or as a PNG, SVG
// or PDF file. Needs a running QApplication (the chart is a graphics item).
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

#include "Sitzung.h"

class QPainter;

namespace grepton {

// Logical size of a picture file; PNG files have twice as many pixels.
inline constexpr QSizeF BildGroesse{800, 500};
inline constexpr int PngSkalierung = 2;

// Black on white, for paper and files whatever the desktop's colours.
QPalette Papierfarben();

// The chart laid out at `groesse` (logical units) and scaled into `ziel`.
void KurveZeichnen(QPainter& painter, const QRectF& ziel, const Sitzung& sitzung, bool allePumpen,
                   const QPalette& farben, QSizeF groesse = BildGroesse);

// The file type follows the suffix: .png, .svg or .pdf. Returns the text of
// the failure, none when the file was written (an existing one is replaced
// only when the new one is complete).
std::optional<QString> KurveSpeichern(const QString& pfad, const Sitzung& sitzung, bool allePumpen,
                                      const QPalette& farben);

}  // namespace grepton
