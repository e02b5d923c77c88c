// SPDX-License-Identifier: GPL-3.0-or-later
// A leak and a mass from dimensions on the command line and in batches: the
// typed values they add, and records without them exactly as before.
#include <gtest/gtest.h>

#include "Aufruf.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;

// The macro is a bare comma list, so it expands inside the braces of a call next to further
// options. The plate of 1000 x 600 x 2 mm has 0.0012 m³, which at 7850 kg/m³ weighs the 9.42 kg
// looked for below.
#define PLATTE "--length", "1000", "--width", "600", "--thickness", "2"
#define BEISPIEL                                                                                                       \
    "--mass", "10", "--dimension", "200", "--tube-diameter", "6", "--tube-length", "2000", "--reservoir", "1"

// Cuts from the key to the first closing brace after it, so a match cannot come from elsewhere in
// the record. That holds only while the object has no nested object. Without the key, find gives
// npos and substr throws std::out_of_range, which fails the test.
std::string Werte(const std::string& json) {
    const auto anfang = json.find("\"values\":");
    return json.substr(anfang, json.find('}', anfang) - anfang + 1);
}

TEST(Zusaetze, TypedValuesOnlyWhenTheCallGivesThem) {
    const auto ohne = Aufrufen({BEISPIEL, "--format", "json"});
    EXPECT_EQ(ohne.aus.find("leak_l_min"), std::string::npos);
    EXPECT_EQ(ohne.aus.find("density_kg_m3"), std::string::npos);

    // A leak alone brings in all four added values, the density as null. The pump gets no further
    // than 69.23 %, so the time to the chosen 70 % and t70_s are null while t60_s keeps its
    // number. The status is still 0: a vacuum that is not reached is a result, not a refusal.
    const auto leck = Aufrufen({BEISPIEL, "--leak-diameter", "1", "--vacuum", "70", "--format", "json"});
    EXPECT_EQ(leck.status, 0);
    EXPECT_NE(Werte(leck.aus).find("\"time_s\":null"), std::string::npos);
    EXPECT_NE(Werte(leck.aus).find("\"t60_s\":3.48,\"t70_s\":null"), std::string::npos);
    EXPECT_NE(Werte(leck.aus).find(",\"theoretical\":false,\"leak_l_min\":5.62,\"achievable_vacuum_pct\":69.23,"
                                   "\"vacuum_reached\":false,\"density_kg_m3\":null}"),
              std::string::npos);
    EXPECT_NE(leck.aus.find("\"messages\":[\"With this leakage the pump reaches a vacuum of at most 69 %. The "
                            "chosen vacuum of 70 % is not reached.\"]"),
              std::string::npos);

    // Neither --mass nor --dimension is given here; the plate's measures and material are enough
    // for a full calculation.
    const auto platte = Aufrufen({PLATTE, "--workpiece-material", "steel", "--format", "csv"});
    EXPECT_EQ(platte.status, 0);
    const auto kopf = platte.aus.substr(0, platte.aus.find('\n'));
    EXPECT_TRUE(kopf.ends_with(",vacuum_pct,leak_l_min,achievable_vacuum_pct,vacuum_reached,density_kg_m3"));
    // 9.42 kg of steel; without a leak its three values are empty.
    EXPECT_NE(platte.aus.find(",9.42,"), std::string::npos);
    // Four commas enclose three empty fields: the first one ends vacuum_pct, then leak, achievable
    // vacuum and reached stay empty before the density.
    EXPECT_TRUE(platte.aus.ends_with(",,,,7850\n"));
}

