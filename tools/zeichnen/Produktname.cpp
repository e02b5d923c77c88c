// SPDX-License-Identifier: GPL-3.0-or-later
// grepton_zeichnen produktname: draws the splash's product name as a coverage
// mask, so that the splash shows it without loading its typeface:
//   grepton_zeichnen produktname TARGET.a8 RATIO
// TARGET holds the label's width and height in device-independent pixels (two
// 32-bit numbers in the machine's byte order), then its coverage at the device
// pixel ratio RATIO, one byte a pixel, row by row: the name as a centred label
// in the display typeface draws it. The window colours it with its text colour.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <cstdint>

#include "Produktschrift.h"
#include "Zeichnen.h"

namespace grepton::zeichnen {

void Produktname(const QStringList& argumente) {
    const int verhaeltnis = argumente.size() == 2 ? argumente[1].toInt() : 0;
    if (verhaeltnis <= 0) throw Aufruffehler("TARGET.a8 RATIO");
    const QFont schrift = ProduktSchriftart(false);
    SchriftPruefen(schrift);
    QLabel name(QStringLiteral("Grepton"));
    name.setFont(schrift);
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

    QFile ziel(argumente[0]);
    const std::uint32_t masse[2] = {static_cast<std::uint32_t>(groesse.width()),
                                    static_cast<std::uint32_t>(groesse.height())};
    bool geschrieben = ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       ziel.write(reinterpret_cast<const char*>(masse), sizeof masse) == sizeof masse;
    for (int y = 0; geschrieben && y < deckung.height(); ++y)
        geschrieben =
            ziel.write(reinterpret_cast<const char*>(deckung.constScanLine(y)), deckung.width()) == deckung.width();
    if (!geschrieben || !ziel.flush())
        throw Fehler(argumente[0].toStdString() + ": " + ziel.errorString().toStdString());
}

}  // namespace grepton::zeichnen
