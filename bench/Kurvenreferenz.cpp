// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of grepton-calc --plot: a plain Qt Charts program drawing one
// evacuation curve of the benchmark's case (its numbers written in) into a
// PNG, SVG or PDF file of the same size, as the file's ending says.
//   grepton-kurvenreferenz FILE.svg|FILE.png|FILE.pdf
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <cstdio>

namespace {

// Logical size of the drawing: the SVG and its view box use 800 x 500 as it stands, the PNG twice
// that, 1600 x 1000 pixels.
constexpr QSizeF Groesse{800, 500};
const QColor Linienfarbe(0x00, 0x72, 0xB2);

// A first-order evacuation towards 87.5 %, 2.58 s to 60 %, a point every 0.5 % up to 87 %.
QLineSeries* Kurve() {
    // Solves v = 87.5 * (1 - exp(-t / tau)) for t. At 60 % the rest is 87.5 - 60 = 27.5, so tau =
    // 2.58 / ln(87.5 / 27.5), about 2.23 s, puts that point at exactly 2.58 s. The loop must stop
    // below 87.5, where the divisor becomes zero; its last point, 87 %, lies at about 11.5 s.
    auto* linie = new QLineSeries;
    const double tau = 2.58 / std::log(87.5 / 27.5);
    for (double v = 0; v <= 87; v += 0.5) linie->append(tau * std::log(87.5 / (87.5 - v)), v);
    QPen stift(Linienfarbe, 3);
    // QPen's default square cap would carry the line half its width past the last point.
    stift.setCapStyle(Qt::FlatCap);
    linie->setPen(stift);
    return linie;
}

QScatterSeries* Marke(QPointF punkt, double groesse) {
    auto* marke = new QScatterSeries;
    marke->append(punkt);
    marke->setMarkerSize(groesse);
    marke->setColor(Linienfarbe);
    marke->setPen(QPen(Linienfarbe, 2));
    return marke;
}

QValueAxis* Achse(const QString& titel) {
    auto* achse = new QValueAxis;
    achse->setTitleText(titel);
    achse->setGridLineColor(QColor(0, 0, 0, 51));
    achse->setLabelFormat(QStringLiteral("%g"));
    return achse;
}

// The returned chart has no parent, so the caller must take it over. Axes and series pass to the
// chart when they are added, and the text and leader are its child items.
QChart* Diagramm() {
    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setVisible(false);
    auto* zeit = Achse(QStringLiteral("Time (s)"));
    auto* vakuum = Achse(QStringLiteral("Vacuum (%)"));
    chart->addAxis(zeit, Qt::AlignBottom);
    chart->addAxis(vakuum, Qt::AlignLeft);
    QLineSeries* linie = Kurve();
    const QPointF ende = linie->points().back();
    for (QXYSeries* reihe : {static_cast<QXYSeries*>(Marke(ende, 12)), static_cast<QXYSeries*>(Marke({2.58, 60}, 9)),
                             static_cast<QXYSeries*>(linie)}) {
        chart->addSeries(reihe);
        // A series can be attached only to axes of the chart it is already in, so both addAxis
        // calls and addSeries come first.
        reihe->attachAxis(zeit);
        reihe->attachAxis(vakuum);
    }
    zeit->setRange(0, ende.x() * 1.05);
    // Widens the range just set to round tick values, so it has to follow setRange.
    zeit->applyNiceNumbers();
    vakuum->setRange(0, 100);
    vakuum->setTickCount(11);
    // The time to the level, beside its marker with a leader.
    auto* text = new QGraphicsSimpleTextItem(QStringLiteral("60 %: 2.58 s"), chart);
    text->setBrush(Linienfarbe);
    text->setFont(zeit->labelsFont());
    auto* fuehrung = new QGraphicsLineItem(chart);
    fuehrung->setPen(QPen(Linienfarbe, 1));
    // Where 2.58 s and 60 % lie in the chart is known only once the plot area is laid out, so the
    // label and leader are placed here and again after each change of it.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart, text, fuehrung, linie] {
        const QPointF punkt = chart->mapToPosition({2.58, 60}, linie);
        text->setPos(punkt + QPointF(12, 12));
        fuehrung->setLine(QLineF(punkt, punkt + QPointF(12, 12)));
    });
    return chart;
}

void Zeichnen(QPainter& painter, const QRectF& ziel) {
    QGraphicsScene szene;
    QChart* chart = Diagramm();
    // The scene now owns the chart and deletes it on return.
    szene.addItem(chart);
    // Sizing the chart lays out its plot area, which places the label through the handler set in
    // Diagramm.
    chart->setGeometry(QRectF(QPointF(0, 0), Groesse));
    szene.setSceneRect(chart->geometry());
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    // A4 landscape is less wide for its height than 800 x 500, so on the PDF page the width sets
    // the scale and some height stays blank.
    szene.render(&painter, ziel, szene.sceneRect(), Qt::KeepAspectRatio);
}

// Any ending other than png or svg, even none, yields a PDF.
bool Schreiben(QIODevice& aus, const QString& art) {
    if (art == QLatin1String("png")) {
        QImage bild((Groesse * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        {
            QPainter painter(&bild);
            Zeichnen(painter, QRectF(QPointF(0, 0), Groesse * 2));
        }
        return bild.save(&aus, "PNG");
    }
    QPainter painter;
    if (art == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&aus);
        svg.setSize(Groesse.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), Groesse));
        if (!painter.begin(&svg)) return false;
        Zeichnen(painter, QRectF(QPointF(0, 0), Groesse));
        // The painter is declared before the device and so outlives it; end() must finish the
        // document while the device still exists.
        return painter.end();
    }
    QPdfWriter pdf(&aus);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    if (!painter.begin(&pdf)) return false;
    Zeichnen(painter, QRectF(0, 0, pdf.width(), pdf.height()));
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: grepton-kurvenreferenz FILE.svg|FILE.png|FILE.pdf\n", stderr);
        return 2;
    }
    // Must precede QApplication, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString pfad = QFile::decodeName(argv[1]);
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    QFile datei(pfad);
    // Drawing goes to memory first: if it fails, the short circuit leaves an existing file
    // unopened and untouched. A short write also returns 1.
    if (!Schreiben(puffer, QFileInfo(pfad).suffix().toLower()) || !datei.open(QIODevice::WriteOnly) ||
        datei.write(inhalt) != inhalt.size())
        return 1;
    return 0;
}
