// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the splash's product name at build time as a coverage mask, so that
// the splash shows it without loading its typeface:
//   grepton_produktname TARGET.a8 RATIO
// TARGET holds the label's width and height in device-independent pixels (two
// 32-bit numbers in the machine's byte order), then its coverage at the device
// pixel ratio RATIO, one byte a pixel, row by row: the name as a centred label
// in the display typeface draws it. The window colours it with its text colour.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <cstdint>
#include <cstdio>

#include "Produktschrift.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int verhaeltnis = argc == 3 ? QByteArray(argv[2]).toInt() : 0;
    if (verhaeltnis <= 0) {
        std::fprintf(stderr, "usage: %s TARGET.a8 RATIO\n", argv[0]);
        return 2;
    }
    QLabel name(QStringLiteral("Grepton"));
    name.setFont(grepton::ProduktSchriftart(false));
    name.setAlignment(Qt::AlignCenter);
    QPalette schwarz = name.palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    name.setPalette(schwarz);
    const QSize groesse = name.sizeHint();
    name.resize(groesse);

    QImage bild(groesse * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::transparent);
    name.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    const QImage deckung = bild.convertToFormat(QImage::Format_Alpha8);

    QFile ziel(QString::fromLocal8Bit(argv[1]));
    const std::uint32_t masse[2] = {static_cast<std::uint32_t>(groesse.width()),
                                    static_cast<std::uint32_t>(groesse.height())};
    bool geschrieben = ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       ziel.write(reinterpret_cast<const char*>(masse), sizeof masse) == sizeof masse;
    for (int y = 0; geschrieben && y < deckung.height(); ++y)
        geschrieben =
            ziel.write(reinterpret_cast<const char*>(deckung.constScanLine(y)), deckung.width()) == deckung.width();
    if (!geschrieben || !ziel.flush()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(ziel.errorString()));
        return 1;
    }
    return 0;
}
