// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bericht.h"

#include <cstdint>
#include <initializer_list>

#include "Berechnungsdetails.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// Draws the calculation report by copying the session's display texts to set places on a
// Zeichenflaeche. BerechnungDrucken makes a Seite for one run; its Drucken begins the document,
// reads the page metrics, draws the blocks from top to bottom and ends the document. Positions are
// centimetres times the pixels per centimetre in masse_, made whole pixels by R, so the layout
// follows the surface's resolution. The font is state too: a text is drawn in whatever
// SchriftWaehlen or Stil set last.
int R(double wert) { return static_cast<int>(GanzzahlGerundet(wert)); }

// a × b / c rounded half up, as the system's MulDiv does for positive values.
int MulDiv(int a, int b, int c) { return static_cast<int>((static_cast<std::int64_t>(a) * b + c / 2) / c); }

// One row of a block; a null unit prints none.
struct Blockreihe {
    const char* label;
    // A reference, so the string must live until Block returns.
    const std::string& wert;
    const char* einheit = nullptr;
};

// The x positions of a column's texts.
struct Spalte {
    int label;
    // Left edge of the box in which WertRechtsbuendig aligns the value to the right; the other two
    // are where their texts start.
    int wert;
    int einheit;
};

// The page metrics, computed afresh for every report; Px, Py, LR and OB are the
// report's short names for the pixels per centimetre and the two margins.
struct Seitenmasse {
    int Px = 0, Py = 0;
    double PixelVerhaeltnis = 1;
    int Schriftaufloesung = 0;
    int LR = 0, OB = 0;
    int DruckBreite = 0, DruckHoehe = 0;
};

// Keeps references to session and surface, which must both outlive it. masse_ holds no usable
// metrics until Drucken fills it.
class Seite {
public:
    Seite(const Sitzung& sitzung, Zeichenflaeche& flaeche) : s_(sitzung), f_(flaeche) {}
    void Drucken();

private:
    void SchriftWaehlen(int punkte, bool fett, bool unterstrichen = false);
    void Stil(bool fett, bool unterstrichen = false);
    void Text(int x, int y, const std::string& text) { f_.TextAus(x, y, text); }
    void WertRechtsbuendig(int x, int y, const std::string& text);
    int BildHoehe(const Berichtsbild& bild, int breite) const;
    void Rahmen(int y0, int h);
    Spalte LinkeSpalte() const;
    Spalte RechteSpalte() const;
    // Prints heading and rows; returns the line y of the last row.
    int Block(const Spalte& spalte, int kopfY, const char* titel, std::initializer_list<Blockreihe> zeilen);
    void PumpenBlock(int kopfY);
    // The report's blocks, top to bottom.
    void Kopf();
    void Notizen();
    void Eingaben();
    void Ergebnisse();
    void Fuss();

    const Sitzung& s_;
    Zeichenflaeche& f_;
    Schrift schrift_;

    Seitenmasse masse_;
};

// At 600 dpi, 600 / 2.54 gives 236 pixels per centimetre and a left margin of 354 pixels.
// PixelVerhaeltnis is 1 for square pixels.
Seitenmasse MasseVon(const Zeichenflaeche& f) {
    Seitenmasse m;
    m.Px = R(f.LogPixelsX() / 2.54);
    m.Py = R(f.LogPixelsY() / 2.54);
    m.PixelVerhaeltnis = static_cast<double>(m.Px) / m.Py;
    m.Schriftaufloesung = f.LogPixelsY();
    m.LR = R(1.5 * m.Px);
    m.OB = 0;
    m.DruckBreite = f.HorzRes();
    m.DruckHoehe = f.VertRes();
    return m;
}

void Seite::SchriftWaehlen(int punkte, bool fett, bool unterstrichen) {
    schrift_.punkte = punkte;
    // A point is 1/72 inch: 10 points at 600 dpi become 83 pixels, 12 points 100.
    schrift_.hoehe = MulDiv(punkte, masse_.Schriftaufloesung, 72);
    Stil(fett, unterstrichen);
}

// Keeps the size chosen last and changes only weight and underline; leaving out the second
// argument switches underlining off.
void Seite::Stil(bool fett, bool unterstrichen) {
    schrift_.fett = fett;
    schrift_.unterstrichen = unterstrichen;
    f_.SchriftSetzen(schrift_);
}

// The box is 2.1 cm wide and 0.4 cm high, one row step. QtZeichenflaeche clips to it, so a wider
// value would lose its beginning.
void Seite::WertRechtsbuendig(int x, int y, const std::string& text) {
    f_.TextRechtsbuendig(x, y, R(x + 2.1 * masse_.Px), R(y + 0.4 * masse_.Py), text);
}

int Seite::BildHoehe(const Berichtsbild& bild, int breite) const {
    // The cast avoids an integer division, which would give 0 for these wide, low bitmaps.
    const double verhaeltnis = static_cast<double>(bild.hoehe) / bild.breite;
    // Dividing by the pixel ratio turns a width in horizontal pixels into a height in vertical
    // ones. With square pixels, KopfLogo at a width of 2053 becomes 187 / 1031 × 2053, about 372
    // pixels high.
    return R((verhaeltnis / masse_.PixelVerhaeltnis) * breite);
}

