// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <map>
#include <set>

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

QLineSeries* Linie(QChart& chart, const QString& name) {
    for (QLineSeries* l : Linien(chart))
        if (l->name() == name) return l;
    return nullptr;
}

// The end markers, which the legend lists by order number.
std::vector<QScatterSeries*> Endmarken(QChart& chart) {
    std::vector<QScatterSeries*> marken;
    for (QAbstractSeries* s : chart.series())
        if (auto* m = qobject_cast<QScatterSeries*>(s); m && m->name().startsWith(QLatin1String("R/")))
            marken.push_back(m);
    return marken;
}

TEST(Kurvendiagramm, OneOrSixLinesNamedByOrderNumberEndingInTheirMarkers) {
    const Sitzung s = Gerechnet();
    const auto eine = KurvendiagrammErstellen(s, false, Dunkel());
    ASSERT_EQ(Linien(*eine).size(), 1u);
    const QLineSeries* gewaehlt = Linien(*eine)[0];
    EXPECT_EQ(gewaehlt->name(), QStringLiteral("R/94102/10"));
    const auto kurve = Evakuierungskurve(s, 0);
    ASSERT_EQ(gewaehlt->count(), static_cast<int>(kurve.size()));
    EXPECT_EQ(gewaehlt->at(gewaehlt->count() - 1), QPointF(kurve.back().Sekunden, kurve.back().Vakuum));

    const auto alle = KurvendiagrammErstellen(s, true, Dunkel());
    ASSERT_EQ(Linien(*alle).size(), 6u);
    const auto marken = Endmarken(*alle);
    ASSERT_EQ(marken.size(), 6u);
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const std::string& name = s.katalog.PumpenNamen[i];
        EXPECT_EQ(marken[i]->name().toStdString(), name) << "the legend in the pumps' order";
        const QLineSeries* linie = Linie(*alle, marken[i]->name());
        ASSERT_NE(linie, nullptr) << name;
        ASSERT_EQ(marken[i]->count(), 1);
        EXPECT_EQ(marken[i]->at(0), linie->at(linie->count() - 1)) << name << ": the marker at the curve's end";
        EXPECT_EQ(marken[i]->borderColor(), linie->pen().color()) << name;
        for (QLegendMarker* m : alle->legend()->markers(const_cast<QLineSeries*>(linie))) EXPECT_FALSE(m->isVisible());
    }
}

// Whether the chart explains its theoretical curves.
bool Hinweis(QChart& chart) {
    const auto teile = chart.childItems();
    return std::any_of(teile.begin(), teile.end(), [](QGraphicsItem* teil) {
        auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(teil);
        return text && text->text() == TheoretischHinweis();
    });
}

// Five of the six pumps are theoretical on the 6 mm tube: each line still has
// its own colour, dash pattern and marker shape; theoretical markers are
// hollow, and the title says so; the selected line is the widest whatever it is.
TEST(Kurvendiagramm, EveryPumpLooksDifferentTheSelectedOneStandsOutTheoreticalOnesAreHollow) {
    for (const int pumpe : {0, 3}) {
        SCOPED_TRACE(pumpe);
        const Sitzung s = Gerechnet(60, pumpe);
        const auto chart = KurvendiagrammErstellen(s, true, Papierfarben());
        std::set<std::pair<QRgb, QList<qreal>>> stile;
        std::set<int> formen;
        double breiteste = 0;
        QString breit;
        const auto marken = Endmarken(*chart);  // in the pumps' order
        ASSERT_EQ(marken.size(), 6u);
        for (std::size_t i = 0; i < marken.size(); ++i) {
            const QScatterSeries* marke = marken[i];
            const QPen stift = Linie(*chart, marke->name())->pen();
            stile.emplace(stift.color().rgb(), stift.style() == Qt::SolidLine ? QList<qreal>{} : stift.dashPattern());
            formen.insert(marke->markerShape());
            if (stift.widthF() > breiteste) {
                breiteste = stift.widthF();
                breit = marke->name();
            }
            const bool theoretisch = PumpeAnPosition(static_cast<int>(i))->MinLeitungsdurchmesser > 6;
            EXPECT_EQ(marke->color() == Papierfarben().color(QPalette::Base), theoretisch)
                << marke->name().toStdString();
        }
        EXPECT_EQ(stile.size(), 6u);
        EXPECT_EQ(formen.size(), 6u);
        EXPECT_EQ(breit.toStdString(), s.katalog.PumpenNamen[static_cast<std::size_t>(pumpe)]);
        EXPECT_TRUE(Hinweis(*chart));
    }
    // One pump on a wide enough tube: nothing to explain.
    EXPECT_FALSE(Hinweis(*KurvendiagrammErstellen(Gerechnet(), false, Papierfarben())));
}

