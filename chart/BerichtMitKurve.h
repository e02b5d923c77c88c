// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report followed by the curve page, for the window and grepton-calc.
#include <QDate>
#include <QString>

#include "QtZeichenflaeche.h"
#include "Sitzung.h"

namespace grepton {

// The curve page alone; it draws from `sitzung`, which must outlive it.
Folgeseite Kurvenfolgeseite(const Sitzung& sitzung);

// Where the report's second page says it comes from.
struct Berichtsherkunft {
    QString datei;  // the calculation file (its name is shown), empty for none
    QDate datum = QDate::currentDate();
};

// The report's second page: the curve page, the calculation details below
// it, and at the foot the date, Grepton's version and the file's name.
Folgeseite Berichtsfolgeseite(const Sitzung& sitzung, Berichtsherkunft herkunft);

// The one-page report unchanged, then that second page, as a PDF file.
// Throws Druckfehler like BerichtAlsPdf.
void BerichtMitKurveAlsPdf(const QString& pfad, const Sitzung& sitzung, const Berichtsherkunft& herkunft = {});

}  // namespace grepton
