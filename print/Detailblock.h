// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation details printed black on white: on a page of their own
// from the details window, and on the report's second page.
#include <QRectF>

#include "QtZeichenflaeche.h"
#include "Sitzung.h"

class QPainter;

namespace grepton {

// Draws the details of `sitzung` from the top of `bereich`: headings bold,
// captions on the left, values right-aligned in one column with their units.
// Lines are `zeile` high, or less where the area would not hold them all.
// Returns the height drawn.
double DetailblockZeichnen(QPainter& painter, const QRectF& bereich, const Sitzung& sitzung, double zeile);

// The page of the details window: the heading "Calculation Details" and the
// block. It draws from `sitzung`, which must outlive it.
Folgeseite Detailseite(const Sitzung& sitzung);

}  // namespace grepton
