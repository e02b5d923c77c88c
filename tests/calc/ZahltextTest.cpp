// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Zahltext.h"

namespace grepton {
namespace {

struct Festkomma {
    double wert;
    int nachKomma;
    int stellen;
    const char* text;
};

void PrintTo(const Festkomma& f, std::ostream* os) { *os << f.text; }

class FestkommaTextTest : public testing::TestWithParam<Festkomma> {};

TEST_P(FestkommaTextTest, RoundsHalfAwayFromZeroOnTheShortestDecimal) {
    const auto& f = GetParam();
    EXPECT_EQ(FestkommaText(f.wert, f.nachKomma, f.stellen), f.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, FestkommaTextTest,
    testing::Values(Festkomma{6, 1, 0, "6.0"}, Festkomma{0, 2, 0, "0.00"}, Festkomma{1.5, 1, 0, "1.5"},
                    Festkomma{1.5, 1, 3, "1.5"}, Festkomma{12, 1, 3, "12.0"}, Festkomma{0.017, 3, 0, "0.017"},
                    Festkomma{0.33, 3, 0, "0.330"}, Festkomma{177, 1, 0, "177.0"}, Festkomma{26.25, 2, 0, "26.25"},
                    // Binary values a hair below the half still round up.
                    Festkomma{0.25, 1, 0, "0.3"}, Festkomma{2.675, 2, 0, "2.68"}, Festkomma{1.005, 2, 0, "1.01"},
                    Festkomma{0.05, 1, 0, "0.1"}, Festkomma{0.04, 1, 0, "0.0"}, Festkomma{9.96, 1, 0, "10.0"},
                    Festkomma{99.999, 2, 0, "100.00"}, Festkomma{0.004, 2, 0, "0.00"},
                    Festkomma{1.75, 2, 8, "    1.75"}, Festkomma{12345.678, 2, 8, "12345.68"},
                    Festkomma{-2.5, 0, 0, "-3"}, Festkomma{-0.001, 2, 0, "0.00"}, Festkomma{5000, 2, 0, "5000.00"},
                    Festkomma{1e-7, 2, 0, "0.00"}, Festkomma{123456789012.0, 1, 0, "123456789012.0"}));

// The shortcut FestkommaText takes must never change a text: compared with
// the shortest-form path over many values (fixed seed, so a failure repeats):
// field-like decimals, halves and their neighbours, and any finite double.
TEST(FestkommaText, GivesTheTextsOfTheShortestFormOverRandomValues) {
    std::mt19937_64 zufall(20240601);
    std::uniform_int_distribution<int> nachKommaVon(0, 12);
    std::uniform_int_distribution<int> stellenVon(0, 40);
    std::uniform_int_distribution<int> artVon(0, 3);
    std::uniform_int_distribution<std::int64_t> ganzVon(-100'000'000, 100'000'000);
    std::uniform_real_distribution<double> realVon(-6000.0, 6000.0);
    int fehler = 0;
    for (int n = 0; n < 400'000 && fehler < 10; ++n) {
        const int nachKomma = nachKommaVon(zufall);
        const double skala = std::pow(10.0, nachKomma % 10);
        const double halb = (static_cast<double>(ganzVon(zufall)) + 0.5) / skala;
        double wert = 0;
        switch (artVon(zufall)) {
        case 0:
            wert = static_cast<double>(ganzVon(zufall)) / skala;
            break;
        case 1:
            wert = halb;
            break;
        case 2:
            wert = std::nextafter(halb, (n & 1) ? 1e300 : -1e300);
            break;
        default:
            do wert = std::bit_cast<double>(zufall());
            while (!std::isfinite(wert));
            if (n & 1) wert = realVon(zufall);
        }
        const int stellen = stellenVon(zufall);
        const std::string schnell = FestkommaText(wert, nachKomma, stellen);
        const std::string genau = FestkommaTextAusKuerzesterForm(wert, nachKomma, stellen);
        if (schnell != genau) {
            ++fehler;
            ADD_FAILURE() << std::setprecision(17) << wert << " with " << nachKomma << " decimals: \"" << schnell
                          << "\" instead of \"" << genau << '"';
        }
    }
}

// Panels keep their room from case to case: a text set in place equals the
// shortest-form path's whatever the panel held before (nothing, a short text,
// one longer than a string's own room). Times (two decimals) most of all:
// hundredths and their halves with neighbours, up to where eight characters
// no longer hold them, and any finite double.
TEST(FestkommaTextSetzen, InPlaceAsTheShortestFormOverRandomValues) {
    std::mt19937_64 zufall(20240612);
    std::uniform_int_distribution<std::int64_t> hundertstelVon(0, 20'000'000);
    std::uniform_int_distribution<int> artVon(0, 4);
    std::uniform_int_distribution<int> stellenVon(0, 12);
    std::uniform_int_distribution<int> nachKommaVon(0, 4);
    const std::string vorher[] = {"", "x", "    0.10", std::string(40, '9')};
    std::string panel;
    int fehler = 0;
    const auto vergleichen = [&](double wert, int nachKomma, int stellen) {
        const std::string genau = FestkommaTextAusKuerzesterForm(wert, nachKomma, stellen);
        if (panel != genau) {
            ++fehler;
            ADD_FAILURE() << std::setprecision(17) << wert << " with " << nachKomma << " decimals, " << stellen
                          << " places: \"" << panel << "\" instead of \"" << genau << '"';
        }
    };
    for (int n = 0; n < 300'000 && fehler < 10; ++n) {
        const auto hundertstel = static_cast<double>(hundertstelVon(zufall));
        double wert = 0;
        switch (artVon(zufall)) {
        case 0:
            wert = hundertstel / 100;
            break;
        case 1:
            wert = (hundertstel + 0.5) / 100;
            break;
        case 2:
            wert = std::nextafter((hundertstel + 0.5) / 100, (n & 1) ? 1e300 : -1e300);
            break;
        case 3:
            wert = hundertstel / 1e4;
            break;
        default:
            do wert = std::bit_cast<double>(zufall());
            while (!std::isfinite(wert));
        }
        const int stellen = stellenVon(zufall);
        panel = vorher[n % 4];
        HundertstelTextSetzen(panel, wert, stellen);
        vergleichen(wert, 2, stellen);
        HundertstelTextSetzen(panel, -wert, stellen);
        vergleichen(-wert, 2, stellen);
        const int nachKomma = nachKommaVon(zufall);
        FestkommaTextSetzen(panel, wert, nachKomma, stellen);
        vergleichen(wert, nachKomma, stellen);
    }
    // Where the digits of times stop fitting in one word, and every width.
    for (const double wert : {0.0, 0.004, 0.005, 0.01, 9.995, 99999.99, 999999.99, 999999.995, 1e6, -0.004, -1e6})
        for (int stellen = 0; stellen <= 12; ++stellen) {
            HundertstelTextSetzen(panel, wert, stellen);
            vergleichen(wert, 2, stellen);
        }
}

TEST(GanzzahlTextSetzen, AsToCharsWritesItInPlace) {
    std::mt19937_64 zufall(20240613);
    std::vector<std::int64_t> werte = {0,
                                       9,
                                       10,
                                       -1,
                                       99,
                                       100,
                                       -150,
                                       999'999'999'999'999,
                                       std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()};
    for (int n = 0; n < 10'000; ++n) {
        const auto w = static_cast<std::int64_t>(zufall());
        werte.push_back(w >> (n % 64));  // every length of digits
    }
    std::string panel = std::string(40, '9');
    for (const std::int64_t wert : werte) {
        std::array<char, 24> zeichen;
        const std::string_view erwartet(
            zeichen.data(),
            static_cast<std::size_t>(std::to_chars(zeichen.begin(), zeichen.end(), wert).ptr - zeichen.data()));
        GanzzahlTextSetzen(panel, wert);
        ASSERT_EQ(panel, erwartet) << wert;
        ASSERT_EQ(panel.c_str()[panel.size()], '\0');
    }
}

// The typed value of a fixed-point text: what reading the text as a double
// and writing that double in its shortest form gives, fixed or exponent form.
std::string UeberDouble(std::string_view text) {
    double wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    std::array<char, 32> zeichen;
    return {zeichen.data(), std::to_chars(zeichen.data(), zeichen.data() + zeichen.size(), wert).ptr};
}

std::optional<std::string> KuerzesteForm(std::string_view text) {
    std::array<char, 24> zeichen;
    char* ende = KuerzesteFestkommaForm(zeichen.data(), text);
    if (!ende) return std::nullopt;
    return std::string(zeichen.data(), ende);
}

TEST(KuerzesteFestkommaForm, AsReadingAndWritingTheShortestForm) {
    // Zeros and signs, the exponent form just winning or just losing on both
    // sides, leading zeros, and 15 digits.
    for (const char* text : {"0",
                             "0.00",
                             "-0",
                             "-0.0",
                             "-12.50",
                             "007.50",
                             "1.55",
                             "148.29",
                             "100000",
                             "10000",
                             "1000000.0",
                             "1200000",
                             "12000000",
                             "-1000000",
                             "123000000",
                             "0.0001",
                             "0.001",
                             "0.00012",
                             "0.000012",
                             "-0.00001",
                             "0.0000000000001",
                             "123456789012345",
                             "0.123456789012345",
                             "99999999999999.9",
                             "100000000000000",
                             ".5",
                             "5.",
                             "-.5",
                             "0.00000000000000000000000000012",
                             "120000000000000"}) {
        const auto form = KuerzesteForm(text);
        ASSERT_TRUE(form) << text;
        EXPECT_EQ(*form, UeberDouble(text)) << text;
    }
    // More digits than a double surely keeps, and texts that are no plain decimal.
    for (const char* text : {"1234567890123456", "0.1234567890123456", "0.000000000000000000000000000001", "", "-", ".",
                             "1e5", "+5", "1.2.3", " 5", "x"})
        EXPECT_FALSE(KuerzesteForm(text)) << text;
}

TEST(KuerzesteFestkommaForm, AsReadingAndWritingTheShortestFormOverRandomTexts) {
    // Fixed seed: 1 to 15 digits, runs of zeros on either end, 0 to 15 decimals.
    std::mt19937_64 zufall(20261224);
    std::uniform_int_distribution<int> ziffer(0, 9), stellen(1, 15), art(0, 3);
    int fehler = 0;
    for (int i = 0; i < 200'000 && fehler < 10; ++i) {
        std::string ziffern;
        for (int n = stellen(zufall); n > 0; --n) {
            const int a = art(zufall);
            ziffern += a == 0 ? '0' : a == 1 && ziffern.empty() ? '1' : static_cast<char>('0' + ziffer(zufall));
        }
        const auto nachKomma = std::uniform_int_distribution<std::size_t>(0, ziffern.size())(zufall);
        std::string text = art(zufall) == 0 ? "-" : "";
        text += nachKomma == ziffern.size() ? "0" : ziffern.substr(0, ziffern.size() - nachKomma);
        if (nachKomma > 0) text += '.' + ziffern.substr(ziffern.size() - nachKomma);
        const auto form = KuerzesteForm(text);
        if (!form || *form != UeberDouble(text)) {
            ++fehler;
            ADD_FAILURE() << text << ": " << form.value_or("none") << " instead of " << UeberDouble(text);
        }
    }
}

// From the number a fixed-point text shows, without the text: the same as
// reading its text and writing the double (fixed seed: 1 to 18 digits, runs
// of zeros at the end, 0 to 20 decimals, signs).
TEST(KuerzesteFestkommaForm, OfTheNumberAsOfItsText) {
    std::mt19937_64 zufall(20261225);
    std::uniform_int_distribution<int> ziffern(1, 18), nullen(0, 6), nachKomma(0, 20), art(0, 3);
    int fehler = 0;
    for (int i = 0; i < 200'000 && fehler < 10; ++i) {
        std::uint64_t m = 0;
        int n = ziffern(zufall);
        for (int stelle = 0; stelle < n; ++stelle) m = m * 10 + zufall() % 10;
        for (int z = art(zufall) == 0 ? nullen(zufall) : 0; z > 0 && n < 19; --z, ++n) m *= 10;
        const Festkommazahl zahl{m, nachKomma(zufall), art(zufall) == 0 && m != 0};
        // Its text: the digits, with at least one before the point.
        const auto k = static_cast<std::size_t>(zahl.nachKomma);
        std::string festkomma = std::to_string(m);
        if (festkomma.size() <= k) festkomma.insert(0, k + 1 - festkomma.size(), '0');
        if (k > 0) festkomma.insert(festkomma.size() - k, ".");
        if (zahl.minus) festkomma.insert(0, "-");
        std::uint64_t signifikant = m;
        for (int k = zahl.nachKomma; k > 0 && signifikant % 10 == 0; --k) signifikant /= 10;
        std::array<char, 40> zeichen;
        char* form = KuerzesteFestkommaForm(zeichen.data(), zahl);
        const bool erwartet = signifikant < 1'000'000'000'000'000;
        if (erwartet != (form != nullptr) ||
            (form && std::string_view(zeichen.data(), form) != UeberDouble(festkomma))) {
            ++fehler;
            ADD_FAILURE() << festkomma << ": " << (form ? std::string(zeichen.data(), form) : "none") << " instead of "
                          << UeberDouble(festkomma);
        }
    }
}

// The shortest text of any double, byte for byte as std::to_chars writes it:
// the values where the layout or the digits are close calls.
TEST(KuerzesteZeichen, AsToCharsWritesIt) {
    std::vector<double> werte{0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.1,
                              0.3,
                              1.0 / 3,
                              2.0 / 3,
                              148.29450000000003,
                              5e-324,
                              -5e-324,
                              2.2250738585072014e-308,
                              2.2250738585072009e-308,
                              1.7976931348623157e308,
                              9007199254740992.0,
                              9007199254740993.0,
                              18446744073709551616.0,
                              1e21,
                              1e22,
                              1e23,
                              123456789012345680000.0,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    // Powers of ten and of two, whole numbers around where the exponent form
    // starts to win, each with its neighbours.
    const auto gelesen = [](const std::string& text) {
        double wert = 0;
        std::from_chars(text.data(), text.data() + text.size(), wert);
        return wert;
    };
    for (int e = -323; e <= 308; ++e) werte.push_back(gelesen("1e" + std::to_string(e)));
    for (int e = -1074; e <= 1023; ++e) werte.push_back(std::ldexp(1.0, e));
    for (double basis : {1.0, 12.0, 123.0, 1234.0, 12345.0, 123456.0})
        for (double skala = 1; skala < 1e25; skala *= 10) werte.push_back(basis * skala);
    for (std::size_t i = 0, n = werte.size(); i < n; ++i) {
        werte.push_back(std::nextafter(werte[i], 1e308 * 10));
        werte.push_back(std::nextafter(werte[i], -1e308 * 10));
    }
    std::mt19937_64 zufall(20261226);
    std::uniform_int_distribution<int> exponent(-330, 310), stellen(1, 17);
    for (int i = 0; i < 300'000; ++i) {
        // Any bit pattern (every exponent, subnormals), and decimals of up to
        // 17 digits ending in 5, which fall near ties, with their neighbours.
        werte.push_back(std::bit_cast<double>(zufall()));
        std::string dezimal = "0.";
        for (int n = stellen(zufall); n > 1; --n) dezimal += static_cast<char>('0' + zufall() % 10);
        dezimal += "5e" + std::to_string(exponent(zufall));
        const double nah = gelesen(dezimal);
        werte.push_back(nah);
        werte.push_back(std::nextafter(nah, 0.0));
        werte.push_back(std::bit_cast<double>(zufall() >> (zufall() % 64)));  // small integers' bit patterns
        werte.push_back(static_cast<double>(zufall() >> (zufall() % 64)));    // whole numbers of every size
    }
    int fehler = 0;
    for (const double wert : werte) {
        std::array<char, 40> erwartet, zeichen;
        const char* erwartetEnde = std::to_chars(erwartet.data(), erwartet.data() + erwartet.size(), wert).ptr;
        const char* ende = KuerzesteZeichen(zeichen.data(), wert);
        if (std::string_view(zeichen.data(), ende) != std::string_view(erwartet.data(), erwartetEnde) && ++fehler <= 10)
            ADD_FAILURE() << std::string_view(zeichen.data(), ende) << " instead of "
                          << std::string_view(erwartet.data(), erwartetEnde);
    }
    EXPECT_EQ(fehler, 0);
}

// A writer that shows a number and also its fixed-point text's typed value
// gets both from one set of digits: the first as std::to_chars writes the
// number, the second as reading FestkommaText's text and writing that double
// gives, wherever that takes at most 15 digits (fixed seed: forces to a
// hundredth and their halves with neighbours, values that round to zero or
// carry into a new digit, any finite double, every count of decimals).
TEST(KuerzesteZeichen, WithTheTypedValueOfTheFixedPointTextAsReadingItBack) {
    std::mt19937_64 zufall(20261227);
    std::uniform_int_distribution<int> nachKommaVon(0, 12), artVon(0, 5);
    std::uniform_int_distribution<std::int64_t> hundertstelVon(-100'000'000, 100'000'000);
    std::vector<double> werte{0.0,
                              -0.0,
                              0.005,
                              -0.005,
                              0.0049999,
                              9.995,
                              99.995,
                              -999.995,
                              0x1p53,
                              -0x1p53,
                              std::nextafter(0x1p53, 0.0),
                              1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              148.29450000000003,
                              5e-324};
    for (int n = 0; n < 300'000; ++n) {
        const double halb = (static_cast<double>(hundertstelVon(zufall)) + 0.5) / 100;
        switch (artVon(zufall)) {
        case 0:
            werte.push_back(static_cast<double>(hundertstelVon(zufall)) / 100);
            break;
        case 1:
            werte.push_back(halb);
            break;
        case 2:
            werte.push_back(std::nextafter(halb, (n & 1) ? 1e300 : -1e300));
            break;
        case 3:
            werte.push_back(static_cast<double>(hundertstelVon(zufall)) / 3.0);
            break;
        default: {
            double wert = 0;
            do wert = std::bit_cast<double>(zufall() >> (zufall() % 12));
            while (!std::isfinite(wert));
            werte.push_back(wert);
        }
        }
    }
    int fehler = 0;
    for (std::size_t i = 0; i < werte.size() && fehler < 10; ++i) {
        const double wert = werte[i];
        const int nachKomma = i % 2 == 0 ? 2 : nachKommaVon(zufall);
        std::array<char, 40> zeichen, festkomma, erwartet;
        const auto [ende, festkommaEnde] = KuerzesteZeichen(zeichen.data(), wert, nachKomma, festkomma.data());
        const std::string_view kuerzeste(erwartet.data(),
                                         std::to_chars(erwartet.data(), erwartet.data() + 40, wert).ptr);
        // The fixed-point text's digits from the first that is not zero to the last.
        const std::string text = FestkommaTextAusKuerzesterForm(wert, nachKomma);
        std::string ziffern;
        for (char c : text)
            if (c >= '0' && c <= '9' && (c != '0' || !ziffern.empty())) ziffern += c;
        while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
        const bool entschieden = std::fabs(wert) < 0x1p53 && ziffern.size() <= 15;
        const std::string erwartetFestkomma = entschieden ? UeberDouble(text) : "none";
        const std::string gefunden = festkommaEnde ? std::string(festkomma.data(), festkommaEnde) : "none";
        if (std::string_view(zeichen.data(), ende) != kuerzeste || gefunden != erwartetFestkomma) {
            ++fehler;
            ADD_FAILURE() << std::setprecision(17) << wert << " with " << nachKomma
                          << " decimals: " << std::string_view(zeichen.data(), ende) << " and " << gefunden
                          << " instead of " << kuerzeste << " and " << erwartetFestkomma;
        }
    }
}

TEST(GanzzahlGerundet, ExactHalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(GanzzahlGerundet(70.5), 70);
    EXPECT_EQ(GanzzahlGerundet(71.5), 72);
    EXPECT_EQ(GanzzahlGerundet(118.11), 118);
    EXPECT_EQ(GanzzahlGerundet(74.49), 74);
}

struct Eingabetext {
    const char* text;
    std::optional<double> wert;
};

void PrintTo(const Eingabetext& e, std::ostream* os) { *os << '"' << e.text << '"'; }

class TextAlsRealTest : public testing::TestWithParam<Eingabetext> {};

TEST_P(TextAlsRealTest, ReadsWhatAUserMayType) { EXPECT_EQ(TextAlsReal(GetParam().text), GetParam().wert); }

INSTANTIATE_TEST_SUITE_P(
    Texte, TextAlsRealTest,
    testing::Values(Eingabetext{"12.5", 12.5}, Eingabetext{"  7", 7.0}, Eingabetext{"5.", 5.0}, Eingabetext{".5", 0.5},
                    Eingabetext{".", 0.0}, Eingabetext{"+3", 3.0}, Eingabetext{"-0.5", -0.5},
                    Eingabetext{"1e3", 1000.0}, Eingabetext{"2.5E-1", 0.25}, Eingabetext{"", std::nullopt},
                    Eingabetext{"   ", std::nullopt}, Eingabetext{"-", std::nullopt}, Eingabetext{"1e", std::nullopt},
                    Eingabetext{"7 ", std::nullopt}, Eingabetext{"7x", std::nullopt}, Eingabetext{"1,5", std::nullopt},
                    Eingabetext{"1e999", std::nullopt}, Eingabetext{"--1", std::nullopt},
                    // Too small for a double: 0; too large: no number.
                    Eingabetext{"1e-400", 0.0}, Eingabetext{"-2.5e-400", -0.0}, Eingabetext{"0.000001e-320", 0.0},
                    Eingabetext{"3e-324", 5e-324}, Eingabetext{"1e400", std::nullopt},
                    Eingabetext{"0.0000000001e320", std::nullopt}, Eingabetext{"100000e-330", 0.0},
                    Eingabetext{"1e-99999999999999999999", 0.0}, Eingabetext{"1e99999999999999999999", std::nullopt}));

TEST(StrToReal, RoundsToTheFieldsDecimals) {
    EXPECT_DOUBLE_EQ(StrToReal("12.346", "0", 2).wert, 12.35);
    EXPECT_DOUBLE_EQ(StrToReal("0.06", "0.1", 1).wert, 0.1);
    EXPECT_FALSE(StrToReal("0.06", "0.1", 1).piep);
}

// The digits of a plain decimal are rounded directly; that must give the
// very double that formatting the value with the field's decimals and reading
// it back gives.
TEST(StrToReal, PlainDecimalsAsFormattingAndReadingBack) {
    std::mt19937 zufall(20261224);
    std::uniform_int_distribution<int> ziffer(0, 9), laenge(0, 12), art(0, 7), nachKomma(0, 24);
    const auto ziffern = [&](std::string& text, int n) {
        for (; n > 0; --n) text += static_cast<char>('0' + ziffer(zufall));
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text(art(zufall) == 0 ? 2 : 0, ' ');
        if (const int a = art(zufall); a < 2) text += a == 0 ? '-' : '+';
        if (art(zufall) == 0) text.append(static_cast<std::size_t>(laenge(zufall)), '0');
        ziffern(text, art(zufall) == 0 ? 0 : laenge(zufall) + 1);
        if (art(zufall) < 6) {
            text += '.';
            if (art(zufall) == 0) text.append(static_cast<std::size_t>(laenge(zufall)), '0');
            ziffern(text, laenge(zufall) + (art(zufall) == 0 ? 12 : 0));
            if (art(zufall) == 0) text.append(static_cast<std::size_t>(laenge(zufall)), '0');
        }
        const int stellen = nachKomma(zufall);
        const auto gelesen = TextAlsReal(text);
        const Realwert r = StrToReal(text, "0", stellen);
        ASSERT_EQ(r.piep, !gelesen) << '"' << text << '"';
        if (!gelesen) continue;
        const double erwartet = TextAlsReal(RealToStr(*gelesen, stellen)).value_or(0.0);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.wert), std::bit_cast<std::uint64_t>(erwartet))
            << '"' << text << "\" with " << stellen << " decimals";
    }
}

// The commonest texts, digits with at most one point and no more decimals
// than the field keeps, are read as they stand: exactly the double that
// from_chars reads, zeros before and after included.
TEST(StrToReal, ShortDecimalsAreReadExactly) {
    std::mt19937 zufall(4242);
    std::uniform_int_distribution<int> ziffer(0, 9), laenge(0, 9), nachKomma(0, 8), art(0, 3);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = laenge(zufall) + (art(zufall) == 0 ? 6 : 0); n > 0; --n)
            text += static_cast<char>('0' + ziffer(zufall));
        const int stellen = nachKomma(zufall);
        if (art(zufall) != 0) {
            text += '.';
            for (int n = std::uniform_int_distribution<int>(0, stellen)(zufall); n > 0; --n)
                text += static_cast<char>('0' + ziffer(zufall));
        }
        if (text.empty() || text == ".") continue;
        double erwartet = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), erwartet);
        ASSERT_TRUE(fehler == std::errc() && ende == text.data() + text.size()) << text;
        const Realwert r = StrToReal(text, "0", stellen);
        EXPECT_FALSE(r.piep) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.wert), std::bit_cast<std::uint64_t>(erwartet))
            << '"' << text << "\" with " << stellen << " decimals";
    }
}

