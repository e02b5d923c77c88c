// SPDX-License-Identifier: GPL-3.0-or-later
// The painter surface, rendered into images at 300 dpi.
#include "QtZeichenflaeche.h"

#include <gtest/gtest.h>

#include <QImage>

#include "Bericht.h"
#include "Druckfehler.h"

namespace grepton::test {
namespace {

// Differs from both black and white, so a white fill shows up against it as clearly as a black
// line.
const QColor Grau(128, 128, 128);

// The resolution matters for text, and the fill is required because a new QImage has undefined
// contents.
QImage Leinwand(int breite, int hoehe, const QColor& grund = Qt::white) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.setDotsPerMeterX(11811);  // 300 dpi
    bild.setDotsPerMeterY(11811);
    bild.fill(grund);
    return bild;
}

// Bounding box of every pixel that differs from the background.
QRect Tinte(const QImage& bild, const QColor& grund = Qt::white) {
    // Starts as a null rectangle, and uniting it with the first pixel gives just that pixel; a
    // blank image therefore returns null. Right and bottom of a QRect are inclusive, so ink in
    // columns 20 to 428 has a width of 409.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != grund) r |= QRect(x, y, 1, 1);
    return r;
}

// 10 points at 300 dpi: 10 × 300 / 72 = 41.7, so 42 units.
const Schrift Zeilenschrift{"Arial", 10, 42, false, false};

// Draws on a fresh image through the surface, between begin and end.
template <class Malen>
QImage Gemalt(QImage bild, Malen malen) {
    QtZeichenflaeche f(bild);
    f.DokumentBeginnen("Grepton");
    f.SchriftSetzen(Zeilenschrift);
    malen(f);
    // Has to come before the return: the image is handed out while f still exists, so painting
    // must be finished by then.
    f.DokumentBeenden();
    return bild;
}

TEST(QtZeichenflaeche, TextAmPunktMitDerOberenLinkenEcke) {
    const QImage bild = Gemalt(Leinwand(400, 200), [](Zeichenflaeche& f) { f.TextAus(50, 60, "H"); });
    const QRect t = Tinte(bild);
    // Top of the cell at y: the capital starts below it by the internal leading.
    EXPECT_GE(t.top(), 60);
    EXPECT_LE(t.top(), 70);
    EXPECT_GE(t.left(), 50);
    EXPECT_LE(t.left(), 56);
    // A character height of 42 units gives Arial capitals of about 0.716 × 42.
    EXPECT_NEAR(t.height(), 30, 2);
}

TEST(QtZeichenflaeche, WertRechtsbuendigImKastenUndAbgeschnitten) {
    // The same box as the call below, which passes corners: 100 + 248 = 348 and 50 + 47 = 97. The
    // last column and row inside are 347 and 96.
    const QRect kasten(100, 50, 248, 47);  // (100, 50) to (348, 97)
    struct Fall {
        const char* text;
        bool zuBreit;
    };
    // The short value must end near the right edge and leave the left half empty. The twenty
    // digits are wider than the 248 units of the box; being right-aligned, they overflow on the
    // left and are cut there, so ink reaches both edges but does not leave the box.
    for (const Fall fall : {Fall{"1.75", false}, Fall{"12345678901234567890", true}}) {
        SCOPED_TRACE(fall.text);
        const QImage bild =
            Gemalt(Leinwand(500, 150), [&](Zeichenflaeche& f) { f.TextRechtsbuendig(100, 50, 348, 97, fall.text); });
        const QRect t = Tinte(bild);
        ASSERT_FALSE(t.isNull());
        EXPECT_TRUE(kasten.contains(t)) << "ink outside the box";
        EXPECT_GE(t.right(), 340);
        if (fall.zuBreit)
            EXPECT_LE(t.left(), 103);
        else
            EXPECT_GT(t.left(), 250);
    }
}

TEST(QtZeichenflaeche, RechteckWeissGefuelltUndLinienOhneEndpunkt) {
    const QImage bild = Gemalt(Leinwand(100, 60, Grau), [](Zeichenflaeche& f) {
        f.Rechteck(10, 10, 50, 30);
        f.BewegenNach(10, 40);
        f.LinieNach(50, 40);
        f.BewegenNach(70, 10);
        f.LinieNach(70, 30);
    });
    const QColor schwarz(Qt::black), weiss(Qt::white);
    struct Pixel {
        int x, y;
        QColor farbe;
    };
    // Right and bottom are exclusive: the rectangle to (50, 30) has its last corner pixel at (49,
    // 29), and (50, 20) keeps the background. Lines leave out their end point in the same way, so
    // the one to (50, 40) stops at 49.
    for (const auto& p : {Pixel{10, 10, schwarz}, Pixel{49, 29, schwarz}, Pixel{49, 10, schwarz},
                          Pixel{10, 29, schwarz}, Pixel{30, 20, weiss}, Pixel{50, 20, Grau}, Pixel{30, 30, Grau},
                          Pixel{10, 40, schwarz}, Pixel{49, 40, schwarz}, Pixel{50, 40, Grau}, Pixel{70, 10, schwarz},
                          Pixel{70, 29, schwarz}, Pixel{70, 30, Grau}})
        EXPECT_EQ(bild.pixelColor(p.x, p.y), p.farbe) << p.x << ", " << p.y;
}

TEST(QtZeichenflaeche, BerichtsbilderEinfarbigInIhrerGroesse) {
    // The surface is only constructed, never begun, so a single pixel is enough as its device.
    QImage leer = Leinwand(1, 1);
    const QtZeichenflaeche f(leer);  // registers the resources
    for (const Berichtsbild& b : {KopfLogo, FussLogo}) {
        SCOPED_TRACE(b.name);
        const QImage bild(QStringLiteral(":/bericht/") + QString::fromUtf8(b.name));
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), QSize(b.breite, b.hoehe));
        // One bit per pixel, so the pictures hold two colours and no grey steps.
        EXPECT_EQ(bild.depth(), 1);
        const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
        const QRect tinte = Tinte(rgb);
        EXPECT_FALSE(tinte.isNull()) << "blank";
        // Nothing is cut at an edge: lettering and pictures keep a few rows and columns clear.
        const int rand = 3;
        EXPECT_TRUE(bild.rect().adjusted(rand, rand, -rand, -rand).contains(tinte))
            << "ink from " << tinte.left() << ", " << tinte.top() << " to " << tinte.right() << ", " << tinte.bottom();
    }
}

