// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drucken.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "Bericht.h"
#include "Druckdienst.h"
#include "QtZeichenflaeche.h"

namespace grepton {

void BerichtDrucken(QPrinter& drucker, const Sitzung& sitzung) {
    {
        QtZeichenflaeche flaeche(drucker);
        BerechnungDrucken(sitzung, flaeche);
    }
    const QString grund = AuftragAbgelehnt(drucker);
    if (!grund.isEmpty())
        throw Druckfehler(("The printer \"" + drucker.printerName() + "\" did not take the print job \"" +
                           drucker.docName() + "\": " + grund)
                              .toStdString());
}

void BerichtAlsPdf(const QString& pfad, const Sitzung& sitzung, const Folgeseite& folgeseite) {
    QSaveFile datei(pfad);
    const auto fehler = [&] {
        return Druckfehler(("The file \"" + pfad + "\" could not be written: " + datei.errorString()).toStdString());
    };
    if (!datei.open(QIODevice::WriteOnly)) throw fehler();
    {
        QPdfWriter pdf(&datei);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(PdfAufloesung);
        pdf.setCreator(QString::fromUtf8(Dokumenttitel));
        QtZeichenflaeche flaeche(pdf);
        flaeche.FolgeseiteSetzen(folgeseite);
        BerechnungDrucken(sitzung, flaeche);
    }
    if (!datei.commit()) throw fehler();
}

}  // namespace grepton
