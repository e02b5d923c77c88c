// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entry points of the report for the main window and the command line. Both
// throw Druckfehler with a text for the error box; a failed job leaves
// nothing open, so the next one can start.
#include <QByteArray>
#include <QString>

#include "Druckfehler.h"
#include "QtZeichenflaeche.h"
#include "Sitzung.h"

class QPrinter;

namespace grepton {

// One job of one page, named "Grepton", on the printer as it is set up. The
// page is laid out at the printer's resolution, so a printer made with
// QPrinter::HighResolution prints at its full resolution.
void BerichtDrucken(QPrinter& drucker, const Sitzung& sitzung);

// One job of the single page `seite` draws, named and checked as the report's.
void SeiteDrucken(QPrinter& drucker, const Folgeseite& seite);

// The same page as the bytes of a PDF document of one A4 page, and a second
// page when `folgeseite` draws one.
QByteArray BerichtPdf(const Sitzung& sitzung, const Folgeseite& folgeseite = {});

// That document as a file. An existing file is replaced only when the new one
// is complete, and only when it is a regular file.
void BerichtAlsPdf(const QString& pfad, const Sitzung& sitzung, const Folgeseite& folgeseite = {});

inline constexpr int PdfAufloesung = 600;  // dpi

}  // namespace grepton
