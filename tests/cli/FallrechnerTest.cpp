// SPDX-License-Identifier: GPL-3.0-or-later
// One application from its options: the worked examples and the value rules
// that the window applies while its dialogs are accepted in order.
#include <gtest/gtest.h>

#include <string>

#include "Eingaberegeln.h"
#include "Evakuierung.h"
#include "Fallrechner.h"
#include "Kommandozeile.h"
#include "SaugerAuslegen.h"
#include "Uebernahme.h"

namespace grepton::cli {
namespace {

using Argumente = std::vector<std::string_view>;

// Copies the messages in their order, so that a test compares number, order and wording in one
// step and a failure prints both lists.
std::vector<std::string> Texte(const Meldungen& m) {
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < m.Anzahl(); ++i) texte.emplace_back(m[i]);
    return texte;
}

// GoogleTest builds a new fixture for each test, so every test gets its own calculator, while
// several Rechnen calls within one test share it.
class FallrechnerTest : public testing::Test {
protected:
    // Takes the way of the command line: AufrufLesen turns the texts into an order and the
    // calculator works it out. Only for options that parse and hold valid values; a refused
    // calculation is fine, as it is a result and not a fehler. Expectations are used because the
    // ASSERT macros cannot stand in a function that returns a value; if parsing failed, std::get
    // throws right after the expectation has reported it.
    const Fall& Rechnen(const Argumente& argumente) {
        const auto aufruf = AufrufLesen(argumente);
        EXPECT_TRUE(std::holds_alternative<Aufruf>(aufruf));
        const Fall& fall = rechner_.Berechnen(std::get<Aufruf>(aufruf).auftrag);
        // The text behind << is evaluated only when the expectation fails, so an empty fehler is
        // not dereferenced here.
        EXPECT_FALSE(fall.fehler) << FehlerText(*fall.fehler);
        return fall;
    }

private:
    Fallrechner rechner_;
};

// A cup selection and the panels it must fill. A refused row expects empty texts, a load of 0 and
// its message.
struct Auslegung {
    Argumente argumente;
    const char* art;  // empty: refused with `meldung`
    const char* durchmesser;
    const char* anzahl;
    int auslastung;
    // Also selects the expected status: left empty, a cup must be found; otherwise the case must
    // be refused with exactly this one message.
    std::string_view meldung = "";
};

void PrintTo(const Auslegung& a, std::ostream* os) {
    for (auto arg : a.argumente) *os << arg << ' ';
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// beside the one from FallrechnerTest.
class Beispiel : public FallrechnerTest, public testing::WithParamInterface<Auslegung> {};

TEST_P(Beispiel, GivesTheCupOfTheWorkedExample) {
    const auto& b = GetParam();
    const Fall& fall = Rechnen(b.argumente);
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    EXPECT_EQ(a.afArt, b.art);
    EXPECT_EQ(a.afDurchmesser, b.durchmesser);
    EXPECT_EQ(a.afAnzahl, b.anzahl);
    EXPECT_EQ(a.GaugeAuslastung, b.auslastung);
    EXPECT_EQ(fall.Ergebnisstatus(), b.meldung.empty() ? SaugerGefunden : Abgelehnt);
    // A row with a cup does not look at the messages, as most of them leave out the tube, which
    // adds a message of its own.
    if (!b.meldung.empty()) {
        EXPECT_EQ(Texte(fall.meldungen), std::vector<std::string>{std::string(b.meldung)});
    }
}

// Neighbouring rows show where the choice turns: at 200 mm, 6 kg and 10 kg both take the 80 mm
// cup, loaded to 45 and 74, while 15 kg moves on to 120 mm and drops to 54. With 1 kg and a stroke
// of 5, raising --ax from 2.0 to 2.5 changes a 40 mm bellows cup into an 80 mm flat one.
INSTANTIATE_TEST_SUITE_P(
    Auslegungen, Beispiel,
    testing::Values(
        Auslegung{{"--mass", "10", "--dimension", "200"}, "Flat", "80", "1", 74},
        Auslegung{{"--mass", "6", "--dimension", "200"}, "Flat", "80", "1", 45},
        Auslegung{{"--mass", "15", "--dimension", "200"}, "Flat", "120", "1", 54},
        Auslegung{{"--mass", "1", "--dimension", "200", "--min-stroke", "5", "--ax", "2.0"}, "Bellow", "40", "1", 81},
        Auslegung{{"--mass", "1", "--dimension", "200", "--min-stroke", "5", "--ax", "2.5"}, "Flat", "80", "1", 14},
        Auslegung{{"--mass", "10", "--dimension", "200", "--curved-radius", "20"}, "Flat", "25", "8", 91},
        Auslegung{{"--mass", "10", "--dimension", "84"}, "Bellow", "75", "2", 57},
        Auslegung{{"--mass", "10", "--dimension", "200", "--min-cups", "4"}, "Flat", "40", "4", 84},
        Auslegung{{"--mass", "10", "--ignore-dimension", "--direction", "vertical", "--friction", "0.5"},
                  "Flat",
                  "120",
                  "1",
                  72},
        Auslegung{{"--mass", "10", "--dimension", "200", "--min-stroke", "10"}, "Bellow", "110", "1", 55},
        Auslegung{
            {"--mass", "10", "--dimension", "200", "--min-stroke", "10", "--direction", "both", "--friction", "0.5"},
            "",
            "",
            "",
            0,
            Ablehnungstext(Ablehnung::B)},
        Auslegung{{"--mass", "2000", "--dimension", "200"}, "Flat", "150", "47", 98},
        Auslegung{{"--mass", "5000", "--ignore-dimension"}, "", "", "", 0, Ablehnungstext(Ablehnung::C)},
        Auslegung{{"--mass", "10", "--dimension", "200", "--cup", "flat:50"}, "Flat", "50", "3", 71},
        Auslegung{{"--mass", "10", "--dimension", "200", "--cup", "bellows:30", "--curved-radius", "10"},
                  "",
                  "",
                  "",
                  0,
                  Ablehnungstext(Ablehnung::A)},
        Auslegung{{"--mass", "10", "--dimension", "200", "--no-flat"}, "Bellow", "110", "1", 55}));

// An evacuation case as a change to one base example, with the chosen vacuum, its time and the
// times of the fixed levels.
struct Zeiten {
    Argumente argumente;  // added to 10 kg, 200 mm, a 6 mm x 2000 mm tube and a 1-litre reservoir
    const char* vakuum;
    const char* zeit;
    // Entry i belongs to the level of 10 * (i + 1) %: at 60 % the sixth entry, i = 5, equals the
    // time for the chosen vacuum, 2.58. An empty string is a check too, namely that the level
    // shows no time.
    std::array<const char*, 8> stufen;  // nullptr: not checked
    bool theoretisch = false;
};

// The first row adds no options, so without this text its name in a failure would be blank.
void PrintTo(const Zeiten& z, std::ostream* os) {
    if (z.argumente.empty()) *os << "the example itself";
    for (auto arg : z.argumente) *os << arg << ' ';
}

class Zeitbeispiel : public FallrechnerTest, public testing::WithParamInterface<Zeiten> {};

TEST_P(Zeitbeispiel, GivesTheTimesOfTheWorkedExample) {
    const auto& z = GetParam();
    Argumente argumente{"--mass",        "10",   "--dimension", "200", "--tube-diameter", "6",
                        "--tube-length", "2000", "--reservoir", "1"};
    // The row's options follow the base ones, so a row states only what differs from the example.
    argumente.insert(argumente.end(), z.argumente.begin(), z.argumente.end());
    const Fall& fall = Rechnen(argumente);
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    EXPECT_EQ(a.afVakuum, z.vakuum);
    EXPECT_EQ(a.afZeitVx, z.zeit);
    for (std::size_t i = 0; i < z.stufen.size(); ++i) {
        if (z.stufen[i]) {
            EXPECT_EQ(a.afZeitV[i], z.stufen[i]) << i;
        }
    }
    // The flag and the message about the narrow tube must come together: a theoretical case
    // carries exactly that message, any other case none.
    EXPECT_EQ(a.ZeitenTheoretisch, z.theoretisch);
    EXPECT_EQ(Texte(fall.meldungen),
              z.theoretisch ? std::vector<std::string>{std::string(MeldungLeitungZuEng)} : std::vector<std::string>{});
}

// Levels above the chosen vacuum stay empty: 60 % fills six entries, 46 % four and 5 % none,
// though the time to 5 % itself is given. The two rows at pressure 3 must agree, one lowered to 46
// and one asking for it. Pump 4 and R/94102/60 are the same pump, named by position and by order
// number. Without a pump the vacuum shows "x".
INSTANTIATE_TEST_SUITE_P(
    Evakuierung, Zeitbeispiel,
    testing::Values(
        Zeiten{{}, "60", "2.58", {"    0.15", "    0.39", "    0.76", "    1.19", "    1.75", "    2.58", "", ""}},
        Zeiten{{"--vacuum", "87"},
               "87",
               "21.64",
               {"    0.15", "    0.39", "    0.76", "    1.19", "    1.75", "    2.58", "    4.12", "    8.94"}},
        // Without --vacuum the low pressure lowers the vacuum to its maximum.
        Zeiten{{"--operating-pressure", "3"},
               "46",
               "5.82",
               {"    0.25", "    0.63", "    1.18", "    2.45", "", "", "", ""}},
        Zeiten{{"--operating-pressure", "3.0", "--vacuum", "46"},
               "46",
               "5.82",
               {"    0.25", "    0.63", "    1.18", "    2.45", "", "", "", ""}},
        Zeiten{{"--pump", "4"}, "60", "0.46", {"<0.05", nullptr, nullptr, nullptr, nullptr, nullptr, "", ""}, true},
        Zeiten{{"--pump", "R/94102/60"},
               "60",
               "0.46",
               {"<0.05", nullptr, nullptr, nullptr, nullptr, nullptr, "", ""},
               true},
        Zeiten{{"--vacuum", "5"}, "5", "0.10", {"", "", "", "", "", "", "", ""}},
        Zeiten{{"--no-pump"}, "x", "", {"", "", "", "", "", "", "", ""}}));

// A missing tube is no error: the cup is still found and the status is that of success. Only the
// times are left out, with one message as the reason and "x" in place of the vacuum.
TEST_F(FallrechnerTest, AMissingTubeLeavesTheTimesEmpty) {
    const Fall& fall = Rechnen({"--mass", "10", "--dimension", "200", "--min-cups", "2"});
    EXPECT_EQ(fall.Ergebnisstatus(), SaugerGefunden);
    EXPECT_EQ(Texte(fall.meldungen), std::vector<std::string>{std::string(MeldungLeitungFehlt)});
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afVakuum, "x");
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afZeitVx, "");
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afAnzahl, "2");
}

