// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Sitzung.h"

namespace grepton {
namespace {

// Pins down what a freshly constructed session holds and checks that both resets bring a used one
// back to it. The first four tests read the calculation state, the captions, the output area and
// the catalogue of a new Sitzung. The reset tests keep an untouched session as start and let
// BerechnungAusfuehren change a copy, whose own catalogue it writes to as well as the panels. They
// then hand both to Zuruecksetzen or WerteZuruecksetzen, so a row left altered shows up as a
// difference from start.
TEST(Startzustand, DefaultsOfTheState) {
    const Sitzung s;
    const CalcState& c = s.calc;
    EXPECT_EQ(c.Masse, 0.0);
    EXPECT_EQ(c.Temperatur, 20);
    EXPECT_TRUE(c.OberflaecheEben);
    EXPECT_EQ(c.Radius, 380.0);
    EXPECT_EQ(c.Abmessung, 0.0);
    EXPECT_EQ(c.MinAnzahlSauger, 1);
    // Load direction, like the material below, is held in two separate flags, so checking one says
    // nothing about the other.
    EXPECT_TRUE(c.LastHorizontal);
    EXPECT_FALSE(c.LastVertikal);
    EXPECT_EQ(c.Reibungsfaktor, 1.0);
    EXPECT_EQ(c.MinHub, 0.0);
    EXPECT_TRUE(c.WerkstoffNBR);
    EXPECT_FALSE(c.WerkstoffSilikon);
    EXPECT_EQ(c.Vakuum, 60);
    EXPECT_EQ(c.MaxVakuum, 87);
    EXPECT_EQ(c.Betriebsdruck, 6.0);
    EXPECT_EQ(c.Luftdruck, 1013);
    EXPECT_EQ(c.SFaktor, 2.0);
    EXPECT_EQ(c.Ax, 0.0);
    EXPECT_EQ(c.Ay, 0.0);
    EXPECT_EQ(c.Leitungsdurchmesser, 0.0);
    EXPECT_EQ(c.Leitungslaenge, 0);
    EXPECT_EQ(c.Behaeltervolumen, 0.0);
    EXPECT_EQ(c.Gesamtvolumen, 0.0);
    EXPECT_TRUE(c.Notiz1.empty() && c.Notiz2.empty() && c.Notiz3.empty());
    // Holds only if all four flags are set, and a failure does not tell which one is off. The ||
    // under EXPECT_FALSE further down demands the reverse, that none is set.
    EXPECT_TRUE(c.PumpeBerechnen && c.AbmessungBeruecksichtigen && c.FlachsaugerZulassen && c.BalgsaugerZulassen);
    EXPECT_TRUE(c.AutomatischeAuswahl);
    EXPECT_FALSE(c.VorgabeFlach || c.VorgabeBalg);
    EXPECT_EQ(c.VorgabeIndex, 0);
    EXPECT_FALSE(c.Neuberechnen || c.KomplettModus);
}

TEST(Startzustand, PanelCaptionsAgreeWithTheDefaults) {
    const Eingabepanels p = Sitzung().anzeige.eingabe;
    const std::vector<std::string> captions = {p.kfMasse,
                                               p.kfTemperatur,
                                               p.kfOberflaeche,
                                               p.kfRadius,
                                               p.kfAbmessung,
                                               p.kfMinAnzahlSauger,
                                               p.kfLastangriff,
                                               p.kfReibungsfaktor,
                                               p.kfMinHub,
                                               p.kfWerkstoff,
                                               p.kfVakuum,
                                               p.kfBetriebsdruck,
                                               p.kfLuftdruck,
                                               p.kfSFaktor,
                                               p.kfAx,
                                               p.kfAy,
                                               p.kfLeitungsdurchmesser,
                                               p.kfLeitungslaenge,
                                               p.kfBehaeltervolumen};
    // Compared position by position, so both lists must keep the same order. Two captions are not
    // the plain number: a radius of 380 reads ">=380", and the friction factor's caption is blank
    // although the state holds 1.0.
    const std::vector<std::string> erwartet = {"0.00", "20",  "even",    ">=380", "0.0", "1",    "horizontal",
                                               "",     "0.0", "Nitrile", "60",    "6.0", "1013", "2.0",
                                               "0.0",  "0.0", "0.0",     "0",     "0.0"};
    EXPECT_EQ(captions, erwartet);
}

TEST(Startzustand, OutputAreaIsEmptyAndEveryIndicatorOn) {
    const Sitzung s;
    const Ausgabepanels& a = s.anzeige.ausgabe;
    // The joined text is empty only if each of the eight parts is. afVakuum stays out of the sum
    // because it starts as "x".
    EXPECT_EQ(a.afArt + a.afDurchmesser + a.afHub + a.afVolumen + a.afWerkstoff + a.afType + a.afAnzahl + a.afZeitVx,
              "");
    EXPECT_EQ(a.afVakuum, "x");
    EXPECT_EQ(a.GaugeAuslastung, 0);
    EXPECT_EQ(a.bmpArt, BildLeer);
    EXPECT_TRUE(s.anzeige.StatusDim && s.anzeige.StatusVP && s.anzeige.StatusAutom);
    EXPECT_EQ(s.PumpenText(), "R/94102/10");
}

TEST(Startzustand, Catalogue) {
    const Sitzung s;
    std::vector<int> flach, balg;
    for (const auto& z : s.katalog.FlachSauger) flach.push_back(z.Durchmesser);
    for (const auto& z : s.katalog.BalgSauger) balg.push_back(z.Durchmesser);
    // The extra parentheses keep the macro from splitting the braced list at its commas. Sizes and
    // order both count.
    EXPECT_EQ(flach, (std::vector{6, 8, 10, 15, 20, 25, 30, 40, 50, 80, 120, 150}));
    EXPECT_EQ(balg, (std::vector{10, 15, 20, 30, 40, 50, 75, 110, 150}));
    EXPECT_EQ(s.katalog.PumpenNamen.back(), "R/94102/120");
    // An empty list would pass this loop unchecked, but the comparison of diameters above would
    // already have failed.
    for (const auto& z : s.katalog.FlachSauger) EXPECT_EQ(z.Modell.size(), 10u);
    for (const auto& z : s.katalog.BalgSauger) EXPECT_TRUE(z.Geeignet);
}

// A silicone cup shown and every row's suitability rewritten, then a
// refusal: the catalogue comes back with all of it undone.
TEST(Zuruecksetzen, UndoesWhatRecalculationsChanged) {
    const Sitzung start;
    Sitzung s = start;
    test::Aufzeichner benutzer;
    s.calc.Masse = 10;
    s.calc.Abmessung = 200;
    s.calc.WerkstoffNBR = false;
    s.calc.OberflaecheEben = false;
    s.calc.Radius = 30;
    ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
    // Proves the run really changed the type's last digit. Without that, the reset would have
    // nothing to undo and the checks below would show little.
    ASSERT_EQ(s.anzeige.ausgabe.afType.back(), '2');
    s.calc.Masse = 5000;
    ASSERT_FALSE(BerechnungAusfuehren(s, benutzer));
    // Set by hand to a value that tells the two resets apart below.
    s.anzeige.eingabe.kfMasse = "5000.00";
    s.anzeige.CBoxPumpe = 3;
    s.calc.Notiz1 = "Order 4711";

    s.anzeige.StatusVP = false;
    s.anzeige.ausgabe.afVakuum = "60";

    // Both resets undo the same, but only the full one the input summary.
    for (const bool werte : {false, true}) {
        SCOPED_TRACE(werte ? "WerteZuruecksetzen" : "Zuruecksetzen");
        // Each pass starts from its own copy of the changed session, so the first reset cannot do
        // the second one's work.
        Sitzung r = s;
        werte ? WerteZuruecksetzen(r, start) : Zuruecksetzen(r, start);
        EXPECT_TRUE(r.katalog == start.katalog);
        EXPECT_EQ(r.calc.Masse, 0);
        EXPECT_TRUE(r.calc.WerkstoffNBR && r.calc.OberflaecheEben);
        EXPECT_EQ(r.calc.Notiz1, "");
        // After WerteZuruecksetzen the caption and the state differ on purpose: the mass is 0
        // while the summary still reads "5000.00".
        EXPECT_EQ(r.anzeige.eingabe.kfMasse, werte ? "5000.00" : "0.00");
        EXPECT_EQ(r.anzeige.CBoxPumpe, 0);
        EXPECT_TRUE(r.anzeige.StatusVP);
        EXPECT_EQ(r.anzeige.ausgabe.afVakuum, "x");
    }
}

// Each recalculation may show another row in silicone: the reset undoes the
// digit of every row shown since the last one, not only the last row's.
TEST(Zuruecksetzen, UndoesTheDigitOfEveryRowShownSince) {
    const Sitzung start;
    test::Aufzeichner benutzer;
    for (const bool werte : {false, true}) {
        SCOPED_TRACE(werte ? "WerteZuruecksetzen" : "Zuruecksetzen");
        Sitzung s = start;
        s.calc.WerkstoffNBR = false;
        s.calc.Abmessung = 500;
        std::vector<std::string> gezeigt;
        // No reset happens between the three masses, so changes to several rows pile up in the
        // catalogue.
        for (const double masse : {0.5, 5.0, 40.0}) {
            s.calc.Masse = masse;
            ASSERT_TRUE(BerechnungAusfuehren(s, benutzer));
            gezeigt.push_back(s.anzeige.ausgabe.afType);
        }
        // Ensures at least two different rows were shown. With a single row, a reset that
        // remembers just the last one would pass too.
        ASSERT_NE(gezeigt.front(), gezeigt.back());
        werte ? WerteZuruecksetzen(s, start) : Zuruecksetzen(s, start);
        EXPECT_TRUE(s.katalog == start.katalog);
        EXPECT_EQ(s.anzeige.ausgabe.afType, "");
        // A blank type text is not enough, Sauger has to test false again as well.
        EXPECT_FALSE(s.anzeige.ausgabe.Sauger);
        // A second reset with nothing recalculated between keeps it so.
        werte ? WerteZuruecksetzen(s, start) : Zuruecksetzen(s, start);
        // A reset that flipped digits back instead of restoring them would alter the catalogue
        // again here.
        EXPECT_TRUE(s.katalog == start.katalog);
    }
}

}  // namespace
}  // namespace grepton
