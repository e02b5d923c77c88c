// SPDX-License-Identifier: GPL-3.0-or-later
#include "Svgbild.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

namespace grepton {

namespace {

// A picture drawn at build time from the same source, size, ratio and ground
// (":/a/b.svg" at 20 × 20 and ratio 1, transparent, is
// ":/vorgezeichnet/a/b@20x20@1@0.argb"); a null pixmap where there is none.
QPixmap Vorgezeichnet(const QString& datei, QSize groesse, qreal pixelverhaeltnis, const QColor& grund) {
    if (!datei.startsWith(QLatin1String(":/")) || !datei.endsWith(QLatin1String(".svg"))) return {};
    const QString name = QStringLiteral(":/vorgezeichnet/%1@%2x%3@%4@%5.argb")
                             .arg(QStringView(datei).sliced(2).chopped(4))
                             .arg(groesse.width())
                             .arg(groesse.height())
                             .arg(pixelverhaeltnis)
                             .arg(grund.rgba(), 0, 16);
    const QResource bilddaten(name);
    const QSize pixel = groesse * pixelverhaeltnis;
    if (!bilddaten.isValid() || bilddaten.compressionAlgorithm() != QResource::NoCompression ||
        bilddaten.size() != qint64(pixel.width()) * pixel.height() * 4)
        return {};
    // The pixels stay in the program's resources; the pixmap makes its own copy.
    const QImage bild(bilddaten.data(), pixel.width(), pixel.height(), pixel.width() * 4,
                      QImage::Format_ARGB32_Premultiplied);
    QPixmap pixmap = QPixmap::fromImage(bild);
    pixmap.setDevicePixelRatio(pixelverhaeltnis);
    return pixmap;
}

QByteArray Umgefaerbt(const QString& datei, const Umfaerbung& umfaerbung) {
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = quelle.readAll();
    for (const auto& [alt, neu] : umfaerbung) svg.replace(alt.name().toLatin1(), neu.name().toLatin1());
    return svg;
}

}  // namespace

QPixmap SvgBild(const QString& datei, QSize groesse, qreal pixelverhaeltnis, const QColor& grund,
                const Umfaerbung& umfaerbung) {
    QString schluessel = QStringLiteral("grepton-svg:%1:%2x%3@%4:%5")
                             .arg(datei)
                             .arg(groesse.width())
                             .arg(groesse.height())
                             .arg(pixelverhaeltnis)
                             .arg(grund.rgba(), 0, 16);
    for (const auto& [alt, neu] : umfaerbung) schluessel += QLatin1Char(':') + alt.name() + neu.name();
    QPixmap bild;
    if (QPixmapCache::find(schluessel, &bild)) return bild;
    // The pictures drawn at build time have their source's own colours.
    if (umfaerbung.empty()) bild = Vorgezeichnet(datei, groesse, pixelverhaeltnis, grund);
    if (bild.isNull()) {
        bild = QPixmap(groesse * pixelverhaeltnis);
        bild.setDevicePixelRatio(pixelverhaeltnis);
        bild.fill(grund);
        QPainter maler(&bild);
        QSvgRenderer svg;
        if (umfaerbung.empty() ? svg.load(datei) : svg.load(Umgefaerbt(datei, umfaerbung)))
            svg.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
        maler.end();
    }
    QPixmapCache::insert(schluessel, bild);
    return bild;
}

}  // namespace grepton
