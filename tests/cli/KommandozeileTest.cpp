// SPDX-License-Identifier: GPL-3.0-or-later
// Invalid input and usage: exit status 2, the message after the option on
// standard error, nothing on standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Aufruf.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;

// Hands argument lists to Aufrufen and compares the exit status, standard error and standard
// output it returns. Refusals are data: three tables of Ungueltig rows feed one parameterised
// body, so a further refusal takes a new row and no new code. Most rows start from an argument
// list that would pass and add one fault, which ties the expected message to that fault. The plain
// tests after the tables cover what a row cannot express: links on disk, a call that succeeds, and
// the help text.
struct Ungueltig {
    // Shown by PrintTo when a row fails. It is not part of the test's name: the tables pass no
    // name generator, so googletest numbers the rows, and a row put in the middle shifts the
    // numbers of those after it.
    const char* was;
    // Without the program's name, one element for each word a shell would pass. The views own no
    // text; the rows use string literals, which live as long as the program.
    std::vector<std::string_view> argumente;
    const char* meldung;  // standard error without "grepton-calc: " and the final line break
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ungueltig. Without it a failing row would be shown as the raw bytes of the struct, pointers
// included, which says nothing about the case.
void PrintTo(const Ungueltig& u, std::ostream* os) { *os << u.was; }

class UngueltigeEingabe : public testing::TestWithParam<Ungueltig> {};

// Standard error is compared as a whole, not searched. A second complaint, a missing one or a
// changed full stop fails the row, so where a row holds two faults it also fixes which of them is
// reported.
TEST_P(UngueltigeEingabe, NamesTheOptionAndItsMessageOnly) {
    const auto& u = GetParam();
    const auto lauf = Aufrufen(u.argumente);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler, test::Gemeldet(u.meldung));
    EXPECT_EQ(lauf.aus, "");
}

// A macro and not a constant, because it has to expand to four separate elements inside a braced
// list. It supplies a mass and a dimension that pass, so what follows it is the fault under test.
// The row "option twice" relies on the --mass in it.
#define GUELTIG "--mass", "10", "--dimension", "200"

