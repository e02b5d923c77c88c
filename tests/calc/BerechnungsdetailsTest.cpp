// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Berechnungsdetails.h"

namespace grepton {
namespace {

// Compares the calculation's detail report with figures that can be checked by hand. The fixture
// holds a session with a 10 kg load and a recorder for messages; a test changes a few session
// fields, and Text() then recalculates and turns the result into text. Berechnungsdetails reads
// what the last calculation left in the session, so a field changed afterwards shows up in the
// report only after another run. Some tests compare the whole text, others search for a block or a
// line, and there the labels, padding and line ends count as well as the numbers.
class BerechnungsdetailsTest : public testing::Test {
protected:
    BerechnungsdetailsTest() {
        s.calc.Masse = 10;
        s.calc.Abmessung = 200;
        s.calc.Gesamtvolumen = 1.05655;  // a 6 mm tube of 2000 mm with a 1-litre reservoir
    }
    // Ignores whether the calculation succeeded, so a refused one also yields text, which the test
    // without a cup relies on. It recalculates on each call, so a test may change the session
    // between two calls.
    std::string Text() {
        BerechnungAusfuehren(s, benutzer);
        std::string text;
        BerechnungsdetailsText(text, Berechnungsdetails(s));
        return text;
    }

    Sitzung s;
    test::Aufzeichner benutzer;
};

TEST_F(BerechnungsdetailsTest, ShowTheForcesAndTheVolumeOfTheTenKgExample) {
    // 10 kg x 9.81 m/s² is 98.10 N, so the required force does not contain the safety factor of
    // 2.0. The rate of load is 98.10 / 131.69 = 0.745, shown as 74 %. With a single cup the values
    // per cup and in total are the same.
    EXPECT_EQ(Text(), "Forces\n"
                      "  Decisive load case                           : horizontal\n"
                      "  Required force per cup                       : 98.10 N\n"
                      "  Required force in total                      : 98.10 N\n"
                      "  Permissible force per cup (60 %, 1013 mbar)  : 131.69 N\n"
                      "  Permissible force in total (60 %, 1013 mbar) : 131.69 N\n"
                      "  Safety factor                                : 2.0\n"
                      "  Rate of load                                 : 74 %\n"
                      "Vacuum Pump R/94102/10\n"
                      "  Effective volume                             : 1.646 l\n");
}

TEST_F(BerechnungsdetailsTest, NameTheLoadCaseThatDecided) {
    struct Fall {
        const char* name;
        bool horizontal, vertikal;
        double reibung;
        const char* lastfall;
        const char* kraftJeSauger;
    };
    // A vertical load is held by friction: 98.10 N / 0.5 = 196.20 N. With friction 1 it needs
    // 98.10 N like the horizontal one, and the report then names both.
    const Fall faelle[] = {
        {"vertical only", false, true, 0.5, "vertical", "196.20"},
        // With friction 1 both directions need the weight alone.
        {"both, equal", true, true, 1.0, "both", "98.10"},
        {"both, friction decides", true, true, 0.5, "vertical", "196.20"},
    };
    for (const Fall& f : faelle) {
        // The session is shared by all cases, so each one sets all three fields and inherits
        // nothing from the case before.
        s.calc.LastHorizontal = f.horizontal;
        s.calc.LastVertikal = f.vertikal;
        s.calc.Reibungsfaktor = f.reibung;
        const std::string text = Text();
        // The colon in front and the line end behind make this match a whole value, not a word
        // inside another line.
        EXPECT_NE(text.find(std::string(": ") + f.lastfall + "\n"), std::string::npos) << f.name << '\n' << text;
        EXPECT_NE(text.find(std::string("Required force per cup                       : ") + f.kraftJeSauger),
                  std::string::npos)
            << f.name << '\n'
            << text;
    }
}

TEST_F(BerechnungsdetailsTest, SplitTheForcesOverTheCups) {
    s.calc.MinAnzahlSauger = 4;  // 4 flat 40 mm cups
    // The comma operator runs the calculation first and then reads the details; the other way
    // round there would be no result to read.
    const auto zeilen = (BerechnungAusfuehren(s, benutzer), Berechnungsdetails(s));
    // Guards the fixed indexes below, which count the heading and the load case as rows 0 and 1.
    ASSERT_GE(zeilen.size(), 5u);
    // 98.1 / 4 is 24.525. The total below stays 98.10 and is not 4 x 24.53 = 98.12, so it is not
    // summed from rounded values.
    EXPECT_EQ(zeilen[2].wert, "24.53");  // 98.1 / 4, half away from zero
    EXPECT_EQ(zeilen[3].wert, "98.10");
}

TEST_F(BerechnungsdetailsTest, LeaveOutThePumpWhenItIsNotConsidered) {
    s.calc.PumpeBerechnen = false;
    EXPECT_EQ(Text().find("Vacuum Pump"), std::string::npos);
}

TEST_F(BerechnungsdetailsTest, SayThatThereIsNoResultWithoutACup) {
    // Has to come before the first Text(), while the session has not been calculated. The rows are
    // empty then; the sentence in KeineDetails appears only once they are written as text.
    EXPECT_TRUE(Berechnungsdetails(s).empty());
    s.calc.Masse = 5000;  // more than 50 cups: refused
    EXPECT_EQ(Text(), std::string(KeineDetails) + "\n");
}

TEST_F(BerechnungsdetailsTest, ShowALeakWithItsFlowsAndEachPumpsAchievableVacuum) {
    s.calc.Leck = {Leckart::Oeffnung, 1.0};
    s.calc.Leitungsdurchmesser = 20;  // wide enough for every pump
    const std::string text = Text();
    // One cup, so both flows are the same 5.6161 l/min, rounded. The chosen 60 % lies below the
    // achievable 69.23 % and therefore counts as reached.
    EXPECT_NE(text.find("Leakage\n"
                        "  Leak of each cup                             : an opening of 1.0 mm\n"
                        "  Leak flow per cup at 60 %                    : 5.62 l/min\n"
                        "  Leak flow in total at 60 %                   : 5.62 l/min\n"
                        "  Chosen vacuum of 60 %                        : reached\n"
                        "  Achievable vacuum with R/94102/10            : 69.23 %\n"),
              std::string::npos)
        << text;
    for (const char* pumpe : {"R/94102/20", "R/94102/30", "R/94102/60", "R/94102/90", "R/94102/120"})
        EXPECT_NE(text.find(std::string("Achievable vacuum with ") + pumpe), std::string::npos) << pumpe;

    // A measured leak is given by its flow and the level it was measured at; the opening stays 0.
    s.calc.Leck = {Leckart::Gemessen, 0, 2.5, 40};
    EXPECT_NE(Text().find(": 2.5 l/min at 40 %\n"), std::string::npos);
}

TEST_F(BerechnungsdetailsTest, ShowTheDimensionsTheMassWasWorkedOutFrom) {
    s.calc.MasseAusAbmessungen = Koerper{Koerperform::Zylinder, 1000, 0, 0, 100, 2, 2700, true};
    // pi / 4 x 0.1² x 1 m³ x 2700 kg/m³ is 21.206 kg. The session's Masse is still 10 here, so the
    // reported mass does not come from that field.
    s.anzeige.eingabe.kfMasse = "21.21";
    const std::string text = Text();
    EXPECT_NE(text.find("Mass from dimensions\n"
                        "  Shape                                        : cylinder\n"
                        "  Diameter                                     : 100.0 mm\n"
                        "  Length                                       : 1000.0 mm\n"
                        "  Material                                     : Aluminium\n"
                        "  Density                                      : 2700 kg/m³\n"
                        "  Mass                                         : 21.21 kg\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace grepton