// Options added to 10 kg and 200 mm, the material and order number they must lead to, and whether
// the silicone message appears.
struct Werkstoffall {
    Argumente argumente;
    const char* werkstoff;
    const char* modell;
    bool hinweis;
};

void PrintTo(const Werkstoffall& w, std::ostream* os) {
    for (auto arg : w.argumente) *os << arg << ' ';
}

class Werkstoffregel : public FallrechnerTest, public testing::WithParamInterface<Werkstoffall> {};

// Compares the whole message list, so a row without the hint also proves that no other message
// came up. The rows therefore rely on the pump's defaults raising none.
TEST_P(Werkstoffregel, TheTemperatureStillRequiresSilicone) {
    const auto& w = GetParam();
    Argumente argumente{"--mass", "10", "--dimension", "200"};
    argumente.insert(argumente.end(), w.argumente.begin(), w.argumente.end());
    const Fall& fall = Rechnen(argumente);
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afWerkstoff, w.werkstoff);
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afType, w.modell);
    EXPECT_EQ(Texte(fall.meldungen),
              w.hinweis ? std::vector<std::string>{std::string(MeldungSilikon)} : std::vector<std::string>{});
}

// Both limits still belong to nitrile: 70 and -10 keep it, 71 and -11 force silicone, even against
// an explicit --material nitrile. The message depends on the temperature and not on a change of
// material: it appears at 200 with silicone already chosen, but not for silicone chosen at the
// default temperature. The material shows in the order number's last digit, 1 or 2.
INSTANTIATE_TEST_SUITE_P(
    Temperaturen, Werkstoffregel,
    testing::Values(Werkstoffall{{"--temperature", "70"}, "Nitrile", "R/94310/01", false},
                    Werkstoffall{{"--temperature", "-10"}, "Nitrile", "R/94310/01", false},
                    Werkstoffall{{"--temperature", "71"}, "Silicone", "R/94310/02", true},
                    Werkstoffall{{"--temperature", "-11", "--material", "nitrile"}, "Silicone", "R/94310/02", true},
                    Werkstoffall{{"--temperature", "200", "--material", "silicone"}, "Silicone", "R/94310/02", true},
                    Werkstoffall{{"--material", "silicone"}, "Silicone", "R/94310/02", false}));