// A frame 16 cm wide that starts 0.2 cm left of the margin, halved by a vertical line, with a rule
// 0.7 cm below its top to set off the headings. Each LinieNach starts at the point the BewegenNach
// before it set, so the pairs must stay together.
void Seite::Rahmen(int y0, int h) {
    const int x0 = masse_.LR - R(0.2 * masse_.Px);
    const int regel = y0 + R(0.7 * masse_.Py);
    f_.Rechteck(x0, y0, x0 + 16 * masse_.Px, y0 + h);
    f_.BewegenNach(x0 + 8 * masse_.Px, y0);
    f_.LinieNach(x0 + 8 * masse_.Px, y0 + h);
    f_.BewegenNach(x0, regel);
    f_.LinieNach(x0 + 16 * masse_.Px, regel);
}

// Values end at 3.5 + 2.1 = 5.6 cm, which leaves 0.4 cm before the units at 6 cm.
Spalte Seite::LinkeSpalte() const { return {masse_.LR, masse_.LR + R(3.5 * masse_.Px), masse_.LR + 6 * masse_.Px}; }

Spalte Seite::RechteSpalte() const {
    // The frame's middle line is at 7.8 cm from the margin, so this column starts 0.2 cm after it,
    // as the left one does after the frame's edge.
    const int x = masse_.LR + 8 * masse_.Px;
    return {x, x + R(3.5 * masse_.Px), x + 6 * masse_.Px};
}

int Seite::Block(const Spalte& spalte, int kopfY, const char* titel, std::initializer_list<Blockreihe> zeilen) {
    SchriftWaehlen(10, true);
    Text(spalte.label, kopfY, titel);
    Stil(false);
    int y = kopfY;
    bool erste = true;
    for (const Blockreihe& z : zeilen) {
        // The first row steps further, to get past the rule: with the heading 0.2 cm below the
        // frame's top, the rule is at 0.7 cm and the row at 0.8 cm. Each step is rounded by
        // itself, so the later rows are evenly spaced.
        y += erste ? R(0.6 * masse_.Py) : R(0.4 * masse_.Py);
        erste = false;
        Text(spalte.label, y, z.label);
        WertRechtsbuendig(spalte.wert, y, z.wert);
        if (z.einheit) Text(spalte.einheit, y, z.einheit);
    }
    return y;
}

// Uses the height of the left column's seven rows. Measured from the heading, the model stands at
// 0.6 cm, the evacuation time at 2.2 cm, a leak line at 2.6 cm and the footnote at 3.0 cm.
void Seite::PumpenBlock(int kopfY) {
    const Spalte sp = RechteSpalte();
    const Ausgabepanels& aus = s_.anzeige.ausgabe;
    const std::string pumpe = s_.PumpenText();
    int y = Block(sp, kopfY, "Vacuum Pump", {{"Model", pumpe}});
    y += R(0.8 * masse_.Py);
    Text(sp.label, y, "Evacuation time to");
    y += R(0.4 * masse_.Py);
    Text(sp.label, y, "reach a vacuum of");
    y += R(0.4 * masse_.Py);
    Text(sp.label, y, s_.anzeige.eingabe.kfVakuum + "%");
    Text(sp.einheit, y, "sec.");
    // The mark refers to the footnote below, which depends on the same flag.
    WertRechtsbuendig(sp.wert, y, aus.ZeitenTheoretisch ? "! " + aus.afZeitVx : aus.afZeitVx);
    // The leak's line takes the room above the footnote, inside the frame.
    if (const auto leck = BerichtLeckzeile(s_)) Text(sp.label, y + R(0.4 * masse_.Py), *leck);
    if (aus.ZeitenTheoretisch) {
        // Skips the leak's row whether or not it was printed, so the footnote keeps its place.
        y += R(0.8 * masse_.Py);
        Stil(true);
        Text(sp.label, y, "! = theoretical, tube too small");
        Stil(false);
    }
}

void Seite::Drucken() {
    f_.DokumentBeginnen(Dokumenttitel);
    // Must come before the blocks: with the initial zeros their positions would collapse into the
    // page's corner.
    masse_ = MasseVon(f_);
    Kopf();
    Notizen();
    Eingaben();
    Ergebnisse();
    Fuss();
    // Not reached when a block throws; a QtZeichenflaeche then aborts the open job in its
    // destructor.
    f_.DokumentBeenden();
}

void Seite::Kopf() {
    const int w = R(8.7 * masse_.Px);
    const int h = BildHoehe(KopfLogo, w);
    // Placed from the right edge of the page, 1.6 cm away from it, not from the left margin.
    f_.BildGestreckt(masse_.DruckBreite - w - R(1.6 * masse_.Px), masse_.OB + masse_.Py, w, h, KopfLogo.name);
    SchriftWaehlen(14, true);
    Text(masse_.LR, masse_.OB + 5 * masse_.Py, "Calculation with Grepton");
}

