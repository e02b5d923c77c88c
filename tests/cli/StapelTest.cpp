// SPDX-License-Identifier: GPL-3.0-or-later
// The batch: CSV rows in, one result per row out, invalid rows reported in
// place while every other row is still calculated.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "CsvLeser.h"
#include "Stapel.h"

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
        "permissible_force_n,pump,vacuum,time,t10,t20,t30,t40,t50,t60,t70,t80,theoretical,messages,error,"
        "mass_kg,diameter_mm,stroke_mm,volume_cm3,cups,rate_of_load_pct,required_n,permissible_n,time_s,t10_s,"
        "t20_s,t30_s,t40_s,t50_s,t60_s,t70_s,t80_s,vacuum_pct\n"
        "2,Flat,80,6.0,21.0,Nitrile,R/94310/01,1,74,98.10000000000001,131.69350957511875,R/94102/10,60,2.58,"
        "    0.15,    0.39,    0.76,    1.19,    1.75,    "
        "2.58,,,0,,,10,80,6,21,1,74,98.1,131.69,2.58,0.15,0.39,0.76,1.19,"
        "1.75,2.58,,,60\n"
        "4,,,,,,,,,,,R/94102/10,x,,,,,,,,,,0,\"Calculation interrupted. \nNumber of suction cups > "
        "50.\",,5000,,,,,,,,,,,,,,,,,\n"
        "5,Flat,80,6.0,21.0,Silicone,R/94310/02,1,74,98.10000000000001,131.69350957511875,R/94102/60,x,,,,,,,,,,0,"
        "Due to the temperature of the handling object the cup material has to be changed to Silicone. | "
        "Please first define the tube dimensions.,,10,80,6,21,1,74,98.1,131.69,,,,,,,,,,\n"
        "6,,,,,,,,,,,,,,,,,,,,,,,,--ignore-dimension: Please enter 1 or 0.,,,,,,,,,,,,,,,,,,\n"
        "7,,,,,,,,,,,,,,,,,,,,,,,,\"--temperature: Invalid input !\n"
        "Please enter a temperature between -30°C and 200°C.\",,,,,,,,,,,,,,,,,,\n"
        "9,,,,,,,,,,,,,,,,,,,,,,,,\"The row has 2 fields, the header 8.\",,,,,,,,,,,,,,,,,,\n"
        "10,Flat,80,6.0,21.0,Nitrile,R/94310/01,1,56,73.575,131.69350957511875,R/94102/30,60,<0.05,"
        "<0.05,<0.05,<0.05,<0.05,<0.05,<0.05,,,0,,,7.5,80,6,21,1,56,73.58,131.69,,,,,,,,,,60\n");
    EXPECT_EQ(lauf.fehler, "grepton-calc: line 6: --ignore-dimension: Please enter 1 or 0.\n"
                           "grepton-calc: line 7: --temperature: Invalid input !\n"
                           "grepton-calc: Please enter a temperature between -30°C and 200°C.\n"
                           "grepton-calc: line 9: The row has 2 fields, the header 8.\n");
}

TEST(Stapel, WritesJsonLinesInInputOrder) {
    const auto lauf = Aufrufen({"--batch", "-", "--format", "json"}, Kopf + Zeilen);
    EXPECT_EQ(lauf.status, 2);
    std::istringstream zeilen(lauf.aus);
    std::vector<std::string> anfaenge;
    // Keeps each line up to its second key. The search for the colon starts at the first comma to
    // skip the colon after "line": in {"line":2,"cup":{ the comma is at 9 and the colon at 15, so
    // 16 characters remain.
    for (std::string zeile; std::getline(zeilen, zeile);)
        anfaenge.push_back(zeile.substr(0, zeile.find(':', zeile.find(',')) + 1));
    EXPECT_EQ(anfaenge, (std::vector<std::string>{R"({"line":2,"cup":)", R"({"line":4,"cup":)", R"({"line":5,"cup":)",
                                                  R"({"line":6,"error":)", R"({"line":7,"error":)",
                                                  R"({"line":9,"error":)", R"({"line":10,"cup":)"}));
    // The line break inside the message must be escaped, or one result would take two lines and
    // break the line-by-line reading above. The degree sign passes through as it is.
    EXPECT_NE(lauf.aus.find("{\"line\":7,\"error\":\"--temperature: Invalid input !\\nPlease enter a temperature "
                            "between -30°C and 200°C.\"}\n"),
              std::string::npos);
}