TEST_F(FallrechnerTest, RoundsEachValueToItsFieldsDecimalsFirst) {
    // The texts also try the accepted spellings: no digit before the point, a leading blank and an
    // exponent.
    const Fall& fall = Rechnen({"--mass", "12.346", "--dimension", "6.15", "--ignore-dimension", "--direction", "both",
                                "--friction", ".15", "--min-stroke", " .06", "--ax", "1e-1"});
    const Eingabepanels& p = fall.sitzung.anzeige.eingabe;
    // The mass keeps two decimals, so 12.346 becomes 12.35; the fields below keep one.
    EXPECT_EQ(p.kfMasse, "12.35");
    // A value a hair below the half on paper but not in binary rounds up.
    EXPECT_EQ(p.kfReibungsfaktor, "0.2");
    EXPECT_EQ(p.kfMinHub, "0.1");
    EXPECT_EQ(p.kfAx, "0.1");
    // The calculation takes the rounded value the field shows, not the 12.346 that was typed.
    EXPECT_DOUBLE_EQ(fall.sitzung.calc.Masse, 12.35);

    // The dimension keeps one decimal, and its half goes up: 6.05 becomes 6.1.
    EXPECT_EQ(Rechnen({"--mass", "1", "--dimension", "6.05"}).sitzung.anzeige.eingabe.kfAbmessung, "6.1");
}

