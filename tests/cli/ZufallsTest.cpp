// SPDX-License-Identifier: GPL-3.0-or-later
// Random argument lists and CSV files with a fixed seed: whatever comes in,
// the program answers with a documented status, names itself on every line of
// standard error, echoes no control character, and a batch row gives what the
// same options give in a single call.
#include <gtest/gtest.h>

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

TEST(Zufall, EveryBatchRowIsWhatASingleCallGives) {
    std::mt19937 zufall(815);
    const std::vector<std::string> spalten = {"mass", "dimension", "temperature", "pump", "material", "min-cups"};
    const std::vector<std::string> zellen = {"10", "200", "0.5", "5000", "80",     "-40",        "nitrile", "silicone",
                                             "3",  "51",  "x",   "",     "1e-400", "R/94102/60", "7.25",    "\x1b"};
    for (int datei = 0; datei < 600 && !HasFailure(); ++datei) {
        std::string csv = "mass,dimension,temperature,pump,material,min-cups\n";
        std::vector<std::vector<std::string>> zeilen;
        const int anzahl = std::uniform_int_distribution<int>(1, 12)(zufall);
        for (int z = 0; z < anzahl; ++z) {
            std::vector<std::string> zeile;
            for (std::size_t s = 0; s < spalten.size(); ++s) {
                zeile.push_back(Eins(zufall, zellen));
                csv += (s ? "," : "") + zeile.back();
            }
            csv += "\n";
            zeilen.push_back(zeile);
        }
        const auto stapel = Aufrufen({"--batch", "-", "--format", "json"}, csv);
        JedeZeileBenannt(stapel.fehler);
        OhneSteuerzeichen(stapel.fehler);
        std::istringstream ergebnisse(stapel.aus);
        std::string ergebnis;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            SCOPED_TRACE(csv);
            ASSERT_TRUE(std::getline(ergebnisse, ergebnis));
            const std::string nummer = "{\"line\":" + std::to_string(z + 2) + ",";
            ASSERT_TRUE(ergebnis.starts_with(nummer)) << ergebnis;
            std::vector<std::string> texte;
            for (std::size_t s = 0; s < spalten.size(); ++s) {
                if (zeilen[z][s].empty()) continue;
                texte.push_back("--" + spalten[s]);
                texte.push_back(zeilen[z][s]);
            }
            texte.push_back("--format=json");
            const auto einzeln = Aufrufen(std::vector<std::string_view>(texte.begin(), texte.end()));
            if (einzeln.status == 2) {
                EXPECT_NE(ergebnis.find("\"error\":"), std::string::npos) << ergebnis;
            } else {
                EXPECT_EQ("{" + ergebnis.substr(nummer.size()) + "\n", einzeln.aus);
            }
        }
    }
}

}  // namespace
}  // namespace grepton::cli