// The rows sit close to the limits: 5000.01 is one hundredth over, and 0.004 becomes 0.00 at two
// decimals and then counts as no mass. "1121.2" lies in the dimension's range but has 6 characters
// for a field of 5, so length is judged before range. The vacuum's maximum follows the pressure: 4
// bar gives 66, 2.9 gives 44, 2 gives 26. Hence 2.9 bar with 70 % blames the vacuum, and with 40 %
// the pressure. Those messages end without a full stop, the one for 87 with one.
INSTANTIATE_TEST_SUITE_P(
    Feldpruefungen, UngueltigeEingabe,
    testing::Values(
        Ungueltig{"range",
                  {"--mass", "5000.01", "--dimension", "200"},
                  "--mass: Invalid input !\nPlease enter a mass between 0 and 5000 kg."},
        Ungueltig{"unconvertible text",
                  {GUELTIG, "--temperature", "20C"},
                  "--temperature: Invalid input !\nPlease enter a temperature between -30°C and 200°C."},
        // Texts the window's field could not hold are refused as such, not by their range; and
        // values of fields that do not apply.
        Ungueltig{"longer than the field",
                  {GUELTIG, "--temperature", "000000000000000000000075"},
                  "--temperature: \"000000000000000000000075\" is longer than the 4 characters the field holds."},
        Ungueltig{"longer than the field, in range",
                  {"--mass", "10", "--dimension", "1121.2"},
                  "--dimension: \"1121.2\" is longer than the 5 characters the field holds."},
        Ungueltig{"longer than the field, with more decimals",
                  {GUELTIG, "--ax", "0.051"},
                  "--ax: \"0.051\" is longer than the 4 characters the field holds."},
        Ungueltig{"longer than the field, a whole number",
                  {GUELTIG, "--min-cups", "100", "--material", "steel"},
                  "--min-cups: \"100\" is longer than the 2 characters the field holds."},
        Ungueltig{"friction without vertical lifting",
                  {GUELTIG, "--friction", "abc"},
                  "--friction: Invalid input !\nPlease enter a friction coefficient between 0.1 and 0.9."},
        Ungueltig{"ignored dimension",
                  {"--mass", "10", "--ignore-dimension", "--dimension", "-5"},
                  "--dimension: Invalid input !\nPlease enter a dimension > 6.1 mm."},
        Ungueltig{"unknown preset diameter",
                  {GUELTIG, "--cup", "flat:7"},
                  "--cup: \"flat:7\" is not one of flat:6, 8, 10, 15, 20, 25, 30, 40, 50, 80, 120, 150 or "
                  "bellows:10, 15, 20, 30, 40, 50, 75, 110, 150."},
        Ungueltig{"no mass", {"--dimension", "200"}, "--mass: Please enter the mass !"},
        Ungueltig{"mass rounded to 0", {"--mass", "0.004", "--dimension", "200"}, "--mass: Please enter the mass !"},
        Ungueltig{"no dimension", {"--mass", "10"}, "--dimension: Invalid input !\nPlease enter a dimension > 6.1 mm."},
        Ungueltig{"empty radius", {GUELTIG, "--curved-radius", ""}, "--curved-radius: Please enter the curved radius."},
        Ungueltig{
            "no friction", {GUELTIG, "--direction", "vertical"}, "--friction: Please enter the friction coefficient."},
        Ungueltig{"acceleration",
                  {GUELTIG, "--ay", "30.1"},
                  "--ay: Invalid input !\nPlease enter an acceleration between 0 and 30 m/s²."},
        Ungueltig{"tube without length",
                  {GUELTIG, "--tube-diameter", "6"},
                  "--tube-length: Please enter the length of the tube."},
        Ungueltig{"tube without diameter",
                  {GUELTIG, "--tube-length", "1000"},
                  "--tube-diameter: Please enter the internal diameter of the tube."},
        Ungueltig{"both cup types off",
                  {GUELTIG, "--no-flat", "--no-bellows"},
                  "--no-bellows: You have excluded both types of suction cup. Please choose at least one type."},
        Ungueltig{"vacuum above the pressure's maximum",
                  {GUELTIG, "--operating-pressure", "4", "--vacuum", "67"},
                  "--vacuum: Invalid input !\nPlease enter a vacuum level between 1 and 66"},
        Ungueltig{"vacuum above 87",
                  {GUELTIG, "--vacuum", "88"},
                  "--vacuum: Invalid input !\nPlease enter a vacuum level between 1 and 87."},
        // The vacuum is checked first, against the maximum of the typed pressure.
        Ungueltig{"vacuum blamed before the pressure",
                  {GUELTIG, "--operating-pressure", "2.9", "--vacuum", "70"},
                  "--vacuum: Invalid input !\nPlease enter a vacuum level between 1 and 44"},
        Ungueltig{"vacuum against a pressure below range",
                  {GUELTIG, "--operating-pressure", "2", "--vacuum", "50"},
                  "--vacuum: Invalid input !\nPlease enter a vacuum level between 1 and 26"},
        Ungueltig{"pressure blamed once the vacuum fits",
                  {GUELTIG, "--operating-pressure", "2.9", "--vacuum", "40"},
                  "--operating-pressure: Invalid input !\nPlease enter an operating pressure between 3 and 6 bar."}));

