// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kurvendiagramm.h"

#include <QFontMetricsF>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Evakuierung.h"
#include "Evakuierungskurve.h"
#include "Kontrast.h"
#include "Pumpenvergleich.h"

namespace grepton {

namespace {

// Six colours told apart also by colour-blind eyes, on light and dark grounds.
const QColor Linienfarben[PumpenAnzahl] = {QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                                           QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                           QColor(0x56, 0xB4, 0xE9), QColor(0xD5, 0x5E, 0x00)};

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
    raster.setAlphaF(0.2);
    achse->setGridLineColor(raster);
    achse->setLabelFormat(QStringLiteral("%g"));
    return achse;
}

// Text in the colour of its line; on a dark ground lightened until it reads well.
QColor Beschriftungsfarbe(const QColor& linie, const QPalette& farben) {
    return HellePalette(farben) ? linie : AufDunklemGrund(linie, farben.color(QPalette::Base));
}

// A single point with a text above it, or above `beschriftung` where one is
// given; neither listed in the legend. Returns the series that carries the text.
QScatterSeries* Markierung(QChart& chart, QPointF punkt, const QString& text, const QColor& farbe,
                           const QPalette& farben, double groesse, std::optional<QPointF> beschriftung = std::nullopt) {
    const auto reihe = [&](QPointF ort, double durchmesser) {
        auto* marke = new QScatterSeries;
        marke->append(ort);
        marke->setColor(farbe);
        marke->setBorderColor(farbe);
        marke->setMarkerSize(durchmesser);
        chart.addSeries(marke);
        for (QAbstractAxis* achse : chart.axes()) marke->attachAxis(achse);
        for (QLegendMarker* m : chart.legend()->markers(marke)) m->setVisible(false);
        return marke;
    };
    QScatterSeries* marke = reihe(punkt, groesse);
    if (beschriftung) marke = reihe(*beschriftung, 0);
    marke->setPointLabelsFormat(text);
    marke->setPointLabelsColor(Beschriftungsfarbe(farbe, farben));
    marke->setPointLabelsVisible(true);
    marke->setPointLabelsClipping(false);
    return marke;
}

struct Linienende {
    std::vector<Kurvenpunkt> kurve;
    QString name;
    QColor farbe;
};

// Vertical distance (%) between labels, and a label's width as a share of the time axis.
constexpr double Zeilenabstand = 8;
constexpr double Beschriftungsbreite = 0.1;
// An order number has ten characters.
constexpr double Zeichenbreite = Beschriftungsbreite / 10;
// The least distance of a label's centre from the vacuum axis: half a label and a gap.
constexpr double Beschriftungsmitte = 0.07;

// Pixels between a point and the baseline of its text, as Qt Charts draws it, and a margin.
constexpr double Textabstand = 4;

// Where a label lies in the chart's values: time from links to rechts, vacuum from unten to oben.
struct Kasten {
    double links;
    double rechts;
    double unten;
    double oben;
};

// A label is drawn centred above its point.
Kasten KastenUeber(QPointF punkt, double breite) {
    return {punkt.x() - breite / 2, punkt.x() + breite / 2, punkt.y(), punkt.y() + Zeilenabstand};
}

// Whether the line through the curve's points passes through the box.
bool Durchquert(const std::vector<Kurvenpunkt>& kurve, const Kasten& k) {
    for (std::size_t i = 1; i < kurve.size(); ++i) {
        const Kurvenpunkt& a = kurve[i - 1];
        const Kurvenpunkt& b = kurve[i];
        const double von = std::max(a.Sekunden, k.links);
        const double bis = std::min(b.Sekunden, k.rechts);
        if (von > bis) continue;
        const double dauer = b.Sekunden - a.Sekunden;
        const auto hoehe = [&](double t, double senkrecht) {
            return dauer > 0 ? a.Vakuum + (b.Vakuum - a.Vakuum) * (t - a.Sekunden) / dauer : senkrecht;
        };
        const double y1 = hoehe(von, a.Vakuum);
        const double y2 = hoehe(bis, b.Vakuum);
        if (std::max(y1, y2) >= k.unten && std::min(y1, y2) <= k.oben) return true;
    }
    return false;
}

// The time at which the curve first reaches the vacuum, or its end.
double Erreicht(const std::vector<Kurvenpunkt>& kurve, double vakuum) {
    const auto p = std::find_if(kurve.begin(), kurve.end(), [&](const Kurvenpunkt& k) { return k.Vakuum >= vakuum; });
    return p == kurve.end() ? kurve.back().Sekunden : p->Sekunden;
}

// The order number of each line at its end, or further down its curve where
// that end label would cover one already placed: the fast pumps end close together.
// Returns where the labels lie.
std::vector<Kasten> EndenBeschriften(QChart& chart, std::vector<Linienende> enden, double zeitachse,
                                     const QPalette& farben) {
    std::sort(enden.begin(), enden.end(), [](const Linienende& a, const Linienende& b) {
        return a.kurve.back().Sekunden > b.kurve.back().Sekunden;
    });
    std::vector<QPointF> belegt;
    std::vector<Kasten> kaesten;
    const auto frei = [&](QPointF ort) {
        return std::none_of(belegt.begin(), belegt.end(), [&](QPointF b) {
            return std::abs(b.x() - ort.x()) < zeitachse * Beschriftungsbreite &&
                   std::abs(b.y() - ort.y()) < Zeilenabstand;
        });
    };
    for (const Linienende& ende : enden) {
        QPointF ort(ende.kurve.back().Sekunden, ende.kurve.back().Vakuum);
        for (auto p = ende.kurve.rbegin(); p != ende.kurve.rend() && !frei(ort); ++p)
            if (p->Vakuum <= ort.y() - Zeilenabstand) ort = QPointF(p->Sekunden, p->Vakuum);
        belegt.push_back(ort);
        // A label is centred above its point; one near the start would cross the vacuum axis and its numbers.
        const double links = zeitachse * Beschriftungsmitte;
        const auto verschoben = ort.x() < links ? std::optional(QPointF(links, ort.y())) : std::nullopt;
        Markierung(chart, ort, ende.name, ende.farbe, farben, 4, verschoben);
        kaesten.push_back(KastenUeber(verschoben.value_or(ort), zeitachse * Beschriftungsbreite));
    }
    return kaesten;
}

struct Stufe {
    QPointF punkt;  // where the selected pump's line reaches the vacuum level
    QString text;
    QColor farbe;
    std::vector<Kurvenpunkt> kurve;
};

// The point above which the level's label goes: beside its point, in a corner
// its own rising line leaves free - below and to the right, else above and to
// the left - where no other line or label passes and it stays in the plot;
// failing both, at the same height to the right of every line. The label's
// size is given in the chart's values.
QPointF StufeBeschriften(const Stufe& stufe, const std::vector<std::vector<Kurvenpunkt>>& kurven,
                         const std::vector<Kasten>& belegt, double zeitachse, QSizeF groesse) {
    const double breite = groesse.width();
    const double abstand = zeitachse * Zeichenbreite;
    const double t = stufe.punkt.x();
    const double v = stufe.punkt.y();
    const double unten = std::max(0.0, v - 2 - groesse.height());
    const double oben = unten + groesse.height();
    const double rechtsUnten = std::max(t, Erreicht(stufe.kurve, oben)) + abstand;
    double hinterAllen = rechtsUnten;
    for (const auto& kurve : kurven) hinterAllen = std::max(hinterAllen, Erreicht(kurve, oben) + abstand);
    const Kasten orte[] = {
        {rechtsUnten, rechtsUnten + breite, unten, oben},
        {t - abstand - breite, t - abstand, v + 2, v + 2 + groesse.height()},
        {hinterAllen, hinterAllen + breite, unten, oben},
    };
    const auto frei = [&](const Kasten& k) {
        const auto ueberdeckt = [&](const Kasten& b) {
            return b.links < k.rechts && k.links < b.rechts && b.unten < k.oben && k.unten < b.oben;
        };
        return k.links >= 0 && k.rechts <= zeitachse && k.oben <= 100 &&
               std::none_of(kurven.begin(), kurven.end(), [&](const auto& kurve) { return Durchquert(kurve, k); }) &&
               std::none_of(belegt.begin(), belegt.end(), ueberdeckt);
    };
    const Kasten* ort = std::find_if(std::begin(orte), std::end(orte), frei);
    if (ort == std::end(orte)) ort = orte;
    return {(ort->links + ort->rechts) / 2, ort->unten};
}

// A dotted line across the plot at the level a leak keeps the pump below,
// out of the legend.
void GrenzeZeichnen(QChart& chart, double erreichbar, double zeitachse, const QColor& farbe, QAbstractAxis* zeit,
                    QAbstractAxis* vakuum) {
    auto* linie = new QLineSeries;
    linie->append(0, erreichbar);
    linie->append(zeitachse, erreichbar);
    QPen stift(farbe, 2, Qt::DotLine);
    stift.setCosmetic(true);
    linie->setPen(stift);
    chart.addSeries(linie);
    linie->attachAxis(zeit);
    linie->attachAxis(vakuum);
    for (QLegendMarker* marke : chart.legend()->markers(linie)) marke->setVisible(false);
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

std::unique_ptr<QChart> KurvendiagrammErstellen(const Sitzung& sitzung, bool allePumpen, const QPalette& farben) {
    auto chart = std::make_unique<QChart>();
    Einfaerben(*chart, farben);
    chart->legend()->setVisible(allePumpen);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* zeit = Achse(QStringLiteral("Time (s)"), farben);
    auto* vakuum = Achse(QStringLiteral("Vacuum (%)"), farben);
    chart->addAxis(zeit, Qt::AlignBottom);
    chart->addAxis(vakuum, Qt::AlignLeft);
    const int gewaehlt = sitzung.anzeige.CBoxPumpe;
    if (!KeineKurveGrund(sitzung).isEmpty() && !allePumpen) return chart;
    const auto vergleich = Pumpenvergleich(sitzung);
    if (!vergleich) return chart;

    double laengste = 0;
    std::vector<Linienende> enden;
    std::vector<std::vector<Kurvenpunkt>> kurven;
    std::optional<Stufe> stufe;
    QColor grenzfarbe;
    for (const Pumpenzeiten& pumpe : *vergleich) {
        if (!allePumpen && pumpe.Position != gewaehlt) continue;
        const auto kurve = Evakuierungskurve(sitzung, pumpe.Position);
        if (kurve.empty()) continue;
        auto* linie = new QLineSeries;
        linie->setName(QString::fromStdString(pumpe.Bestellnummer));
        for (const Kurvenpunkt& p : kurve) linie->append(p.Sekunden, p.Vakuum);
        const QColor farbe =
            pumpe.Theoretisch ? farben.color(QPalette::Disabled, QPalette::WindowText) : Linienfarben[pumpe.Position];
        QPen stift(farbe, pumpe.Position == gewaehlt ? 3 : 2);
        stift.setStyle(pumpe.Theoretisch ? Qt::DashLine : Qt::SolidLine);
        stift.setCosmetic(true);
        linie->setPen(stift);
        chart->addSeries(linie);
        linie->attachAxis(zeit);
        linie->attachAxis(vakuum);
        const Kurvenpunkt& ende = kurve.back();
        laengste = std::max(laengste, ende.Sekunden);
        if (allePumpen) enden.push_back({kurve, linie->name(), farbe});
        if (pumpe.Position == gewaehlt) grenzfarbe = farbe;
        if (pumpe.Position == gewaehlt && pumpe.Zeiten.erreicht) {
            const double t = pumpe.Zeiten.bisVakuum;
            const QString text =
                QStringLiteral("%1 %: %2 s").arg(sitzung.calc.Vakuum).arg(QString::fromStdString(VakuumzeitText(t)));
            stufe = Stufe{{t, static_cast<double>(sitzung.calc.Vakuum)}, text, farbe, kurve};
        }
        kurven.push_back(kurve);
    }
    zeit->setRange(0, laengste > 0 ? laengste * 1.05 : 1);
    zeit->applyNiceNumbers();
    if (const auto erreichbar = ErreichbaresVakuumDerPumpe(sitzung, gewaehlt))
        GrenzeZeichnen(*chart, *erreichbar, zeit->max(), grenzfarbe, zeit, vakuum);
    const std::vector<Kasten> belegt = EndenBeschriften(*chart, std::move(enden), zeit->max(), farben);
    if (stufe) {
        const double zeitachse = zeit->max();
        // Until the chart is laid out, the label's size is estimated from its characters.
        const QSizeF geschaetzt(zeitachse * Zeichenbreite * static_cast<double>(stufe->text.size()), Zeilenabstand);
        QScatterSeries* text = Markierung(*chart, stufe->punkt, stufe->text, stufe->farbe, farben, 9,
                                          StufeBeschriften(*stufe, kurven, belegt, zeitachse, geschaetzt));
        // Then it is measured in the plot: a small chart has large labels for its values.
        QObject::connect(chart.get(), &QChart::plotAreaChanged, text,
                         [text, stufe = *stufe, kurven, belegt, zeitachse](const QRectF& flaeche) {
                             if (flaeche.isEmpty()) return;
                             const QFontMetricsF masse(text->pointLabelsFont());
                             const QSizeF groesse(masse.horizontalAdvance(stufe.text) / flaeche.width() * zeitachse,
                                                  (masse.height() + Textabstand) / flaeche.height() * 100);
                             text->replace(0, StufeBeschriften(stufe, kurven, belegt, zeitachse, groesse));
                         });
    }
    vakuum->setRange(0, 100);
    vakuum->setTickCount(11);
    // A low plot has a number every 20 %: Qt Charts cuts numbers closer than their height to "...".
    QObject::connect(chart.get(), &QChart::plotAreaChanged, vakuum, [vakuum](const QRectF& flaeche) {
        const double zeile = QFontMetricsF(vakuum->labelsFont()).height() * 1.4;
        vakuum->setTickCount(flaeche.height() >= 10 * zeile ? 11 : 6);
    });
    return chart;
}

}  // namespace grepton