TEST(Zusaetze, ABatchWithoutTheirColumnsWritesTheRecordsAsBefore) {
    const std::string zeilen = "10,200,6,2000,1\n25,300,0,0,0\n";
    for (const char* format : {"csv", "json"}) {
        const auto ohne = Aufrufen({"--batch", "-", "--format", format},
                                   "mass,dimension,tube-diameter,tube-length,reservoir\n" + zeilen);
        EXPECT_EQ(ohne.aus.find("leak_l_min"), std::string::npos) << format;
        // A leak column left empty in every row: the same results, with the added values null.
        const auto leer = Aufrufen({"--batch", "-", "--format", format},
                                   "mass,dimension,tube-diameter,tube-length,reservoir,leak-diameter\n"
                                   "10,200,6,2000,1,\n25,300,0,0,0,\n");
        // Compared with the other run instead of with 0, because only the equality of the two
        // calls matters here.
        EXPECT_EQ(leer.status, ohne.status) << format;
        // Each record as before, with the added values null at the end of the typed ones.
        std::string erwartet;
        const bool csv = std::string_view(format) == "csv";
        std::string_view rest = ohne.aus;
        // Takes one record per newline and rebuilds the expected output from the run without the
        // column.
        for (auto ende = rest.find('\n'); ende != std::string_view::npos; ende = rest.find('\n')) {
            std::string satz(rest.substr(0, ende));
            if (csv) {
                // While nothing has been collected yet, the CSV line is the header and gets the
                // names; each later line gets four empty fields.
                satz += erwartet.empty() ? ",leak_l_min,achievable_vacuum_pct,vacuum_reached,density_kg_m3" : ",,,,";
            } else {
                // The typed values end where the messages begin, so the nulls go in just before
                // that brace.
                satz.insert(satz.find("},\"messages\""), ",\"leak_l_min\":null,\"achievable_vacuum_pct\":null,"
                                                         "\"vacuum_reached\":null,\"density_kg_m3\":null");
            }
            erwartet += satz + '\n';
            rest.remove_prefix(ende + 1);
        }
        EXPECT_EQ(leer.aus, erwartet) << format;
    }
}

TEST(Zusaetze, EachPumpsAchievableVacuumWithAllPumps) {
    const auto csv = Aufrufen({BEISPIEL, "--leak-diameter", "1", "--vacuum", "70", "--all-pumps", "--format", "csv"});
    const auto kopf = csv.aus.substr(0, csv.aus.find('\n'));
    // All the pumps' times come first, then all their vacuums: the last time column is followed
    // directly by the first pump's vacuum.
    EXPECT_NE(kopf.find(",time_R/94102/120,achievable_vacuum_pct_R/94102/10,"), std::string::npos);
    // Six times, then six vacuums in the same pump order. The first pump stops at 69.23 %, below
    // the chosen 70 %, so it has a text instead of a time; the second reaches 76.26 % and needs
    // 2.76 s.
    EXPECT_TRUE(csv.aus.ends_with(",not reached,2.76,1.66,0.80,0.54,0.41,69.23,76.26,78.93,83.76,85.84,86.88\n"));
    const auto json = Aufrufen({BEISPIEL, "--leak-diameter", "1", "--vacuum", "70", "--all-pumps", "--format", "json"});
    EXPECT_NE(json.aus.find("{\"model\":\"R/94102/10\",\"time\":\"not reached\",\"time_s\":null,"), std::string::npos);
    EXPECT_NE(json.aus.find("\"tube_missing\":false,\"achievable_vacuum_pct\":69.23}"), std::string::npos);
}

TEST(Zusaetze, ATypedMassFromDimensionsReplacesTheFilesMass) {
    const std::string datei = testing::TempDir() + "grepton-zusaetze.grepton";
    // An assertion, since the next call reads the file written here.
    ASSERT_EQ(Aufrufen({"--mass", "10", "--dimension", "200", "--leak-diameter", "1", "--save", datei.c_str()}).status,
              0);
    // The file holds a mass of 10 kg and a leak by diameter. The call gives a mass from dimensions
    // and a leak by flow, and the empty standard error shows that neither clashes with what the
    // file brought.
    const auto lauf = Aufrufen({"--input", datei.c_str(), PLATTE, "--density", "7850", "--leak-flow", "3",
                                "--leak-vacuum", "50", "--format", "json"});
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_NE(lauf.aus.find("\"mass_kg\":9.42,"), std::string::npos);
    EXPECT_NE(lauf.aus.find("\"density_kg_m3\":7850}"), std::string::npos);
}

}  // namespace
}  // namespace grepton::cli
