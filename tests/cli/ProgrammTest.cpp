// SPDX-License-Identifier: GPL-3.0-or-later
// The real grepton-calc executable, end to end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

std::string Lesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

// A file of this test's own: ctest runs the tests in parallel.
std::string Datei(const std::string& endung) {
    return testing::TempDir() + "grepton-calc-" + testing::UnitTest::GetInstance()->current_test_info()->name() +
           endung;
}

// Runs the program with the arguments as the shell reads them.
Ergebnis Ausfuehren(const std::string& argumente) {
    const std::string aus = Datei(".out");
    const std::string fehler = Datei(".err");
    const std::string befehl = std::string(GREPTON_CALC) + " " + argumente + " >" + aus + " 2>" + fehler;
    const int status = std::system(befehl.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << befehl;
    return {WEXITSTATUS(status), Lesen(aus), Lesen(fehler)};
}

TEST(Programm, PrintsTheJsonOfTheTenKgExample) {
    const auto e =
        Ausfuehren("--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1 --format json");
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(e.aus,
              R"({"cup":{"type":"Flat","diameter":"80","stroke":"6.0","volume":"21.0","material":"Nitrile",)"
              R"("model":"R/94310/01","quantity":"1","rate_of_load":74,"required_force_n":98.10000000000001,)"
              R"("permissible_force_n":131.69350957511875},"pump":{"model":"R/94102/10","vacuum":"60","time":"2.58",)"
              R"("times":{"10":"    0.15","20":"    0.39","30":"    0.76","40":"    1.19","50":"    1.75",)"
              R"("60":"    2.58","70":"","80":""},"theoretical":false},"messages":[]})"
              "\n");
}

TEST(Programm, CalculatesEveryGoodRowAroundABadOne) {
    const std::string eingabe = Datei(".csv");
    std::ofstream(eingabe) << "mass,dimension,min-cups,tube-diameter,tube-length\n"
                              "10,200,,6,2000\n"
                              "2000,200,,,\n"
                              "12,200,51,,\n"
                              "\n"
                              "1,200,2,8,500\n";
    const auto e = Ausfuehren("--batch " + eingabe + " --format json");
    EXPECT_EQ(e.status, 2);
    std::istringstream zeilen(e.aus);
    std::vector<std::string> gelesen;
    for (std::string zeile; std::getline(zeilen, zeile);) gelesen.push_back(zeile.substr(0, zeile.find(",\"stroke\"")));
    EXPECT_EQ(gelesen, (std::vector<std::string>{
                           R"({"line":2,"cup":{"type":"Flat","diameter":"80")",
                           R"({"line":3,"cup":{"type":"Flat","diameter":"150")",
                           R"({"line":4,"error":"--min-cups: Invalid input !\nPlease enter a minimum number of )"
                           R"(suction cups between 1 and 50."})",
                           R"({"line":6,"cup":{"type":"Flat","diameter":"20")",
                       }));
    EXPECT_EQ(e.fehler, "grepton-calc: line 4: --min-cups: Invalid input !\n"
                        "Please enter a minimum number of suction cups between 1 and 50.\n");
}

#ifdef GREPTON_BERICHT
// Standard output of a shell command.
std::string Ausgabe(const std::string& befehl) {
    std::string text;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) text.append(puffer, n);
        pclose(p);
    }
    return text;
}

TEST(Programm, WritesTheReportWithItsNotesWithoutADisplay) {
    if (std::system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils missing";
    const std::string pdf = Datei(".pdf");
    std::remove(pdf.c_str());
    const auto e = Ausfuehren("--mass 10 --dimension 200 --report " + pdf +
                              " --note 'Order 4711: sheet metal' --note 'Gripper G2, station 3'");
    // Qt may warn on standard error about the environment (XDG_RUNTIME_DIR); the program itself says nothing.
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler.find("grepton-calc"), std::string::npos) << e.fehler;
    EXPECT_NE(e.aus.find("R/94310/01"), std::string::npos);
    const std::string info = Ausgabe("pdfinfo " + pdf);
    EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
    const std::string text = Ausgabe("pdftotext -layout " + pdf + " -");
    for (const char* t :
         {"Calculation with Grepton", "Order 4711: sheet metal", "Gripper G2, station 3", "R/94310/01", "10.00"})
        EXPECT_NE(text.find(t), std::string::npos) << t << " in\n" << text;
}

TEST(Programm, AReportThatCannotBeWrittenIsAnOutputError) {
    const auto e = Ausfuehren("--mass 10 --dimension 200 --report /nonexistent/r.pdf");
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("grepton-calc: --report: The file \"/nonexistent/r.pdf\" could not be written: No such "
                            "file or directory\n"),
              std::string::npos)
        << e.fehler;
}
#else
TEST(Programm, RefusesTheReportWithoutQt) {
    const auto e = Ausfuehren("--mass 10 --dimension 200 --report r.pdf");
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler, "grepton-calc: --report: reports are not available in this build.\n");
}
#endif

}  // namespace
