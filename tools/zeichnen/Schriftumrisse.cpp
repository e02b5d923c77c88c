// SPDX-License-Identifier: GPL-3.0-or-later
// grepton_zeichnen umrisse: copies an SVG picture with its <text> elements
// turned into outlines, drawn with the font they name:
//   grepton_zeichnen umrisse SOURCE.svg TARGET.svg
// A picture with its lettering as outlines looks the same wherever it is
// shown, and drawing it needs no font: the window's logos are drawn at start.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>

#include "Zeichnen.h"

namespace grepton::zeichnen {

namespace {

// Fonts are laid out this many times larger than asked, for pixel sizes that
// are whole numbers and outlines that keep their fractions.
constexpr double Vergroesserung = 100;

QString Zahl(double wert) { return QString::number(wert, 'f', 2); }

QString PfadDaten(const QPainterPath& pfad) {
    QString d;
    for (int i = 0; i < pfad.elementCount(); ++i) {
        const QPainterPath::Element e = pfad.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) d += QLatin1Char('Z');
            d += QStringLiteral("M%1 %2").arg(Zahl(e.x), Zahl(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2").arg(Zahl(e.x), Zahl(e.y));
        } else if (e.isCurveTo() && i + 2 < pfad.elementCount()) {
            const QPainterPath::Element a = pfad.elementAt(i + 1), b = pfad.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(Zahl(e.x), Zahl(e.y), Zahl(a.x), Zahl(a.y), Zahl(b.x), Zahl(b.y));
            i += 2;
        }
    }
    return d.isEmpty() ? d : d + QLatin1Char('Z');
}

// The outlines of one <text> element, as a <path> of the same fill.
QString Umriss(const QString& attribute, QString text) {
    QHash<QString, QString> a;
    static const QRegularExpression attribut(QStringLiteral(R"(([\w:-]+)="([^"]*)\")"));
    for (const auto& m : attribut.globalMatch(attribute)) a.insert(m.captured(1), m.captured(2));
    // Runs of white space count as one blank, as in SVG.
    text = text.simplified();

    QFont schrift;
    QStringList familien;
    for (const QString& familie : a.value(QStringLiteral("font-family")).split(QLatin1Char(',')))
        familien << familie.trimmed();
    schrift.setFamilies(familien);
    schrift.setPixelSize(
        qRound(a.value(QStringLiteral("font-size"), QStringLiteral("16")).toDouble() * Vergroesserung));
    schrift.setBold(a.value(QStringLiteral("font-weight")) == QLatin1String("bold"));
    schrift.setItalic(a.value(QStringLiteral("font-style")) == QLatin1String("italic"));
    schrift.setLetterSpacing(QFont::AbsoluteSpacing,
                             a.value(QStringLiteral("letter-spacing"), QStringLiteral("0")).toDouble() *
                                 Vergroesserung);
    schrift.setKerning(true);
    SchriftPruefen(schrift);

    double x = a.value(QStringLiteral("x")).toDouble();
    const double y = a.value(QStringLiteral("y")).toDouble();
    const double breite = QFontMetricsF(schrift).horizontalAdvance(text) / Vergroesserung;
    const QString anker = a.value(QStringLiteral("text-anchor"));
    if (anker == QLatin1String("middle")) x -= breite / 2;
    if (anker == QLatin1String("end")) x -= breite;

    QPainterPath pfad;
    pfad.addText(0, 0, schrift, text);
    pfad = QTransform::fromTranslate(x, y).scale(1 / Vergroesserung, 1 / Vergroesserung).map(pfad);
    return QStringLiteral("<!-- \"%1\" as outlines -->\n  <path fill=\"%2\" d=\"%3\"/>")
        .arg(text.toHtmlEscaped(), a.value(QStringLiteral("fill"), QStringLiteral("#000000")), PfadDaten(pfad));
}

}  // namespace

void Schriftumrisse(const QStringList& argumente) {
    if (argumente.size() != 2) throw Aufruffehler("SOURCE.svg TARGET.svg");
    QFile quelle(argumente[0]);
    if (!quelle.open(QIODevice::ReadOnly))
        throw Fehler(argumente[0].toStdString() + ": " + quelle.errorString().toStdString());
    QString svg = QString::fromUtf8(quelle.readAll());
    static const QRegularExpression textElement(QStringLiteral(R"(<text([^>]*)>([^<]*)</text>)"));
    QString ergebnis;
    qsizetype bis = 0;
    for (const auto& m : textElement.globalMatch(svg)) {
        ergebnis += svg.mid(bis, m.capturedStart() - bis) + Umriss(m.captured(1), m.captured(2));
        bis = m.capturedEnd();
    }
    ergebnis += svg.mid(bis);

    QFile ziel(argumente[1]);
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) || ziel.write(ergebnis.toUtf8()) < 0 || !ziel.flush())
        throw Fehler(argumente[1].toStdString() + ": " + ziel.errorString().toStdString());
}

}  // namespace grepton::zeichnen
