// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <map>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Eingaberegeln.h"
#include "Evakuierungskurve.h"
#include "Kontrast.h"
#include "Kurvenbild.h"
#include "Kurvendiagramm.h"
#include "PumpenDaten.h"

namespace grepton {
namespace {

// 10 kg on one 80 mm cup, a 6 mm tube: pumps 3 to 5 find it too narrow.
Sitzung Gerechnet(std::int16_t vakuum = 60, int pumpe = 0) {
    Sitzung s;
    s.calc.Vakuum = vakuum;
    s.anzeige.CBoxPumpe = pumpe;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    s.calc.Leitungsdurchmesser = 6;
    s.calc.Leitungslaenge = 2000;
    s.calc.Behaeltervolumen = 1;
    s.calc.Gesamtvolumen = Gesamtvolumen(6, 2000, 1);
    test::Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    return s;
}

QPalette Dunkel() {
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    return p;
}

std::vector<QLineSeries*> Linien(QChart& chart) {
    std::vector<QLineSeries*> linien;
    for (QAbstractSeries* s : chart.series())
        if (s->type() == QAbstractSeries::SeriesTypeLine) linien.push_back(static_cast<QLineSeries*>(s));
    return linien;
}

TEST(Kurvendiagramm, OneOrSixLinesNamedByOrderNumberTheoreticalDashed) {
    const Sitzung s = Gerechnet();
    const auto eine = KurvendiagrammErstellen(s, false, Dunkel());
    ASSERT_EQ(Linien(*eine).size(), 1u);
    const QLineSeries* gewaehlt = Linien(*eine)[0];
    EXPECT_EQ(gewaehlt->name(), QStringLiteral("R/94102/10"));
    const auto kurve = Evakuierungskurve(s, 0);
    ASSERT_EQ(gewaehlt->count(), static_cast<int>(kurve.size()));
    EXPECT_EQ(gewaehlt->at(gewaehlt->count() - 1), QPointF(kurve.back().Sekunden, kurve.back().Vakuum));

    const auto alle = KurvendiagrammErstellen(s, true, Dunkel());
    const auto linien = Linien(*alle);
    ASSERT_EQ(linien.size(), 6u);
    for (std::size_t i = 0; i < linien.size(); ++i) {
        EXPECT_EQ(linien[i]->name().toStdString(), s.katalog.PumpenNamen[i]);
        const bool theoretisch = PumpeAnPosition(static_cast<int>(i))->MinLeitungsdurchmesser > 6;
        EXPECT_EQ(linien[i]->pen().style(), theoretisch ? Qt::DashLine : Qt::SolidLine) << i;
        if (theoretisch) {
            EXPECT_EQ(linien[i]->pen().color(), Dunkel().color(QPalette::Disabled, QPalette::WindowText));
        }
    }
}

// A leak that keeps the first pump below 70 %: the curve ends under a dotted
// line at its achievable vacuum, and no time is marked for the level out of
// reach; where the level is reached, its mark is back.
TEST(Kurvendiagramm, ALeakDrawsTheAchievableVacuumDottedAndMarksNoLevelOutOfReach) {
    for (const std::int16_t vakuum : {70, 60}) {
        Sitzung mitLeck = Gerechnet(vakuum);
        mitLeck.calc.Leck = {Leckart::Oeffnung, 1};
        test::Aufzeichner benutzer;
        BerechnungAusfuehren(mitLeck, benutzer);
        const auto chart = KurvendiagrammErstellen(mitLeck, false, Dunkel());
        const auto linien = Linien(*chart);
        ASSERT_EQ(linien.size(), 2u) << vakuum;
        const QLineSeries* grenze = linien[1];
        EXPECT_EQ(grenze->pen().style(), Qt::DotLine);
        ASSERT_EQ(grenze->count(), 2);
        const double erreichbar = *ErreichbaresVakuumDerPumpe(mitLeck, 0);
        EXPECT_EQ(grenze->at(0).y(), erreichbar);
        EXPECT_EQ(grenze->at(1).y(), erreichbar);
        EXPECT_LT(linien[0]->at(linien[0]->count() - 1).y(), erreichbar);
        int marken = 0;
        for (QAbstractSeries* reihe : chart->series()) marken += reihe->type() == QAbstractSeries::SeriesTypeScatter;
        EXPECT_EQ(marken == 0, vakuum == 70) << vakuum;
    }
}

// The fast pumps end within a fraction of a second of each other near 87 %,
// and close to the vacuum axis, whose numbers a label centred there would cover.
TEST(Kurvendiagramm, OrderNumbersOfLinesEndingTogetherStayApartOnTheirLinesClearOfTheAxis) {
    const auto chart = KurvendiagrammErstellen(Gerechnet(), true, Papierfarben());
    const auto linien = Linien(*chart);
    std::vector<std::pair<QString, QPointF>> marken;
    for (QAbstractSeries* s : chart->series())
        if (auto* m = qobject_cast<QScatterSeries*>(s); m && m->pointLabelsFormat().startsWith("R/"))
            marken.emplace_back(m->pointLabelsFormat(), m->at(0));
    ASSERT_EQ(marken.size(), 6u);
    const double zeitachse = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front())->max();
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const auto linie =
            std::find_if(linien.begin(), linien.end(), [&](QLineSeries* l) { return l->name() == marken[i].first; });
        ASSERT_NE(linie, linien.end());
        // On its line, or moved to the right at the height of one of its points.
        const QPointF ort = marken[i].second;
        const auto punkte = (*linie)->points();
        EXPECT_TRUE(std::any_of(punkte.begin(), punkte.end(), [&](QPointF p) {
            return p.y() == ort.y() && p.x() <= ort.x();
        })) << marken[i].first.toStdString();
        // Half a label's width from the axis.
        EXPECT_GE(ort.x(), 0.05 * zeitachse) << marken[i].first.toStdString();
        for (std::size_t j = 0; j < i; ++j) {
            const QPointF d = marken[i].second - marken[j].second;
            EXPECT_TRUE(std::abs(d.x()) > 0.08 * zeitachse || std::abs(d.y()) >= 5)
                << marken[i].first.toStdString() << " covers " << marken[j].first.toStdString();
        }
    }
}

