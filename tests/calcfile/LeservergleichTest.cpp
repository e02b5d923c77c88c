// SPDX-License-Identifier: GPL-3.0-or-later
// simdjson reads a calculation file first and nlohmann-json again where
// simdjson refuses it: wherever simdjson accepts a text, the outcome must be
// the one of nlohmann-json alone, the same texts or the same message.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Rechendatei.h"

namespace grepton {
namespace {

using namespace std::string_literals;

// Each text of the inputs, with what it reads as, so that a difference shows.
std::string Beschreibung(const std::variant<Rechenangaben, std::string>& gelesen) {
    if (const auto* meldung = std::get_if<std::string>(&gelesen)) return "refused: " + *meldung;
    const Rechenangaben& angaben = std::get<Rechenangaben>(gelesen);
    std::string text = "read:";
    for (std::size_t i = 0; i < FeldAnzahl; ++i)
        if (angaben.texte[i]) text += " " + std::string(FeldName(static_cast<Feld>(i))) + "=" + *angaben.texte[i];
    for (const auto& notiz : angaben.notizen)
        if (notiz) text += " note=" + *notiz;
    return text;
}

testing::AssertionResult LesenGleich(const std::string& inhalt) {
    const std::string schnell = Beschreibung(RechendateiLesen(inhalt, "f"));
    const std::string genau = Beschreibung(RechendateiNlohmannLesen(inhalt, "f"));
    if (schnell == genau) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\n  simdjson first: " << schnell << "\n  nlohmann-json alone: " << genau;
}

// Bytes shown as C escapes where they are not printable, for the failure.
std::string Sichtbar(std::string_view text) {
    std::string aus;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            aus += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            aus += b;
        }
    }
    return aus;
}

std::string Datei(std::string_view rest) {
    return "{\"format\":\"grepton-calculation\",\"version\":2" + std::string(rest) + "}";
}

// A file as Grepton writes it, with a preset, notes, a leak and a mass from
// dimensions, so that every kind of value is in it.
const std::string Gespeichert = R"({
  "format": "grepton-calculation",
  "version": 2,
  "temperature": -5,
  "curved-radius": 12.5,
  "ignore-dimension": false,
  "length": 1000,
  "width": 600.0,
  "thickness": 2e0,
  "density": 7850,
  "min-cups": 1,
  "material": "nitrile",
  "direction": "both",
  "friction": 0.5,
  "vacuum": 60,
  "safety-factor": 2.0,
  "leak-diameter": 0.25,
  "pump": "R/94102/10",
  "no-pump": false,
  "no-bellows": true,
  "cup": {"type": "flat", "diameter": 20},
  "note": ["Order \u00e9 1", "\ud83d\ude00", ""]
}
)";

// Numbers where the two readers could differ: signs of zero, the edges of
// 64 bits, exponents, fractions written as whole numbers.
const std::vector<std::string> Zahlen = {
    "0",
    "-0",
    "-0.0",
    "0.0",
    "1.0",
    "1e2",
    "1E+2",
    "1e-2",
    "10",
    "-1",
    "9223372036854775807",
    "9223372036854775808",
    "18446744073709551615",
    "18446744073709551616",
    "-9223372036854775808",
    "-9223372036854775809",
    "123456789012345678901234567890",
    "1E400",
    "-1E400",
    "1e-400",
    "-1e-400",
    "4.9e-324",
    "2.4703282292062328e-324",
    "1.7976931348623157e308",
    "0.1",
    "12.500000000000001",
    "01",
    "1.",
    ".5",
    "+1",
    "-",
    "1e",
    "0x1",
    "1.5e+",
    "Infinity",
    "NaN",
};

// Texts where the two readers could differ: escapes, surrogates, control
// characters, NUL, bytes that are no UTF-8.
const std::vector<std::string> Texte = {
    R"("a")",
    R"("")",
    R"("\u00e9")",
    R"("\ud83d\ude00")",
    R"("\uD800")",
    R"("\uDC00")",
    R"("\uD800\u0041")",
    R"("\uDBFF\uDFFF")",
    R"("\u0000")",
    "\"a\0b\""s,
    "\"a\tb\"",
    "\"a\nb\"",
    "\"a\x01\"",
    "\"\x7f\"",
    "\"\xff\"",
    "\"\xc0\x80\"",
    "\"\xed\xa0\x80\"",
    "\"\xf4\x90\x80\x80\"",
    "\"\xe2\x82\"",
    R"("\x")",
    R"("\u12")",
    R"("a\")",
};

