// SPDX-License-Identifier: GPL-3.0-or-later
// Field checks, value rules and what an accepted dialog writes.
#include <gtest/gtest.h>

#include <sstream>

#include "Anwendungseingabe.h"
#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Sitzung.h"
#include "Uebernahme.h"

namespace grepton {
namespace {

// Follows input from the typed text to the stored state. PruefeReal and PruefeInt check one field
// and leave the caller's value and text alone on refusal; the Uebernehmen functions take values
// with their texts and write both the calculation state and the input panels. AnwendungUebernehmen
// does the whole way from a set of texts, with or without a check memory, and both ways must end
// in the same state. Small rules used in between, such as the vacuum limit, the line volume and
// the note check, are tested alone.
struct Feldfall {
    const char* eingabe;
    bool angenommen;
    const char* text;  // the accepted text afterwards (the previous one on refusal)
    bool piep;
};

// GoogleTest finds this through the argument's namespace and prints the typed text as the
// parameter instead of its raw bytes.
void PrintTo(const Feldfall& f, std::ostream* os) { *os << '"' << f.eingabe << '"'; }

class ReibungsfeldTest : public testing::TestWithParam<Feldfall> {};

TEST_P(ReibungsfeldTest, AcceptsTheRoundedValueWithinBothBounds) {
    const auto& f = GetParam();
    // Value and text start out in agreement at 0.5, a text that no accepted case produces, so a
    // kept "0.5" means refusal.
    double wert = 0.5;
    std::string text = "0.5";
    const Pruefung p = PruefeReal(Felder::Reibungsfaktor, f.eingabe, wert, text);
    EXPECT_EQ(p.angenommen, f.angenommen);
    EXPECT_EQ(p.piep, f.piep);
    EXPECT_EQ(text, f.text);
}

// Rounding to one decimal comes before the bounds: 0.97 becomes 1.0 and is too high, 0.04 becomes
// 0.0 and is too low, but 0.06 becomes 0.1 and passes. A number out of range is refused silently;
// an empty text or one that is no number also beeps.
INSTANTIATE_TEST_SUITE_P(Faelle, ReibungsfeldTest,
                         testing::Values(Feldfall{"0.1", true, "0.1", false}, Feldfall{"0.9", true, "0.9", false},
                                         Feldfall{"0.97", false, "0.5", false}, Feldfall{"0.04", false, "0.5", false},
                                         Feldfall{"0.06", true, "0.1", false}, Feldfall{".3", true, "0.3", false},
                                         Feldfall{"", false, "0.5", true}, Feldfall{"x", false, "0.5", true}));

TEST(PruefeReal, ShowsTheCanonicalText) {
    double wert = 0;
    std::string text = "0.00";
    ASSERT_TRUE(PruefeReal(Felder::Masse, "7", wert, text).angenommen);
    EXPECT_EQ(text, "7.00");
    // The upper bound belongs to the range; 5000.01 is refused and leaves the value of this call
    // standing.
    ASSERT_TRUE(PruefeReal(Felder::Masse, "5000", wert, text).angenommen);
    EXPECT_EQ(text, "5000.00");
    EXPECT_FALSE(PruefeReal(Felder::Masse, "5000.01", wert, text).angenommen);
    EXPECT_EQ(wert, 5000);
}

// The dialogs' edits make their fields at run time from bound texts that
// can be set as properties.
TEST(ImZulBereich, TakesTheBoundsOfAFieldMadeAtRunTime) {
    const std::string min = "2.5";
    const std::string max = "4";
    const RealFeld feld{min, max, 0, 1, 4, ""};
    bool piep = false;
    EXPECT_TRUE(ImZulBereich(feld, "2.5", piep));
    // 2.44 is rounded to 2.4 and so falls below 2.5.
    EXPECT_FALSE(ImZulBereich(feld, "2.44", piep));
    EXPECT_TRUE(ImZulBereich(feld, "4.04", piep)) << "rounded to 4.0 first";
    // The refusal of 2.44 did not beep either, so the flag is still clear for the faulty bound
    // below.
    EXPECT_FALSE(piep);
    // A bound that is no number counts as one below the lower bound and beeps at every check.
    const RealFeld kaputt{"x", max, 0, 1, 4, ""};
    EXPECT_TRUE(ImZulBereich(kaputt, "-1", piep));
    EXPECT_TRUE(piep);
}

TEST(PruefeInt, KeepsTheTypedText) {
    std::int16_t wert = 0;
    std::string text = "20";
    // Unlike PruefeReal, which rewrites "7" as "7.00", the leading zero stays in the text while
    // the value is 20.
    ASSERT_TRUE(PruefeInt(Felder::Temperatur, "020", wert, text).angenommen);
    EXPECT_EQ(wert, 20);
    EXPECT_EQ(text, "020");
    ASSERT_TRUE(PruefeInt(Felder::Temperatur, "-30", wert, text).angenommen);
    // A lone minus is no number yet, so it beeps, and the text stays at the last accepted "-30".
    const Pruefung minus = PruefeInt(Felder::Temperatur, "-", wert, text);
    EXPECT_FALSE(minus.angenommen);
    EXPECT_TRUE(minus.piep);
    EXPECT_EQ(text, "-30");
    EXPECT_FALSE(PruefeInt(Felder::Temperatur, "201", wert, text).angenommen);
    // The same check also fills a 32-bit value; 10000 is the last length accepted.
    std::int32_t laenge = 0;
    EXPECT_TRUE(PruefeInt(Felder::Leitungslaenge, "10000", laenge, text).angenommen);
    EXPECT_FALSE(PruefeInt(Felder::Leitungslaenge, "10001", laenge, text).angenommen);
}

TEST(VakuumMaximum, FollowsTheOperatingPressure) {
    // The limit climbs by 10 for each 0.5 from 3.0 to 4.0, then by 9 for each 0.5 up to 5.0, and
    // stays at 87 from 5.2 to 6.0. A low pressure of 2.0 still gives a limit, 26.
    const std::pair<double, int> faelle[] = {{3.0, 46}, {3.5, 56}, {4.0, 66}, {4.5, 75}, {5.0, 84},
                                             {5.1, 86}, {5.2, 87}, {6.0, 87}, {2.0, 26}};
    for (auto [druck, maximum] : faelle) EXPECT_EQ(VakuumMaximum(druck), maximum) << druck;
    EXPECT_EQ(VakuumMeldungFuer(66), "Invalid input !\rPlease enter a vacuum level between 1 and 66");
    // A new CalcState starts with the message for the highest limit; if that limit changes, its
    // initial text has to change with it.
    EXPECT_EQ(VakuumMeldungFuer(87), CalcState{}.VakuumMeldung);
}

TEST(Gesamtvolumen, AddsTubeAndReservoirInLitres) {
    // Diameter and length are in millimetres: pi/4 * 10 * 10 * 1000 is 78539.8 cubic millimetres
    // or 0.0785398 litres, plus 1 litre of reservoir.
    EXPECT_NEAR(Gesamtvolumen(10, 1000, 1), 1.0785398, 1e-6);
    EXPECT_NEAR(Gesamtvolumen(6, 1000, 0), 0.0282743, 1e-6);
    EXPECT_NEAR(Gesamtvolumen(6, 2000, 1), 1.0565487, 1e-6);
    EXPECT_EQ(Gesamtvolumen(0, 0, 1.5), 1.5);
    EXPECT_EQ(Gesamtvolumen(0, 0, 0), 0);
}

TEST(LeitungPruefen, WantsDiameterAndLengthTogether) {
    EXPECT_EQ(LeitungPruefen(6, 0), Leitungsfehler::LaengeFehlt);
    EXPECT_EQ(LeitungPruefen(0, 1000), Leitungsfehler::DurchmesserFehlt);
    EXPECT_EQ(LeitungPruefen(6, 1000), std::nullopt);
    // Both at zero means that no line was entered, which is allowed; only one without the other is
    // a fault.
    EXPECT_EQ(LeitungPruefen(0, 0), std::nullopt);
}

TEST(VorgabeZeile, FindsTheRowOfADiameterText) {
    Sitzung s;
    EXPECT_EQ(VorgabeZeile(s.katalog, SaugerArt::Balg, "20"), 3);
    EXPECT_EQ(VorgabeZeile(s.katalog, SaugerArt::Flach, "150"), 12);
    // 0 stands for no match, so a caller has to test for it before using the result as a row.
    EXPECT_EQ(VorgabeZeile(s.katalog, SaugerArt::Flach, "75"), 0);
}

// An even workpiece of mass 10 and dimension 200 in which only the temperature varies. Each value
// is followed by the text shown for it, and the two have to agree because both are stored.
WerkstueckEingabe Werkstueck(std::int16_t temperatur, std::string_view temperaturText) {
    return {10, "10.00", temperatur, temperaturText, true, 0, "", 200, "200.0"};
}

TEST(WerkstueckUebernehmen, TemperatureOutsideMinus10To70ForcesSilicone) {
    // Both limits still allow nitrile; one degree beyond either of them forces silicone.
    const std::tuple<std::int16_t, const char*, bool> faelle[] = {
        {-10, "-10", false}, {70, "70", false}, {-11, "-11", true}, {71, "71", true}};
    for (auto [temperatur, text, silikon] : faelle) {
        Sitzung s;
        // The result tells the caller whether the user has to be told that the material was
        // changed.
        const bool hinweis = WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(temperatur, text));
        EXPECT_EQ(hinweis, silikon) << temperatur;
        EXPECT_EQ(s.calc.WerkstoffNBR, !silikon) << temperatur;
        EXPECT_EQ(s.calc.TemperaturSilikon, silikon) << temperatur;
        EXPECT_EQ(s.anzeige.eingabe.kfWerkstoff, silikon ? "Silicone" : "Nitrile") << temperatur;
    }
}

TEST(WerkstueckUebernehmen, NitrileReturnsUnlessTheUserChoseSilicone) {
    Sitzung s;
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(80, "80"));
    EXPECT_FALSE(WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(80, "80"))) << "told once only";
    // Silicone came from the temperature alone, so a normal temperature brings nitrile back.
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(20, "20"));
    EXPECT_TRUE(s.calc.WerkstoffNBR);
    EXPECT_EQ(s.anzeige.eingabe.kfWerkstoff, "Nitrile");

    // The third value is the material, false for silicone; the two after it are horizontal and
    // vertical lifting.
    SaugnapfUebernehmen(s.calc, s.anzeige.eingabe, {1, "1", false, true, false, 0, "", 0, "0.0"});
    EXPECT_TRUE(s.calc.WerkstoffSilikon);
    EXPECT_FALSE(WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(80, "80"))) << "silicone was chosen";
    // The user's choice outlasts the heat: WerkstoffSilikon keeps silicone even at 20 degrees.
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(20, "20"));
    EXPECT_FALSE(s.calc.WerkstoffNBR);
    EXPECT_EQ(s.anzeige.eingabe.kfWerkstoff, "Silicone");
}