// A part of a larger input: its rows' line numbers move up in every format
// and in the messages, those of its header stay the whole input's.
TEST(Stapel, ALineOffsetMovesTheRowsLineNumbers) {
    const std::string teil = Kopf + "10,200,2,,,,,\r\n\r\n7.5,,1,,,,,3\n";
    const auto csv = Aufrufen({"--batch", "-", "--line-offset", "50000"}, teil);
    EXPECT_EQ(csv.status, 2);
    EXPECT_EQ(csv.fehler, "grepton-calc: line 50002: --ignore-dimension: Please enter 1 or 0.\n");
    EXPECT_NE(csv.aus.find("\n50002,,"), std::string::npos) << csv.aus;
    EXPECT_NE(csv.aus.find("\n50004,Flat,"), std::string::npos) << csv.aus;
    const auto json = Aufrufen({"--batch", "-", "--format", "json", "--line-offset=7"}, teil);
    // 18 characters are exactly the length of the expected start, with a line number of one digit.
    EXPECT_EQ(json.aus.substr(0, 18), R"({"line":9,"error":)");
    EXPECT_NE(json.aus.find("\n{\"line\":11,\"cup\":"), std::string::npos) << json.aus;
    const auto text = Aufrufen({"--batch", "-", "--format", "text", "--line-offset", "0"}, teil);
    EXPECT_EQ(text.fehler, "grepton-calc: line 2: --ignore-dimension: Please enter 1 or 0.\n");
    const auto kopf = Aufrufen({"--batch", "-", "--line-offset", "100"}, "mass,\"dimension\n");
    EXPECT_EQ(kopf.fehler, "grepton-calc: --batch: line 1: the quotes of the header are not closed.\n");
}

