// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report on a printer, for the main window (the PDF file is in
// BerichtPdf.h, which this brings along). Both
// throw Druckfehler with a text for the error box; a failed job leaves
// nothing open, so the next one can start.
#include "BerichtPdf.h"
#include "Druckfehler.h"
#include "QtZeichenflaeche.h"
#include "Sitzung.h"

class QPrinter;

namespace grepton {

// The drawing surface on a printer: it names the job and aborts one left open.
QtZeichenflaeche Druckerflaeche(QPrinter& drucker);

// One job of one page, named "Grepton", on the printer as it is set up. The
// page is laid out at the printer's resolution, so a printer made with
// QPrinter::HighResolution prints at its full resolution.
void BerichtDrucken(QPrinter& drucker, const Sitzung& sitzung);

// One job of the single page `seite` draws, named and checked as the report's.
void SeiteDrucken(QPrinter& drucker, const Folgeseite& seite);

}  // namespace grepton