// The order of the checks matters here. The last two rows expect that this build has neither plots
// nor reports, yet the rows before them use --report and --plot and expect their own message, so a
// missing writer has to be reported after conflicts, bad endings and long notes. "a.PNG" draws no
// complaint of its own, so the ending's case does not count, and "./r.pdf" equals "r.pdf", so
// paths are not compared as text. 99999999999999999999 does not fit in 64 bits and gets its own
// message, apart from text that is no number.
INSTANTIATE_TEST_SUITE_P(
    Bedienung, UngueltigeEingabe,
    testing::Values(
        Ungueltig{"direction",
                  {GUELTIG, "--direction", "up"},
                  "--direction: \"up\" is not one of horizontal, vertical, both."},
        Ungueltig{"material", {GUELTIG, "--material", "NBR"}, "--material: \"NBR\" is not one of nitrile, silicone."},
        Ungueltig{"pump",
                  {GUELTIG, "--pump", "7"},
                  "--pump: \"7\" is not one of R/94102/10, R/94102/20, R/94102/30, R/94102/60, R/94102/90, "
                  "R/94102/120, 1 to 6."},
        Ungueltig{"cup of the other type's diameter",
                  {GUELTIG, "--cup", "bellows:80"},
                  "--cup: \"bellows:80\" is not one of flat:6, 8, 10, 15, 20, 25, 30, 40, 50, 80, 120, 150 or "
                  "bellows:10, 15, 20, 30, 40, 50, 75, 110, 150."},
        Ungueltig{"format", {GUELTIG, "--format", "xml"}, "--format: \"xml\" is not one of text, json, csv."},
        Ungueltig{"unknown option", {GUELTIG, "--colour", "red"}, "--colour: unknown option (see --help)."},
        Ungueltig{"single dash", {GUELTIG, "-m"}, "-m: unknown option (see --help)."},
        Ungueltig{"stray argument", {GUELTIG, "10"}, "10: unexpected argument (see --help)."},
        Ungueltig{"missing value", {"--dimension", "200", "--mass"}, "--mass: needs a value KG."},
        Ungueltig{"flag with a value", {GUELTIG, "--no-pump=1"}, "--no-pump: takes no value."},
        Ungueltig{"option twice", {GUELTIG, "--mass", "12"}, "--mass: given more than once."},
        Ungueltig{"application option with a batch",
                  {"--batch", "-", "--mass", "10"},
                  "--mass: not with --batch; give it as a column of the batch."},
        Ungueltig{"report with a batch", {"--batch", "-", "--report", "r.pdf"}, "--report: not with --batch."},
        Ungueltig{"line offset without a batch", {GUELTIG, "--line-offset", "10"}, "--line-offset: only with --batch."},
        Ungueltig{"negative line offset",
                  {"--batch", "-", "--line-offset=-1"},
                  "--line-offset: \"-1\" is not a whole number of 0 or more."},
        Ungueltig{"line offset with a sign",
                  {"--batch", "-", "--line-offset", "+5"},
                  "--line-offset: \"+5\" is not a whole number of 0 or more."},
        Ungueltig{"fractional line offset",
                  {"--batch", "-", "--line-offset", "5.0"},
                  "--line-offset: \"5.0\" is not a whole number of 0 or more."},
        Ungueltig{"empty line offset",
                  {"--batch", "-", "--line-offset="},
                  "--line-offset: \"\" is not a whole number of 0 or more."},
        Ungueltig{"line offset past the line numbers",
                  {"--batch", "-", "--line-offset", "99999999999999999999"},
                  "--line-offset: \"99999999999999999999\" is too large."},
        Ungueltig{"line offset twice",
                  {"--batch", "-", "--line-offset", "1", "--line-offset", "1"},
                  "--line-offset: given more than once."},
        Ungueltig{"note without a report", {GUELTIG, "--note", "Order 4711"}, "--note: only with --report or --save."},
        Ungueltig{"note of 38 characters",
                  {GUELTIG, "--report", "r.pdf", "--note", "12345678901234567890123456789012345678"},
                  "--note: a note has at most 37 characters; this one has 38."},
        // The notes dialog's edits count UTF-16 units: a character beyond the BMP counts twice.
        Ungueltig{"note of 19 emoji",
                  {GUELTIG, "--report", "r.pdf", "--note",
                   "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                   "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                   "\U0001F600\U0001F600\U0001F600"},
                  "--note: a note has at most 37 characters; this one has 38."},
        Ungueltig{"fourth note",
                  {GUELTIG, "--report", "r.pdf", "--note", "1", "--note", "2", "--note", "3", "--note", "4"},
                  "--note: given more than three times."},
        Ungueltig{"plot with a batch", {"--batch", "-", "--plot", "k.svg"}, "--plot: not with --batch."},
        Ungueltig{"plot of a type not written",
                  {GUELTIG, "--plot", "k.svg.jpg"},
                  "--plot: \"k.svg.jpg\" does not end in .svg, .png or .pdf."},
        Ungueltig{"plot without an ending",
                  {GUELTIG, "--plot", "svg"},
                  "--plot: \"svg\" does not end in .svg, .png or .pdf."},
        Ungueltig{"second plot", {GUELTIG, "--plot", "a.PNG", "--plot", "b.pdf"}, "--plot: given more than once."},
        Ungueltig{"curve page without a report", {GUELTIG, "--with-curve"}, "--with-curve: only with --report."},
        // Two outputs to one file would leave only the last one written.
        Ungueltig{"report and plot to one file",
                  {GUELTIG, "--report", "r.pdf", "--plot", "./r.pdf"},
                  "--plot: the same file as --report."},
        Ungueltig{"report and calculation file to one file",
                  {GUELTIG, "--save", "r.pdf", "--report", "r.pdf"},
                  "--save: the same file as --report."},
        Ungueltig{"plot and calculation file to one file",
                  {GUELTIG, "--save", "k.svg", "--plot", "k.svg"},
                  "--save: the same file as --plot."},
        Ungueltig{"report and calculation file both to standard output",
                  {GUELTIG, "--save", "-", "--report", "-"},
                  "--save: standard output already takes the report."},
        Ungueltig{"plot in a build without plots",
                  {GUELTIG, "--plot", "k.svg"},
                  "--plot: plots are not available in this build."},
        Ungueltig{"report in a build without reports",
                  {GUELTIG, "--report", "r.pdf"},
                  "--report: reports are not available in this build."}));