// An id is the row's own text: escaped in JSON, quoted in CSV, made visible
// in the text output, for a row that is calculated and for one that is not.
TEST(Stapel, AnIdIsWrittenSafelyInEveryFormat) {
    // Both rows carry the same id, with quotes, a comma, a backslash and a control byte. The first
    // row is valid, the second fails on 20x, so one input covers both ways a row is written.
    const std::string eingabe = "id,mass,dimension\n"
                                "\"say \"\"hi\"\", \\ \x01\",10,200\n"
                                "\"say \"\"hi\"\", \\ \x01\",10,20x\n";
    const auto json = Aufrufen({"--batch", "-", "--format", "json"}, eingabe);
    EXPECT_NE(json.aus.find(R"({"line":2,"id":"say \"hi\", \\ \u0001","cup":{)"), std::string::npos) << json.aus;
    EXPECT_NE(json.aus.find(R"({"line":3,"id":"say \"hi\", \\ \u0001","error":)"), std::string::npos) << json.aus;
    const auto csv = Aufrufen({"--batch", "-"}, eingabe);
    // The id is the last column, so its closing quote is followed directly by the line break and
    // the next row's number. The control byte becomes the four visible characters \x01, while the
    // backslash already in the id is not doubled.
    EXPECT_NE(csv.aus.find(",\"say \"\"hi\"\", \\ \\x01\"\n3,"), std::string::npos) << csv.aus;
    const auto text = Aufrufen({"--batch", "-", "--format", "text"}, eingabe);
    EXPECT_NE(text.aus.find("Line 2, id say \"hi\", \\ \\x01\n"), std::string::npos) << text.aus;
}

// A record is written in a buffer of fixed capacity; ids of every length
// across its edge, in a row that finds a cup with a message and in one that
// is refused, must give the records a short id gives, with the id in place.
// The checked builds also stop at a piece miscounted there.
TEST(Stapel, IdsOfEveryLengthAcrossTheRecordsBufferGiveWholeRecords) {
    const std::string zeilen[] = {",10,200,,80,6,2000,1,4\n", ",10,20x,,,,,,\n"};
    std::string kurz = "id,mass,dimension,ignore-dimension,temperature,tube-diameter,tube-length,reservoir,pump\n";
    std::string lang = kurz;
    std::vector<std::string> ids;
    for (std::size_t n = 2900; n <= 4200; ++n) {
        ids.emplace_back(n, static_cast<char>('a' + n % 26));
        for (const std::string& zeile : zeilen) {
            kurz += "@" + zeile;
            lang += ids.back() + zeile;
        }
    }
    for (const char* format : {"csv", "json"}) {
        const auto vorlage = Aufrufen({"--batch", "-", "--format", format}, kurz);
        const auto lauf = Aufrufen({"--batch", "-", "--format", format}, lang);
        ASSERT_EQ(lauf.status, vorlage.status);
        // Each record holds its id once, the header none.
        std::string erwartet;
        std::size_t satz = 0;
        for (const char c : vorlage.aus) erwartet += c == '@' ? ids[satz++ / 2] : std::string(1, c);
        ASSERT_EQ(satz, 2 * ids.size());
        EXPECT_TRUE(lauf.aus == erwartet) << format;  // not printed: megabytes
    }
}

// 0 means every row was calculated, 3 that one was refused, 2 that one was invalid.
TEST(Stapel, ExitStatusFollowsTheWorstRow) {
    EXPECT_EQ(Aufrufen({"--batch", "-"}, "mass,dimension\n10,200\n").status, 0);
    EXPECT_EQ(Aufrufen({"--batch", "-"}, "mass,dimension\n10,200\n5000,200\n").status, 3);
    // An invalid row outweighs a refused one although its status is the smaller number, so the
    // result is not simply the highest status.
    EXPECT_EQ(Aufrufen({"--batch", "-"}, "mass,dimension\n5000,200\n10,20x\n").status, 2);
    // A header without rows is a batch of nothing.
    const auto leer = Aufrufen({"--batch", "-", "--format", "json"}, "mass\n");
    // JSON output has no header line, so nothing at all is written.
    EXPECT_EQ(leer.status, 0);
    EXPECT_EQ(leer.aus, "");
}

// The quote opened on the last line meets the end of the input. The row before it must still be
// calculated.
TEST(Stapel, AnUnclosedQuoteSpoilsOnlyItsOwnRow) {
    const auto lauf = Aufrufen({"--batch", "-", "--format", "json"}, "mass,dimension\n10,200\n\"10,200\n");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.aus.find("{\"line\":2,\"cup\""), std::string::npos);
    EXPECT_NE(lauf.aus.find("{\"line\":3,\"error\":\"The quotes of the row are not closed.\"}"), std::string::npos);
}

// Every row after a broken one is calculated as it would be alone.
TEST(Stapel, ABrokenRecordSpoilsOnlyTheLineWhereItStarts) {
    struct Fall {
        const char* was;
        std::string zeilen;    // after the header "mass,dimension", from line 2
        std::string erwartet;  // the line and the start of each result, one per line
    };
    // As long as a record may be, so that any further text on the same line takes it over the
    // limit.
    const std::string lang(CsvLeser::Grenze, '1');
    const std::vector<Fall> faelle = {
        {"unclosed quote before good rows", "10,200\n\"10,200\n12,200\n1,200\n",
         "2 cup\n3 The quotes of the row are not closed.\n4 cup\n5 cup\n"},
        {"text after a closing quote across lines", "\"10\n\"x,200\n12,200\n",
         "2 The quotes of the row are not closed.\n3 The quotes of the row are not closed.\n4 cup\n"},
        {"quoted line break kept", "\"1\n0\",200\n10,200\n", "2 --mass\n4 cup\n"},
        {"line over the limit", lang + ",200\n10,200\n", "2 The row is longer than 1048576 bytes.\n3 cup\n"},
        {"quoted record over the limit",
         "\"" + std::string(CsvLeser::Grenze / 2, 'x') + "\n" + std::string(CsvLeser::Grenze / 2, 'x') + "\n10,200\n",
         "2 The row is longer than 1048576 bytes.\n3 The row has 1 fields, the header 2.\n4 cup\n"},
        {"unclosed quote over an over-long line", "\"10,200\n" + lang + "1\n10,200\n",
         "2 The row is longer than 1048576 bytes.\n3 The row is longer than 1048576 bytes.\n4 cup\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const auto lauf = Aufrufen({"--batch", "-", "--format", "json"}, "mass,dimension\n" + fall.zeilen);
        std::istringstream zeilen(lauf.aus);
        std::string gelesen;
        for (std::string z; std::getline(zeilen, z);) {
            // The number starts after the 8 characters of {"line": and ends at the first comma.
            const auto nummer = z.substr(8, z.find(',') - 8);
            if (z.find("\"cup\":{") != std::string::npos)
                gelesen += nummer + " cup\n";
            else if (const auto e = z.find("\"error\":\""); e != std::string::npos)
                gelesen += nummer + " " + z.substr(e + 9, z.find_first_of(":\"", e + 9 + 2) - e - 9) + "\n";
        }
        // A message names its option only up to the colon.
        EXPECT_EQ(gelesen, fall.erwartet);
    }
}

TEST(CsvLeser, KeepsARecordUpToTheLimit) {
    for (const std::size_t laenge : {CsvLeser::Grenze, CsvLeser::Grenze + 1}) {
        SCOPED_TRACE(laenge);
        // "a," and laenge - 2 letters make a record of exactly laenge bytes. The \r\n comes on top
        // and must not count towards the limit, or the first length would already be too long.
        std::istringstream ein("a," + std::string(laenge - 2, 'x') + "\r\nb\n");
        CsvLeser leser(ein);
        ASSERT_TRUE(leser.Lesen());
        EXPECT_EQ(leser.Befund(), laenge > CsvLeser::Grenze ? CsvLeser::Zustand::ZuLang : CsvLeser::Zustand::Gut);
        if (leser.Befund() == CsvLeser::Zustand::Gut) {
            EXPECT_EQ(leser.Feld(1).size(), laenge - 2);
        }
        // The record after one that was too long must be found at its proper line, with nothing of
        // the long one left over.
        ASSERT_TRUE(leser.Lesen());
        EXPECT_EQ(leser.Zeilennummer(), 2u);
        EXPECT_EQ(leser.Feld(0), "b");
        EXPECT_FALSE(leser.Lesen());
    }
}

// A doubled quote inside quotes is one quote, also at a field's edges and
// across a line break; outside quotes, or left unpaired, it breaks the record.
TEST(CsvLeser, ReadsADoubledQuoteAsOneQuote) {
    using Z = CsvLeser::Zustand;
    struct Fall {
        const char* ein;
        Z befund;
        std::vector<std::string> felder;
    };
    // In the fourth case the outer two of eight quotes enclose the field and the six between them
    // make three. In the last case the two quotes after the a are a pair, so the field is still
    // open when the input ends.
    const Fall faelle[] = {
        {"\"a\"\"b\",c\n", Z::Gut, {"a\"b", "c"}},
        {"\"\"\"a\"\"\",\"\"\n", Z::Gut, {"\"a\"", ""}},
        {"\"\"\"\"\n", Z::Gut, {"\""}},
        {"x,\"\"\"\"\"\"\"\"\n", Z::Gut, {"x", "\"\"\""}},
        {"\"R/94102/60 \"\"x\"\"\",10\r\n", Z::Gut, {"R/94102/60 \"x\"", "10"}},
        {"\"a\"\"\nb\"\"\",1\n", Z::Gut, {"a\"\nb\"", "1"}},
        {"\"a\"b\",c\n", Z::Anfuehrung, {}},
        {"a\"\"b,c\n", Z::Anfuehrung, {}},
        {"\"a\"\"\n", Z::Anfuehrung, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ein);
        std::istringstream ein(f.ein);
        CsvLeser leser(ein);
        ASSERT_TRUE(leser.Lesen());
        ASSERT_EQ(leser.Befund(), f.befund);
        // A broken record has no fields to compare; the empty lists in the table are placeholders.
        if (f.befund != Z::Gut) continue;
        std::vector<std::string> felder;
        for (std::size_t i = 0; i < leser.Felder(); ++i) felder.emplace_back(leser.Feld(i));
        EXPECT_EQ(felder, f.felder);
        EXPECT_FALSE(leser.Lesen());
    }
}

// The fields of random records against a plain split: commas at every place
// of the blocks the reader searches at a time, records of every length up to
// a few blocks, with and without a carriage return, and sometimes one quoted
// field (with a comma and a doubled quote) anywhere in the record. Enough
// records that the reader fills its input block several times.
TEST(CsvLeser, SplitsRandomRecordsLikeAPlainSplit) {
    std::mt19937 zufall(13);
    // At least one character is drawn, so no record is an empty line.
    std::uniform_int_distribution<int> laenge(1, 70), zeichen(0, 9), wahl(0, 3);
    std::string ein;
    std::vector<std::vector<std::string>> erwartet;
    while (ein.size() < 300'000) {
        std::vector<std::string> felder(1);
        const int n = laenge(zufall);
        for (int i = 0; i < n; ++i) {
            const int z = zeichen(zufall);
            // Three draws in ten are a comma, that is, the start of a new field, which may stay
            // empty. The others are letters from d to j, so no quote or line break arises by
            // chance.
            if (z < 3)
                felder.emplace_back();
            else
                felder.back() += static_cast<char>('a' + z);
        }
        std::string zeile;
        const bool zitiert = wahl(zufall) == 0;
        const std::size_t stelle = std::uniform_int_distribution<std::size_t>(0, felder.size() - 1)(zufall);
        for (std::size_t i = 0; i < felder.size(); ++i) {
            if (i > 0) zeile += ',';
            if (zitiert && i == stelle) {
                // The expected field ends in a comma and one quote. In the record that quote is
                // doubled and the closing one follows: de becomes de," as expected value and is
                // written as "de,""".
                felder[i] += ",\"";
                zeile += '"' + felder[i].substr(0, felder[i].size() - 1) + "\"\"\"";
            } else {
                zeile += felder[i];
            }
        }
        ein += zeile + (wahl(zufall) == 0 ? "\r\n" : "\n");
        // Stored after the quoted field was extended, so the list holds the values as the reader
        // must return them, without the enclosing quotes.
        erwartet.push_back(felder);
    }
    std::istringstream strom(ein);
    CsvLeser leser(strom);
    for (const auto& felder : erwartet) {
        ASSERT_TRUE(leser.Lesen());
        ASSERT_EQ(leser.Befund(), CsvLeser::Zustand::Gut);
        std::vector<std::string> gelesen;
        for (std::size_t i = 0; i < leser.Felder(); ++i) gelesen.emplace_back(leser.Feld(i));
        ASSERT_EQ(gelesen, felder) << leser.Zeilennummer();
    }
    EXPECT_FALSE(leser.Lesen());
}

// The first name is quoted, so the mark stands directly before a quote. If it were taken as part
// of the field, the quote would no longer open it and the column would not be recognised.
TEST(Stapel, ReadsAQuotedHeaderAfterAByteOrderMark) {
    const auto lauf = Aufrufen({"--batch", "-"}, "\xEF\xBB\xBF\"mass\",\"dimension\"\r\n10,200\r\n");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("\n2,Flat,80,"), std::string::npos) << lauf.aus;
}

// Fails every write after the first `erlaubt` bytes.
class Volle : public std::streambuf {
public:
    explicit Volle(std::size_t erlaubt) : rest_(erlaubt) {}

protected:
    // A block is taken whole or not at all. Returning fewer than n makes the ostream set its
    // badbit, and from then on its writes fail without reaching this buffer.
    std::streamsize xsputn(const char*, std::streamsize n) override {
        if (static_cast<std::size_t>(n) > rest_) return 0;
        rest_ -= static_cast<std::size_t>(n);
        return n;
    }
    // The buffer has no put area of its own, so single characters arrive here and count as one
    // byte each. The null pointer is fine because xsputn does not read the text.
    int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }

private:
    std::size_t rest_;
};

TEST(Stapel, StopsAtTheFirstFailedWrite) {
    std::string eingabe = "mass,dimension\n";
    for (int i = 0; i < 200000; ++i) eingabe += "10,200\n";
    // With 0 the very first write fails; with 100000 some output gets through before one does.
    for (const std::size_t erlaubt : {std::size_t{0}, std::size_t{100000}}) {
        SCOPED_TRACE(erlaubt);
        std::istringstream ein(eingabe);
        Volle voll(erlaubt);
        std::ostream aus(&voll);
        std::ostringstream fehler;
        // Called directly, because the test needs its own output stream and must see how far the
        // input was read. Status 1 sets a failed write apart from the 2 and 3 that rows can cause.
        EXPECT_EQ(StapelRechnen(ein, aus, fehler, Format::Csv), 1);
        EXPECT_EQ(fehler.str(), "grepton-calc: the output cannot be written.\n");
        // Read no further than the rows of one more buffer.
        EXPECT_LT(ein.tellg(), static_cast<std::streamoff>(eingabe.size() / 4));
    }
}

// Reading a calculation file may take long, or never end: the records of
// the rows before it are out before it is read, so that they are not lost
// with it. One stream takes both outputs, so that it shows their order; a
// file read once is not read again, and nothing waits for it.
TEST(Stapel, WritesTheFinishedRecordsBeforeReadingACalculationFile) {
    const std::string datei = testing::TempDir() + "grepton-stapel-" + std::to_string(::getpid()) + ".grepton";
    std::ofstream(datei) << R"({"format":"grepton-calculation","version":1,"mass":10,"dimension":200})";
    const std::string fehlt = datei + ".fehlt";
    std::istringstream ein("mass,dimension,input\n10,200,\n7000,200,\n," + std::string(",") + datei + "\n,," + datei +
                           "\n,," + fehlt + "\n");
    std::ostringstream beide;
    EXPECT_EQ(StapelRechnen(ein, beide, beide, Format::Json), 2);
    std::vector<std::string> zeilen;
    std::istringstream gelesen(beide.str());
    for (std::string zeile; std::getline(gelesen, zeile);) zeilen.push_back(zeile.substr(0, 24));
    EXPECT_EQ(zeilen, (std::vector<std::string>{
                          "grepton-calc: line 3: --",  // a row's message is written at once
                          "grepton-calc: Please ent",
                          R"({"line":2,"cup":{"type":)",  // the rows before the first file
                          R"({"line":3,"error":"--mas)",
                          R"({"line":4,"cup":{"type":)",  // the rows before the next one
                          R"({"line":5,"cup":{"type":)",
                          "grepton-calc: line 6: " + fehlt.substr(0, 2),
                          R"({"line":6,"error":")" + fehlt.substr(0, 5),
                      }));
    std::remove(datei.c_str());
}