// Where a point label is drawn, in the chart's pixels: centred above its point,
// its baseline a little above it.
QRectF Beschriftungsflaeche(QChart& chart, QScatterSeries& marke) {
    const QPointF punkt = chart.mapToPosition(marke.at(0), &marke);
    const QFontMetricsF masse(marke.pointLabelsFont());
    const double breite = masse.horizontalAdvance(marke.pointLabelsFormat());
    const double grundlinie = punkt.y() - marke.markerSize() / 2 - marke.pen().widthF() - 2;
    return {punkt.x() - breite / 2, grundlinie - masse.ascent(), breite, masse.height()};
}

// Whether the line through the points, sampled every pixel, enters the area.
bool Durchquert(const QList<QPointF>& linie, const QRectF& flaeche) {
    for (qsizetype i = 1; i < linie.size(); ++i) {
        const QPointF d = linie[i] - linie[i - 1];
        const int schritte = std::max(1, static_cast<int>(std::ceil(std::hypot(d.x(), d.y()))));
        for (int k = 0; k <= schritte; ++k)
            if (flaeche.contains(linie[i - 1] + d * (static_cast<double>(k) / schritte))) return true;
    }
    return false;
}

// The label of the vacuum level beside its point: the selected line rises on
// through where a label centred above the point would stand, and the other
// lines pass above and below it.
TEST(Kurvendiagramm, NoLineCrossesTheLabelOfTheVacuumLevel) {
    // The picture files, the window at its first size, the window at its least.
    const QSizeF groessen[] = {BildGroesse, {720, 340}, {400, 260}};
    for (const std::int16_t vakuum : {5, 30, 60, 80, 87}) {
        for (const int pumpe : {0, 1, 5}) {
            for (const bool alle : {false, true}) {
                for (const QSizeF groesse : groessen) {
                    SCOPED_TRACE(testing::Message() << vakuum << " %, pump " << pumpe << (alle ? ", all" : "") << ", "
                                                    << groesse.width() << "x" << groesse.height());
                    QGraphicsScene szene;
                    QChart* chart = KurvendiagrammErstellen(Gerechnet(vakuum, pumpe), alle, Papierfarben()).release();
                    szene.addItem(chart);
                    chart->setGeometry(QRectF(QPointF(0, 0), groesse));
                    QImage bild(groesse.toSize(), QImage::Format_ARGB32_Premultiplied);
                    QPainter maler(&bild);
                    szene.render(&maler);  // lays the chart out
                    QScatterSeries* stufe = nullptr;
                    for (QAbstractSeries* s : chart->series())
                        if (auto* m = qobject_cast<QScatterSeries*>(s); m && m->pointLabelsFormat().contains(" %: "))
                            stufe = m;
                    ASSERT_NE(stufe, nullptr);
                    const QRectF flaeche = Beschriftungsflaeche(*chart, *stufe);
                    EXPECT_TRUE(chart->plotArea().contains(flaeche));
                    for (QLineSeries* linie : Linien(*chart)) {
                        QList<QPointF> punkte;
                        for (const QPointF& p : linie->points()) punkte.push_back(chart->mapToPosition(p, linie));
                        EXPECT_FALSE(Durchquert(punkte, flaeche)) << linie->name().toStdString();
                    }
                }
            }
        }
    }
}