// A mass from dimensions and a leak: options that exclude or need each other
// are refused naming both.
#define PLATTE "--length", "1000", "--width", "600", "--thickness", "2"

// Where several options clash, the message names one pair: --mass with a full plate and a density
// is reported against --length. The plate of 2000 x 2000 x 200 mm has 0.8 cubic metres, so a
// density above 6250 kg per cubic metre takes it past 5000 kg. Steel does, and the complaint goes
// to --mass although it was not typed, with the same text as for a typed mass. The material rows
// show two separate lists: steel is valid for --workpiece-material, not for --material.
INSTANTIATE_TEST_SUITE_P(
    Zusaetze, UngueltigeEingabe,
    testing::Values(
        Ungueltig{
            "mass and dimensions", {"--mass", "10", PLATTE, "--density", "700"}, "--mass: not together with --length."},
        Ungueltig{"mass and material alone",
                  {"--mass", "10", "--workpiece-material", "steel"},
                  "--mass: not together with --workpiece-material."},
        Ungueltig{"cylinder and width",
                  {"--cylinder-diameter", "100", "--length", "100", "--width", "5", "--density", "700"},
                  "--cylinder-diameter: not together with --width."},
        Ungueltig{"density and material",
                  {PLATTE, "--density", "700", "--workpiece-material", "steel"},
                  "--density: not together with --workpiece-material."},
        Ungueltig{"plate without thickness",
                  {"--length", "1000", "--width", "600", "--density", "700"},
                  "--thickness: required for a plate: give --length, --width and --thickness."},
        Ungueltig{"no density",
                  {PLATTE},
                  "--density: required for the mass from dimensions: give --density or --workpiece-material."},
        Ungueltig{"unknown material",
                  {PLATTE, "--workpiece-material", "gold"},
                  "--workpiece-material: \"gold\" is not one of steel, stainless-steel, aluminium, copper, brass, "
                  "glass, acrylic, pvc, polypropylene, beech, mdf, chipboard, cardboard."},
        Ungueltig{"above five tonnes",
                  {"--length", "2000", "--width", "2000", "--thickness", "200", "--workpiece-material", "steel"},
                  "--mass: Invalid input !\nPlease enter a mass between 0 and 5000 kg."},
        Ungueltig{"thickness out of range",
                  {"--length", "10", "--width", "10", "--thickness", "0", "--density", "700"},
                  "--thickness: Invalid input !\nPlease enter a thickness between 0.1 and 9999 mm."},
        Ungueltig{"both leaks",
                  {"--mass", "10", "--dimension", "200", "--leak-diameter", "1", "--leak-flow", "2"},
                  "--leak-diameter: not together with --leak-flow."},
        Ungueltig{"flow without level",
                  {"--mass", "10", "--dimension", "200", "--leak-flow", "2"},
                  "--leak-vacuum: required with --leak-flow."},
        Ungueltig{"leak too large",
                  {"--mass", "10", "--dimension", "200", "--leak-diameter", "20.1"},
                  "--leak-diameter: Invalid input !\nPlease enter a leak diameter between 0.1 and 20 mm."},
        Ungueltig{"level above 95",
                  {"--mass", "10", "--dimension", "200", "--leak-flow", "2", "--leak-vacuum", "96"},
                  "--leak-vacuum: Invalid input !\nPlease enter a vacuum level between 1 and 95 %."}));

#undef PLATTE

