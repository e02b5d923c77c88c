// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report followed by the curve page, for the window and grepton-calc.
#include <QString>

#include "QtZeichenflaeche.h"
#include "Sitzung.h"

namespace grepton {

// The curve page as the report's second page; it draws from `sitzung`, which
// must outlive it.
Folgeseite Kurvenfolgeseite(const Sitzung& sitzung);

// The one-page report unchanged, then the curve page, as a PDF file. Throws
// Druckfehler like BerichtAlsPdf.
void BerichtMitKurveAlsPdf(const QString& pfad, const Sitzung& sitzung);

}  // namespace grepton