// The short reading takes a text exactly when it is digits with at most one
// point, 1 to 15 digits and no more decimals than the field keeps, and gives
// from_chars' double; every other text, with bytes around the digits' codes
// and several points among them, is left to the long reading.
TEST(KurzeEingabe, TakesExactlyThePlainShortDecimalsAsFromCharsReadsThem) {
    constexpr std::string_view Andere("./:-+e \0\x80\xff\xfa\xba\x1e\x7f", 14);
    std::mt19937 zufall(8088);
    std::uniform_int_distribution<int> laenge(0, 17), art(0, 15), ziffer(0, 9), nachKomma(-1, 8);
    std::uniform_int_distribution<std::size_t> anderes(0, Andere.size() - 1);
    for (int i = 0; i < 400000; ++i) {
        std::string text;
        for (int n = laenge(zufall); n > 0; --n) {
            const int a = art(zufall);
            text += a < 12 ? static_cast<char>('0' + ziffer(zufall)) : a < 14 ? '.' : Andere[anderes(zufall)];
        }
        const int stellen = nachKomma(zufall);
        const std::size_t punkt = text.find('.');
        const bool schlicht = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.';
        }) && std::count(text.begin(), text.end(), '.') <= 1;
        const std::size_t ziffern = text.size() - (punkt == std::string::npos ? 0 : 1);
        const std::size_t nachPunkt = punkt == std::string::npos ? 0 : text.size() - punkt - 1;
        const bool kurz =
            schlicht && ziffern >= 1 && ziffern <= 15 && nachPunkt <= static_cast<std::size_t>(std::max(stellen, 0));
        const auto gelesen = KurzeEingabe(text, stellen);
        ASSERT_EQ(gelesen.has_value(), kurz) << '"' << text << "\" with " << stellen << " decimals";
        if (!kurz) continue;
        double erwartet = 0;
        const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), erwartet);
        ASSERT_TRUE(fehler == std::errc() && ende == text.data() + text.size()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*gelesen), std::bit_cast<std::uint64_t>(erwartet)) << text;
    }
}