TEST(QtZeichenflaeche, BildFuelltGestrecktGenauSeinenKasten) {
    // The size of the header logo at 120 × 72 dpi, where width and height are scaled by different
    // factors.
    const QRect ziel(20, 10, 409, 44);
    const QImage bild = Gemalt(Leinwand(460, 70, Grau), [&](Zeichenflaeche& f) {
        f.BildGestreckt(ziel.x(), ziel.y(), ziel.width(), ziel.height(), KopfLogo.name);
    });
    // The white ground of the logo counts as ink against grey, so the box found is the whole area
    // painted and not just the lettering.
    EXPECT_EQ(Tinte(bild, Grau), ziel);
    for (int y = ziel.top(); y <= ziel.bottom(); ++y)
        for (int x = ziel.left(); x <= ziel.right(); ++x) {
            // Smooth scaling would blend neighbouring pixels into grey; a plain black or white
            // result shows that none took place.
            const QColor c = bild.pixelColor(x, y);
            ASSERT_TRUE(c == Qt::black || c == Qt::white) << x << ", " << y;
        }
}

TEST(QtZeichenflaeche, FehlerBeimBeginnenUndBeiUnbekanntemBild) {
    // A null image cannot be painted on. Constructing the surface still succeeds, and the error
    // appears only when the document begins.
    QImage nichts;
    QtZeichenflaeche ohneGeraet(nichts);
    EXPECT_THROW(ohneGeraet.DokumentBeginnen("Grepton"), Druckfehler);

    // Declared before the surface, so it is destroyed after it and outlives the document left open
    // by the exception.
    QImage bild = Leinwand(10, 10);
    QtZeichenflaeche f(bild);
    f.DokumentBeginnen("Grepton");
    EXPECT_THROW(f.BildGestreckt(0, 0, 5, 5, "Logo99"), Druckfehler);
}

}  // namespace
}  // namespace grepton::test
