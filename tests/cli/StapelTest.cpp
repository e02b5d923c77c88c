// SPDX-License-Identifier: GPL-3.0-or-later
// The batch: CSV rows in, one result per row out, invalid rows reported in
// place while every other row is still calculated.
#include <gtest/gtest.h>

#include "Aufruf.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;

const std::string Kopf = "mass,dimension,ignore-dimension,temperature,tube-diameter,tube-length,reservoir,pump\r\n";

const std::string Zeilen = "10,200,0,,6,2000,1,\r\n"               // line 2
                           "\r\n"                                  // line 3: blank
                           "5000,,1,,,,,\r\n"                      // line 4: refused
                           "\"10\",200,,80,,,,\"R/94102/60\"\r\n"  // line 5: temperature notice, tube missing
                           "10,200,2,,,,,\r\n"                     // line 6: flag neither 1 nor 0
                           "10,200,,\"2\n0\",,,,\r\n"              // lines 7 and 8: a quoted line break
                           "10,200\r\n"                            // line 9: too few fields
                           "7.5,,1,,,,,3\n";                       // line 10

TEST(Stapel, WritesOneCsvRowPerInputRowWithItsLine) {
    const auto lauf = Aufrufen({"--batch", "-"}, Kopf + Zeilen);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(
        lauf.aus,
        "line,type,diameter,stroke,volume,material,model,quantity,rate_of_load,required_force_n,"
        "permissible_force_n,pump,vacuum,time,t10,t20,t30,t40,t50,t60,t70,t80,theoretical,messages,error\n"
        "2,Flat,80,6.0,21.0,Nitrile,R/94310/01,1,74,98.10000000000001,131.69350957511875,R/94102/10,60,2.58,"
        "    0.15,    0.39,    0.76,    1.19,    1.75,    2.58,,,0,,\n"
        "4,,,,,,,,,,,R/94102/10,x,,,,,,,,,,0,\"Calculation interrupted. \nNumber of suction cups > 50.\",\n"
        "5,Flat,80,6.0,21.0,Silicone,R/94310/02,1,74,98.10000000000001,131.69350957511875,R/94102/60,x,,,,,,,,,,0,"
        "Due to the temperature of the handling object the cup material has to be changed to Silicone. | "
        "Please first define the tube dimensions.,\n"
        "6,,,,,,,,,,,,,,,,,,,,,,,,--ignore-dimension: Please enter 1 or 0.\n"
        "7,,,,,,,,,,,,,,,,,,,,,,,,\"--temperature: Invalid input !\n"
        "Please enter a temperature between -30°C and 200°C.\"\n"
        "9,,,,,,,,,,,,,,,,,,,,,,,,\"The row has 2 fields, the header 8.\"\n"
        "10,Flat,80,6.0,21.0,Nitrile,R/94310/01,1,56,73.575,131.69350957511875,R/94102/30,60,<0.05,"
        "<0.05,<0.05,<0.05,<0.05,<0.05,<0.05,,,0,,\n");
    EXPECT_EQ(lauf.fehler, "grepton-calc: line 6: --ignore-dimension: Please enter 1 or 0.\n"
                           "grepton-calc: line 7: --temperature: Invalid input !\n"
                           "Please enter a temperature between -30°C and 200°C.\n"
                           "grepton-calc: line 9: The row has 2 fields, the header 8.\n");
}

TEST(Stapel, WritesJsonLinesInInputOrder) {
    const auto lauf = Aufrufen({"--batch", "-", "--format", "json"}, Kopf + Zeilen);
    EXPECT_EQ(lauf.status, 2);
    std::istringstream zeilen(lauf.aus);
    std::vector<std::string> anfaenge;
    for (std::string zeile; std::getline(zeilen, zeile);)
        anfaenge.push_back(zeile.substr(0, zeile.find(':', zeile.find(',')) + 1));
    EXPECT_EQ(anfaenge, (std::vector<std::string>{R"({"line":2,"cup":)", R"({"line":4,"cup":)", R"({"line":5,"cup":)",
                                                  R"({"line":6,"error":)", R"({"line":7,"error":)",
                                                  R"({"line":9,"error":)", R"({"line":10,"cup":)"}));
    EXPECT_NE(lauf.aus.find("{\"line\":7,\"error\":\"--temperature: Invalid input !\\nPlease enter a temperature "
                            "between -30°C and 200°C.\"}\n"),
              std::string::npos);
}

TEST(Stapel, ExitStatusFollowsTheWorstRow) {
    EXPECT_EQ(Aufrufen({"--batch", "-"}, "mass,dimension\n10,200\n").status, 0);
    EXPECT_EQ(Aufrufen({"--batch", "-"}, "mass,dimension\n10,200\n5000,200\n").status, 3);
    EXPECT_EQ(Aufrufen({"--batch", "-"}, "mass,dimension\n5000,200\n10,20x\n").status, 2);
    // A header without rows is a batch of nothing.
    const auto leer = Aufrufen({"--batch", "-", "--format", "json"}, "mass\n");
    EXPECT_EQ(leer.status, 0);
    EXPECT_EQ(leer.aus, "");
}

TEST(Stapel, AnUnclosedQuoteSpoilsOnlyItsOwnRow) {
    const auto lauf = Aufrufen({"--batch", "-", "--format", "json"}, "mass,dimension\n10,200\n\"10,200\n");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.aus.find("{\"line\":2,\"cup\""), std::string::npos);
    EXPECT_NE(lauf.aus.find("{\"line\":3,\"error\":\"The quotes of the row are not closed.\"}"), std::string::npos);
}

struct Kopffehler {
    const char* eingabe;
    const char* meldung;
};

void PrintTo(const Kopffehler& k, std::ostream* os) { *os << k.meldung; }

class StapelKopf : public testing::TestWithParam<Kopffehler> {};

TEST_P(StapelKopf, IsAUsageErrorWithNothingCalculated) {
    const auto lauf = Aufrufen({"--batch", "-"}, GetParam().eingabe);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, std::string("grepton-calc: --batch: ") + GetParam().meldung + "\n");
}

INSTANTIATE_TEST_SUITE_P(Faelle, StapelKopf,
                         testing::Values(Kopffehler{"mass,colour\n10,red\n", "unknown column \"colour\"."},
                                         Kopffehler{"mass,--dimension\n10,200\n", "unknown column \"--dimension\"."},
                                         Kopffehler{"mass,format\n10,json\n", "unknown column \"format\"."},
                                         Kopffehler{"mass,dimension,mass\n10,200,10\n",
                                                    "the column \"mass\" appears twice."},
                                         Kopffehler{"\n\n", "the input has no header row."}));

}  // namespace
}  // namespace grepton::cli