TEST(StrToReal, NoNumberBeepsAndFallsBelowTheLowerBound) {
    const Realwert leer = StrToReal("", "0.1", 1);
    EXPECT_TRUE(leer.piep);
    EXPECT_DOUBLE_EQ(leer.wert, -0.9);
    EXPECT_DOUBLE_EQ(StrToReal("abc", "6.1", 1).wert, 5.1);
}

TEST(SchlichteGanzzahl, TakesOnlyTheTextThatGanzzahlTextWrites) {
    for (const char* text : {"0", "2", "-15", "2147483647", "-2147483648"})
        EXPECT_EQ(SchlichteGanzzahl(text), TextAlsGanzzahl(text)) << text;
    for (const char* text : {"", "02", "+2", " 2", "-0", "2 ", "2.0", "2147483648", "x"})
        EXPECT_EQ(SchlichteGanzzahl(text), std::nullopt) << text;
}

TEST(Number, ReadsSignedIntegersAndFallsBelowTheLowerBoundOtherwise) {
    EXPECT_EQ(Number("020", 0).wert, 20);
    EXPECT_EQ(Number("+05", 0).wert, 5);
    EXPECT_EQ(Number("-30", -30).wert, -30);
    const Ganzzahlwert minus = Number("-", -30);
    EXPECT_EQ(minus.wert, -31);
    EXPECT_TRUE(minus.piep);
    EXPECT_TRUE(Number("7x", 1).piep);
    EXPECT_TRUE(Number("99999999999", 1).piep);
    EXPECT_EQ(Number("-2147483648", -5).wert, -2147483648);
}

// Plain digits are read in a pass of their own: every text reads as
// TextAlsGanzzahl reads it, around the nine digits that pass takes.
TEST(Number, ReadsLikeTextAlsGanzzahl) {
    for (const char* text :
         {"0",          "-0",          "7",          "-7",  "85",         "-30", "123456789", "-123456789", "999999999",
          "1234567890", "-1234567890", "2147483648", "-",   "",           "--5", "5-",        " 5",         "+5",
          "5 ",         "1e3",         "1.0",        "0x1", "12\xC3\xA4", "/",   ":"}) {
        const auto erwartet = TextAlsGanzzahl(text);
        const Ganzzahlwert zahl = Number(text, 1);
        EXPECT_EQ(zahl.piep, !erwartet) << text;
        EXPECT_EQ(zahl.wert, erwartet.value_or(0)) << text;
    }
}

}  // namespace
}  // namespace grepton
