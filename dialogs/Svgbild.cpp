// SPDX-License-Identifier: GPL-3.0-or-later
#include "Svgbild.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace grepton {

QPixmap SvgBild(const QString& datei, QSize groesse, qreal pixelverhaeltnis, const QColor& grund) {
    const QString schluessel = QStringLiteral("grepton-svg:%1:%2x%3@%4:%5")
                                   .arg(datei)
                                   .arg(groesse.width())
                                   .arg(groesse.height())
                                   .arg(pixelverhaeltnis)
                                   .arg(grund.rgba(), 0, 16);
    QPixmap bild;
    if (QPixmapCache::find(schluessel, &bild)) return bild;
    bild = QPixmap(groesse * pixelverhaeltnis);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    bild.fill(grund);
    QPainter maler(&bild);
    QSvgRenderer(datei).render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    maler.end();
    QPixmapCache::insert(schluessel, bild);
    return bild;
}

}  // namespace grepton
