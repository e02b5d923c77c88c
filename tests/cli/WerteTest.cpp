// SPDX-License-Identifier: GPL-3.0-or-later
// The typed value of a shown number is written straight from its digits; it
// must be exactly what reading the text as a double and writing that double
// in its shortest form gives.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Werte.h"

namespace grepton::cli {
namespace {

// The shortest form as the standard library writes it.
std::string Kuerzest(double wert) {
    std::array<char, 40> zeichen;
    return {zeichen.data(), std::to_chars(zeichen.data(), zeichen.data() + zeichen.size(), wert).ptr};
}

// The long way: trimmed, read as a double, written as the shortest form.
std::optional<std::string> UeberDouble(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return Kuerzest(wert);
}

void Vergleichen(const std::string& text) {
    const auto erwartet = UeberDouble(text);
    std::array<char, 40> zeichen;
    const char* ende = GezeigteZahl(zeichen.data(), text);
    ASSERT_EQ(ende != zeichen.data(), erwartet.has_value()) << '"' << text << '"';
    EXPECT_EQ(std::string_view(zeichen.data(), ende), erwartet.value_or("")) << '"' << text << '"';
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
                             "1200000",
                             "-1000000",
                             "100000.00",
                             "-0.000012",
                             "12345678901234567",
                             "0.12345678901234567"})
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

// Short texts are looked up among those read before: asked again and again,
// in any order, among more texts than are kept, each still gives what
// reading it gives, also texts that differ only in a trailing NUL or whose
// value is too long to keep.
TEST(GezeigteZahl, ShortTextsAskedAgain) {
    std::vector<std::string> texte = {"150",
                                      "9.0",
                                      "    0.10",
                                      "<0.05",
                                      "5",
                                      std::string("5\0", 2),
                                      std::string("5\0\0", 3),
                                      std::string("\0", 1),
                                      "0.0001",
                                      "100000",
                                      "1e5",
                                      "12345e5",
                                      "-0.0",
                                      "inf",
                                      "   ",
                                      " 1",
                                      "1 ",
                                      "00000000"};
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<int> zeichen(0, 13), laenge(1, 8);
    constexpr std::string_view Alphabet = "0123456789. -<";
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (int n = laenge(zufall); n > 0; --n) text += Alphabet[static_cast<std::size_t>(zeichen(zufall))];
        texte.push_back(text);
    }
    std::uniform_int_distribution<std::size_t> welcher(0, texte.size() - 1);
    // Each text twice in order, then at random.
    for (std::size_t i = 0; i < 2 * texte.size(); ++i) Vergleichen(texte[i % texte.size()]);
    for (int i = 0; i < 200000; ++i) Vergleichen(texte[welcher(zufall)]);
}

// Numbers written as typed values: exactly the shortest form, for
// values read from few decimals as for any other.
TEST(Zahlwert, AsZahlWritesIt) {
    const auto vergleichen = [](double wert) {
        std::array<char, 40> zeichen;
        EXPECT_EQ(std::string_view(zeichen.data(), Zahlwert(zeichen.data(), wert)), Kuerzest(wert)) << wert;
    };
    for (double wert : {0.0,
                        -0.0,
                        1.0,
                        -1.0,
                        9.07,
                        0.1,
                        0.3,
                        64.0,
                        100000.0,
                        120000.0,
                        1e15,
                        999999999999999.0,
                        123456.789012345,
                        0.000000001,
                        0.0000000015,
                        1e-10,
                        0.1 + 0.2,
                        1.0 / 3,
                        5e-324,
                        1e300,
                        -40.25,
                        2.675,
                        148.29450000000003})
        vergleichen(wert);
    std::mt19937_64 zufall(20261224);
    std::uniform_int_distribution<std::uint64_t> ganz(0, 999999999999999);
    std::uniform_int_distribution<int> stellen(0, 15), nachKomma(0, 12);
    std::uniform_real_distribution<double> beliebig(-1e6, 1e6);
    for (int i = 0; i < 100000; ++i) {
        double n = static_cast<double>(ganz(zufall));
        for (int s = stellen(zufall); s < 15; ++s) n = std::floor(n / 10);
        vergleichen((i % 2 ? -n : n) / std::pow(10.0, nachKomma(zufall)));
        vergleichen(beliebig(zufall));
    }
}

}  // namespace
}  // namespace grepton::cli
