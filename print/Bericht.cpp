// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bericht.h"

#include <cstdint>
#include <initializer_list>

#include "Zahltext.h"

namespace grepton {

namespace {

int R(double wert) { return static_cast<int>(GanzzahlGerundet(wert)); }

// a × b / c rounded half up, as the system's MulDiv does for positive values.
int MulDiv(int a, int b, int c) { return static_cast<int>((static_cast<std::int64_t>(a) * b + c / 2) / c); }

// One row of a block; a null unit prints none.
struct Zeile {
    const char* label;
    const std::string& wert;
    const char* einheit = nullptr;
};

// The x positions of a column's texts.
struct Spalte {
    int label;
    int wert;
    int einheit;
};

class Seite {
public:
    Seite(const Sitzung& sitzung, Zeichenflaeche& flaeche) : s_(sitzung), f_(flaeche) {}
    void Drucken();

private:
    void Seitenmasse();
    void SchriftWaehlen(int punkte, bool fett, bool unterstrichen = false);
    void Stil(bool fett, bool unterstrichen = false);
    void Text(int x, int y, const std::string& text) { f_.TextAus(x, y, text); }
    void WertRechtsbuendig(int x, int y, const std::string& text);
    int BildHoehe(const Berichtsbild& bild, int breite) const;
    void Rahmen(int y0, int h);
    Spalte LinkeSpalte() const;
    Spalte RechteSpalte() const;
    // Prints heading and rows; returns the line y of the last row.
    int Block(const Spalte& spalte, int kopfY, const char* titel, std::initializer_list<Zeile> zeilen);
    void PumpenBlock(int kopfY);

    const Sitzung& s_;
    Zeichenflaeche& f_;
    Schrift schrift_;

