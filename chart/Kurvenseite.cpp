// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kurvenseite.h"

#include <QPainter>

#include "Kurvenbild.h"
#include "Kurvendiagramm.h"
#include "Pumpenvergleich.h"
#include "Seitenschrift.h"

namespace grepton {

namespace {

// Puts the evacuation chart and its comparison table on a page. The table's header and rows are
// built as string lists apart from the painting, and both ask the session whether a leak is set,
// so their columns correspond. The drawing works downwards with one running y, which it returns.
QStringList AlsListe(const Vergleichstexte& texte) {
    QStringList liste;
    for (const std::string& text : texte) liste.push_back(QString::fromStdString(text));
    return liste;
}

}  // namespace

QStringList VergleichsKopf(const Sitzung& sitzung) {
    return AlsListe(VergleichsKopftexte(sitzung.calc.Vakuum, sitzung.calc.Leck.Gesetzt()));
}

// Empty when there is no comparison; the page then leaves out the table, header included.
std::vector<QStringList> VergleichsZeilen(const Sitzung& sitzung) {
    std::vector<QStringList> zeilen;
    if (const auto vergleich = Pumpenvergleich(sitzung))
        for (const Pumpenzeiten& p : *vergleich)
            zeilen.push_back(AlsListe(VergleichsZeilentexte(p, sitzung.calc.Leck.Gesetzt())));
    return zeilen;
}

double KurvenseiteZeichnen(QPainter& painter, const QRectF& seite, const Sitzung& sitzung) {
    const auto [innen, zeile] = SeitenrahmenVon(seite);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(Seitenschrift(zeile * 1.2, true));
    painter.drawText(QRectF(innen.left(), innen.top(), innen.width(), zeile * 2), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Evacuation Curve"));
    // 0.625 is the 500 / 800 of BildGroesse: a width of 1600 gives a height of 1000, a scale of 2
    // both ways.
    const QRectF bild(innen.left(), innen.top() + zeile * 2, innen.width(), innen.width() * 0.625);
    KurveZeichnen(painter, bild, sitzung, true, Papierfarben());

    const QString grund = KeineKurveGrund(sitzung);
    double y = bild.bottom() + zeile;
    painter.setFont(Seitenschrift(zeile * 0.8));
    // The reason concerns the selected pump only, so the table may still follow. Here y is the
    // text's baseline, in the rows below their top edge.
    if (!grund.isEmpty()) {
        painter.drawText(QPointF(innen.left(), y), grund);
        y += zeile * 1.5;
    }
    const QStringList kopf = VergleichsKopf(sitzung);
    const double spalte = innen.width() / static_cast<double>(kopf.size());
    // Moves y down by one row, so the calls must run in page order.
    const auto reihe = [&](const QStringList& texte) {
        for (int i = 0; i < texte.size(); ++i)
            painter.drawText(QRectF(innen.left() + i * spalte, y, spalte, zeile * 1.3),
                             Qt::AlignLeft | Qt::AlignVCenter, texte[i]);
        y += zeile * 1.3;
    };
    const auto zeilen = VergleichsZeilen(sitzung);
    if (zeilen.empty()) {
        // Each way out needs its own restore() to balance the save() above.
        painter.restore();
        return y;
    }
    painter.setFont(Seitenschrift(zeile * 0.8, true));
    reihe(kopf);
    painter.drawLine(QPointF(innen.left(), y), QPointF(innen.right(), y));
    painter.setFont(Seitenschrift(zeile * 0.8));
    for (const QStringList& z : zeilen) reihe(z);
    painter.restore();
    return y;
}

}  // namespace grepton
