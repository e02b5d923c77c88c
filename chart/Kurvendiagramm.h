// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evacuation-curve chart: vacuum (%) over time (s) for the selected pump,
// or for all six, in the colours of a palette.
#include <QPalette>
#include <QString>
#include <QtCharts/QChart>
#include <memory>

#include "Sitzung.h"

namespace grepton {

// Why there is nothing to plot for the selected pump; empty when there is.
QString KeineKurveGrund(const Sitzung& sitzung);

// A chart without series when there is nothing to plot. Each line is named by
// its pump's order number and ends in a marker of its own shape, which the
// legend lists; the marker is hollow where the curve is theoretical, and a
// note above the plot then says what that means.
// The labels (the order numbers at the line ends, the time to the chosen
// level) are text items of the chart, their leaders line items, each with the
// label's text as data under this key; they are laid out with the plot, in it
// or in a band above it. So is the note, TheoretischHinweis().
inline constexpr int Beschriftungsschluessel = 0;

QString TheoretischHinweis();

std::unique_ptr<QChart> KurvendiagrammErstellen(const Sitzung& sitzung, bool allePumpen, const QPalette& farben);

}  // namespace grepton
