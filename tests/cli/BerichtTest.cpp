// SPDX-License-Identifier: GPL-3.0-or-later
// --report and --note: which session reaches the report writer, with which
// notes, and what a failed report does to the exit status.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Aufruf.h"
#ifdef GREPTON_BERICHT
#include "Berichtsmodul.h"
#endif

namespace grepton::cli {
namespace {

using test::Aufrufen;
using test::Berichtsaufzeichnung;

// The recorder takes the place of the report writer, so the test reads back the session handed
// over, not a PDF. Two --note options fill Notiz1 and Notiz2 in the order given, and Notiz3 stays
// empty.
TEST(Bericht, GetsTheCalculatedSessionWithTheNotesInOrder) {
    Berichtsaufzeichnung bericht;
    std::string umlaute;
    for (int i = 0; i < 37; ++i) umlaute += "\u00FC";  // 37 characters in 74 bytes
    const auto lauf = Aufrufen({"--mass", "10", "--dimension", "200", "--report", "out/r.pdf", "--note",
                                "Order 4711: sheet metal", "--note", umlaute},
                               "", &bericht);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_NE(lauf.aus.find("R/94310/01"), std::string::npos) << "the output is written as without a report";
    // Asserted, not merely expected: front() on an empty vector in the next step would be
    // undefined.
    ASSERT_EQ(bericht.pfade, std::vector<std::string>{"out/r.pdf"});
    const Sitzung& s = bericht.sitzungen.front();
    EXPECT_EQ(s.calc.Notiz1, "Order 4711: sheet metal");
    EXPECT_EQ(s.calc.Notiz2, umlaute);
    EXPECT_EQ(s.calc.Notiz3, "");
    // The panels hold the fields' texts, not the options' texts: "10" becomes "10.00" and "200"
    // becomes "200.0".
    EXPECT_EQ(s.anzeige.eingabe.kfMasse, "10.00");
    EXPECT_EQ(s.anzeige.eingabe.kfAbmessung, "200.0");
    EXPECT_EQ(s.anzeige.ausgabe.afType, "R/94310/01");
}

// One run with --report and what it must leave behind: the exit status, whether the writer was
// called, and the exact text on standard error.
struct Berichtsfall {
    const char* was;
    std::vector<std::string_view> argumente;  // after --report r.pdf
    // Handed to the recorder as the writer's answer; nullopt lets the report succeed.
    std::optional<std::string> misslingen;
    int status;
    // True when the writer was called, even if it then reported a failure, as in both rows "file
    // not written".
    bool geschrieben;
    const char* fehler;  // standard error
};

// GoogleTest finds this by argument-dependent lookup and names the case by its title instead of
// dumping its bytes.
void PrintTo(const Berichtsfall& f, std::ostream* os) { *os << f.was; }

class Berichtsergebnis : public testing::TestWithParam<Berichtsfall> {};

// Runs the options behind a fixed --report r.pdf with a recorder that answers as the case says.
// The number of recorded sessions then tells whether the program got as far as the writer.
TEST_P(Berichtsergebnis, DecidesTheExitStatus) {
    const auto& f = GetParam();
    Berichtsaufzeichnung bericht;
    bericht.misslingen = f.misslingen;
    std::vector<std::string_view> argumente{"--report", "r.pdf"};
    argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
    const auto lauf = Aufrufen(argumente, "", &bericht);
    EXPECT_EQ(lauf.status, f.status);
    // Must stop the test on a mismatch, since the block below reads the first recorded session.
    ASSERT_EQ(bericht.sitzungen.size(), f.geschrieben ? 1u : 0u);
    EXPECT_EQ(lauf.fehler, f.fehler);
    // Only a refusal whose report was written ends with 3. The last row is refused as well, but
    // its failed write makes the status 1, so it skips this block.
    if (f.geschrieben && f.status == 3) {
        // As the window's report after a refused recalculation: empty output panels.
        const Ausgabepanels& a = bericht.sitzungen.front().anzeige.ausgabe;
        // The joined text is empty only if each of the five panels is, so one comparison covers
        // them all.
        EXPECT_EQ(a.afArt + a.afDurchmesser + a.afType + a.afAnzahl + a.afZeitVx, "");
        // The input stays in the report although the output is empty, so the reader can see what
        // was refused.
        EXPECT_EQ(bericht.sitzungen.front().anzeige.eingabe.kfMasse, "5000.00");
    }
}

// The rows fix which status wins: 5000 kg is valid input that the calculation refuses (3), 5001 kg
// fails the input check and reaches no writer (2), and a failed write gives 1 whether the
// calculation succeeded or was refused. A message of two lines carries the program's prefix on
// each of them.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Berichtsergebnis,
    testing::Values(
        Berichtsfall{"refused calculation", {"--mass", "5000", "--ignore-dimension"}, std::nullopt, 3, true, ""},
        Berichtsfall{
            "invalid input",
            {"--mass", "5001", "--ignore-dimension"},
            std::nullopt,
            2,
            false,
            "grepton-calc: --mass: Invalid input !\ngrepton-calc: Please enter a mass between 0 and 5000 kg.\n"},
        Berichtsfall{"file not written",
                     {"--mass", "10", "--dimension", "200"},
                     "The file \"r.pdf\" could not be written: disk full",
                     1,
                     true,
                     "grepton-calc: --report: The file \"r.pdf\" could not be written: disk full\n"},
        Berichtsfall{"file not written after a refusal",
                     {"--mass", "5000", "--ignore-dimension"},
                     "no room",
                     1,
                     true,
                     "grepton-calc: --report: no room\n"}));

// --with-curve belongs to the report and arrives as mitKurve, while --all-pumps belongs to the
// picture and arrives as allePumpen. The recorder keeps the mass with each picture to show which
// case it was drawn for.
TEST(Kurve, ThePictureAndTheCurvePageReachTheWriterWithTheirOptions) {
    Berichtsaufzeichnung bericht;
    auto lauf = Aufrufen(
        {"--mass", "10", "--dimension", "200", "--report", "r.pdf", "--with-curve", "--plot", "k.png", "--all-pumps"},
        "", &bericht);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(bericht.mitKurven, std::vector<bool>{true});
    using Kurve = Berichtsaufzeichnung::Kurve;
    EXPECT_EQ(bericht.kurven, (std::vector<Kurve>{{"k.png", 10, true}}));

    // A fresh recorder, because the first one still holds the entries of the run above.
    Berichtsaufzeichnung ohne;
    lauf = Aufrufen({"--mass", "5000", "--ignore-dimension", "--plot", "k.svg"}, "", &ohne);
    EXPECT_EQ(lauf.status, 3) << "a refused calculation still gets its (empty) picture";
    EXPECT_TRUE(ohne.pfade.empty());
    EXPECT_EQ(ohne.kurven, (std::vector<Kurve>{{"k.svg", 5000, false}}));
}

// The first run saves a case without any writer, the second reads it back and reports it, and the
// third reports the same case given by options.
TEST(Kurve, TheSecondPageNamesTheCalculationFileTheCaseWasReadFrom) {
    // Kept in a named string because the arguments are string_views and need its characters during
    // the calls. TempDir() already ends in a separator.
    const std::string datei = testing::TempDir() + "details.grepton";
    ASSERT_EQ(Aufrufen({"--mass", "10", "--dimension", "200", "--save", datei}).status, 0);
    Berichtsaufzeichnung bericht;
    auto lauf = Aufrufen({"--input", datei, "--report", "r.pdf", "--with-curve"}, "", &bericht);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    lauf = Aufrufen({"--mass", "10", "--dimension", "200", "--report", "s.pdf", "--with-curve"}, "", &bericht);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Both reports went to the same recorder, so the entries stand in call order: the path as
    // given to --input, then an empty name for the case typed as options.
    EXPECT_EQ(bericht.rechendateien, (std::vector<std::string>{datei, ""}));
}

// The two outputs are independent: the failed picture sets the status to 1 and is reported under
// --plot, yet the report is still requested. The last check shows that --plot alone adds no curve
// page to the report.
TEST(Kurve, AFailedPictureIsAnOutputErrorBesideTheWrittenReport) {
    Berichtsaufzeichnung bericht;
    bericht.kurveMisslingen = "The file \"k.svg\" could not be written: disk full";
    const auto lauf =
        Aufrufen({"--mass", "10", "--dimension", "200", "--plot", "k.svg", "--report", "r.pdf"}, "", &bericht);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "grepton-calc: --plot: The file \"k.svg\" could not be written: disk full\n");
    EXPECT_EQ(bericht.pfade, std::vector<std::string>{"r.pdf"});
    EXPECT_EQ(bericht.mitKurven, std::vector<bool>{false});
}

