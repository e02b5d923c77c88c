// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Eingaberegeln.h"
#include "Evakuierung.h"

namespace grepton {
namespace {

// Runs the recalculation on a session with mass 10 and dimension 200 and checks the texts and
// values it leaves in the output panels. A test changes inputs in s.calc, calls Rechnen and reads
// aus(); benutzer collects the messages and plays the vacuum-line dialog. Where a test needs a
// certain catalogue row or rate of load, it calls ErgebnisAnzeigen directly and skips the choice
// of a cup.
class BerechnungTest : public testing::Test {
protected:
    BerechnungTest() {
        s.calc.Masse = 10;
        s.calc.Abmessung = 200;
    }
    void Rechnen() { BerechnungAusfuehren(s, benutzer); }
    // Refers to the live panels, which the next run may rewrite; a test that compares before and
    // after has to copy them.
    const Ausgabepanels& aus() const { return s.anzeige.ausgabe; }

    Sitzung s;
    test::Aufzeichner benutzer;
};

// The emptied state is not blank throughout: the vacuum shows "x" and the picture is BildLeer.
void ErwarteLeer(const Ausgabepanels& a) {
    for (const auto* text :
         {&a.afArt, &a.afDurchmesser, &a.afHub, &a.afVolumen, &a.afWerkstoff, &a.afType, &a.afAnzahl, &a.afZeitVx})
        EXPECT_EQ(*text, "");
    for (const auto& zeit : a.afZeitV) EXPECT_EQ(zeit, "");
    EXPECT_EQ(a.afVakuum, "x");
    EXPECT_EQ(a.bmpArt, BildLeer);
    EXPECT_EQ(a.GaugeAuslastung, 0);
    EXPECT_FALSE(a.ZeitenTheoretisch);
    EXPECT_FALSE(a.Sauger.has_value());
}

TEST_F(BerechnungTest, ShowsTheFlatCupOfTheTenKgExample) {
    Rechnen();
    EXPECT_EQ(aus().afArt, "Flat");
    EXPECT_EQ(aus().bmpArt, BildFlach);
    EXPECT_EQ(aus().afDurchmesser, "80");
    EXPECT_EQ(aus().afHub, "6.0");
    EXPECT_EQ(aus().afVolumen, "21.0");
    EXPECT_EQ(aus().afWerkstoff, "Nitrile");
    EXPECT_EQ(aus().afType, "R/94310/01");
    EXPECT_EQ(aus().afAnzahl, "1");
    EXPECT_EQ(aus().GaugeAuslastung, 74);
}

TEST_F(BerechnungTest, ShowsTheBellowsCup) {
    // The flat cup of the test above has a stroke of 6.0, too little for 10; the bellows cup has
    // 36.0.
    s.calc.MinHub = 10;
    Rechnen();
    EXPECT_EQ(aus().afArt, "Bellow");
    EXPECT_EQ(aus().bmpArt, BildBalg);
    EXPECT_EQ(aus().afDurchmesser, "110");
    EXPECT_EQ(aus().afHub, "36.0");
    EXPECT_EQ(aus().afVolumen, "111.0");
    EXPECT_EQ(aus().afAnzahl, "1");
}

TEST_F(BerechnungTest, VolumeDecimalsFollowTheRow) {
    // The steps differ by type: flat row 7 already has one decimal, while bellows rows 3 and 6
    // still have two.
    const std::tuple<SaugerArt, int, const char*> faelle[] = {
        {SaugerArt::Flach, 1, "0.017"},  {SaugerArt::Flach, 4, "0.330"}, {SaugerArt::Flach, 7, "1.3"},
        {SaugerArt::Flach, 12, "177.0"}, {SaugerArt::Balg, 1, "0.225"},  {SaugerArt::Balg, 2, "0.750"},
        {SaugerArt::Balg, 3, "1.40"},    {SaugerArt::Balg, 6, "26.25"},  {SaugerArt::Balg, 7, "76.0"},
        {SaugerArt::Balg, 9, "260.0"}};
    for (auto [art, zeile, text] : faelle) {
        ErgebnisAnzeigen(s, {art, static_cast<std::int16_t>(zeile), 1, 1, 2, 50});
        EXPECT_EQ(aus().afVolumen, text) << zeile;
    }
    ErgebnisAnzeigen(s, {SaugerArt::Flach, 1, 1, 1, 2, 50});
    EXPECT_EQ(aus().afHub, "1.5");
}

TEST_F(BerechnungTest, MaterialDigitFollowsTheMaterialInEffect) {
    s.calc.WerkstoffNBR = false;
    Rechnen();
    EXPECT_EQ(aus().afWerkstoff, "Silicone");
    EXPECT_EQ(aus().afType, "R/94310/02");
    // The catalogue row itself holds 02 after this run, yet the next one has to show 01, so the
    // digit must be set again at every run.
    EXPECT_EQ(s.katalog.FlachSauger[9].Modell, "R/94310/02");
    s.calc.WerkstoffNBR = true;
    Rechnen();
    EXPECT_EQ(aus().afType, "R/94310/01");
}

TEST_F(BerechnungTest, MassZeroOnlyTellsAndKeepsTheOutput) {
    Rechnen();
    const Ausgabepanels vorher = aus();
    s.calc.Masse = 0;
    // The first run may leave a message of its own; only those of the second count.
    benutzer.meldungen.clear();
    Rechnen();
    // The text itself, so that a changed constant shows here.
    EXPECT_EQ(benutzer.meldungen,
              std::vector<std::string>{"The calculation will not be started until a mass is entered."});
    EXPECT_EQ(aus().afType, vorher.afType);
    EXPECT_EQ(aus().afZeitVx, vorher.afZeitVx);
    EXPECT_EQ(aus().GaugeAuslastung, vorher.GaugeAuslastung);
}

TEST_F(BerechnungTest, ARefusalAfterAGoodResultEmptiesEverything) {
    // Pump and line are given so that the first run fills the times too and the refusal has
    // something to clear.
    s.anzeige.CBoxPumpe = 3;
    s.calc.Leitungsdurchmesser = 6;
    s.calc.Leitungslaenge = 2000;
    Rechnen();
    ASSERT_TRUE(aus().ZeitenTheoretisch);
    // 5000 is still accepted by the mass field, so the refusal has to come from the calculation.
    s.calc.Masse = 5000;
    benutzer.meldungen.clear();
    Rechnen();
    EXPECT_EQ(benutzer.meldungen, std::vector<std::string>{std::string(Ablehnungstext(Ablehnung::C))});
    ErwarteLeer(aus());
    EXPECT_EQ(s.calc.SaugerVolumen, 0);
}

TEST_F(BerechnungTest, RateOfLoad100FillsTheGauge) {
    ErgebnisAnzeigen(s, {SaugerArt::Flach, 10, 1, 1, 1, 100});
    EXPECT_EQ(aus().GaugeAuslastung, 100);
}

// The vacuum-line command recalculates inside the evacuation step; the outer
// run must leave the inner run's result as it is.
TEST_F(BerechnungTest, NestedRecalculationWinsOverTheInterruptedRun) {
    s.calc.MinAnzahlSauger = 2;
    // The line data must be set before the inner run, or that run would open the dialog again and
    // recurse.
    benutzer.leitungsdialog = [this] {
        s.calc.Leitungsdurchmesser = 6;
        s.calc.Leitungslaenge = 2000;
        s.calc.Gesamtvolumen = Gesamtvolumen(6, 2000, 0);
        s.calc.MinAnzahlSauger = 1;
        Rechnen();
    };
    Rechnen();
    EXPECT_EQ(benutzer.leitungsdialoge, 1);
    // The outer run asked for two cups and ends last; "1" shows that it wrote nothing over the
    // inner result.
    EXPECT_EQ(aus().afAnzahl, "1");
    EXPECT_EQ(aus().afVakuum, "60");
    EXPECT_FALSE(aus().afZeitVx.empty());
    // 0.021 is the cup's 21.0 divided by 1000, and the tube adds 0.0565487; with 0.02 the sum is
    // 0.0975487, times 1.5 about 0.14632.
    EXPECT_NEAR(s.calc.SaugerVolumen, (0.021 + Gesamtvolumen(6, 2000, 0) + 0.02) * 1.5, 1e-9);
}

TEST_F(BerechnungTest, QuitInTheVacuumLineDialogLeavesTheTimesEmpty) {
    s.calc.MinAnzahlSauger = 2;
    // With no leitungsdialog installed the command returns without line data, as after quitting
    // the dialog.
    Rechnen();
    EXPECT_EQ(benutzer.meldungen, std::vector<std::string>{std::string(MeldungLeitungFehlt)});
    // The cup is shown before the evacuation step, so the number stays although vacuum and times
    // are missing.
    EXPECT_EQ(aus().afAnzahl, "2");
    EXPECT_EQ(aus().afVakuum, "x");
    EXPECT_EQ(aus().afZeitVx, "");
}

}  // namespace
}  // namespace grepton
