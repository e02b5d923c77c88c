// SPDX-License-Identifier: GPL-3.0-or-later
#include "BerichtPdf.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>

#include "Bericht.h"
#include "DateiSchreiben.h"

namespace grepton {

// Renders the report as a PDF in memory and, on request, stores it in a file. BerichtPdf has a
// QPdfWriter write through a buffer into a byte array; BerichtAlsPdf hands over the finished
// bytes, so an error while drawing never reaches the target file.
QByteArray BerichtPdf(const Sitzung& sitzung, const Folgeseite& folgeseite) {
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        // The scope destroys the surface with its painter first, then the writer it paints on,
        // before the bytes are returned.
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
    const QByteArray inhalt = BerichtPdf(sitzung, folgeseite);
    // A value here is the reason of a failure; success returns none.
    if (const auto grund = DateiSchreiben(QFile::encodeName(pfad).toStdString(),
                                          {inhalt.constData(), static_cast<std::size_t>(inhalt.size())}))
        throw Druckfehler(
            ("The file \"" + pfad + "\" could not be written: " + QString::fromStdString(*grund)).toStdString());
}

}  // namespace grepton