#ifdef GREPTON_BERICHT
// A package without its report modules fails the report, not the program;
// each file names the module it needs: the report alone Qt Gui's, the curve
// and the report with it the chart's.
TEST(Berichtsmodul, AMissingModuleIsAFailedReportNamingIt) {
    // The first path is the report module's, the second the curve module's; neither exists, so
    // whichever is needed fails to load.
    Berichtsmodul modul("no-such-dir/grepton-bericht.so", "no-such-dir/grepton-kurve.so");
    const Sitzung sitzung;
    std::ostringstream aus;
    // Each row wraps its call in a function, so that the loop can make the same call twice.
    const struct {
        std::function<std::optional<std::string>()> schreiben;
        std::string modul;
    } faelle[] = {
        {[&] { return modul.Schreiben("r.pdf", sitzung, false, "", aus); }, "report module cannot be loaded: "},
        {[&] { return modul.Schreiben("r.pdf", sitzung, true, "", aus); }, "curve module cannot be loaded: "},
        {[&] { return modul.KurveSchreiben("k.svg", sitzung, false); }, "curve module cannot be loaded: "},
    };
    for (const auto& fall : faelle) {
        const auto fehler = fall.schreiben();
        ASSERT_TRUE(fehler.has_value()) << fall.modul;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(fehler->rfind("the " + fall.modul, 0), 0u) << *fehler;
        const std::string datei = fall.modul.starts_with("report") ? "grepton-bericht.so" : "grepton-kurve.so";
        EXPECT_NE(fehler->find("no-such-dir/" + datei), std::string::npos) << *fehler;
        EXPECT_EQ(fall.schreiben(), fehler) << "a second file tries again and fails alike";
    }
}
#endif

}  // namespace
}  // namespace grepton::cli
