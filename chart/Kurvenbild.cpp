// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kurvenbild.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "DateiSchreiben.h"
#include "Kurvendiagramm.h"

namespace grepton {

// Draws the curve chart off screen and turns it into the bytes of a picture file. KurveSpeichern
// picks a writer by the suffix; the writer sets up its paint device and lets KurveZeichnen build
// the chart from the session and paint it. The writers fill a buffer in memory, which goes to disk
// only after the drawing has succeeded.
QPalette Papierfarben() {
    QPalette farben(QColor(0xF0, 0xF0, 0xF0), QColor(Qt::white));
    farben.setColor(QPalette::Text, Qt::black);
    farben.setColor(QPalette::WindowText, Qt::black);
    // The chart takes this entry for the dashed line of a theoretical pump.
    farben.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return farben;
}

void KurveZeichnen(QPainter& painter, const QRectF& ziel, const Sitzung& sitzung, bool allePumpen,
                   const QPalette& farben, QSizeF groesse) {
    QGraphicsScene szene;
    QChart* chart = KurvendiagrammErstellen(sitzung, allePumpen, farben).release();
    szene.addItem(chart);  // the scene owns and deletes it
    // No view lays the chart out here, so it is sized by hand before the scene takes over its
    // bounds.
    chart->setGeometry(QRectF(QPointF(0, 0), groesse));
    szene.setSceneRect(chart->geometry());
    painter.save();
    // Qt Charts draws its lines as paths with whatever brush the painter holds.
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tighter side sets the scale: 800 x 500 into 1600 x 1200 is drawn at 1600 x 1000.
    szene.render(&painter, ziel, szene.sceneRect(), Qt::KeepAspectRatio);
    painter.restore();
}

namespace {

bool PngSchreiben(QIODevice& datei, const Sitzung& sitzung, bool allePumpen, const QPalette& farben) {
    QImage bild((BildGroesse * PngSkalierung).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels.
    bild.fill(farben.color(QPalette::Base));
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&bild);
        KurveZeichnen(painter, QRectF(QPointF(0, 0), BildGroesse * PngSkalierung), sitzung, allePumpen, farben);
    }
    return bild.save(&datei, "PNG");
}

bool SvgSchreiben(QIODevice& datei, const Sitzung& sitzung, bool allePumpen, const QPalette& farben) {
    QSvgGenerator svg;
    svg.setOutputDevice(&datei);
    svg.setSize(BildGroesse.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), BildGroesse));
    svg.setTitle(QStringLiteral("Evacuation curve"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    KurveZeichnen(painter, QRectF(QPointF(0, 0), BildGroesse), sitzung, allePumpen, farben);
    // The generator writes its document out when the painter ends, so the buffer is complete only
    // after this call.
    return painter.end();
}

bool PdfSchreiben(QIODevice& datei, const Sitzung& sitzung, bool allePumpen, const QPalette& farben) {
    QPdfWriter pdf(&datei);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setTitle(QStringLiteral("Evacuation curve"));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    // Width and height are read after the page is turned. A4 landscape is narrower in proportion
    // than 8:5, so the width sets the scale.
    KurveZeichnen(painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), sitzung, allePumpen, farben);
    return painter.end();
}

}  // namespace

std::optional<QString> KurveSpeichern(const QString& pfad, const Sitzung& sitzung, bool allePumpen,
                                      const QPalette& farben) {
    // Only the part after the last dot counts, in any case: "a.b.PNG" gives "png", a name without
    // a dot gives no match.
    const QString art = QFileInfo(pfad).suffix().toLower();
    using Schreiber = bool (*)(QIODevice&, const Sitzung&, bool, const QPalette&);
    const Schreiber schreiber = art == QLatin1String("png")   ? PngSchreiben
                                : art == QLatin1String("svg") ? SvgSchreiben
                                : art == QLatin1String("pdf") ? PdfSchreiben
                                                              : nullptr;
    if (!schreiber) return QStringLiteral("The file \"%1\" needs the ending .png, .svg or .pdf.").arg(pfad);
    const auto fehler = [&pfad](const QString& grund) {
        return QStringLiteral("The file \"%1\" could not be written: %2").arg(pfad, grund);
    };
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    if (!schreiber(puffer, sitzung, allePumpen, farben))
        return fehler(QStringLiteral("the picture could not be drawn"));
    // The length is passed along because PNG and PDF data can contain zero bytes.
    if (const auto grund = DateiSchreiben(QFile::encodeName(pfad).toStdString(),
                                          {inhalt.constData(), static_cast<std::size_t>(inhalt.size())}))
        return fehler(QString::fromStdString(*grund));
    return std::nullopt;
}

}  // namespace grepton
