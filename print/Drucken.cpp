// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drucken.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <functional>

#include "Bericht.h"
#include "Druckdienst.h"
#include "QtZeichenflaeche.h"

namespace grepton {

namespace {

Druckfehler Schreibfehler(const QString& pfad, const QString& grund) {
    return Druckfehler(("The file \"" + pfad + "\" could not be written: " + grund).toStdString());
}

// Every byte or an error: a device may take a write only in part.
bool AllesSchreiben(QSaveFile& datei, const QByteArray& inhalt) {
    for (qsizetype geschrieben = 0; geschrieben < inhalt.size();) {
        const qint64 n = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n <= 0) return false;
        geschrieben += n;
    }
    return datei.flush();
}

// Sends the job `zeichnen` draws; a job the printing service refused is an error like any other.
void AuftragSenden(QPrinter& drucker, const std::function<void(QtZeichenflaeche&)>& zeichnen) {
    {
        QtZeichenflaeche flaeche(drucker);
        zeichnen(flaeche);
    }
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
        QPdfWriter pdf(&puffer);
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
    // Replacing a pipe or a device node by a regular file would break whatever uses it.
    if (const QFileInfo ziel(pfad); ziel.exists() && !ziel.isFile())
        throw Schreibfehler(pfad, QStringLiteral("it is not a regular file"));
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) throw Schreibfehler(pfad, datei.errorString());
    if (!AllesSchreiben(datei, BerichtPdf(sitzung, folgeseite))) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        throw Schreibfehler(pfad, grund);
    }
    if (!datei.commit()) throw Schreibfehler(pfad, datei.errorString());
}

}  // namespace grepton
