// The real grepton-calc executable, end to end.
#include <gtest/gtest.h>
#include <sys/wait.h>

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

// Runs the program with arguments that need no quoting for the shell.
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
    EXPECT_EQ(e.fehler,
              "grepton-calc: line 4: --min-cups: Invalid input !\n"
              "Please enter a minimum number of suction cups between 1 and 50.\n");
}

}  // namespace
