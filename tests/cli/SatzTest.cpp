// SPDX-License-Identifier: GPL-3.0-or-later
// A record written through its own room must come out as the same appends
// to a string would make it, whatever the lengths of its pieces, and the
// quick checks of the texts must never miss a byte that needs care.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "Ausgabe.h"
#include "Satz.h"

namespace grepton::cli {
namespace {

TEST(Satz, WritesPiecesOfAnyLengthInOrder) {
    std::mt19937 zufall(20261224);
    std::uniform_int_distribution<int> laenge(0, 40), art(0, 9), zeichen('a', 'z');
    for (int fall = 0; fall < 200; ++fall) {
        std::string aus = "before|", erwartet = "before|";
        {
            Satz satz(aus);
            for (int n = 0; n < 150; ++n) {
                // Now and then a piece longer than the record's own room.
                std::string stueck(static_cast<std::size_t>(art(zufall) == 0 ? 3000 : laenge(zufall)),
                                   static_cast<char>(zeichen(zufall)));
                switch (art(zufall)) {
                case 0:
                    satz += stueck.empty() ? '#' : stueck[0];
                    erwartet += stueck.empty() ? '#' : stueck[0];
                    break;
                case 1:  // a writer that appends to the string in between
                    satz.Text() += stueck;
                    erwartet += stueck;
                    break;
                default:
                    satz += stueck;
                    erwartet += stueck;
                }
            }
        }
        ASSERT_EQ(aus, erwartet);
    }
}

// Texts of bytes that need care in one format or the other, at every place
// of texts up to five words long: a text is written unchanged exactly when
// it holds none of them.
TEST(Satz, TextsWithoutSpecialBytesStayUnchanged) {
    const std::string_view bausteine[] = {"a",  "Z",  "0",    " ",    "|",    ",",        "\"",  "\\",
                                          "\r", "\n", "\x01", "\x1f", "\x7f", "\xc2\x85", "\xff"};
    const auto csvBesonders = [](std::string_view t) { return t.find_first_of(",\"\r\n\x01\x1f\x7f\xc2\xff") != t.npos; };
    const auto jsonBesonders = [](std::string_view t) { return t.find_first_of("\"\\\r\n\x01\x1f\xff") != t.npos; };
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<int> laenge(0, 40), baustein(0, 4 * std::size(bausteine));
    for (int fall = 0; fall < 20000; ++fall) {
        std::string text;
        for (int n = laenge(zufall); n > 0; --n) {
            const auto b = static_cast<std::size_t>(baustein(zufall));
            text += b < std::size(bausteine) ? bausteine[b] : "x";  // mostly plain letters
        }
        std::string csv, json;
        CsvFeld(csv, text);
        JsonText(json, text);
        EXPECT_EQ(csv == text, !csvBesonders(text)) << text;
        EXPECT_EQ(json == '"' + text + '"', !jsonBesonders(text)) << text;
    }
}

}  // namespace
}  // namespace grepton::cli