// The labels of the chart in its coordinates, by text, their leaders and the note.
struct Schilder {
    std::map<QString, QRectF> texte;
    QRectF hinweis;
    std::vector<std::pair<QString, QLineF>> fuehrungen;
};

Schilder SchilderVon(QChart& chart) {
    Schilder schilder;
    for (QGraphicsItem* teil : chart.childItems()) {
        if (teil->data(Beschriftungsschluessel).isNull() || !teil->isVisible()) continue;
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(teil))
            (text->text() == TheoretischHinweis() ? schilder.hinweis : schilder.texte[text->text()]) =
                text->mapRectToParent(text->boundingRect());
        if (auto* linie = qgraphicsitem_cast<QGraphicsLineItem*>(teil))
            schilder.fuehrungen.emplace_back(teil->data(Beschriftungsschluessel).toString(), linie->line());
    }
    return schilder;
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

// No line passes through a label or, beyond its first pixels, through a
// leader; no label covers another or the note; every label lies in the plot or
// in the band between it and the note. For the
// picture files, the window at its first and its least size, with the
// desktop's font and with a larger one.
TEST(Kurvendiagramm, NoLineCrossesALabelAndNoLabelCoversAnother) {
    // The window's chart at its first and its least size at a 9-point font; it grows with the font.
    const QSizeF fenster[] = {{720, 340}, {560, 320}};
    const QFont vorher = QApplication::font();
    for (const double punkte : {vorher.pointSizeF(), 11.0}) {
        QFont schrift = vorher;
        schrift.setPointSizeF(punkte);
        QApplication::setFont(schrift);
        for (const std::int16_t vakuum : {5, 30, 60, 80, 87}) {
            for (const int pumpe : {0, 1, 5}) {
                for (const bool alle : {false, true}) {
                    for (const QSizeF groesse : {BildGroesse, fenster[0] * (punkte / 9), fenster[1] * (punkte / 9)}) {
                        const bool eng = groesse == fenster[1] * (punkte / 9);
                        SCOPED_TRACE(testing::Message()
                                     << punkte << " pt, " << vakuum << " %, pump " << pumpe << (alle ? ", all" : "")
                                     << ", " << groesse.width() << "x" << groesse.height());
                        QGraphicsScene szene;
                        QChart* chart =
                            KurvendiagrammErstellen(Gerechnet(vakuum, pumpe), alle, Papierfarben()).release();
                        szene.addItem(chart);
                        chart->setGeometry(QRectF(QPointF(0, 0), groesse));
                        QImage bild(groesse.toSize(), QImage::Format_ARGB32_Premultiplied);
                        QPainter maler(&bild);
                        bild.fill(Qt::white);
                        szene.render(&maler);  // lays the chart out
                        bild.save(QStringLiteral("/tmp/kurve/dbg-%1-%2-%3-%4-%5.png")
                                      .arg(punkte)
                                      .arg(vakuum)
                                      .arg(pumpe)
                                      .arg(alle)
                                      .arg(groesse.width()));
                        const Schilder schilder = SchilderVon(*chart);
                        ASSERT_EQ(schilder.texte.size(), alle ? 7u : 1u);
                        std::vector<QList<QPointF>> linien;
                        for (QLineSeries* linie : Linien(*chart)) {
                            QList<QPointF> punkte;
                            for (const QPointF& p : linie->points()) punkte.push_back(chart->mapToPosition(p, linie));
                            linien.push_back(punkte);
                        }
                        const QRectF plot = chart->plotArea();
                        EXPECT_GE(schilder.hinweis.top(), 0);
                        const double oben = schilder.hinweis.isEmpty() ? 0 : schilder.hinweis.bottom();
                        const QRectF platz(plot.left(), oben, plot.width(), plot.bottom() - oben);
                        for (const auto& [text, flaeche] : schilder.texte) {
                            EXPECT_TRUE(platz.contains(flaeche)) << text.toStdString();
                            EXPECT_FALSE(flaeche.intersects(schilder.hinweis)) << text.toStdString();
                            for (const auto& linie : linien)
                                EXPECT_FALSE(Durchquert(linie, flaeche)) << text.toStdString();
                            for (const auto& [anderer, andere] : schilder.texte)
                                EXPECT_TRUE(text == anderer || !flaeche.intersects(andere))
                                    << text.toStdString() << " covers " << anderer.toStdString();
                        }
                        // A leader crosses no other label; one of an order number, in the free
                        // room above the lines' ends, no line either, but in the least window,
                        // where the fast pumps' ends crowd. The chosen level's may have to
                        // cross lines to reach a free place in a crowded plot.
                        for (const auto& [text, fuehrung] : schilder.fuehrungen) {
                            SCOPED_TRACE(text.toStdString());
                            QLineF ohneAnfang = fuehrung;
                            ohneAnfang.setP1(fuehrung.pointAt(std::min(1.0, 8 / fuehrung.length())));
                            const QList<QPointF> strecke{ohneAnfang.p1(), ohneAnfang.p2()};
                            for (const auto& [anderer, flaeche] : schilder.texte)
                                EXPECT_TRUE(anderer == text || !Durchquert(strecke, flaeche)) << anderer.toStdString();
                            if (eng || !text.startsWith(QLatin1String("R/"))) continue;
                            for (const auto& linie : linien)
                                for (qsizetype i = 1; i < linie.size(); ++i)
                                    EXPECT_NE(QLineF(linie[i - 1], linie[i]).intersects(ohneAnfang),
                                              QLineF::BoundedIntersection);
                        }
                    }
                }
            }
        }
    }
    QApplication::setFont(vorher);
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
        int marken = 0;
        for (QGraphicsItem* teil : chart->childItems()) {
            auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(teil);
            if (!text || text->data(Beschriftungsschluessel).isNull() || text->text() == TheoretischHinweis()) continue;
            ++marken;
            const QString name = text->text().startsWith(QLatin1String("R/")) ? text->text() : "R/94102/10";
            const QColor linie = Linie(*chart, name)->pen().color();
            const QColor schrift = text->brush().color();
            if (!dunkel) {
                EXPECT_EQ(schrift, linie) << name.toStdString();
                continue;
            }
            EXPECT_GE(Kontrast(schrift, farben.color(QPalette::Base)), MindestKontrast) << name.toStdString();
            EXPECT_EQ(schrift.hslHue(), linie.hslHue()) << name.toStdString();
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
        const bool ersteGepunktet = linien[0]->pen().style() == Qt::DotLine;
        const QLineSeries* grenze = linien[ersteGepunktet ? 0 : 1];
        const QLineSeries* kurve = linien[ersteGepunktet ? 1 : 0];
        EXPECT_EQ(grenze->pen().style(), Qt::DotLine);
        ASSERT_EQ(grenze->count(), 2);
        const double erreichbar = *ErreichbaresVakuumDerPumpe(mitLeck, 0);
        EXPECT_EQ(grenze->at(0).y(), erreichbar);
        EXPECT_EQ(grenze->at(1).y(), erreichbar);
        EXPECT_LT(kurve->at(kurve->count() - 1).y(), erreichbar);
        bool markiert = false;
        for (QAbstractSeries* reihe : chart->series())
            if (reihe->type() == QAbstractSeries::SeriesTypeScatter)
                for (const QPointF& p : static_cast<QScatterSeries*>(reihe)->points())
                    markiert = markiert || p.y() == vakuum;
        EXPECT_EQ(markiert, vakuum == 60) << vakuum;
    }
}

}  // namespace
}  // namespace grepton
