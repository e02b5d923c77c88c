// SPDX-License-Identifier: GPL-3.0-or-later
#include "BerichtMitKurve.h"

#include <QFileInfo>
#include <QPainter>

#include "BerichtPdf.h"
#include "Detailblock.h"
#include "Kurvenseite.h"
#include "Seitenschrift.h"

namespace grepton {

namespace {

// Supplies the report's additional pages as callbacks that draw when the PDF writer calls them
// with a painter and a page rectangle. The full second page stacks the curve page, the detail
// block and a line of origin from top to bottom, each placed by where the one before ends and by
// the page's line height.
QString Herkunftszeile(const Berichtsherkunft& herkunft) {
    return QStringLiteral("Date: %1    Grepton %2    Calculation file: %3")
        .arg(herkunft.datum.toString(Qt::ISODate), QStringLiteral(GREPTON_VERSION),
             herkunft.datei.isEmpty() ? QStringLiteral("none") : QFileInfo(herkunft.datei).fileName());
}

}  // namespace

Folgeseite Kurvenfolgeseite(const Sitzung& sitzung) {
    return [&sitzung](QPainter& painter, const QRect& seite) { KurvenseiteZeichnen(painter, seite, sitzung); };
}

Folgeseite Berichtsfolgeseite(const Sitzung& sitzung, Berichtsherkunft herkunft) {
    // The origin is moved into the callback, but the session is held by reference and must still
    // exist when the page is drawn.
    return [&sitzung, herkunft = std::move(herkunft)](QPainter& painter, const QRect& seite) {
        const double ende = KurvenseiteZeichnen(painter, seite, sitzung);
        const auto [innen, zeile] = SeitenrahmenVon(seite);
        const QRectF fuss(innen.left(), innen.bottom() - zeile, innen.width(), zeile);
        // One line stays free above and below the block: with zeile 10, ende 400 and the foot
        // starting at 700, it runs from 410 to 690.
        DetailblockZeichnen(painter,
                            QRectF(innen.left(), ende + zeile, innen.width(), fuss.top() - zeile - ende - zeile),
                            sitzung, zeile * 1.1);
        painter.save();
        painter.setPen(Qt::black);
        painter.setFont(Seitenschrift(zeile * 0.7));
        painter.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter, Herkunftszeile(herkunft));
        painter.restore();
    };
}

void BerichtMitKurveAlsPdf(const QString& pfad, const Sitzung& sitzung, const Berichtsherkunft& herkunft) {
    BerichtAlsPdf(pfad, sitzung, Berichtsfolgeseite(sitzung, herkunft));
}

}  // namespace grepton
