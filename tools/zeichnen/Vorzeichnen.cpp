// SPDX-License-Identifier: GPL-3.0-or-later
// grepton_zeichnen svg: draws an SVG picture as raw pixels for the pictures a
// window shows at once, so that taking them needs neither the SVG renderer
// nor an image decoder at start; as PNG for desktops without an SVG loader.
//   grepton_zeichnen svg SOURCE.svg TARGET WIDTHxHEIGHT RATIO GROUND
// TARGET holds WIDTH × RATIO by HEIGHT × RATIO pixels: Qt's SVG renderer
// drawing the picture at that size and device pixel ratio on the GROUND
// colour, given as ARGB in hexadecimal digits (0 for transparent). A TARGET
// ending in .png is a PNG file; any other holds the pixels row by row, each a
// premultiplied ARGB value of 32 bits in the machine's byte order. The
// program's run-time drawing gives the same pixels.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "Zeichnen.h"

namespace grepton::zeichnen {

void Vorzeichnen(const QStringList& argumente) {
    const bool fuenf = argumente.size() == 5;
    const QStringList masse = fuenf ? argumente[2].split(QLatin1Char('x')) : QStringList();
    const int verhaeltnis = fuenf ? argumente[3].toInt() : 0;
    bool farbeGelesen = false;
    const QRgb grund = fuenf ? argumente[4].toUInt(&farbeGelesen, 16) : 0;
    if (masse.size() != 2 || masse[0].toInt() <= 0 || masse[1].toInt() <= 0 || verhaeltnis <= 0 || !farbeGelesen)
        throw Aufruffehler("SOURCE.svg TARGET WIDTHxHEIGHT RATIO GROUND");
    QSvgRenderer svg(argumente[0]);
    if (!svg.isValid()) throw Fehler("cannot read " + argumente[0].toStdString());
    const QSize groesse(masse[0].toInt(), masse[1].toInt());
    QImage bild(groesse * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(QColor::fromRgba(grund));
    QPainter maler(&bild);
    svg.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    maler.end();

    const QString& zielname = argumente[1];
    if (zielname.endsWith(QLatin1String(".png"))) {
        if (!bild.save(zielname, "PNG")) throw Fehler("cannot write " + zielname.toStdString());
        return;
    }
    QFile ziel(zielname);
    const auto* daten = reinterpret_cast<const char*>(bild.constBits());
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) || ziel.write(daten, bild.sizeInBytes()) < 0 ||
        !ziel.flush())
        throw Fehler(zielname.toStdString() + ": " + ziel.errorString().toStdString());
}

}  // namespace grepton::zeichnen