// Qt Charts cuts the numbers of the vacuum axis to "..." where they stand
// closer than their height: a low chart numbers every 20 %.
TEST(Kurvendiagramm, TheVacuumAxisNumbersEveryTenPercentWhereThereIsRoom) {
    for (const auto& [groesse, teilung] : {std::pair{BildGroesse, 11}, std::pair{QSizeF(720, 290), 6}}) {
        SCOPED_TRACE(groesse.height());
        QGraphicsScene szene;
        QChart* chart = KurvendiagrammErstellen(Gerechnet(), true, Papierfarben()).release();
        szene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), groesse));
        const auto* vakuum = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        EXPECT_EQ(vakuum->tickCount(), teilung);
    }
}

TEST(Kurvendiagramm, TextsTakeThePaletteColours) {
    const auto chart = KurvendiagrammErstellen(Gerechnet(), true, Dunkel());
    EXPECT_EQ(chart->backgroundBrush().color(), Dunkel().color(QPalette::Base));
    EXPECT_EQ(chart->legend()->labelColor(), Dunkel().color(QPalette::Text));
    for (QAbstractAxis* achse : chart->axes()) {
        EXPECT_EQ(achse->labelsColor(), Dunkel().color(QPalette::Text));
        EXPECT_EQ(achse->titleBrush().color(), Dunkel().color(QPalette::Text));
    }
}

// The labels beside the lines take their line's colour: as it is on paper,
// lightened in its hue on a dark ground until the text reads well.
TEST(Kurvendiagramm, LabelsReadOnADarkGroundAndKeepTheLineColourOnPaper) {
    for (const bool dunkel : {true, false}) {
        SCOPED_TRACE(dunkel ? "dark" : "paper");
        const QPalette farben = dunkel ? Dunkel() : Papierfarben();
        const auto chart = KurvendiagrammErstellen(Gerechnet(), true, farben);
        std::map<QString, QColor> linien;
        for (QLineSeries* l : Linien(*chart)) linien[l->name()] = l->pen().color();
        int marken = 0;
        for (QAbstractSeries* s : chart->series()) {
            auto* m = qobject_cast<QScatterSeries*>(s);
            if (!m || !m->pointLabelsVisible()) continue;
            ++marken;
            const QString text = m->pointLabelsFormat();
            const QColor linie = m->color();
            const QColor schrift = m->pointLabelsColor();
            if (text.startsWith(QLatin1String("R/"))) {
                EXPECT_EQ(linie, linien.at(text)) << text.toStdString();
            }
            if (!dunkel) {
                EXPECT_EQ(schrift, linie) << text.toStdString();
                continue;
            }
            EXPECT_GE(Kontrast(schrift, farben.color(QPalette::Base)), MindestKontrast) << text.toStdString();
            EXPECT_EQ(schrift.hslHue(), linie.hslHue()) << text.toStdString();
        }
        EXPECT_EQ(marken, 7) << "the chosen level and six order numbers";
    }
}