void Seite::Notizen() {
    const CalcState& calc = s_.calc;
    SchriftWaehlen(12, true);
    Text(masse_.LR, R(masse_.OB + 6.5 * masse_.Py), "Notes");
    SchriftWaehlen(10, false);
    // The three notes have fixed lines, so an empty one leaves a gap and the others do not move
    // up.
    int y = R(masse_.OB + 6.5 * masse_.Py) + R(0.6 * masse_.Py);
    Text(masse_.LR, y, calc.Notiz1);
    y += R(0.4 * masse_.Py);
    Text(masse_.LR, y, calc.Notiz2);
    y += R(0.4 * masse_.Py);
    Text(masse_.LR, y, calc.Notiz3);
}

void Seite::Eingaben() {
    const Eingabepanels& ein = s_.anzeige.eingabe;
    SchriftWaehlen(12, true);
    Text(masse_.LR, R(masse_.OB + 9.4 * masse_.Py), "Input");

    // Frame heights are set by hand for the longer column. Five rows here: the last starts at 10.2
    // + 0.6 + 4 × 0.4 = 12.4 cm and takes 0.4 cm, while the frame ends at 12.9 cm. A sixth row
    // would need a taller frame and everything below moved down.
    Rahmen(masse_.OB + 10 * masse_.Py, R(2.9 * masse_.Py));
    const int kopfA = R(masse_.OB + 10.2 * masse_.Py);
    Block(LinkeSpalte(), kopfA, "Handling Object",
          {{"Mass", ein.kfMasse, "kg"},
           {"Temperature", ein.kfTemperatur, "°C"},
           {"Surface", ein.kfOberflaeche},
           {"Radius", ein.kfRadius, "mm"},
           {"Dimension x", ein.kfAbmessung, "mm"}});
    Block(RechteSpalte(), kopfA, "Suction Cup",
          {{"Min. number of cups", ein.kfMinAnzahlSauger},
           {"Material", ein.kfWerkstoff},
           {"Lifting direction", ein.kfLastangriff},
           {"Friction coefficient", ein.kfReibungsfaktor},
           {"Min. stroke of cup", ein.kfMinHub, "mm"}});

    // Room for six rows: the last one ends at 16.6 cm, the frame at 16.7 cm.
    Rahmen(R(masse_.OB + 13.4 * masse_.Py), R(3.3 * masse_.Py));
    const int kopfB = R(masse_.OB + 13.6 * masse_.Py);
    Block(LinkeSpalte(), kopfB, "Technical Data",
          {{"Vacuum level", ein.kfVakuum, "%"},
           {"Operating pressure", ein.kfBetriebsdruck, "bar"},
           {"Atmospheric pressure", ein.kfLuftdruck, "mbar"},
           {"Safety factor", ein.kfSFaktor},
           {"Acceleration x", ein.kfAx, "m/s²"},
           {"Acceleration y", ein.kfAy, "m/s²"}});
    Block(RechteSpalte(), kopfB, "Vacuum Line",
          {{"Internal diameter", ein.kfLeitungsdurchmesser, "mm"},
           {"Length of tubes", ein.kfLeitungslaenge, "mm"},
           {"Volume of reservoir", ein.kfBehaeltervolumen, "Litre"}});
}

void Seite::Ergebnisse() {
    const Ausgabepanels& aus = s_.anzeige.ausgabe;
    SchriftWaehlen(12, true);
    Text(masse_.LR, R(masse_.OB + 17.6 * masse_.Py), "Output");

    // Room for seven rows: the last one ends at 21.8 cm, the frame at 21.9 cm.
    Rahmen(R(masse_.OB + 18.2 * masse_.Py), R(3.7 * masse_.Py));
    const int kopfC = R(masse_.OB + 18.4 * masse_.Py);
    Block(LinkeSpalte(), kopfC, "Suction Cup",
          {{"Type", aus.afArt},
           {"Diameter", aus.afDurchmesser, "mm"},
           {"Stroke of cup", aus.afHub, "mm"},
           {"Volume of cup", aus.afVolumen, "cm³"},
           {"Material", aus.afWerkstoff},
           {"Model", aus.afType},
           {"Quantity", aus.afAnzahl}});
    PumpenBlock(kopfC);
}

void Seite::Fuss() {
    SchriftWaehlen(10, false, true);
    Text(masse_.LR, masse_.OB + 23 * masse_.Py, "All results without guarantee !");
    Stil(false);
    const int w = R(8.6 * masse_.Px);
    const int h = BildHoehe(FussLogo, w);
    // The picture hangs 0.8 cm above the bottom edge, whereas the line of text is measured from
    // the top; on a shorter page the two move closer together.
    f_.BildGestreckt(masse_.DruckBreite - w - R(1.5 * masse_.Px), R(masse_.DruckHoehe - h - 0.8 * masse_.Py), w, h,
                     FussLogo.name);
}

}  // namespace

void BerechnungDrucken(const Sitzung& sitzung, Zeichenflaeche& flaeche) { Seite(sitzung, flaeche).Drucken(); }

}  // namespace grepton