TEST(SaugnapfUebernehmen, SiliconeForcedByTemperatureIsNotAChoice) {
    Sitzung s;
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(80, "80"));
    // The dialog hands back the silicone that the temperature forced. If this were stored as a
    // choice, nitrile would not return at 20 degrees below.
    SaugnapfUebernehmen(s.calc, s.anzeige.eingabe, {1, "1", false, true, false, 0, "", 0, "0.0"});
    EXPECT_FALSE(s.calc.WerkstoffSilikon);
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(20, "20"));
    EXPECT_TRUE(s.calc.WerkstoffNBR);
}

TEST(WerkstueckUebernehmen, EvenSurfaceStores380AndKeepsTheDimensionWhenIgnored) {
    Sitzung s;
    WerkstueckEingabe e = Werkstueck(20, "20");
    e.Eben = false;
    e.Radius = 500;
    e.RadiusText = "500.0";
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, e);
    EXPECT_EQ(s.calc.Radius, 500);
    EXPECT_EQ(s.anzeige.eingabe.kfOberflaeche, "curved");
    e.Eben = true;
    // With the dimension ignored, the 99 below must not replace the 200 stored by the first call.
    s.calc.AbmessungBeruecksichtigen = false;
    e.Abmessung = 99;
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, e);
    // The input still carries a radius of 500; an even surface stores 380 in its place.
    EXPECT_EQ(s.calc.Radius, 380.0);
    EXPECT_EQ(s.anzeige.eingabe.kfRadius, ">=380");
    EXPECT_EQ(s.anzeige.eingabe.kfOberflaeche, "even");
    EXPECT_EQ(s.calc.Abmessung, 200);
    EXPECT_EQ(s.anzeige.eingabe.kfAbmessung, "200.0");
}

