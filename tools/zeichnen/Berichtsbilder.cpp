// SPDX-License-Identifier: GPL-3.0-or-later
// grepton_zeichnen berichtsbilder: draws the two monochrome bitmaps of the
// printed report, Logo88.png and kastrelbild.png, into the folder given (the
// resources folder). The PNGs are committed; run this after changing it:
//   <build>/bin/grepton_zeichnen berichtsbilder resources
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Zeichnen.h"

namespace grepton::zeichnen {

namespace {

// One suction cup hanging from (x, oben): stem, bell widening downwards, lip.
void Sauger(QPainter& p, double x, double oben, double hoehe) {
    // All measures are shares of the height, so a cup keeps its shape at any size. At a height of
    // 71.4 the stem is 25 long and the lip 60.7 wide.
    const double stiel = hoehe * 0.35;
    const double halsBreite = hoehe * 0.22;
    const double fussBreite = hoehe * 0.85;
    p.drawRect(QRectF(x - halsBreite / 4, oben, halsBreite / 2, stiel));
    QPainterPath glocke;
    glocke.moveTo(x - halsBreite / 2, oben + stiel);
    glocke.lineTo(x + halsBreite / 2, oben + stiel);
    // The first control point lies straight below the neck and the second straight above the lip,
    // so the curve leaves and arrives vertically. The left side mirrors it back to the start,
    // which closes the outline.
    glocke.cubicTo(x + halsBreite / 2, oben + hoehe * 0.75, x + fussBreite / 2, oben + hoehe * 0.8, x + fussBreite / 2,
                   oben + hoehe);
    glocke.lineTo(x - fussBreite / 2, oben + hoehe);
    glocke.cubicTo(x - fussBreite / 2, oben + hoehe * 0.8, x - halsBreite / 2, oben + hoehe * 0.75, x - halsBreite / 2,
                   oben + stiel);
    p.drawPath(glocke);
}

// A gripper: mounting stem, beam, cups below it and the lifted plate.
void Greifer(QPainter& p, const QRectF& feld, int anzahl) {
    // The parts stack up to 0.91 of the height. In Logo88 (top 8, height 170) the beam starts at
    // 45.4, the cups at 64.1 and the plate at 138.9, ending at 162.7.
    const double h = feld.height();
    const double balkenOben = feld.top() + h * 0.22;
    const double balkenHoehe = h * 0.11;
    const double saugerHoehe = h * 0.42;
    const double platteOben = balkenOben + balkenHoehe + saugerHoehe + h * 0.02;
    p.drawRect(QRectF(feld.center().x() - h * 0.06, feld.top(), h * 0.12, balkenOben - feld.top()));
    p.drawRoundedRect(QRectF(feld.left(), balkenOben, feld.width(), balkenHoehe), balkenHoehe / 3, balkenHoehe / 3);
    // Each cup hangs in the middle of an equal share of the width: 250 / 4 = 62.5 puts them at
    // 67.25, 129.75 and so on. A lip is 0.357 of the field's height wide, so a narrower share
    // would make cups overlap.
    const double abstand = feld.width() / anzahl;
    for (int i = 0; i < anzahl; ++i)
        Sauger(p, feld.left() + abstand * (i + 0.5), balkenOben + balkenHoehe, saugerHoehe);
    // The plate reaches beyond the field on both sides, 13.6 pixels in Logo88, so the caller has
    // to leave that margin.
    const double rand = h * 0.08;
    p.drawRect(QRectF(feld.left() - rand, platteOben, feld.width() + 2 * rand, h * 0.14));
}

QFont Schrift(int pixel, bool fett) {
    QFont f(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the lettering independent of the screen's resolution.
    f.setPixelSize(pixel);
    f.setBold(fett);
    SchriftPruefen(f);
    return f;
}

QImage Leinwand(int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

// The threshold turns each antialiased grey pixel into plain black or white instead of scattering
// dots along the edges.
QImage Einfarbig(const QImage& bild) { return bild.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither); }

QImage Logo88() {
    QImage bild = Leinwand(1031, 187);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are filled without an outline, which would enlarge them. Text is drawn with the pen,
    // so it is set again before the lettering.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    Greifer(p, QRectF(36, 8, 250, 170), 4);
    p.setPen(Qt::black);
    p.setFont(Schrift(150, true));
    p.drawText(QPointF(340, 114), QStringLiteral("Grepton"));
    // The subtitle's descenders keep a few rows clear of the bottom edge.
    const QFont unterzeile = Schrift(36, false);
    p.setFont(unterzeile);
    // drawText takes the baseline. A descent of 7.6 rounds up to 8 and gives 187 - 8 - 5 = 174.
    const double grundlinie = bild.height() - std::ceil(QFontMetricsF(unterzeile).descent()) - 5;
    p.drawText(QPointF(346, grundlinie), QStringLiteral("Vacuum Calculation Program"));
    return Einfarbig(bild);
}

QImage Kastrelbild() {
    QImage bild = Leinwand(2210, 176);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The plate ends at about 1163, clear of the lettering from 1230 on.
    Greifer(p, QRectF(40, 6, 1110, 164), 8);
    p.setPen(Qt::black);
    p.setFont(Schrift(110, true));
    p.drawText(QPointF(1230, 132), QStringLiteral("Grepton"));
    p.setFont(Schrift(60, false));
    p.drawText(QPointF(1700, 132), QStringLiteral("vacuum handling"));
    return Einfarbig(bild);
}

void Speichern(const QImage& bild, const QString& pfad) {
    if (!bild.save(pfad, "PNG")) throw Fehler("cannot write " + pfad.toStdString());
}

}  // namespace

void Berichtsbilder(const QStringList& argumente) {
    if (argumente.size() != 1) throw Aufruffehler("RESOURCES-FOLDER");
    const QDir ziel(argumente[0]);
    // The picture is drawn before the file is opened, so a missing font throws before anything is
    // overwritten.
    Speichern(Logo88(), ziel.filePath(QStringLiteral("Logo88.png")));
    Speichern(Kastrelbild(), ziel.filePath(QStringLiteral("kastrelbild.png")));
}

}  // namespace grepton::zeichnen
