// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drucken.h"

#include <QPrinter>
#include <functional>

#include "Bericht.h"
#include "Druckdienst.h"

namespace grepton {

namespace {

// Sends the job `zeichnen` draws; a job the printing service refused is an error like any other.
void AuftragSenden(QPrinter& drucker, const std::function<void(QtZeichenflaeche&)>& zeichnen) {
    {
        // The scope destroys the surface before the printer's answer is read. If zeichnen throws,
        // that destructor aborts a job still open, and the check below is skipped.
        auto flaeche = Druckerflaeche(drucker);
        zeichnen(flaeche);
    }
    const QString grund = AuftragAbgelehnt(drucker);
    if (!grund.isEmpty())
        throw Druckfehler(("The printer \"" + drucker.printerName() + "\" did not take the print job \"" +
                           drucker.docName() + "\": " + grund)
                              .toStdString());
}

}  // namespace

// Both callbacks hold the printer by reference, so it must outlive the surface. The job is named
// before painting begins; it is aborted only when the surface is destroyed with its painter still
// active.
QtZeichenflaeche Druckerflaeche(QPrinter& drucker) {
    return QtZeichenflaeche(drucker, {.benennen = [&drucker](const QString& titel) { drucker.setDocName(titel); },
                                      .abbrechen = [&drucker] { drucker.abort(); }});
}

void BerichtDrucken(QPrinter& drucker, const Sitzung& sitzung) {
    AuftragSenden(drucker, [&sitzung](QtZeichenflaeche& flaeche) { BerechnungDrucken(sitzung, flaeche); });
}

void SeiteDrucken(QPrinter& drucker, const Folgeseite& seite) {
    AuftragSenden(drucker, [&seite](QtZeichenflaeche& flaeche) {
        // BerechnungDrucken begins and ends the document itself; a single page needs both calls
        // here, since SeiteZeichnen only paints.
        flaeche.DokumentBeginnen(Dokumenttitel);
        flaeche.SeiteZeichnen(seite);
        flaeche.DokumentBeenden();
    });
}

}  // namespace grepton