struct Kopffehler {
    const char* eingabe;
    const char* meldung;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Kopffehler. Without it a failing case would be shown as the raw bytes of two pointers.
void PrintTo(const Kopffehler& k, std::ostream* os) { *os << k.meldung; }

class StapelKopf : public testing::TestWithParam<Kopffehler> {};

// A bad header stops the batch before any output: not even the CSV header row is written, unlike
// with an invalid row, which is reported in place.
TEST_P(StapelKopf, IsAUsageErrorWithNothingCalculated) {
    const auto lauf = Aufrufen({"--batch", "-"}, GetParam().eingabe);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, std::string("grepton-calc: --batch: ") + GetParam().meldung + "\n");
}

// Column names are options without their dashes, so "--dimension" is refused. "format" is an
// option of the program but not a value of a row, so it is no column either. Blank lines before
// the header are skipped, which leaves an input of nothing else without one.
INSTANTIATE_TEST_SUITE_P(Faelle, StapelKopf,
                         testing::Values(Kopffehler{"mass,colour\n10,red\n", "unknown column \"colour\"."},
                                         Kopffehler{"mass,--dimension\n10,200\n", "unknown column \"--dimension\"."},
                                         Kopffehler{"mass,format\n10,json\n", "unknown column \"format\"."},
                                         Kopffehler{"mass,dimension,mass\n10,200,10\n",
                                                    "the column \"mass\" appears twice."},
                                         Kopffehler{"\n\n", "the input has no header row."}));

}  // namespace
}  // namespace grepton::cli