// Whole texts: empty, a BOM, what follows the object, nesting, repeated keys.
const std::vector<std::string> Ganze = {
    "",
    " ",
    "\n",
    "\xef\xbb\xbf" + Datei(""),
    Datei("") + "\0"s,
    Datei("") + "\0x"s,
    Datei("") + " x",
    Datei("") + "{}",
    Datei("") + "\xff",
    "\0"s + Datei(""),
    Datei(",\"mass\":1\0"s),
    "[1]",
    "[{\"a\":1,\"a\":2}]",
    "[[[1]]]",
    "1",
    "null",
    std::string(2000, '[') + std::string(2000, ']'),
    Datei(",\"x\":[[1]]"),
    Datei(",\"x\":{\"a\":{}}"),
    Datei(",\"mass\":1,\"mass\":2"),
    Datei(",\"x\":1,\"x\":2"),
    Datei(",\"cup\":{\"type\":\"flat\",\"type\":1}"),
    Datei(",\"x\":{\"a\":1,\"a\":2},\"x\":3"),
    Datei(",\"mass\":1,\"mass\":[[[1]]]"),
    Datei(",\"cup\":[[1]],\"mass\":1,\"mass\":2"),
    Datei(",\"b\":1,\"a\":{\"c\":1}"),
    Datei(",\"note\":[\"a\",\"b\",\"c\",\"d\"]"),
    Datei(",\"note\":[[\"a\"]]"),
    Datei(",\"cup\":{\"type\":\"flat\",\"diameter\":20,\"x\":1}"),
    Datei(",\"cup\":{\"typ\":\"flat\",\"diameter\":20}"),
    "{\"format\":\"grepton-calculation\",\"version\":1,\"length\":1}",
    "{\"format\":\"grepton-calculation\"}",
    "{\"format\":1,\"version\":1}",
    "{\"version\":1}",
    Gespeichert,
};

TEST(Leservergleich, NumbersTextsAndWholeTextsReadAlike) {
    std::vector<std::string> faelle = Ganze;
    for (const std::string& zahl : Zahlen)
        for (const char* schluessel : {"mass", "temperature", "version", "x"})
            faelle.push_back("{\"format\":\"grepton-calculation\",\"" + std::string(schluessel) + "\":" + zahl +
                             (std::string_view(schluessel) == "version" ? "" : ",\"version\":2") + "}");
    for (const std::string& zahl : Zahlen)
        faelle.push_back(Datei(",\"cup\":{\"type\":\"flat\",\"diameter\":" + zahl + "}"));
    for (const std::string& text : Texte) {
        for (const char* schluessel : {"pump", "format", "note"}) {
            const std::string wert = std::string_view(schluessel) == "note" ? "[" + text + "]" : text;
            faelle.push_back("{\"version\":2,\"" + std::string(schluessel) + "\":" + wert +
                             (std::string_view(schluessel) == "format" ? "" : ",\"format\":\"grepton-calculation\"") +
                             "}");
        }
        faelle.push_back(Datei("," + text + ":1"));
        faelle.push_back(Datei(",\"cup\":{" + text + ":1," + text + ":2}"));
    }
    for (const std::string& fall : faelle) EXPECT_TRUE(LesenGleich(fall)) << Sichtbar(fall);
}

// Every byte of a saved file taken out, and replaced by characters that
// change what a JSON text means.
TEST(Leservergleich, EveryByteOfASavedFileChangedReadsAlike) {
    ASSERT_TRUE(std::holds_alternative<Rechenangaben>(RechendateiNlohmannLesen(Gespeichert, "f")));
    const std::string ersatz = "\"\\0-e.},\0\xff 9"s;
    for (std::size_t i = 0; i < Gespeichert.size(); ++i) {
        std::string ohne = Gespeichert;
        ohne.erase(i, 1);
        EXPECT_TRUE(LesenGleich(ohne)) << "byte " << i << " taken out";
        for (const char zeichen : ersatz) {
            std::string anders = Gespeichert;
            anders[i] = zeichen;
            EXPECT_TRUE(LesenGleich(anders)) << "byte " << i << " replaced by " << Sichtbar({&zeichen, 1});
        }
    }
}

}  // namespace
}  // namespace grepton
