// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as a PDF document, drawn with Qt Gui alone: grepton-calc writes
// it without loading the print library.
#include <QByteArray>
#include <QString>

#include "Druckfehler.h"
#include "QtZeichenflaeche.h"
#include "Sitzung.h"

namespace grepton {

// The report's page as the bytes of a PDF document of one A4 page, and a
// second page when `folgeseite` draws one.
QByteArray BerichtPdf(const Sitzung& sitzung, const Folgeseite& folgeseite = {});

// That document as a file. An existing file is replaced only when the new one
// is complete, and only when it is a regular file. Throws Druckfehler.
void BerichtAlsPdf(const QString& pfad, const Sitzung& sitzung, const Folgeseite& folgeseite = {});

inline constexpr int PdfAufloesung = 600;  // dpi

}  // namespace grepton