TEST(SaugnapfUebernehmen, FrictionIsOneWithoutVerticalLifting) {
    Sitzung s;
    SaugnapfUebernehmen(s.calc, s.anzeige.eingabe, {1, "1", true, true, true, 0.5, "0.5", 0, "0.0"});
    EXPECT_EQ(s.calc.Reibungsfaktor, 0.5);
    EXPECT_EQ(s.anzeige.eingabe.kfLastangriff, "horiz/vert");
    EXPECT_EQ(s.anzeige.eingabe.kfReibungsfaktor, "0.5");
    // The input still says 0.5, but without vertical lifting the stored factor is 1.0 and the
    // panel is blank.
    SaugnapfUebernehmen(s.calc, s.anzeige.eingabe, {1, "1", true, true, false, 0.5, "0.5", 0, "0.0"});
    EXPECT_EQ(s.calc.Reibungsfaktor, 1.0);
    EXPECT_EQ(s.anzeige.eingabe.kfLastangriff, "horizontal");
    EXPECT_EQ(s.anzeige.eingabe.kfReibungsfaktor, "");
    SaugnapfUebernehmen(s.calc, s.anzeige.eingabe, {1, "1", true, false, true, 0.4, "0.4", 0, "0.0"});
    EXPECT_EQ(s.anzeige.eingabe.kfLastangriff, "vertical");
}

