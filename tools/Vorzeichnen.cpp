// SPDX-License-Identifier: GPL-3.0-or-later
// Draws SVG pictures at build time: as raw pixels for the pictures a window
// shows at once, so that taking them needs neither the SVG renderer nor an
// image decoder at start; as PNG for desktops without an SVG loader.
//   grepton_vorzeichnen SOURCE.svg TARGET WIDTHxHEIGHT RATIO GROUND
// TARGET holds WIDTH × RATIO by HEIGHT × RATIO pixels: Qt's SVG renderer
// drawing the picture at that size and device pixel ratio on the GROUND
// colour, given as ARGB in hexadecimal digits (0 for transparent). A TARGET
// ending in .png is a PNG file; any other holds the pixels row by row, each a
// premultiplied ARGB value of 32 bits in the machine's byte order. The
// program's run-time drawing gives the same pixels.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList masse = argc == 6 ? QString::fromLatin1(argv[3]).split(QLatin1Char('x')) : QStringList();
    const int verhaeltnis = argc == 6 ? QByteArray(argv[4]).toInt() : 0;
    bool farbeGelesen = false;
    const QRgb grund = argc == 6 ? QByteArray(argv[5]).toUInt(&farbeGelesen, 16) : 0;
    if (masse.size() != 2 || masse[0].toInt() <= 0 || masse[1].toInt() <= 0 || verhaeltnis <= 0 || !farbeGelesen) {
        std::fprintf(stderr, "usage: %s SOURCE.svg TARGET WIDTHxHEIGHT RATIO GROUND\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const QSize groesse(masse[0].toInt(), masse[1].toInt());
    QImage bild(groesse * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(QColor::fromRgba(grund));
    QPainter maler(&bild);
    svg.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    maler.end();

    const QString zielname = QString::fromLocal8Bit(argv[2]);
    if (zielname.endsWith(QLatin1String(".png"))) {
        if (bild.save(zielname, "PNG")) return 0;
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    QFile ziel(zielname);
    const auto* daten = reinterpret_cast<const char*>(bild.constBits());
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) || ziel.write(daten, bild.sizeInBytes()) < 0 ||
        !ziel.flush()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(ziel.errorString()));
        return 1;
    }
    return 0;
}
