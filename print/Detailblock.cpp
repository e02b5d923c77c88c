// SPDX-License-Identifier: GPL-3.0-or-later
#include "Detailblock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "Berechnungsdetails.h"
#include "Seitenschrift.h"

namespace grepton {

namespace {

// Draws the calculation details as a table, either in a given area or on a page of their own.
// DetailblockZeichnen goes through the rows twice, first to measure where the value column must
// end and then to draw; Detailseite returns a function that draws a heading and leaves the area
// below it to DetailblockZeichnen. Both save and restore the painter, so the caller's pen and font
// survive.
QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

double DetailblockZeichnen(QPainter& painter, const QRectF& bereich, const Sitzung& sitzung, double zeile) {
    const auto zeilen = Berechnungsdetails(sitzung);
    // At least 1, so that an empty list does not divide by zero below.
    const auto anzahl = static_cast<double>(std::max<std::size_t>(zeilen.size(), 1));
    // The wish is only an upper limit: 60 rows in a height of 900 get 15 each, even if 20 was
    // asked for.
    zeile = std::min(zeile, bereich.height() / anzahl);
    painter.save();
    painter.setPen(Qt::black);
    const QFont normal = Seitenschrift(zeile * 0.75, false);
    if (zeilen.empty()) {
        painter.setFont(normal);
        painter.drawText(QRectF(bereich.left(), bereich.top(), bereich.width(), zeile),
                         Qt::AlignLeft | Qt::AlignVCenter, Q(std::string(KeineDetails)));
        painter.restore();
        return zeile;
    }
    // The values end in one column after the widest caption, their units beside them.
    const QFontMetricsF masse(normal, painter.device());
    const double einzug = zeile;
    const double luecke = zeile * 0.4;
    double bezeichnungBreite = 0;
    double wertBreite = 0;
    for (const Detailzeile& z : zeilen) {
        // Headings run across the full width and must not push the value column to the right.
        if (z.Kopf()) continue;
        bezeichnungBreite = std::max(bezeichnungBreite, masse.horizontalAdvance(Q(z.bezeichnung)));
        wertBreite = std::max(wertBreite, masse.horizontalAdvance(Q(z.wert)));
    }
    // With rows of 20, a widest caption of 100 and a widest value of 50, the values end 20 + 100 +
    // 16 + 50 = 186 from the left edge.
    const double wertEnde = bereich.left() + einzug + bezeichnungBreite + 2 * luecke + wertBreite;
    // Never negative, even when captions and values already fill the area.
    const double einheitBreite = std::max(0.0, bereich.right() - wertEnde - luecke);
    double y = bereich.top();
    for (const Detailzeile& z : zeilen) {
        const QRectF reihe(bereich.left(), y, bereich.width(), zeile);
        painter.setFont(Seitenschrift(zeile * 0.75, z.Kopf()));
        if (z.Kopf()) {
            painter.drawText(reihe, Qt::AlignLeft | Qt::AlignVCenter, Q(z.bezeichnung));
        } else {
            painter.drawText(reihe.adjusted(einzug, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(z.bezeichnung));
            painter.drawText(QRectF(bereich.left(), y, wertEnde - bereich.left(), zeile),
                             Qt::AlignRight | Qt::AlignVCenter, Q(z.wert));
            painter.drawText(QRectF(wertEnde + luecke, y, einheitBreite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                             Q(z.einheit));
        }
        y += zeile;
    }
    painter.restore();
    return y - bereich.top();
}

Folgeseite Detailseite(const Sitzung& sitzung) {
    return [&sitzung](QPainter& painter, const QRect& seite) {
        const auto [innen, zeile] = SeitenrahmenVon(seite);
        painter.save();
        painter.setPen(Qt::black);
        painter.setFont(Seitenschrift(zeile * 1.2, true));
        painter.drawText(QRectF(innen.left(), innen.top(), innen.width(), zeile * 2), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Calculation Details"));
        painter.restore();
        // The heading takes the two line heights cut off at the top.
        DetailblockZeichnen(painter, innen.adjusted(0, zeile * 2, 0, 0), sitzung, zeile * 1.3);
    };
}

}  // namespace grepton
