// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the first window and the splash, drawn at build time: each
// is there for the sizes and ratios the start asks for, and has exactly the
// pixels the SVG drawing gives; other sizes are drawn from the SVG.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>
#include <vector>

#include "Fenstersymbol.h"
#include "Svgbild.h"

namespace {

QImage AusDemSvg(const QString& datei, QSize groesse, qreal verhaeltnis, const QColor& grund) {
    QImage bild(groesse * verhaeltnis, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(grund);
    QPainter maler(&bild);
    QSvgRenderer(datei).render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

struct Bild {
    QString datei;
    QSize groesse;
    qreal verhaeltnis;
    QColor grund;
};

std::vector<Bild> BilderDesStarts() {
    std::vector<Bild> bilder;
    for (qreal verhaeltnis : {1.0, 2.0}) {
        for (const char* glyphe : {"summe", "werkstueck", "saugnapf", "techdaten", "leitung", "notiz", "drucken",
                                   "berechnung", "vorgabe", "hilfe"})
            bilder.push_back({QStringLiteral(":/hauptfenster/%1.svg").arg(QLatin1String(glyphe)), QSize(20, 20),
                              verhaeltnis, Qt::transparent});
        bilder.push_back({QStringLiteral(":/hauptfenster/logo.svg"), QSize(179, 33), verhaeltnis, Qt::transparent});
        bilder.push_back({QStringLiteral(":/hilfsfenster/logo.svg"), QSize(256, 50), verhaeltnis, Qt::white});
    }
    for (int groesse : grepton::FenstersymbolGroessen)
        bilder.push_back({QStringLiteral(":/symbol/grepton.svg"), QSize(groesse, groesse), 1, Qt::transparent});
    return bilder;
}

void GleichDemSvg(const Bild& b) {
    QPixmapCache::clear();
    const QImage bild = grepton::SvgBild(b.datei, b.groesse, b.verhaeltnis, b.grund)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(bild.devicePixelRatio(), b.verhaeltnis);
    EXPECT_TRUE(bild == AusDemSvg(b.datei, b.groesse, b.verhaeltnis, b.grund));
}

TEST(Vorgezeichnet, EveryPictureOfTheStartIsThereWithThePixelsOfItsSvg) {
    for (const Bild& b : BilderDesStarts()) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3 @%4")
                         .arg(b.datei)
                         .arg(b.groesse.width())
                         .arg(b.groesse.height())
                         .arg(b.verhaeltnis)
                         .toStdString());
        const QString name = QStringLiteral(":/vorgezeichnet/%1@%2x%3@%4@%5.argb")
                                 .arg(b.datei.mid(2).chopped(4))
                                 .arg(b.groesse.width())
                                 .arg(b.groesse.height())
                                 .arg(b.verhaeltnis)
                                 .arg(b.grund.rgba(), 0, 16);
        // Those of ratio 2 are read with the first picture asked for at that ratio.
        GleichDemSvg(b);
        EXPECT_TRUE(QResource(name).isValid()) << "drawn at run time instead";
    }
}

// Another size, ratio or ground than the ones drawn at build time.
TEST(Vorgezeichnet, OtherSizesRatiosAndGroundsAreDrawnFromTheSvg) {
    for (const Bild& b : {Bild{QStringLiteral(":/hauptfenster/summe.svg"), QSize(24, 24), 1, Qt::transparent},
                          Bild{QStringLiteral(":/hauptfenster/summe.svg"), QSize(20, 20), 1.5, Qt::transparent},
                          Bild{QStringLiteral(":/hauptfenster/logo.svg"), QSize(179, 33), 1, Qt::white}}) {
        SCOPED_TRACE(b.datei.toStdString());
        GleichDemSvg(b);
    }
}

}  // namespace