    int Px = 0, Py = 0;
    double PixelVerhaeltnis = 1;
    int Schriftaufloesung = 0;
    int LR = 0, OB = 0;
    int DruckBreite = 0, DruckHoehe = 0;
};

void Seite::Seitenmasse() {
    Px = R(f_.LogPixelsX() / 2.54);
    Py = R(f_.LogPixelsY() / 2.54);
    PixelVerhaeltnis = static_cast<double>(Px) / Py;
    Schriftaufloesung = f_.LogPixelsY();
    LR = R(1.5 * Px);
    OB = 0;
    DruckBreite = f_.HorzRes();
    DruckHoehe = f_.VertRes();
}

void Seite::SchriftWaehlen(int punkte, bool fett, bool unterstrichen) {
    schrift_.punkte = punkte;
    schrift_.hoehe = MulDiv(punkte, Schriftaufloesung, 72);
    Stil(fett, unterstrichen);
}

void Seite::Stil(bool fett, bool unterstrichen) {
    schrift_.fett = fett;
    schrift_.unterstrichen = unterstrichen;
    f_.SchriftSetzen(schrift_);
}

void Seite::WertRechtsbuendig(int x, int y, const std::string& text) {
    f_.TextRechtsbuendig(x, y, R(x + 2.1 * Px), R(y + 0.4 * Py), text);
}

int Seite::BildHoehe(const Berichtsbild& bild, int breite) const {
    const double verhaeltnis = static_cast<double>(bild.hoehe) / bild.breite;
    return R((verhaeltnis / PixelVerhaeltnis) * breite);
}

void Seite::Rahmen(int y0, int h) {
    const int x0 = LR - R(0.2 * Px);
    const int regel = y0 + R(0.7 * Py);
    f_.Rechteck(x0, y0, x0 + 16 * Px, y0 + h);
    f_.BewegenNach(x0 + 8 * Px, y0);
    f_.LinieNach(x0 + 8 * Px, y0 + h);
    f_.BewegenNach(x0, regel);
    f_.LinieNach(x0 + 16 * Px, regel);
}

Spalte Seite::LinkeSpalte() const { return {LR, LR + R(3.5 * Px), LR + 6 * Px}; }

Spalte Seite::RechteSpalte() const {
    const int x = LR + 8 * Px;
    return {x, x + R(3.5 * Px), x + 6 * Px};
}

int Seite::Block(const Spalte& spalte, int kopfY, const char* titel, std::initializer_list<Zeile> zeilen) {
    SchriftWaehlen(10, true);
    Text(spalte.label, kopfY, titel);
    Stil(false);
    int y = kopfY;
    bool erste = true;
    for (const Zeile& z : zeilen) {
        y += erste ? R(0.6 * Py) : R(0.4 * Py);
        erste = false;
        Text(spalte.label, y, z.label);
        WertRechtsbuendig(spalte.wert, y, z.wert);
        if (z.einheit) Text(spalte.einheit, y, z.einheit);
    }
    return y;
}

void Seite::PumpenBlock(int kopfY) {
    const Spalte sp = RechteSpalte();
    const Ausgabepanels& aus = s_.anzeige.ausgabe;
    const std::string pumpe = s_.PumpenText();
    int y = Block(sp, kopfY, "Vacuum Pump", {{"Model", pumpe}});
    y += R(0.8 * Py);
    Text(sp.label, y, "Evacuation time to");
    y += R(0.4 * Py);
    Text(sp.label, y, "reach a vacuum of");
    y += R(0.4 * Py);
    Text(sp.label, y, s_.anzeige.eingabe.kfVakuum + "%");
    Text(sp.einheit, y, "sec.");
    WertRechtsbuendig(sp.wert, y, aus.ZeitenTheoretisch ? "! " + aus.afZeitVx : aus.afZeitVx);
    if (aus.ZeitenTheoretisch) {
        y += R(0.8 * Py);
        Stil(true);
        Text(sp.label, y, "! = theoretical, tube too small");
        Stil(false);
    }
}

void Seite::Drucken() {
    const Eingabepanels& ein = s_.anzeige.eingabe;
    const Ausgabepanels& aus = s_.anzeige.ausgabe;
    const CalcState& calc = s_.calc;

    f_.DokumentBeginnen(Dokumenttitel);
    Seitenmasse();

    {
        const int w = R(8.7 * Px);
        const int h = BildHoehe(KopfLogo, w);
        f_.BildGestreckt(DruckBreite - w - R(1.6 * Px), OB + Py, w, h, KopfLogo.name);
    }

    SchriftWaehlen(14, true);
    Text(LR, OB + 5 * Py, "Calculation with Grepton");

    SchriftWaehlen(12, true);
    Text(LR, R(OB + 6.5 * Py), "Notes");
    SchriftWaehlen(10, false);
    int y = R(OB + 6.5 * Py) + R(0.6 * Py);
    Text(LR, y, calc.Notiz1);
    y += R(0.4 * Py);
    Text(LR, y, calc.Notiz2);
    y += R(0.4 * Py);
    Text(LR, y, calc.Notiz3);

    SchriftWaehlen(12, true);
    Text(LR, R(OB + 9.4 * Py), "Input");

    Rahmen(OB + 10 * Py, R(2.9 * Py));
    const int kopfA = R(OB + 10.2 * Py);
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

    Rahmen(R(OB + 13.4 * Py), R(3.3 * Py));
    const int kopfB = R(OB + 13.6 * Py);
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

    SchriftWaehlen(12, true);
    Text(LR, R(OB + 17.6 * Py), "Output");

    Rahmen(R(OB + 18.2 * Py), R(3.7 * Py));
    const int kopfC = R(OB + 18.4 * Py);
    Block(LinkeSpalte(), kopfC, "Suction Cup",
          {{"Type", aus.afArt},
           {"Diameter", aus.afDurchmesser, "mm"},
           {"Stroke of cup", aus.afHub, "mm"},
           {"Volume of cup", aus.afVolumen, "cm³"},
           {"Material", aus.afWerkstoff},
           {"Model", aus.afType},
           {"Quantity", aus.afAnzahl}});
    PumpenBlock(kopfC);

    SchriftWaehlen(10, false, true);
    Text(LR, OB + 23 * Py, "All results without guarantee !");
    Stil(false);

    {
        const int w = R(8.6 * Px);
        const int h = BildHoehe(FussLogo, w);
        f_.BildGestreckt(DruckBreite - w - R(1.5 * Px), R(DruckHoehe - h - 0.8 * Py), w, h, FussLogo.name);
    }

    f_.DokumentBeenden();
}

}  // namespace

void BerechnungDrucken(const Sitzung& sitzung, Zeichenflaeche& flaeche) { Seite(sitzung, flaeche).Drucken(); }

}  // namespace grepton