// The first case changes as much as it can: material by temperature, pump, pressure and cup. The
// second runs on the same calculator and must give the results of the plain example, so nothing
// may carry over from one case of a batch to the next.
TEST_F(FallrechnerTest, EveryCaseStartsFromTheDefaults) {
    Rechnen({"--mass", "10", "--dimension", "200", "--temperature", "80", "--pump", "6", "--operating-pressure", "3",
             "--cup", "bellows:110", "--no-pump"});
    const Fall& fall = Rechnen(
        {"--mass", "10", "--dimension", "200", "--tube-diameter", "6", "--tube-length", "2000", "--reservoir", "1"});
    // Ends in 1, the nitrile number; silicone left over from the 80 degrees would end in 2.
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afType, "R/94310/01");
    EXPECT_EQ(fall.sitzung.anzeige.ausgabe.afZeitVx, "2.58");
    // The low pressure of the first case brings the maximum vacuum down to 46; here it must be
    // back at 87.
    EXPECT_EQ(fall.sitzung.calc.VakuumMeldung, VakuumMeldungFuer(87));
    EXPECT_TRUE(fall.meldungen.Anzahl() == 0);
    // The catalogue is part of the session as well, so its order numbers have to return to their
    // defaults like the inputs.
    EXPECT_EQ(fall.sitzung.katalog.BalgSauger[7].Modell, "R/94411/01") << "the silicone digit of the first case";
}

// A batch reads the operating pressure before any check of length, for the
// vacuum's maximum: texts as long as the room its remembered checks keep, and
// one byte longer, made of the bytes an unused room holds, are no number
// held there and are refused as longer than the pressure's field.
TEST(FallrechnerWerte, TextsAsLongAsTheCheckMemorysRoomAreNotHeldThere) {
    // Two lengths, 8 and 32, each followed by the one a byte longer. Every round builds its own
    // calculator, because a room used by an earlier text would no longer hold the bytes this test
    // imitates.
    for (const std::size_t laenge : {8u, 9u, 32u, 33u}) {
        Fallrechner rechner(true);  // its room unused
        std::string druck(laenge, '\0');
        // Zero bytes with the length in the last one: for 8 that is seven zeros and then the value
        // 8.
        druck.back() = static_cast<char>(laenge);
        // The order is filled in directly, so the text reaches the calculator without passing
        // through AufrufLesen.
        Auftrag auftrag;
        auftrag[Feld::Masse] = "10";
        auftrag[Feld::OhneAbmessung] = "1";
        auftrag[Feld::Betriebsdruck] = druck;
        const Fall& fall = rechner.Berechnen(auftrag);
        // Has to end the test when there is no fehler, since the checks below dereference it.
        ASSERT_TRUE(fall.fehler) << laenge;
        EXPECT_EQ(fall.fehler->option, Feld::Betriebsdruck) << laenge;
        // Comparing the full message shows that the text was refused for its length and not as a
        // malformed number.
        EXPECT_EQ(fall.fehler->meldung, LaengeMeldung(druck, Felder::Betriebsdruck.MaxLength)) << laenge;
    }
}

}  // namespace
}  // namespace grepton::cli
