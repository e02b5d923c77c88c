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
// its pump's order number; theoretical curves are dashed in the disabled colour.
std::unique_ptr<QChart> KurvendiagrammErstellen(const Sitzung& sitzung, bool allePumpen, const QPalette& farben);

}  // namespace grepton
