// SPDX-License-Identifier: GPL-3.0-or-later
// --all-pumps: the six pumps in each output format, single and batch, each
// pump as a run with that pump selected would show it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>

#include "Aufruf.h"
#include "CsvLeser.h"
#include "Evakuierung.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;

// A macro, so that the ten literals splice into a longer braced argument list, for Aufrufen and
// for a vector of string views alike. The tube is 6 mm wide, which decides the "theoretical"
// answers further down.
#define ZEHN_KG                                                                                                        \
    "--mass", "10", "--dimension", "200", "--tube-diameter", "6", "--tube-length", "2000", "--reservoir", "1"

// The text between `anfang` (included) and the first `ende` after it (included).
std::string Ausschnitt(const std::string& text, const std::string& anfang, char ende, std::size_t ab = 0) {
    const auto a = text.find(anfang, ab);
    if (a == std::string::npos) return "";
    return text.substr(a, text.find(ende, a + anfang.size()) + 1 - a);
}

// Cuts the raw text instead of parsing it, so that the tests can compare spelling and key order.
// "pumps":null has no opening bracket and gives an empty list, which the batch test counts as 0.
std::vector<std::string> PumpenObjekte(const std::string& json) {
    std::vector<std::string> objekte;
    const auto feld = json.find("\"pumps\":[");
    if (feld == std::string::npos) return objekte;
    // The first "}]" behind the key closes the array; a brace found after it, or none at all
    // (npos), ends the loop. If "}]" is absent the bound wraps to 0 and nothing is collected.
    for (auto a = json.find('{', feld); a < json.find("}]", feld) + 1; a = json.find('{', a + 1)) {
        // An object ends after its two nested objects: at "tube_missing":...}.
        const auto e = json.find('}', json.find("\"tube_missing\"", a));
        objekte.push_back(json.substr(a, e + 1 - a));
        // Going on from the closing brace skips the braces of the nested objects, which would
        // otherwise be taken for further pumps.
        a = e;
    }
    return objekte;
}