TEST(Uebernahme, SequenceFlags) {
    Sitzung s;
    s.calc.KomplettModus = true;
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(20, "20"));
    EXPECT_FALSE(s.calc.Neuberechnen) << "inside the chain only the last dialog recalculates";
    // The technical data end the chain: they clear the mode and ask for the one recalculation the
    // earlier dialog held back.
    TechnischeDatenUebernehmen(s.calc, s.anzeige.eingabe,
                               {60, "60", 6, "6.0", 1013, "1013", 2, "2.0", 0, "0.0", 0, "0.0"});
    EXPECT_FALSE(s.calc.KomplettModus);
    EXPECT_TRUE(s.calc.Neuberechnen);
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, Werkstueck(20, "20"));
    EXPECT_TRUE(s.calc.Neuberechnen);
    s.calc.KomplettModus = true;
    // Cancelling clears both flags, so nothing is recalculated and the next dialog does not count
    // as part of a chain.
    EingabeAbbrechen(s.calc);
    EXPECT_FALSE(s.calc.Neuberechnen);
    EXPECT_FALSE(s.calc.KomplettModus);
}

TEST(OptionenUebernehmen, StatusIndicatorsFollowTheOptions) {
    Sitzung s;
    OptionenUebernehmen(s.calc, s.anzeige, {false, false, true, false});
    EXPECT_FALSE(s.anzeige.StatusVP);
    EXPECT_FALSE(s.anzeige.StatusDim);
    EXPECT_FALSE(s.calc.BalgsaugerZulassen);
    // With both types excluded no cup is left to choose from; one remaining type is enough.
    EXPECT_TRUE(BeideTypenAusgeschlossen(false, false));
    EXPECT_FALSE(BeideTypenAusgeschlossen(true, false));
}

TEST(VorgabeUebernehmen, AutomaticKeepsTheLastIndex) {
    Sitzung s;
    VorgabeUebernehmen(s.calc, s.anzeige, SaugerArt::Balg, 3);
    EXPECT_TRUE(s.calc.VorgabeBalg);
    EXPECT_FALSE(s.calc.VorgabeFlach);
    EXPECT_EQ(s.calc.VorgabeIndex, 3);
    EXPECT_FALSE(s.anzeige.StatusAutom);
    // No type means automatic choice. The 0 passed here is ignored and 3 stays, so the index alone
    // does not tell whether a preset is active; the flags do.
    VorgabeUebernehmen(s.calc, s.anzeige, std::nullopt, 0);
    EXPECT_TRUE(s.calc.AutomatischeAuswahl);
    EXPECT_FALSE(s.calc.VorgabeBalg);
    EXPECT_EQ(s.calc.VorgabeIndex, 3);
    EXPECT_TRUE(s.anzeige.StatusAutom);
}

// What an application leaves in the state, with its refusal and beeps.
std::string Ergebnis(const Sitzung& s, const Pruefergebnis& e) {
    const CalcState& c = s.calc;
    std::ostringstream text;
    // Putting the values into one string lets a single comparison cover them all, and a failure
    // prints both states in full.
    for (double wert : {c.Masse, double(c.Temperatur), double(c.MinAnzahlSauger), c.MinHub, double(c.Vakuum),
                        c.Betriebsdruck, double(c.Luftdruck), c.SFaktor, c.Ax, c.Ay, c.Leitungsdurchmesser,
                        double(c.Leitungslaenge), c.Behaeltervolumen})
        text << wert << ' ';
    if (e.ablehnung) text << static_cast<int>(e.ablehnung->feld) << ' ' << e.ablehnung->meldung;
    text << " beeps " << e.piepe;
    return text.str();
}

// A pointer to member names the panel to change, so one test body serves every field.
struct Oeffnungsfall {
    std::string Eingabepanels::*panel;
    const char* text;
};

void PrintTo(const Oeffnungsfall& f, std::ostream* os) { *os << '"' << f.text << '"'; }

