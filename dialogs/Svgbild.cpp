// SPDX-License-Identifier: GPL-3.0-or-later
#include "Svgbild.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <algorithm>

namespace grepton {

namespace {

// A picture drawn at build time from the same source, size, ratio and ground
// (":/a/b.svg" at 20 × 20 and ratio 1, transparent, is
// ":/vorgezeichnet/a/b@20x20@1@0.argb"); a null pixmap where there is none.
QPixmap Vorgezeichnet(const QString& datei, QSize groesse, qreal pixelverhaeltnis, const QColor& grund) {
    if (!datei.startsWith(QLatin1String(":/")) || !datei.endsWith(QLatin1String(".svg"))) return {};
    VorgezeichnetZumVerhaeltnis(pixelverhaeltnis);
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
    // The pixmap shares the pixels where they lie in the program's resources as
    // long as they are in its own format for them: an opaque picture in
    // ARGB32 would be converted to RGB32, a copy.
    const auto* punkte = reinterpret_cast<const QRgb*>(bilddaten.data());
    const bool deckend =
        std::all_of(punkte, punkte + bilddaten.size() / 4, [](QRgb punkt) { return qAlpha(punkt) == 255; });
    const QImage bild(bilddaten.data(), pixel.width(), pixel.height(), pixel.width() * 4,
                      deckend ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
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

// Drawn by Qt's SVG image reader, a plugin loaded with the first picture it
// draws, so that a start that takes its pictures drawn at build time loads no
// SVG library. At whole pixel sizes its pixels are those of the SVG renderer
// painting on a pixmap of that ratio; a source that cannot be read leaves the
// ground.
QPixmap Gezeichnet(const QString& datei, QSize groesse, qreal pixelverhaeltnis, const QColor& grund,
                   const Umfaerbung& umfaerbung) {
    QByteArray svg = Umgefaerbt(datei, umfaerbung);
    QBuffer puffer(&svg);
    QImageReader leser(&puffer, "svg");
    leser.setScaledSize(groesse * pixelverhaeltnis);
    leser.setBackgroundColor(grund);
    QImage bild = leser.read();
    if (bild.isNull()) {
        bild = QImage(groesse * pixelverhaeltnis, QImage::Format_ARGB32_Premultiplied);
        bild.fill(grund);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(bild));
    pixmap.setDevicePixelRatio(pixelverhaeltnis);
    return pixmap;
}

}  // namespace

void VorgezeichnetZumVerhaeltnis(qreal pixelverhaeltnis) {
    // Those of ratio 2 come from a resource file of their own, registered on
    // the first request at that ratio: a start at ratio 1 holds none of their pages.
    if (pixelverhaeltnis != 2) return;
    static const bool gelesen = [] {
        const QString programm = QCoreApplication::applicationDirPath();
        for (const QString& ort : {programm, programm + QStringLiteral("/" GREPTON_DATEN_RELATIV)})
            if (QResource::registerResource(QDir::cleanPath(ort + QStringLiteral("/grepton-bilder@2.rcc"))))
                return true;
        return false;
    }();
    static_cast<void>(gelesen);
}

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
    if (bild.isNull()) bild = Gezeichnet(datei, groesse, pixelverhaeltnis, grund, umfaerbung);
    QPixmapCache::insert(schluessel, bild);
    return bild;
}

}  // namespace grepton
