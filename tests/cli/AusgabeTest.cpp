// SPDX-License-Identifier: GPL-3.0-or-later
// The output formats: JSON strings stay valid whatever they hold, the text
// summary shows the window's labels and units.
#include <gtest/gtest.h>

#include "Aufruf.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;

// JsonText delivers the complete literal, surrounding quotes included, so the expected texts carry
// them too. A carriage return comes out as the escape \n, as the second case shows.
TEST(JsonText, EscapesWhatJsonForbidsAndKeepsUtf8) {
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"a \"b\" \\c", R"("a \"b\" \\c")"},
        {"Invalid input !\rPlease", R"("Invalid input !\nPlease")"},
        {std::string_view("\x01\t\x1f\x7f", 4), "\"\\u0001\\t\\u001f\x7f\""},
        {"-30°C m/s² ø", "\"-30°C m/s² ø\""},
        {"\xff \xc3 \xe2\x82", "\"\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate is no UTF-8
    };
    for (auto [text, json] : faelle) {
        std::string aus;
        JsonText(aus, text);
        EXPECT_EQ(aus, json);
    }
}

TEST(CsvFeld, QuotesOnlyWhatNeedsIt) {
    // Leading blanks alone need no quotes. A comma, a quote or a line break does; quotes inside
    // are doubled, and a carriage return is written as a line feed.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"    0.15", "    0.15"}, {"a,b", "\"a,b\""}, {"say \"x\"", "\"say \"\"x\"\"\""}, {"a\rb", "\"a\nb\""}};
    for (auto [text, csv] : faelle) {
        std::string aus;
        CsvFeld(aus, text);
        EXPECT_EQ(aus, csv);
    }
}

TEST(Textausgabe, ShowsBothGroupsWithTheWindowsLabels) {
    const auto lauf = Aufrufen({"--mass", "10", "--dimension", "200", "--tube-diameter", "6", "--tube-length", "2000",
                                "--reservoir", "1", "--pump", "4"});
    EXPECT_EQ(lauf.status, 0);
    // The whole text is compared, so a changed blank fails too. The load is 98.10 / 131.69 = 74.5
    // %, shown as 74. The vacuum stops at 60 %, which leaves the 70 % and 80 % entries without a
    // time.
    EXPECT_EQ(lauf.aus,
              "Suction Cup\n"
              "  Type                 : Flat\n"
              "  Diameter             : 80 mm\n"
              "  Stroke of cup        : 6.0 mm\n"
              "  Volume of cup        : 21.0 cm ³\n"
              "  Material             : Nitrile\n"
              "  Model                : R/94310/01\n"
              "  Quantity             : 1\n"
              "  Rate of load for cup : 74 %\n"
              "  Required force       : 98.10 N\n"
              "  Permissible force    : 131.69 N\n"
              "\n"
              "Vacuum Pump R/94102/60 (times only theoretical)\n"
              "  Evacuation time to reach a vacuum of : 60 % 0.46 sec.\n"
              "  Values between\n"
              "    10%    <0.05 sec.    50%     0.31 sec.\n"
              "    20%     0.07 sec.    60%     0.46 sec.\n"
              "    30%     0.14 sec.    70%\n"
              "    40%     0.21 sec.    80%\n"
              "\n"
              "Messages\n"
              "The calculated evacuation time is only theoretical as the internal diameter of the tube is too small "
              "for this vacuum pump.\n");
}

}  // namespace
}  // namespace grepton::cli