TEST(Kurvendiagramm, EmptyWithAReasonWhenThereIsNothingToPlot) {
    Sitzung s;
    EXPECT_FALSE(KeineKurveGrund(s).isEmpty());
    EXPECT_TRUE(Linien(*KurvendiagrammErstellen(s, true, Papierfarben())).empty());
    s = Gerechnet();
    EXPECT_TRUE(KeineKurveGrund(s).isEmpty());
    s.calc.PumpeBerechnen = false;
    test::Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    EXPECT_TRUE(KeineKurveGrund(s).contains(QStringLiteral("not considered")));
    EXPECT_TRUE(Linien(*KurvendiagrammErstellen(s, false, Papierfarben())).empty());
}

TEST(Kurvenbild, WritesPngSvgAndPdf) {
    QTemporaryDir ordner;
    const Sitzung s = Gerechnet();
    ASSERT_EQ(KurveSpeichern(ordner.filePath("k.png"), s, true, Papierfarben()), std::nullopt);
    const QImage bild(ordner.filePath("k.png"));
    EXPECT_EQ(bild.size(), (BildGroesse * PngSkalierung).toSize());
    // Not a blank picture: the lines leave coloured pixels.
    int farbig = 0;
    for (int y = 0; y < bild.height(); y += 4)
        for (int x = 0; x < bild.width(); x += 4) farbig += QColor(bild.pixel(x, y)).saturation() > 100;
    EXPECT_GT(farbig, 100);

    ASSERT_EQ(KurveSpeichern(ordner.filePath("k.svg"), s, true, Papierfarben()), std::nullopt);
    QFile svg(ordner.filePath("k.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_GE(text.count("<path"), 6);
    EXPECT_TRUE(text.contains("R/94102/120"));

    ASSERT_EQ(KurveSpeichern(ordner.filePath("k.pdf"), s, false, Papierfarben()), std::nullopt);
    QFile pdf(ordner.filePath("k.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

// The report's second page hands over a painter that has just filled the page
// white; the lines must not inherit that brush and paint over the plot.
TEST(Kurvenbild, DrawsTheSameWhateverBrushThePainterCarries) {
    const Sitzung s = Gerechnet();
    const auto zeichnen = [&](const QBrush& pinsel) {
        QImage bild(BildGroesse.toSize(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        painter.setBrush(pinsel);
        KurveZeichnen(painter, QRectF(QPointF(0, 0), BildGroesse), s, true, Papierfarben());
        return bild;
    };
    EXPECT_EQ(zeichnen(Qt::white), zeichnen(Qt::NoBrush));
}

TEST(Kurvenbild, RefusesOtherEndingsAndUnwritablePlaces) {
    const Sitzung s = Gerechnet();
    QTemporaryDir ordner;
    EXPECT_NE(KurveSpeichern(ordner.filePath("k.jpg"), s, false, Papierfarben()), std::nullopt);
    EXPECT_FALSE(QFile::exists(ordner.filePath("k.jpg")));
    EXPECT_NE(KurveSpeichern(ordner.filePath("fehlt/k.svg"), s, false, Papierfarben()), std::nullopt);
}

}  // namespace
}  // namespace grepton
