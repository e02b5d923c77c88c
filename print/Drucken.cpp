// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drucken.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

#include "Bericht.h"
#include "DateiSchreiben.h"
#include "Druckdienst.h"
#include "QtZeichenflaeche.h"

namespace grepton {

namespace {

// Builds the error and leaves the throw to the caller, so the call site shows that control ends
// there.
Druckfehler Schreibfehler(const QString& pfad, const QString& grund) {
    return Druckfehler(("The file \"" + pfad + "\" could not be written: " + grund).toStdString());
}

// Sends the job `zeichnen` draws; a job the printing service refused is an error like any other.
void AuftragSenden(QPrinter& drucker, const std::function<void(QtZeichenflaeche&)>& zeichnen) {
    {
        // The surface lives only in this block. If `zeichnen` throws, its destructor aborts the
        // open job while the exception passes, and the check below is skipped.
        QtZeichenflaeche flaeche(drucker);
        zeichnen(flaeche);
    }
    // Asked right after the job has ended: the CUPS status it reads is that of the last call, so
    // another CUPS call in between would replace the answer.
    const QString grund = AuftragAbgelehnt(drucker);
    if (!grund.isEmpty())
        throw Druckfehler(("The printer \"" + drucker.printerName() + "\" did not take the print job \"" +
                           drucker.docName() + "\": " + grund)
                              .toStdString());
}

}  // namespace

void BerichtDrucken(QPrinter& drucker, const Sitzung& sitzung) {
    AuftragSenden(drucker, [&sitzung](QtZeichenflaeche& flaeche) { BerechnungDrucken(sitzung, flaeche); });
}

void SeiteDrucken(QPrinter& drucker, const Folgeseite& seite) {
    AuftragSenden(drucker, [&seite](QtZeichenflaeche& flaeche) {
        // BerechnungDrucken begins and ends its own job, but a Folgeseite only draws, so the job
        // is opened and closed here.
        flaeche.DokumentBeginnen(Dokumenttitel);
        flaeche.SeiteZeichnen(seite);
        flaeche.DokumentBeenden();
    });
}

QByteArray BerichtPdf(const Sitzung& sitzung, const Folgeseite& folgeseite) {
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        // The surface and then the writer are gone at the end of this block, so `inhalt` is
        // returned only once the document is complete.
        QPdfWriter pdf(&puffer);
        // Without margins the device's width and height are those of the whole sheet, about 4960
        // by 7016 units at 600 dpi.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(PdfAufloesung);
        pdf.setCreator(QString::fromUtf8(Dokumenttitel));
        QtZeichenflaeche flaeche(pdf);
        flaeche.FolgeseiteSetzen(folgeseite);
        BerechnungDrucken(sitzung, flaeche);
    }
    return inhalt;
}

void BerichtAlsPdf(const QString& pfad, const Sitzung& sitzung, const Folgeseite& folgeseite) {
    // The document is built in memory first, so a failure while drawing throws before the file is
    // touched.
    const QByteArray inhalt = BerichtPdf(sitzung, folgeseite);
    // A result that holds a value means failure, and the value is the reason.
    if (const auto grund = DateiSchreiben(QFile::encodeName(pfad).toStdString(),
                                          {inhalt.constData(), static_cast<std::size_t>(inhalt.size())}))
        throw Schreibfehler(pfad, QString::fromStdString(*grund));
}

}  // namespace grepton