TEST(AllePumpenJson, EachPumpAsItsOwnRunWithTimesAsTextsAndNumbers) {
    // A vacuum of 60 % leaves the levels 70 and 80 without a time, 87 % reaches all eight; both
    // shapes of the times are compared.
    for (const char* vakuum : {"60", "87"}) {
        const auto lauf = Aufrufen({ZEHN_KG, "--vacuum", vakuum, "--all-pumps", "--format", "json"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto objekte = PumpenObjekte(lauf.aus);
        ASSERT_EQ(objekte.size(), 6u) << lauf.aus;
        EXPECT_NE(lauf.aus.find("},\"pumps\":[{"), std::string::npos) << "after the pump object";
        for (std::size_t i = 0; i < objekte.size(); ++i) {
            SCOPED_TRACE(std::string(vakuum) + " % pump " + std::to_string(i + 1));
            const auto einzeln =
                Aufrufen({ZEHN_KG, "--vacuum", vakuum, "--pump", std::to_string(i + 1).c_str(), "--format", "json"})
                    .aus;
            const std::string& p = objekte[i];
            // The search in the single run starts at its "pump" key, so that a "model" standing
            // before it is not compared by mistake.
            EXPECT_EQ(Ausschnitt(p, "\"model\"", ','), Ausschnitt(einzeln, "\"model\"", ',', einzeln.find("\"pump\"")));
            EXPECT_EQ(Ausschnitt(p, "\"time\"", ','), Ausschnitt(einzeln, "\"time\"", ','));
            EXPECT_EQ(Ausschnitt(p, "\"times\"", '}'), Ausschnitt(einzeln, "\"times\"", '}'));
            EXPECT_EQ(Ausschnitt(p, "\"theoretical\"", 'e'), Ausschnitt(einzeln, "\"theoretical\"", 'e'));
            EXPECT_NE(p.find("\"tube_missing\":false"), std::string::npos);
            // The unrounded numbers give the texts.
            const double t = std::strtod(p.c_str() + p.find("\"time_s_unrounded\":") + 19, nullptr);
            // The offset 19 is the length of the key with its quotes and colon; strtod then reads
            // up to the first character that is not part of a number.
            EXPECT_EQ("\"time\":\"" + VakuumzeitText(t) + "\",", Ausschnitt(p, "\"time\"", ','));
            // The levels are cut out first because the key "10" also stands in "times", where its
            // value is a text.
            const auto stufen = Ausschnitt(p, "\"times_s_unrounded\"", '}');
            const double t10 = std::strtod(stufen.c_str() + stufen.find("\"10\":") + 5, nullptr);
            EXPECT_NE(p.find("\"10\":\"" + StufenzeitText(t10) + "\""), std::string::npos);
            EXPECT_EQ(stufen.find("null") != std::string::npos, std::string(vakuum) == "60") << "70 % and 80 %";
        }
    }
}

// A key means one thing wherever it stands: time_s and times_s are the
// shown times as numbers, as under "values" for that pump selected, null
// where "<0.05" or nothing is shown; the unrounded times say so in their names.
TEST(AllePumpenJson, TimeKeysMeanTheShownTimesAsInTheValues) {
    // A short, wide tube and a small load make the times so short that "<0.05" appears, the case
    // in which the shown and the unrounded numbers differ.
    const auto lauf = Aufrufen({"--mass", "1", "--dimension", "50", "--tube-diameter", "20", "--tube-length", "100",
                                "--all-pumps", "--format", "json"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto pumpen = nlohmann::json::parse(lauf.aus)["pumps"];
    ASSERT_EQ(pumpen.size(), 6u);
    for (std::size_t i = 0; i < pumpen.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const auto werte = nlohmann::json::parse(
            Aufrufen({"--mass", "1", "--dimension", "50", "--tube-diameter", "20", "--tube-length", "100", "--pump",
                      std::to_string(i + 1).c_str(), "--format", "json"})
                .aus)["values"];
        const auto& p = pumpen[i];
        EXPECT_EQ(p["time_s"], werte["time_s"]);
        for (int stufe = 10; stufe <= 80; stufe += 10) {
            const std::string n = std::to_string(stufe);
            EXPECT_EQ(p["times_s"][n], werte["t" + n + "_s"]) << n;
            // "<0.05" is a text with an unrounded number behind it, though its times_s is null;
            // only an empty text goes with a null here.
            EXPECT_EQ(p["times_s_unrounded"][n].is_number(), p["times"][n] != "") << n;
        }
        EXPECT_TRUE(p["time_s_unrounded"].is_number());
    }
    // The largest pump shows "<0.05" at every level.
    EXPECT_EQ(pumpen[5]["time"], "<0.05");
    EXPECT_TRUE(pumpen[5]["time_s"].is_null());
}

TEST(AllePumpenJson, MissingTubeAndNothingToCompare) {
    const auto ohneLeitung =
        Aufrufen({"--mass", "10", "--dimension", "200", "--min-cups", "2", "--all-pumps", "--format", "json"});
    const auto objekte = PumpenObjekte(ohneLeitung.aus);
    ASSERT_EQ(objekte.size(), 6u) << ohneLeitung.aus;
    for (const std::string& p : objekte) {
        // Without tube data the keys stay and hold an empty text or null, so a missing time cannot
        // be read as 0 seconds.
        EXPECT_NE(p.find("\"time\":\"\",\"time_s\":null,\"time_s_unrounded\":null,"), std::string::npos) << p;
        EXPECT_NE(p.find("\"80\":null}"), std::string::npos) << p;
        EXPECT_NE(p.find("\"tube_missing\":true}"), std::string::npos) << p;
    }
    // Two ways to have nothing to compare: no pump wanted, and a load that is refused. The key is
    // still written, as null, in its usual place before the messages.
    for (const std::vector<std::string_view>& argumente :
         {std::vector<std::string_view>{ZEHN_KG, "--no-pump", "--all-pumps", "--format", "json"},
          std::vector<std::string_view>{"--mass", "5000", "--ignore-dimension", "--all-pumps", "--format", "json"}}) {
        const auto lauf = Aufrufen(argumente);
        EXPECT_NE(lauf.aus.find(",\"pumps\":null,\"messages\":"), std::string::npos) << lauf.aus;
    }
}

TEST(AllePumpenText, TheComparisonTableBeforeTheMessages) {
    const auto lauf = Aufrufen({ZEHN_KG, "--pump", "4", "--all-pumps"});
    EXPECT_EQ(lauf.status, 0);
    const auto tabelle = lauf.aus.find("\nAll Pumps\n");
    ASSERT_NE(tabelle, std::string::npos) << lauf.aus;
    EXPECT_EQ(lauf.aus.substr(tabelle),
              "\nAll Pumps\n"
              "  Pump          Time to 60 %  Theoretical  Min. tube ID\n"
              "  R/94102/10          2.58 s  no                   5 mm\n"
              "  R/94102/20          1.30 s  yes                  7 mm\n"
              "  R/94102/30          0.87 s  yes                  9 mm\n"
              "  R/94102/60          0.46 s  yes                 14 mm\n"
              "  R/94102/90          0.32 s  yes                 17 mm\n"
              "  R/94102/120         0.24 s  yes                 20 mm\n"
              "\nMessages\n"
              "The calculated evacuation time is only theoretical as the internal diameter of the tube is too small "
              "for this vacuum pump.\n");
    // Up to the table the output equals that of the run without the option: the table is inserted
    // and moves nothing before it.
    EXPECT_EQ(lauf.aus.substr(0, tabelle), Aufrufen({ZEHN_KG, "--pump", "4"}).aus.substr(0, tabelle));

    const auto ohneLeitung = Aufrufen({"--mass", "10", "--dimension", "200", "--min-cups", "2", "--all-pumps"});
    EXPECT_NE(ohneLeitung.aus.find("  R/94102/10         no tube  no                   5 mm\n"), std::string::npos)
        << ohneLeitung.aus;
    EXPECT_EQ(Aufrufen({ZEHN_KG, "--no-pump", "--all-pumps"}).aus, Aufrufen({ZEHN_KG, "--no-pump"}).aus);
}

// Reads with CsvLeser rather than line by line, because a quoted message may hold commas and line
// breaks. The header becomes element 0, so input row n stands at index n.
std::vector<std::vector<std::string>> CsvZeilen(const std::string& text) {
    std::istringstream ein(text);
    CsvLeser leser(ein);
    std::vector<std::vector<std::string>> zeilen;
    while (leser.Lesen()) {
        zeilen.emplace_back();
        for (std::size_t i = 0; i < leser.Felder(); ++i) zeilen.back().emplace_back(leser.Feld(i));
    }
    return zeilen;
}

TEST(AllePumpenStapel, SixTimesAtTheEndOfEveryRecord) {
    // One row for each case: complete with pump 4 chosen, invalid, without a tube, refused. The
    // invalid row decides the status 2.
    const std::string eingabe = "mass,dimension,min-cups,tube-diameter,tube-length,reservoir,pump\n"
                                "10,200,,6,2000,1,4\n"
                                "10,200,51,,,,\n"
                                "10,200,2,,,,\n"
                                "5000,200,,,,,\n";
    const auto csv = Aufrufen({"--batch", "-", "--all-pumps"}, eingabe);
    EXPECT_EQ(csv.status, 2);
    const auto zeilen = CsvZeilen(csv.aus);
    ASSERT_EQ(zeilen.size(), 5u) << csv.aus;
    const std::vector<std::string> zusatz{"time_R/94102/10", "time_R/94102/20", "time_R/94102/30",
                                          "time_R/94102/60", "time_R/94102/90", "time_R/94102/120"};
    const auto& kopf = zeilen[0];
    // 25 columns up to "error", 18 typed values and 6 times make 49.
    ASSERT_EQ(kopf.size(), 49u);  // the record, its typed values, the six times
    EXPECT_EQ(std::vector<std::string>(kopf.end() - 6, kopf.end()), zusatz);
    EXPECT_EQ(kopf[24], "error");
    // Checks the width first: a record that left out its empty fields would shift other columns
    // into the last six.
    const auto ende = [&](std::size_t z) {
        EXPECT_EQ(zeilen[z].size(), kopf.size()) << "line " << z + 1;
        return std::vector<std::string>(zeilen[z].end() - 6, zeilen[z].end());
    };
    EXPECT_EQ(ende(1), (std::vector<std::string>{"2.58", "1.30", "0.87", "0.46", "0.32", "0.24"}));
    EXPECT_EQ(zeilen[1][13], "0.46") << "the chosen pump's own time stays in its column";
    EXPECT_EQ(ende(2), std::vector<std::string>(6)) << "invalid row";
    EXPECT_NE(zeilen[2][24], "");
    EXPECT_EQ(ende(3), std::vector<std::string>(6)) << "tube missing for every pump";
    EXPECT_EQ(ende(4), std::vector<std::string>(6)) << "refused";
    // Without the option the records are those of a plain batch.
    const auto schlicht = CsvZeilen(Aufrufen({"--batch", "-"}, eingabe).aus);
    // Cutting the six times off must give the plain record, so the option only appends.
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        EXPECT_EQ(std::vector<std::string>(zeilen[z].begin(), zeilen[z].end() - 6), schlicht[z]);

    const auto json = Aufrufen({"--batch", "-", "--all-pumps", "--format", "json"}, eingabe);
    std::istringstream jsonZeilen(json.aus);
    std::vector<std::size_t> pumpen;
    for (std::string zeile; std::getline(jsonZeilen, zeile);) pumpen.push_back(PumpenObjekte(zeile).size());
    // The row without a tube still lists six pumps, with empty times; the invalid and the refused
    // row list none. JSON has no header record, hence four entries.
    EXPECT_EQ(pumpen, (std::vector<std::size_t>{6, 0, 6, 0}));
    const auto text = Aufrufen({"--batch", "-", "--all-pumps", "--format", "text"}, eingabe);
    std::size_t tabellen = 0;
    for (auto a = text.aus.find("\nAll Pumps\n"); a != std::string::npos; a = text.aus.find("\nAll Pumps\n", a + 1))
        ++tabellen;
    // The same two rows that list pumps in JSON get a table in the text output.
    EXPECT_EQ(tabellen, 2u) << text.aus;
}

}  // namespace
}  // namespace grepton::cli
