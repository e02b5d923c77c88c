// SPDX-License-Identifier: GPL-3.0-or-later
// Random argument lists and CSV files with a fixed seed: whatever comes in,
// the program answers with a documented status, names itself on every line of
// standard error, echoes no control character, and a batch row gives what the
// same options give in a single call.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Aufruf.h"

namespace grepton::cli {
namespace {

using test::Aufrufen;
using test::Berichtsaufzeichnung;

const std::vector<std::string> Namen = {"mass",
                                        "dimension",
                                        "temperature",
                                        "curved-radius",
                                        "min-cups",
                                        "material",
                                        "direction",
                                        "friction",
                                        "min-stroke",
                                        "vacuum",
                                        "pump",
                                        "cup",
                                        "ignore-dimension",
                                        "no-pump",
                                        "format",
                                        "tube-length",
                                        "reservoir",
                                        "batch",
                                        "report",
                                        "note"};
const std::vector<std::string> Werte = {"10",      "200",  "0",       "-5",   "1e-400",  "1e400", "abc",      "",
                                        "5000",    "0.2",  "nitrile", "both", "flat:80", "json",  "csv",      "3",
                                        "\x1b[2J", "a\tb", "\"",      "-",    "--",      "r.pdf", "\xC2\x9B", "text"};

template <typename T>
const T& Eins(std::mt19937& zufall, const std::vector<T>& aus) {
    return aus[std::uniform_int_distribution<std::size_t>(0, aus.size() - 1)(zufall)];
}

// Nothing that reaches a terminal may steer it.
void OhneSteuerzeichen(const std::string& text) {
    for (char c : text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << text;
    EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos) << text;
}

void JedeZeileBenannt(const std::string& fehler) {
    std::istringstream zeilen(fehler);
    for (std::string zeile; std::getline(zeilen, zeile);) EXPECT_TRUE(zeile.starts_with("grepton-calc: ")) << zeile;
}

TEST(Zufall, ArgumentListsGetADocumentedStatus) {
    std::mt19937 zufall(4711);
    for (int lauf = 0; lauf < 20000 && !HasFailure(); ++lauf) {
        std::vector<std::string> texte;
        const int anzahl = std::uniform_int_distribution<int>(0, 8)(zufall);
        for (int i = 0; i < anzahl; ++i) {
            const int art = std::uniform_int_distribution<int>(0, 3)(zufall);
            if (art == 0) texte.push_back(Eins(zufall, Werte));
            if (art == 1) texte.push_back("--" + Eins(zufall, Namen));
            if (art >= 2) texte.push_back("--" + Eins(zufall, Namen) + "=" + Eins(zufall, Werte));
        }
        const std::vector<std::string_view> argumente(texte.begin(), texte.end());
        Berichtsaufzeichnung bericht;
        const auto ergebnis = Aufrufen(argumente, "mass\n10\n", &bericht);
        SCOPED_TRACE(testing::PrintToString(texte));
        EXPECT_TRUE(ergebnis.status >= 0 && ergebnis.status <= 3) << ergebnis.status;
        // A refusal of the input always says why; a success says nothing.
        if (ergebnis.status == 2) {
            EXPECT_NE(ergebnis.fehler, "");
        } else if (ergebnis.status == 0 && ergebnis.aus.starts_with("Suction")) {
            EXPECT_EQ(ergebnis.fehler, "");
        }
        JedeZeileBenannt(ergebnis.fehler);
        OhneSteuerzeichen(ergebnis.fehler);
        if (ergebnis.aus.starts_with("Suction Cup") || ergebnis.aus.starts_with("line,"))
            OhneSteuerzeichen(ergebnis.aus);
    }
}

// A batch takes its rows over on values alone, with checks remembered from
// row to row; a single call goes the dialogs' way. Columns whose checks
// interact (the vacuum's maximum moves with the pressure, the tube's length
// with its diameter, the friction with the direction, the radius and the
// dimension with their flags) meet in random headers, in random order.
struct Spalte {
    std::string name;
    std::vector<std::string> zellen;  // "" leaves the option out
    bool schalter = false;            // a flag: "1" gives it, "0" leaves it out
};

const std::vector<Spalte> Spalten = {
    {"mass", {"10", "0.5", "5000", "7.25", "23.41", "2", "0", "5000.01", "x", "1e-400"}},
    {"dimension", {"200", "80", "450.5", "6.1", "6.2", "99999", "", "x"}},
    {"temperature", {"0", "-40", "80", "150", "200", "", "3"}},
    {"pump", {"3", "1", "6", "7", "", "x", "R/94102/60"}},
    {"material", {"nitrile", "silicone", "", "x"}},
    {"min-cups", {"3", "1", "50", "51", "", "0"}},
    {"vacuum", {"", "", "40", "60", "75", "80", "87", "88", "0", "x"}},
    {"operating-pressure", {"", "", "3", "3.3", "4.5", "5", "6", "2.9", "6.1", "x"}},
    {"atmospheric-pressure", {"", "1013", "900", "0", "1300"}},
    {"safety-factor", {"", "1.5", "2.5", "9.9", "1.4"}},
    {"ax", {"", "0", "2.5", "30", "31"}},
    {"ay", {"", "0", "1.5", "-1"}},
    {"tube-diameter", {"", "", "0", "4", "12.5", "50", "51"}},
    {"tube-length", {"", "", "0", "200", "4000", "10000", "10001", "x"}},
    {"reservoir", {"", "0", "1.5", "30", "31"}},
    {"direction", {"", "horizontal", "vertical", "both", "x"}},
    {"friction", {"", "", "0.3", "0.1", "0.9", "0.95", "x"}},
    {"min-stroke", {"", "0", "5", "38", "38.1"}},
    {"curved-radius", {"", "", "100", "3", "2.9", "x"}},
    {"cup", {"", "", "flat:150", "bellows:x"}},
    {"ignore-dimension", {"", "0", "1"}, true},
    {"no-pump", {"", "0", "1"}, true},
};

TEST(Zufall, EveryBatchRowIsWhatASingleCallGives) {
    std::mt19937 zufall(815);
    for (int datei = 0; datei < 2000 && !HasFailure(); ++datei) {
        // Without a mass and a dimension nearly every row is refused: both are always columns.
        std::vector<Spalte> kopf(Spalten.begin() + 2, Spalten.end());
        std::shuffle(kopf.begin(), kopf.end(), zufall);
        kopf.resize(std::uniform_int_distribution<std::size_t>(0, 8)(zufall));
        for (std::size_t s = 0; s < 2; ++s)
            kopf.insert(kopf.begin() + std::uniform_int_distribution<std::ptrdiff_t>(0, std::ssize(kopf))(zufall),
                        Spalten[s]);
        std::string csv;
        for (std::size_t s = 0; s < kopf.size(); ++s) csv += (s ? "," : "") + kopf[s].name;
        csv += "\n";
        std::vector<std::vector<std::string>> zeilen;
        std::vector<std::size_t> nummern;  // a blank line is no row, but counts
        const int anzahl = std::uniform_int_distribution<int>(1, 12)(zufall);
        for (int z = 0; z < anzahl; ++z) {
            std::vector<std::string> zeile;
            std::string text;
            for (std::size_t s = 0; s < kopf.size(); ++s) {
                zeile.push_back(Eins(zufall, kopf[s].zellen));
                text += (s ? "," : "") + zeile.back();
            }
            csv += text + "\n";
            if (text.empty()) continue;
            zeilen.push_back(zeile);
            nummern.push_back(static_cast<std::size_t>(z) + 2);
        }
        const auto stapel = Aufrufen({"--batch", "-", "--format", "json"}, csv);
        JedeZeileBenannt(stapel.fehler);
        OhneSteuerzeichen(stapel.fehler);
        std::istringstream ergebnisse(stapel.aus);
        std::string ergebnis;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            SCOPED_TRACE(csv);
            ASSERT_TRUE(std::getline(ergebnisse, ergebnis));
            const std::string zeile = std::to_string(nummern[z]);
            const std::string nummer = "{\"line\":" + zeile + ",";
            ASSERT_TRUE(ergebnis.starts_with(nummer)) << ergebnis;
            std::vector<std::string> texte;
            for (std::size_t s = 0; s < kopf.size(); ++s) {
                const std::string& zelle = zeilen[z][s];
                if (zelle.empty() || (kopf[s].schalter && zelle == "0")) continue;
                texte.push_back("--" + kopf[s].name);
                if (!kopf[s].schalter) texte.push_back(zelle);
            }
            texte.push_back("--format=json");
            const auto einzeln = Aufrufen(std::vector<std::string_view>(texte.begin(), texte.end()));
            if (einzeln.status == 2) {
                // The same refusal, named by the row's line.
                EXPECT_NE(ergebnis.find("\"error\":"), std::string::npos) << ergebnis;
                const std::string gemeldet = "grepton-calc: line " + zeile + ": " + einzeln.fehler.substr(14);
                EXPECT_NE(stapel.fehler.find(gemeldet), std::string::npos) << gemeldet << stapel.fehler;
            } else {
                EXPECT_EQ("{" + ergebnis.substr(nummer.size()) + "\n", einzeln.aus);
            }
        }
    }
}

}  // namespace
}  // namespace grepton::cli
