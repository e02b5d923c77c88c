// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of grepton-calc --report: a plain Qt program printing the
// report page of the benchmark's case (its texts written in) to a PDF file,
// A4 at 600 dpi with the two logos, laid out plainly in centimetres.
//   grepton-berichtreferenz FILE.pdf
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {

// Draws one fixed report page into a PDF held in memory and writes it to the named file only when
// the drawing has succeeded. main() sets up the device and Zeichnen() places the contents through
// Seite, which takes positions in centimetres from the top left corner of the page and converts
// them with Cm(). The font is state of the shared painter: Schrift() sets it for the texts that
// follow, and Block() leaves it at 10 point regular.
constexpr int Aufloesung = 600;
constexpr double Zentimeter = Aufloesung / 2.54;

// Adding 0.5 before the cut rounds to the nearest dot, for lengths that are not negative: 1.3 cm
// is 307.09 dots and gives 307.
int Cm(double cm) { return static_cast<int>(cm * Zentimeter + 0.5); }

// `einheit` may be empty but not null, since Block() reads its first character.
struct Reihe {
    const char* label;
    const char* wert;
    const char* einheit;
};

class Seite {
public:
    explicit Seite(QPainter& painter) : p_(painter) {}

    void Schrift(int punkte, bool fett, bool unterstrichen = false) {
        QFont schrift(QStringLiteral("Arial"));
        // A point is 1/72 inch, so the size in dots is whole-number arithmetic, multiplied first:
        // 10 points give 6000 / 72 = 83.
        schrift.setPixelSize(punkte * Aufloesung / 72);
        schrift.setBold(fett);
        schrift.setUnderline(unterstrichen);
        p_.setFont(schrift);
    }

    void Text(double x, double y, const char* text) {
        // drawText() with a point expects the baseline; adding the ascent makes `y` the top of the
        // line, in whichever font is set at the time.
        p_.drawText(QPoint(Cm(x), Cm(y) + p_.fontMetrics().ascent()), QString::fromUtf8(text));
    }

    // A block of rows under its heading: label, right-aligned value, unit.
    void Block(double x, double y, const char* titel, std::initializer_list<Reihe> reihen) {
        Schrift(10, true);
        Text(x, y, titel);
        Schrift(10, false);
        // With the 0.4 added in the loop, the first row lies 0.6 cm below the heading: a block at
        // 10.2 has its rows at 10.8, 11.2 and so on.
        y += 0.2;
        for (const Reihe& r : reihen) {
            y += 0.4;
            Text(x, y, r.label);
            // The value column runs from x + 3.5 to x + 5.6, which leaves 0.4 cm before the unit
            // at x + 6.
            p_.drawText(QRect(Cm(x + 3.5), Cm(y), Cm(2.1), Cm(0.4)), Qt::AlignRight | Qt::AlignTop,
                        QString::fromUtf8(r.wert));
            if (*r.einheit) Text(x + 6, y, r.einheit);
        }
    }

    // Two boxes side by side with a rule under their headings.
    void Rahmen(double y, double hoehe) {
        // The outline adds the pen's one dot to the size, hence the - 1. The rectangle is also
        // filled with the painter's white brush, so a frame must be drawn before the texts inside
        // it.
        p_.drawRect(QRect(Cm(1.3), Cm(y), Cm(16) - 1, Cm(hoehe) - 1));
        p_.drawLine(Cm(9.3), Cm(y), Cm(9.3), Cm(y + hoehe));
        p_.drawLine(Cm(1.3), Cm(y + 0.7), Cm(17.3), Cm(y + 0.7));
    }

    void Bild(double x, double y, double breite, const QString& name) {
        const QImage bild(name);
        // The height follows from the picture's proportions; `breite` is a double, so the quotient
        // keeps its fraction.
        p_.drawImage(QRect(Cm(x), Cm(y), Cm(breite), Cm(breite * bild.height() / bild.width())), bild);
    }

private:
    QPainter& p_;
};

void Zeichnen(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    Seite s(painter);
    s.Bild(10.7, 1, 8.7, QStringLiteral(":/referenz/kopf"));
    s.Schrift(14, true);
    s.Text(1.5, 5, "Calculation with Grepton");
    s.Schrift(12, true);
    s.Text(1.5, 6.5, "Notes");
    s.Schrift(10, false);
    for (double y : {7.1, 7.5, 7.9}) s.Text(1.5, y, "");
    s.Schrift(12, true);
    s.Text(1.5, 9.4, "Input");
    s.Rahmen(10, 2.9);
    s.Block(1.5, 10.2, "Handling Object",
            {{"Mass", "10.00", "kg"},
             {"Temperature", "20", "°C"},
             {"Surface", "even", ""},
             {"Radius", ">=380", "mm"},
             {"Dimension x", "200.0", "mm"}});
    s.Block(9.5, 10.2, "Suction Cup",
            {{"Min. number of cups", "1", ""},
             {"Material", "Nitrile", ""},
             {"Lifting direction", "horizontal", ""},
             {"Friction coefficient", "", ""},
             {"Min. stroke of cup", "0.0", "mm"}});
    s.Rahmen(13.4, 3.3);
    s.Block(1.5, 13.6, "Technical Data",
            {{"Vacuum level", "60", "%"},
             {"Operating pressure", "6.0", "bar"},
             {"Atmospheric pressure", "1013", "mbar"},
             {"Safety factor", "2.0", ""},
             {"Acceleration x", "0.0", "m/s²"},
             {"Acceleration y", "0.0", "m/s²"}});
    s.Block(9.5, 13.6, "Vacuum Line",
            {{"Internal diameter", "6.0", "mm"},
             {"Length of tubes", "2000", "mm"},
             {"Volume of reservoir", "1.0", "Litre"}});
    s.Schrift(12, true);
    s.Text(1.5, 17.6, "Output");
    s.Rahmen(18.2, 3.7);
    s.Block(1.5, 18.4, "Suction Cup",
            {{"Type", "Flat", ""},
             {"Diameter", "80", "mm"},
             {"Stroke of cup", "6.0", "mm"},
             {"Volume of cup", "21.0", "cm³"},
             {"Material", "Nitrile", ""},
             {"Model", "R/94310/01", ""},
             {"Quantity", "1", ""}});
    s.Block(9.5, 18.4, "Vacuum Pump", {{"Model", "R/94102/10", ""}});
    s.Schrift(10, false);
    s.Text(9.5, 19.8, "Evacuation time to");
    s.Text(9.5, 20.2, "reach a vacuum of");
    s.Text(9.5, 20.6, "60%");
    s.Text(15.5, 20.6, "sec.");
    // Drawn by hand because its label takes three lines; the rectangle is the value column of a
    // block at 9.5, as 9.5 + 3.5 = 13.
    painter.drawText(QRect(Cm(13), Cm(20.6), Cm(2.1), Cm(0.4)), Qt::AlignRight | Qt::AlignTop, QStringLiteral("2.58"));
    s.Schrift(10, false, true);
    s.Text(1.5, 23, "All results without guarantee !");
    s.Bild(10.9, 28.7, 8.6, QStringLiteral(":/referenz/fuss"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: grepton-berichtreferenz FILE.pdf\n", stderr);
        return 2;
    }
    // QGuiApplication chooses its platform plugin when constructed, so this must come before it.
    // "offscreen" needs no display; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        // Without margins the origin is the corner of the sheet, as the positions in Zeichnen()
        // assume.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // The same constant as in Cm(); another resolution here would scale the positions and
        // fonts wrongly on the sheet.
        pdf.setResolution(Aufloesung);
        QPainter painter;
        if (!painter.begin(&pdf)) return 1;
        Zeichnen(painter);
        // end() completes the document, and the closing block then destroys the painter before the
        // writer it draws on, all before `inhalt` is read.
        if (!painter.end()) return 1;
    }
    QFile datei(QFile::decodeName(argv[1]));
    // A short write counts as a failure too, since the number of bytes written must equal the
    // whole size.
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() ? 0 : 1;
}
