// SPDX-License-Identifier: GPL-3.0-or-later
// The typed value of a shown number is written straight from its digits; it
// must be exactly what reading the text as a double and writing that double
// in its shortest form gives.
#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "Ausgabe.h"
#include "Werte.h"

namespace grepton::cli {
namespace {

// The long way: trimmed, read as a double, written as the shortest form.
std::optional<std::string> UeberDouble(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    std::string aus;
    Zahl(aus, wert);
    return aus;
}

void Vergleichen(const std::string& text) {
    std::string aus = "|";
    const bool zahl = GezeigteZahl(aus, text);
    const auto erwartet = UeberDouble(text);
    ASSERT_EQ(zahl, erwartet.has_value()) << '"' << text << '"';
    EXPECT_EQ(aus, "|" + erwartet.value_or("")) << '"' << text << '"';
}

TEST(GezeigteZahl, AsTheShortestFormOfTheDoubleRead) {
    // Panels and forces, zeros, the exponent form winning, texts that show no
    // number, signs and digits beyond what a double holds exactly.
    for (const char* text : {"150",
                             "    0.10",
                             "9.0",
                             "177.0",
                             "0.125",
                             "1.55",
                             "<0.05",
                             "x",
                             "",
                             "   ",
                             "60",
                             "148.29",
                             "0",
                             "0.00",
                             "-0.0",
                             "-12.50",
                             "100000",
                             "1000000.0",
                             "10000",
                             "0.0001",
                             "0.001",
                             "0.05",
                             "007.50",
                             "123456789012345",
                             "1234567890123456",
                             "0.123456789012345",
                             "99999999999999.9",
                             "1e5",
                             ".5",
                             "5.",
                             "+5",
                             "1.2.3",
                             "12a",
                             "inf",
                             "nan",
                             "1 2",
                             "-",
                             "-.5",
                             "00",
                             "120000",
                             "1200000"})
        Vergleichen(text);
}

TEST(GezeigteZahl, RandomDecimalTexts) {
    std::mt19937 zufall(20261224);
    std::uniform_int_distribution<int> ziffer(0, 9), laenge(0, 9), art(0, 7);
    for (int i = 0; i < 100000; ++i) {
        std::string text(static_cast<std::size_t>(art(zufall) == 0 ? laenge(zufall) : 0), ' ');
        if (art(zufall) == 0) text += '-';
        for (int n = laenge(zufall) + 1; n > 0; --n) text += static_cast<char>('0' + ziffer(zufall));
        if (art(zufall) < 6) {
            text += '.';
            for (int n = laenge(zufall); n > 0; --n) text += static_cast<char>('0' + ziffer(zufall));
        }
        if (art(zufall) == 0) text.append(static_cast<std::size_t>(laenge(zufall)), '0');
        Vergleichen(text);
    }
}

}  // namespace
}  // namespace grepton::cli
