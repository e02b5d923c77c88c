// SPDX-License-Identifier: GPL-3.0-or-later
// A large generated batch of every kind of row: valid, invalid and refused
// applications, every column, quoted cells, blank lines and rows of the wrong
// length. Its output in every format is pinned by a checksum taken before the
// batch got its own row path, so that a change of any byte of any row shows:
// the cross-check between the batch's row path and single calls. The rows a
// reviewer reads, with their output as text, are in stapelproben/.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Aufruf.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;

// A fixed sequence on every platform (the standard distributions are not).
class Zufall {
public:
    std::uint32_t Bis(std::uint32_t n) {
        zustand_ = zustand_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(zustand_ >> 33) % n;
    }
    bool Mal(std::uint32_t prozent) { return Bis(100) < prozent; }
    std::string Dezimal(std::uint32_t unten, std::uint32_t ganz, int stellen) {
        std::string text = std::to_string(unten + Bis(ganz));
        if (stellen > 0) {
            text += '.';
            for (int i = 0; i < stellen; ++i) text += static_cast<char>('0' + Bis(10));
        }
        return text;
    }

private:
    std::uint64_t zustand_ = 20240611;
};

struct Spalte {
    std::string_view name;
    std::uint32_t angegeben;                 // percent of rows that give the column
    std::array<std::string_view, 6> sonder;  // odd or invalid texts, drawn now and then
    std::uint32_t unten;                     // the numbers drawn: from unten, ganz of them,
    std::uint32_t ganz;                      // with this many decimals; ganz 0: only sonder
    int stellen;
};

// Texts that are out of range, no number, too long, of the wrong choice, or
// that need quoting.
const Spalte Spalten[] = {
    {"mass", 97, {"0", "5000.01", "abc", "", "1e3", "12345678"}, 0, 60, 2},
    {"temperature", 30, {"-31", "201", "x", "-30", "200", "71"}, 0, 90, 0},
    {"curved-radius", 20, {"2.9", "", "123456", "3", "1,5", "99999"}, 3, 900, 1},
    {"dimension", 95, {"6", "6.1", "", "99999.1", "abc", "1\"0"}, 6, 500, 1},
    {"ignore-dimension", 20, {"1", "0", "0", "", "2", "1"}, 0, 0, 0},
    {"min-cups", 30, {"0", "51", "50", "x", "", "1"}, 1, 5, 0},
    {"material", 25, {"nitrile", "silicone", "silicone", "", "nitrile", "silicone,x"}, 0, 0, 0},
    {"direction", 50, {"horizontal", "vertical", "both", "horizontal", "", "both"}, 0, 0, 0},
    {"friction", 85, {"0.05", "0.95", "", "x", "0.1", "0.9"}, 0, 1, 1},
    {"min-stroke", 30, {"38.1", "-1", "x", "38", "", "0"}, 0, 39, 1},
    {"vacuum", 30, {"0", "88", "87", "x", "", "46"}, 10, 80, 0},
    {"operating-pressure", 30, {"2.9", "6.1", "3", "5.2", "x", ""}, 3, 3, 1},
    {"atmospheric-pressure", 20, {"0", "1301", "1", "x", "", "1300"}, 1, 1300, 0},
    {"safety-factor", 30, {"1.4", "10", "x", "", "9.9", "1.5"}, 1, 9, 1},
    {"ax", 25, {"-1", "31", "x", "", "30", "0"}, 0, 31, 1},
    {"ay", 25, {"-1", "31", "x", "", "30", "0"}, 0, 31, 1},
    {"tube-diameter", 95, {"0", "51", "x", "", "0.1", "50"}, 0, 30, 1},
    {"tube-length", 95, {"0", "10001", "1.5", "", "x", "10000"}, 1, 5000, 0},
    {"reservoir", 40, {"0", "31", "x", "", "30", "0.1"}, 0, 30, 1},
    {"pump", 40, {"0", "7", "R/94102/60", "R/94102/10", "x", ""}, 1, 6, 0},
    {"no-pump", 15, {"1", "0", "2", "", "1", "1"}, 0, 0, 0},
    {"no-flat", 15, {"1", "0", "x", "", "1", "0"}, 0, 0, 0},
    {"no-bellows", 15, {"1", "0", "x", "", "0", "0"}, 0, 0, 0},
    {"cup", 10, {"flat:150", "bellows:30", "flat:7", "flat", "round:10", "bellows:"}, 0, 0, 0},
};

// The cell as a CSV field, now and then quoted although it need not be.
void Zelle(std::string& zeile, std::string_view text, Zufall& z) {
    const bool quoten = text.find_first_of(",\"\n") != std::string_view::npos || z.Mal(3);
    if (!quoten) {
        zeile += text;
        return;
    }
    zeile += '"';
    for (char c : text) {
        if (c == '"') zeile += '"';
        zeile += c;
    }
    zeile += '"';
}

std::string Stapel(int zeilen) {
    Zufall z;
    std::string csv;
    for (const Spalte& s : Spalten) {
        if (&s != Spalten) csv += ',';
        csv += s.name;
    }
    csv += '\n';
    for (int i = 0; i < zeilen; ++i) {
        if (z.Mal(1)) csv += z.Mal(50) ? "\n" : "\r\n";  // a blank line
        std::string zeile;
        for (const Spalte& s : Spalten) {
            if (&s != Spalten) zeile += ',';
            if (!z.Mal(s.angegeben)) continue;
            std::string text;
            if (s.ganz == 0 || z.Mal(2))
                text = s.sonder[z.Bis(s.sonder.size())];
            else
                text = z.Dezimal(s.unten, s.ganz, z.Mal(90) ? s.stellen : 0);
            Zelle(zeile, text, z);
        }
        if (z.Mal(1)) zeile += ",1";                              // a field too many
        if (z.Mal(1)) zeile = zeile.substr(0, zeile.rfind(','));  // a field too few
        csv += zeile;
        csv += z.Mal(20) ? "\r\n" : "\n";
    }
    return csv;
}

// FNV-1a, 64 bits.
std::uint64_t Pruefsumme(std::string_view text) {
    std::uint64_t h = 14695981039346656037u;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return h;
}

TEST(StapelGleichheit, GeneratedBatchGivesTheRecordedOutputInEveryFormat) {
    const std::string eingabe = Stapel(20000);
    constexpr std::uint64_t Fehler = 12987952870407515797u;  // the same messages on stderr in every format
    struct Fall {
        std::string_view format;
        std::uint64_t aus;
        std::uint64_t fehler;
    };
    for (const Fall& f : {Fall{"csv", 4967726213966778899u, Fehler}, Fall{"json", 17641139117785945933u, Fehler},
                          Fall{"text", 6166505042978189741u, Fehler}}) {
        SCOPED_TRACE(f.format);
        const auto lauf = Aufrufen({"--batch", "-", "--format", f.format}, eingabe);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(Pruefsumme(lauf.aus), f.aus);
        EXPECT_EQ(Pruefsumme(lauf.fehler), f.fehler);
    }
}

}  // namespace
}  // namespace grepton::cli