// A link names the file it leads to, also one that is not yet there: both
// outputs would go to that one file.
TEST(Kommandozeile, OutputsThroughALinkToOneFileAreTheSameFile) {
    // The process number keeps test processes that run at the same time out of each other's
    // folder, since they share the temporary directory.
    const std::filesystem::path ordner =
        std::filesystem::path(testing::TempDir()) / ("grepton-link-" + std::to_string(::getpid()));
    // Process numbers are reused. A folder left by an aborted run would make create_symlink throw,
    // because the link would already be there.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner / "sub");
    std::filesystem::create_symlink("a.grepton", ordner / "b.pdf");
    // This link leads to a link: c.svg to b.pdf to a.grepton. Following a single step would end at
    // b.pdf and miss the clash. The final target does not exist, so the comparison cannot rest on
    // calls that need an existing file, such as std::filesystem::equivalent.
    std::filesystem::create_symlink("b.pdf", ordner / "c.svg");
    // A relative target counts from the folder that holds the link, here sub, so "../a.grepton" is
    // the a.grepton next to sub. Resolved from the working directory it would name some other
    // file, and the clash would go unnoticed.
    std::filesystem::create_symlink("../a.grepton", ordner / "sub/d.pdf");
    const std::string a = (ordner / "a.grepton").string();
    for (const auto& [anderer, meldung] : std::vector<std::pair<std::string, std::string>>{
             {"--report=" + (ordner / "b.pdf").string(), "--save: the same file as --report."},
             {"--report=" + (ordner / "sub/d.pdf").string(), "--save: the same file as --report."},
             {"--plot=" + (ordner / "c.svg").string(), "--save: the same file as --plot."}}) {
        SCOPED_TRACE(anderer);
        // The second output comes as one argument with an equals sign, so each pair of the table
        // needs a single string. The list holds views; a and the vector behind anderer both
        // outlive the call.
        const auto lauf = Aufrufen({GUELTIG, "--save", a, anderer});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler, test::Gemeldet(meldung));
    }
    // The refusal has to come before an output is opened. After three refused calls the file that
    // all the links lead to must still be missing.
    EXPECT_FALSE(std::filesystem::exists(ordner / "a.grepton"));
    std::filesystem::remove_all(ordner);
}

TEST(Kommandozeile, TakesValuesAfterAnEqualsSignAndNegativeNumbers) {
    // "-20" follows its option after a space and must be read as its value, not as an unknown
    // option. The result proves the sign was kept: -20 lies outside -10 to 70 °C, where the
    // material rule picks silicone although no material was typed. With 20 the rule would not
    // apply.
    const auto lauf = Aufrufen({"--mass=10", "--dimension=200", "--temperature", "-20", "--format=json"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("\"material\":\"Silicone\""), std::string::npos) << lauf.aus;
}

TEST(Kommandozeile, HelpGivesEveryRange) {
    const auto lauf = Aufrufen({"--help"});
    EXPECT_EQ(lauf.status, 0);
    // A range that changes in the program has to be changed here as well. These are substring
    // searches, so the order and the layout of the help stay free; only the length lines further
    // down are tied to their place, by the line breaks and the indentation in the searched text.
    for (const char* bereich : {"above 0 up to 5000", "-30 to 200", "3 to 99999", "6.1 to 99999", "1 to 50",
                                "0.1 to 0.9", "0 to 38", "1 to 87", "3 to 6 bar", "1 to 1300", "1.5 to 9.9", "0 to 30",
                                "0 to 50", "0 to 10000", "0 to 30 litres", "1 to 6"})
        EXPECT_NE(lauf.aus.find(bereich), std::string::npos) << bereich;
    // The start values and the material rule, filled in from the fields and rules.
    for (const char* text : {"200 °C (default 20)", "2 decimals", "50 (default 1)", "bar (default 6)", "(default 1013)",
                             "% (default 60)", "(default 2)", "outside -10 to 70 °C"})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text;
    // Each number's option names the length of its field, right after its help.
    for (const char* laenge : {"by dimensions\n                                at most 7 characters\n",
                               "(default 20)\n                                at most 4 characters\n",
                               "to it\n                                at most 2 characters\n",
                               "needs --tube-length\n                                at most 4 characters\n"})
        EXPECT_NE(lauf.aus.find(laenge), std::string::npos) << laenge;
    // Only the major version is fixed, so the test need not change with each release of the 1
    // series.
    EXPECT_NE(Aufrufen({"--version"}).aus.find("grepton-calc 1."), std::string::npos);
}

}  // namespace
}  // namespace grepton::cli