class OeffnungstextTest : public testing::TestWithParam<Oeffnungsfall> {};

// Fields left out are checked with the texts their dialogs open with, which
// a check memory for values reads once. Texts that need rounding, are no
// number, are too long to keep or out of range read as the dialogs read them;
// so does a memory made from other texts than the session opens with.
TEST_P(OeffnungstextTest, FieldsLeftOutReadAsTheDialogsReadThem) {
    const auto& f = GetParam();
    // Only one opening text differs from those of a new session, so each case shows the effect of
    // that field alone.
    Sitzung geaendert;
    geaendert.anzeige.eingabe.*f.panel = f.text;
    Anwendungstexte texte;
    // Mass and the waiver of the dimension are given; everything else is left out and has to come
    // from the panels.
    texte[Feld::Masse] = "10";
    texte[Feld::OhneAbmessung] = "1";
    // The first memory is made from the session's own texts, the second from those of unchanged
    // panels, which do not match the altered field. Neither may change the result.
    for (const Eingabepanels& gemerkt : {geaendert.anzeige.eingabe, Eingabepanels{}}) {
        Sitzung mitTexten = geaendert;
        // The reference is the import without a memory. Ergebnis takes the session by reference
        // and so reads it after the import, whatever the order in which the arguments are
        // evaluated.
        const std::string erwartet = Ergebnis(mitTexten, AnwendungUebernehmen(mitTexten, texte));
        Pruefspeicher speicher(gemerkt);
        // Two rounds share one memory, so the second meets it already used; the session is fresh
        // each time because the import writes to it.
        for (int zeile = 0; zeile < 2; ++zeile) {
            Sitzung nurWerte = geaendert;
            EXPECT_EQ(Ergebnis(nurWerte, AnwendungUebernehmen(nurWerte, texte, &speicher)), erwartet);
        }
    }
}

// Tube length and diameter are changed one at a time, though LeitungPruefen wants them together,
// so refusals have to match as well as values.
INSTANTIATE_TEST_SUITE_P(
    Faelle, OeffnungstextTest,
    testing::Values(Oeffnungsfall{&Eingabepanels::kfSFaktor, "2.25"}, Oeffnungsfall{&Eingabepanels::kfSFaktor, "9.96"},
                    Oeffnungsfall{&Eingabepanels::kfLuftdruck, " 900"}, Oeffnungsfall{&Eingabepanels::kfLuftdruck, "0"},
                    Oeffnungsfall{&Eingabepanels::kfTemperatur, "-25"}, Oeffnungsfall{&Eingabepanels::kfMinHub, "abc"},
                    Oeffnungsfall{&Eingabepanels::kfAx, "0.000000001"}, Oeffnungsfall{&Eingabepanels::kfAy, ""},
                    Oeffnungsfall{&Eingabepanels::kfVakuum, "75"}, Oeffnungsfall{&Eingabepanels::kfVakuum, "x"},
                    Oeffnungsfall{&Eingabepanels::kfBetriebsdruck, "3.5"},
                    Oeffnungsfall{&Eingabepanels::kfLeitungslaenge, "300"},
                    Oeffnungsfall{&Eingabepanels::kfLeitungsdurchmesser, "4.0"},
                    Oeffnungsfall{&Eingabepanels::kfBehaeltervolumen, "1e1"}));

}  // namespace
}  // namespace grepton

namespace {

using namespace grepton;

TEST(Notizen, AtMost37CharactersAndNoControlCharacters) {
    // A result that tests false means the note is accepted; otherwise it holds the message.
    EXPECT_FALSE(NotizAblehnung(std::string(37, 'x')));
    EXPECT_FALSE(NotizAblehnung("Größe 12 \u00e9"));
    EXPECT_EQ(NotizAblehnung(std::string(38, 'x')), "a note has at most 37 characters; this one has 38.");
    // The last sample is U+0085 in UTF-8, a control character of two bytes, so a check for bytes
    // below 0x20 would not be enough.
    for (const char* steuer : {"a\nb", "a\tb", "a\x01", "a\x7f", "a\xc2\x85"})
        EXPECT_EQ(NotizAblehnung(steuer), "a note cannot hold control characters.") << steuer;
    // Both bytes of U+0085 have to go while the two bytes of the accented letter stay, or the rest
    // would not be valid UTF-8.
    EXPECT_EQ(OhneSteuerzeichen("a\nb\tc\x01\xc2\x85\xc3\xa9"), "abc\xc3\xa9");
}

}  // namespace
