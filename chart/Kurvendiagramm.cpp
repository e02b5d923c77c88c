// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kurvendiagramm.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "Beschriftungsplatz.h"
#include "Evakuierung.h"
#include "Evakuierungskurve.h"
#include "Kontrast.h"
#include "Pumpenvergleich.h"

namespace grepton {

namespace {

// Each pump's line: a colour told apart also by colour-blind eyes, on light
// and dark grounds, a dash pattern (in line widths; none for a solid line) and
// the shape of its end marker, so that the lines differ in every way.
struct Pumpenstil {
    QColor farbe;
    QList<qreal> striche;
    QScatterSeries::MarkerShape form;
};
const Pumpenstil Pumpenstile[PumpenAnzahl] = {
    {QColor(0x00, 0x72, 0xB2), {}, QScatterSeries::MarkerShapeCircle},
    {QColor(0xE6, 0x9F, 0x00), {6, 3}, QScatterSeries::MarkerShapeRectangle},
    {QColor(0x00, 0x9E, 0x73), {1.5, 2.5}, QScatterSeries::MarkerShapeTriangle},
    {QColor(0xCC, 0x79, 0xA7), {7, 2.5, 1.5, 2.5}, QScatterSeries::MarkerShapeRotatedRectangle},
    {QColor(0x56, 0xB4, 0xE9), {14, 4}, QScatterSeries::MarkerShapeStar},
    {QColor(0xD5, 0x5E, 0x00), {7, 2.5, 1.5, 2.5, 1.5, 2.5}, QScatterSeries::MarkerShapePentagon},
};

// Line widths (pixels): the selected pump's line stands out.
constexpr double Linienbreite = 1.5;
constexpr double GewaehlteLinienbreite = 3;
constexpr double Endmarke = 9;
constexpr double GewaehlteEndmarke = 12;

void Einfaerben(QChart& chart, const QPalette& farben) {
    chart.setBackgroundBrush(farben.color(QPalette::Base));
    chart.setBackgroundPen(Qt::NoPen);
    chart.setPlotAreaBackgroundVisible(false);
    chart.setTitleBrush(farben.color(QPalette::Text));
    chart.legend()->setLabelColor(farben.color(QPalette::Text));
}

QValueAxis* Achse(const QString& titel, const QPalette& farben) {
    auto* achse = new QValueAxis;
    achse->setTitleText(titel);
    achse->setTitleBrush(farben.color(QPalette::Text));
    achse->setLabelsColor(farben.color(QPalette::Text));
    achse->setLinePenColor(farben.color(QPalette::Text));
    QColor raster = farben.color(QPalette::Text);
    raster.setAlphaF(0.2f);
    achse->setGridLineColor(raster);
    achse->setLabelFormat(QStringLiteral("%g"));
    return achse;
}

// Text in the colour of its line; on a dark ground lightened until it reads well.
QColor Beschriftungsfarbe(const QColor& linie, const QPalette& farben) {
    return HellePalette(farben) ? linie : AufDunklemGrund(linie, farben.color(QPalette::Base));
}

// Widths in the chart's units, so that a page or a picture scales them with the plot.
QPen Stift(const QColor& farbe, double breite, const QList<qreal>& striche = {}) {
    QPen stift(farbe, breite);
    stift.setCapStyle(Qt::FlatCap);
    if (!striche.isEmpty()) stift.setDashPattern(striche);
    return stift;
}

// A marker at one point, filled or hollow.
QScatterSeries* Marke(QChart& chart, QPointF punkt, const QColor& farbe, const QColor& fuellung,
                      QScatterSeries::MarkerShape form, double groesse) {
    auto* marke = new QScatterSeries;
    marke->append(punkt);
    marke->setMarkerShape(form);
    marke->setMarkerSize(groesse);
    marke->setColor(fuellung);
    marke->setPen(Stift(farbe, 2));
    chart.addSeries(marke);
    for (QAbstractAxis* achse : chart.axes()) marke->attachAxis(achse);
    return marke;
}

void AusDerLegende(QChart& chart, QAbstractSeries* reihe) {
    for (QLegendMarker* m : chart.legend()->markers(reihe)) m->setVisible(false);
}

// A dotted line across the plot at the level a leak keeps the pump below.
void GrenzeZeichnen(QChart& chart, double erreichbar, double zeitachse, const QColor& farbe) {
    auto* linie = new QLineSeries;
    linie->append(0, erreichbar);
    linie->append(zeitachse, erreichbar);
    QPen stift = Stift(farbe, Linienbreite);
    stift.setStyle(Qt::DotLine);
    linie->setPen(stift);
    chart.addSeries(linie);
    for (QAbstractAxis* achse : chart.axes()) linie->attachAxis(achse);
    AusDerLegende(chart, linie);
}

// A label of the plot and its leader, placed once the plot is laid out.
struct Schild {
    QPointF punkt;  // in the chart's values
    QGraphicsSimpleTextItem* text;
    QGraphicsLineItem* fuehrung;
};

Schild SchildAnlegen(QChart& chart, QPointF punkt, const QString& text, const QColor& farbe, const QFont& schrift) {
    auto* beschriftung = new QGraphicsSimpleTextItem(text, &chart);
    beschriftung->setFont(schrift);
    beschriftung->setBrush(farbe);
    auto* fuehrung = new QGraphicsLineItem(&chart);
    fuehrung->setPen(Stift(farbe, 1));
    for (QGraphicsItem* teil : {static_cast<QGraphicsItem*>(beschriftung), static_cast<QGraphicsItem*>(fuehrung)}) {
        teil->setData(Beschriftungsschluessel, text);
        teil->setZValue(100);  // above the series
        teil->hide();
    }
    return {punkt, beschriftung, fuehrung};
}

// Room above the plot: the note on theoretical curves, then a band the labels may use as well.
struct Oben {
    QGraphicsSimpleTextItem* hinweis;  // none without a theoretical curve
    double band;
};

// Lays the labels out in the plot's pixels, the first first.
void SchilderLegen(QChart& chart, const std::vector<Schild>& schilder, const Oben& oben, const QValueAxis& zeit,
                   const QValueAxis& vakuum, const QRectF& flaeche) {
    const auto bild = [&](QPointF wert) {
        return QPointF(flaeche.left() + (wert.x() - zeit.min()) / (zeit.max() - zeit.min()) * flaeche.width(),
                       flaeche.bottom() - (wert.y() - vakuum.min()) / (vakuum.max() - vakuum.min()) * flaeche.height());
    };
    const QRectF platz = flaeche.adjusted(0, -oben.band, 0, 0);
    if (oben.hinweis) {
        oben.hinweis->setPos(platz.left(), platz.top() - oben.hinweis->boundingRect().height() - Beschriftungsrand);
        oben.hinweis->show();
    }
    Hindernisse hindernisse;
    for (QAbstractSeries* reihe : chart.series()) {
        const auto* xy = static_cast<const QXYSeries*>(reihe);
        if (reihe->type() == QAbstractSeries::SeriesTypeLine) {
            QPolygonF linie;
            for (const QPointF& p : xy->points()) linie << bild(p);
            hindernisse.linien.push_back(linie);
        } else if (reihe->type() == QAbstractSeries::SeriesTypeScatter) {
            const double d = static_cast<const QScatterSeries*>(reihe)->markerSize() + 2;
            for (const QPointF& p : xy->points())
                hindernisse.flaechen.emplace_back(bild(p) - QPointF(d, d) / 2, QSizeF(d, d));
        }
    }
    std::vector<Schildwunsch> wuensche;
    for (const Schild& schild : schilder) wuensche.push_back({bild(schild.punkt), schild.text->boundingRect().size()});
    // The line ends (all but the last label) from the fastest pump on, or from the slowest.
    std::vector<std::size_t> vorwaerts(schilder.size());
    std::iota(vorwaerts.begin(), vorwaerts.end(), 0);
    std::vector<std::size_t> rueckwaerts = vorwaerts;
    if (rueckwaerts.size() > 1) std::reverse(rueckwaerts.begin(), rueckwaerts.end() - 1);
    const std::vector<QRectF> kaesten = SchilderAnordnen(wuensche, {vorwaerts, rueckwaerts}, platz, hindernisse);
    for (std::size_t i = 0; i < schilder.size(); ++i) {
        schilder[i].text->setPos(kaesten[i].topLeft());
        schilder[i].text->show();
        const auto fuehrung = Fuehrungslinie(wuensche[i].punkt, kaesten[i]);
        schilder[i].fuehrung->setVisible(fuehrung.has_value());
        if (fuehrung) schilder[i].fuehrung->setLine(*fuehrung);
    }
}

// The room above the plot, kept free by the chart's top margin: the band for
// the labels of the line ends, and the note when a curve is theoretical.
Oben RaumOben(QChart& chart, bool allePumpen, bool theoretisch, const QFont& schrift, const QPalette& farben) {
    Oben oben{nullptr, allePumpen ? 2 * (QFontMetricsF(schrift).height() + 2 * Beschriftungsrand) : 0};
    double hoehe = oben.band;
    if (theoretisch) {
        oben.hinweis = new QGraphicsSimpleTextItem(TheoretischHinweis(), &chart);
        oben.hinweis->setFont(schrift);
        oben.hinweis->setBrush(farben.color(QPalette::Text));
        oben.hinweis->setData(Beschriftungsschluessel, TheoretischHinweis());
        oben.hinweis->hide();
        hoehe += oben.hinweis->boundingRect().height() + Beschriftungsrand;
    }
    QMargins rand = chart.margins();
    rand.setTop(rand.top() + static_cast<int>(std::ceil(hoehe)));
    chart.setMargins(rand);
    return oben;
}

// The legend goes beside the plot where one row below it would cut its names.
void LegendeEinpassen(QChart& chart) {
    QLegend* legende = chart.legend();
    const QFontMetricsF masse(legende->font());
    double breite = chart.margins().left() + chart.margins().right() + 2 * masse.height();
    for (QLegendMarker* m : legende->markers())
        if (m->isVisible()) breite += masse.horizontalAdvance(m->label()) + 2 * masse.height();
    legende->setAlignment(breite <= chart.size().width() ? Qt::AlignBottom : Qt::AlignRight);
}

}  // namespace

QString KeineKurveGrund(const Sitzung& sitzung) {
    if (!sitzung.anzeige.ausgabe.Sauger) return QStringLiteral("No result: the curve follows the next calculation.");
    if (!sitzung.calc.PumpeBerechnen)
        return QStringLiteral("The vacuum pump is not considered (Options > Calculation).");
    if (Evakuierungskurve(sitzung, sitzung.anzeige.CBoxPumpe).empty())
        return QStringLiteral("No evacuation times: please first define the tube dimensions.");
    return {};
}

QString TheoretischHinweis() {
    return QStringLiteral("Hollow end marker: theoretical, the tube is too small for that pump");
}

std::unique_ptr<QChart> KurvendiagrammErstellen(const Sitzung& sitzung, bool allePumpen, const QPalette& farben) {
    auto chart = std::make_unique<QChart>();
    Einfaerben(*chart, farben);
    chart->legend()->setVisible(allePumpen);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    auto* zeit = Achse(QStringLiteral("Time (s)"), farben);
    auto* vakuum = Achse(QStringLiteral("Vacuum (%)"), farben);
    chart->addAxis(zeit, Qt::AlignBottom);
    chart->addAxis(vakuum, Qt::AlignLeft);
    const int gewaehlt = sitzung.anzeige.CBoxPumpe;
    if (!KeineKurveGrund(sitzung).isEmpty() && !allePumpen) return chart;
    const auto vergleich = Pumpenvergleich(sitzung);
    if (!vergleich) return chart;

    const QFont schrift = zeit->labelsFont();
    double laengste = 0;
    bool theoretisch = false;
    std::optional<Schild> stufenschild;
    std::vector<std::pair<double, Schild>> enden;
    std::vector<QLineSeries*> linien;
    QColor grenzfarbe;
    for (const Pumpenzeiten& pumpe : *vergleich) {
        if (!allePumpen && pumpe.Position != gewaehlt) continue;
        const auto kurve = Evakuierungskurve(sitzung, pumpe.Position);
        if (kurve.empty()) continue;
        const Pumpenstil& stil = Pumpenstile[pumpe.Position];
        const bool istGewaehlt = pumpe.Position == gewaehlt;
        const QString name = QString::fromStdString(pumpe.Bestellnummer);
        auto* linie = new QLineSeries;
        linie->setName(name);
        for (const Kurvenpunkt& p : kurve) linie->append(p.Sekunden, p.Vakuum);
        linie->setPen(Stift(stil.farbe, istGewaehlt ? GewaehlteLinienbreite : Linienbreite, stil.striche));
        linien.push_back(linie);
        const QPointF ende(kurve.back().Sekunden, kurve.back().Vakuum);
        laengste = std::max(laengste, ende.x());
        theoretisch = theoretisch || pumpe.Theoretisch;
        // The legend shows each pump's end marker: its colour, shape and fill.
        QScatterSeries* marke =
            Marke(*chart, ende, stil.farbe, pumpe.Theoretisch ? farben.color(QPalette::Base) : stil.farbe, stil.form,
                  istGewaehlt ? GewaehlteEndmarke : Endmarke);
        marke->setName(name);
        const QColor textfarbe = Beschriftungsfarbe(stil.farbe, farben);
        if (allePumpen) enden.emplace_back(ende.x(), SchildAnlegen(*chart, ende, name, textfarbe, schrift));
        if (istGewaehlt) grenzfarbe = stil.farbe;
        // A level a leak keeps the pump below has no time to mark.
        if (istGewaehlt && pumpe.Zeiten.erreicht) {
            const double t = pumpe.Zeiten.bisVakuum;
            const QPointF stufe(t, sitzung.calc.Vakuum);
            AusDerLegende(*chart, Marke(*chart, stufe, stil.farbe, stil.farbe, QScatterSeries::MarkerShapeCircle, 9));
            const QString text =
                QStringLiteral("%1 %: %2 s").arg(sitzung.calc.Vakuum).arg(QString::fromStdString(VakuumzeitText(t)));
            stufenschild = SchildAnlegen(*chart, stufe, text, textfarbe, schrift);
        }
    }
    // The selected line over the others, each line listed by its marker.
    std::stable_partition(linien.begin(), linien.end(), [&](QLineSeries* l) {
        return l->name().toStdString() != sitzung.katalog.PumpenNamen[static_cast<std::size_t>(gewaehlt)];
    });
    for (QLineSeries* linie : linien) {
        chart->addSeries(linie);
        linie->attachAxis(zeit);
        linie->attachAxis(vakuum);
        AusDerLegende(*chart, linie);
    }
    const Oben oben = RaumOben(*chart, allePumpen, theoretisch, schrift, farben);
    zeit->setRange(0, laengste > 0 ? laengste * 1.05 : 1);
    zeit->applyNiceNumbers();
    if (const auto erreichbar = ErreichbaresVakuumDerPumpe(sitzung, gewaehlt))
        GrenzeZeichnen(*chart, *erreichbar, zeit->max(), grenzfarbe);
    vakuum->setRange(0, 100);
    vakuum->setTickCount(11);
    // The line ends from the fastest pump on, which the room above the ends
    // takes; then the chosen level, which may lie where the lines crowd.
    std::stable_sort(enden.begin(), enden.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Schild> schilder;
    for (auto& [t, schild] : enden) schilder.push_back(schild);
    if (stufenschild) schilder.push_back(*stufenschild);
    QObject::connect(chart.get(), &QChart::plotAreaChanged, chart.get(),
                     [diagramm = chart.get(), schilder, oben, zeit, vakuum](const QRectF& flaeche) {
                         if (!flaeche.isEmpty()) SchilderLegen(*diagramm, schilder, oben, *zeit, *vakuum, flaeche);
                     });
    QObject::connect(chart.get(), &QGraphicsWidget::geometryChanged, chart.get(),
                     [diagramm = chart.get()] { LegendeEinpassen(*diagramm); });
    // A low plot has a number every 20 %: Qt Charts cuts numbers closer than their height to "...".
    QObject::connect(chart.get(), &QChart::plotAreaChanged, vakuum, [vakuum](const QRectF& flaeche) {
        const double zeile = QFontMetricsF(vakuum->labelsFont()).height() * 1.4;
        vakuum->setTickCount(flaeche.height() >= 10 * zeile ? 11 : 6);
    });
    return chart;
}

}  // namespace grepton
