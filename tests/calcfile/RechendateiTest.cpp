// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <variant>

#include "Benutzer.h"
#include "Berechnung.h"
#include "Dateizugriff.h"
#include "Ergebnistext.h"
#include "Rechendatei.h"

namespace grepton {
namespace {

// Wraps further members into a version 1 object. The rest is put straight after the version
// number, so it is either empty or starts with a comma: ",\"mass\":1" gives an object with three
// keys. As the closing brace is added here, a rest that stops after a colon becomes a syntax error
// at that brace. Version 1 matters too: the keys for a leak or for dimensions are unknown in it.
std::string Kopf(std::string_view rest) {
    return "{\"format\":\"grepton-calculation\",\"version\":1" + std::string(rest) + "}";
}

// fall only labels a failing row. inhalt is the whole text given to the reader, and meldung is the
// whole message expected, compared to the last character.
struct Schlecht {
    const char* fall;
    std::string inhalt;
    std::string meldung;
};

// Some rows hold two faults at once and thereby fix which one is reported. A repeated key is named
// although the text breaks off after it, and with two wrong types it is mass that is named
// although temperature stands first in the text. A change in the order of the checks shows up
// here, even if each check by itself still works.
TEST(Rechendatei, RefusesBadFilesNamingFileKeyAndReason) {
    // The column in the truncated row is one past the end: the text has 51 characters, so the
    // missing value is reported at column 52. The version 9223372036854775808 is 2^63, one more
    // than a signed 64-bit number holds, and has to appear in the message unchanged. In the last
    // row the note alone fills DateiGroesseMax, so the text around it takes the file over the
    // limit.
    const std::vector<Schlecht> faelle = {
        {"not JSON", "mass=1",
         "f.grepton: not a calculation file: parse error at line 1, column 1: syntax error while "
         "parsing value - invalid literal; last read: 'm'"},
        {"truncated", "{\"format\":\"grepton-calculation\",\"version\":1,\"mass\":",
         "f.grepton: not a calculation file: parse error at line 1, column 52: "
         "syntax error while parsing value - unexpected end of input; expected "
         "'[', '{', or a literal"},
        {"not an object", "[1]", "f.grepton: not a Grepton calculation file."},
        {"other format", "{\"format\":\"other\",\"version\":1}",
         "f.grepton: format: not a Grepton calculation file (\"format\" must be \"grepton-calculation\")."},
        {"no version", "{\"format\":\"grepton-calculation\"}", "f.grepton: version: must be the whole number 1 or 2."},
        {"newer version", "{\"format\":\"grepton-calculation\",\"version\":3}",
         "f.grepton: version: written by a newer Grepton (version 3); this one reads version 2."},
        {"leak in version 1", Kopf(",\"leak-diameter\":1"), "f.grepton: leak-diameter: unknown key."},
        {"dimensions in version 1", Kopf(",\"length\":100"), "f.grepton: length: unknown key."},
        {"unknown key", Kopf(",\"masss\":1"), "f.grepton: masss: unknown key."},
        {"repeated key", Kopf(",\"mass\":1,\"mass\":2"), "f.grepton: mass: given more than once."},
        {"repeated format", Kopf(",\"format\":\"grepton-calculation\""), "f.grepton: format: given more than once."},
        {"repeated unknown key", Kopf(",\"x\":1,\"x\":1"), "f.grepton: x: given more than once."},
        {"repeated key before a syntax error", Kopf(",\"mass\":1,\"mass\":"), "f.grepton: mass: given more than once."},
        {"two wrong types, the first key in order", Kopf(",\"temperature\":1.5,\"mass\":\"1\""),
         "f.grepton: mass: must be a number."},
        {"repeated key inside the cup", Kopf(",\"cup\":{\"type\":\"bellows\",\"diameter\":80,\"type\":\"flat\"}"),
         "f.grepton: cup: type: given more than once."},
        {"version past 2^63", "{\"format\":\"grepton-calculation\",\"version\":9223372036854775808}",
         "f.grepton: version: written by a newer Grepton (version 9223372036854775808); this one reads version 2."},
        {"number as text", Kopf(",\"mass\":\"1\""), "f.grepton: mass: must be a number."},
        {"fraction for a whole number", Kopf(",\"temperature\":20.5"),
         "f.grepton: temperature: must be a whole number."},
        {"flag as number", Kopf(",\"no-pump\":1"), "f.grepton: no-pump: must be true or false."},
        {"radius as text", Kopf(",\"curved-radius\":\"big\""), "f.grepton: curved-radius: must be a number or null."},
        {"preset without diameter", Kopf(",\"cup\":{\"type\":\"flat\"}"),
         "f.grepton: cup: must be null or {\"type\": \"flat\" or \"bellows\", \"diameter\": whole mm}."},
        {"four notes", Kopf(",\"note\":[\"a\",\"b\",\"c\",\"d\"]"),
         "f.grepton: note: must be a list of at most three texts."},
        {"note as number", Kopf(",\"note\":[1]"), "f.grepton: note: each note must be a text."},
        {"deep nesting", Kopf(",\"cup\":{\"type\":[[[[1]]]]}"), "f.grepton: nested deeper than a calculation file is."},
        {"too large", Kopf(",\"note\":[\"" + std::string(DateiGroesseMax, ' ') + "\"]"),
         "f.grepton: larger than 64 KiB; not a calculation file."},
    };
    for (const Schlecht& f : faelle) {
        const auto gelesen = RechendateiLesen(f.inhalt, "f.grepton");
        // An assertion, not an expectation: had the text been accepted, std::get in the next step
        // would throw. It also ends the test at the first accepted row, so later rows are not
        // reported in that run.
        ASSERT_TRUE(std::holds_alternative<std::string>(gelesen)) << f.fall;
        EXPECT_EQ(std::get<std::string>(gelesen), f.meldung) << f.fall;
    }
}

TEST(Rechendatei, DeepNestingIsRefusedWithoutBuildingIt) {
    // Half the size limit keeps the check for large files out of the way. The brackets are not
    // closed either, so the text is a syntax error as well, and the message about the depth has to
    // come before that one.
    const std::string tief(DateiGroesseMax / 2, '[');
    const auto gelesen = RechendateiLesen(tief, "f.grepton");
    EXPECT_EQ(std::get<std::string>(gelesen), "f.grepton: nested deeper than a calculation file is.");
}

// The reader turns typed JSON values into the texts a field would hold. A flag becomes "1" or "0",
// so false is a given value and differs from a key that is absent. A null radius, in contrast,
// reads like an absent one, as std::nullopt. The cup's two members are joined as type, colon and
// diameter, whichever comes first in the object: here diameter 20 stands before type flat and
// gives "flat:20".
TEST(Rechendatei, ValuesBecomeTheTextsOfTheirFields) {
    const auto gelesen = RechendateiLesen(
        Kopf(",\"no-pump\":true,\"cup\":{\"diameter\":20,\"type\":\"flat\"},\"mass\":12.5,\"temperature\":-5,"
             "\"curved-radius\":null,\"ignore-dimension\":false,\"note\":[\"Order 1\"]"),
        "f.grepton");
    const Anwendungstexte t = std::get<Rechenangaben>(gelesen).Texte();
    EXPECT_EQ(t[Feld::Masse], "12.5");
    EXPECT_EQ(t[Feld::Temperatur], "-5");
    EXPECT_EQ(t[Feld::Radius], std::nullopt);
    EXPECT_EQ(t[Feld::OhneAbmessung], "0");
    EXPECT_EQ(t[Feld::OhnePumpe], "1");
    EXPECT_EQ(t[Feld::Vorgabe], "flat:20");
    EXPECT_EQ(t[Feld::Abmessung], std::nullopt);
    EXPECT_EQ(t.notizen[0], "Order 1");
    EXPECT_EQ(t.notizen[1], std::nullopt);
}

// A whole number from 2^63 on keeps its value: it is refused by its own text,
// never wrapped into a negative one.
TEST(Rechendatei, LargeWholeNumbersKeepTheirValue) {
    // These are 2^63, the first whole number too large for a signed 64-bit type, and 2^64 - 1, the
    // largest an unsigned one holds.
    for (const std::string zahl : {"9223372036854775808", "18446744073709551615"}) {
        SCOPED_TRACE(zahl);
        const auto gelesen = RechendateiLesen(Kopf(",\"mass\":1,\"dimension\":10,\"temperature\":" + zahl +
                                                   ",\"cup\":{\"type\":\"flat\",\"diameter\":" + zahl + "}"),
                                              "f.grepton");
        const Anwendungstexte t = std::get<Rechenangaben>(gelesen).Texte();
        EXPECT_EQ(t[Feld::Temperatur], zahl);
        EXPECT_EQ(t[Feld::Vorgabe], "flat:" + zahl);
        Sitzung sitzung;
        // Mass and dimension are valid, so the refusal is about the large number itself. With 19
        // or 20 digits it exceeds the 4 characters of the temperature field, and the message
        // quotes all of its digits. The cup holds the same number, but temperature is the one
        // reported.
        EXPECT_EQ(RechendateiUebernehmen(sitzung, std::get<Rechenangaben>(gelesen), "f.grepton"),
                  "f.grepton: temperature: \"" + zahl + "\" is longer than the 4 characters the field holds.");
    }
}

// Only a regular file is read, and nothing waits for one that is not: a
// pipe (here one that a writer waits on, which a wait for it would give a
// calculation), a device, a folder. A pipe is read when the caller allows it.
TEST(Rechendatei, OnlyARegularFileIsReadWithoutWaiting) {
    // The process id in the name keeps test runs at the same time from sharing a folder and its
    // pipe.
    const std::string ordner = testing::TempDir() + "grepton-lesen-" + std::to_string(::getpid());
    std::filesystem::create_directories(ordner);
    const std::string rohr = ordner + "/p.grepton";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string inhalt = Kopf(",\"mass\":1,\"dimension\":10");
    // The writer may find the pipe closed again by a reader that refused it.
    std::signal(SIGPIPE, SIG_IGN);
    // Opening a pipe for writing blocks until someone opens it for reading, so this has to happen
    // in a thread of its own. The thread uses rohr and inhalt by reference; both have to stay
    // alive until the join.
    std::thread schreiber([&] {
        // Waits until someone opens the pipe to read.
        if (FILE* p = std::fopen(rohr.c_str(), "w")) {
            std::fputs(inhalt.c_str(), p);
            std::fclose(p);
        }
    });
    // Each of the three would go wrong differently if it were opened and read like a file: the
    // pipe delivers a valid calculation, /dev/zero has no end, and the folder opens but cannot be
    // read.
    for (const std::string& pfad : {rohr, std::string("/dev/zero"), ordner}) {
        SCOPED_TRACE(pfad);
        const auto geladen = RechendateiLaden(pfad);
        ASSERT_TRUE(std::holds_alternative<Ladefehler>(geladen));
        // The folder is reported with the system's own error text, the pipe and the device with a
        // text of Grepton's.
        EXPECT_EQ(std::get<Ladefehler>(geladen).meldung,
                  pfad + ": cannot be read: " + (pfad == ordner ? "Is a directory" : "it is not a regular file") + ".");
        EXPECT_FALSE(std::get<Ladefehler>(geladen).inhalt);
    }
    // A reader that does not wait lets the writer go, had nothing opened the pipe.
    const int frei = ::open(rohr.c_str(), O_RDONLY | O_NONBLOCK);
    // The reading end opened above stays open until the writer is done. Joining without it could
    // wait forever, as the writer might still be blocked in fopen.
    schreiber.join();
    if (frei >= 0) ::close(frei);

    int rohre[2];
    ASSERT_EQ(::pipe(rohre), 0);
    // The whole text is written before anyone reads. This does not block, because so short a text
    // fits into the pipe's buffer. The writing end is then closed, since a reader finds the end of
    // the text only when no writer is left.
    ASSERT_EQ(::write(rohre[1], inhalt.data(), inhalt.size()), static_cast<ssize_t>(inhalt.size()));
    ::close(rohre[1]);
    // The path /dev/fd/N names an open descriptor of this process, so the pipe can be loaded like
    // a file. The second argument is what allows it: the calls above leave it out and are refused.
    const auto gelesen = RechendateiLaden("/dev/fd/" + std::to_string(rohre[0]), true);
    ::close(rohre[0]);
    ASSERT_TRUE(std::holds_alternative<Rechenangaben>(gelesen));
    EXPECT_EQ(std::get<Rechenangaben>(gelesen).Texte()[Feld::Masse], "1");
    std::filesystem::remove_all(ordner);
}

// Values the dialogs would refuse are refused with their messages, named by the file's key;
// the notes go through the same rule as the notes dialog.
TEST(Rechendatei, TakingOverRefusesWhatTheDialogsRefuse) {
    // Each second text is only the beginning of the expected message, so lists of permitted values
    // need not be repeated here. Several rows show which key a refusal is attached to: a tube
    // diameter without a length is reported at tube-length, the key that is missing, and excluding
    // both cup types at no-bellows. A vacuum of 60 is refused because an operating pressure of 3
    // allows no more than 46, and a note of 38 characters is one too long.
    const std::pair<std::string, std::string> faelle[] = {
        {",\"mass\":7000", "f.grepton: mass: Invalid input !\rPlease enter a mass between 0 and 5000 kg."},
        {",\"mass\":0,\"dimension\":10", "f.grepton: mass: Please enter the mass !"},
        {",\"mass\":1,\"dimension\":10,\"operating-pressure\":3,\"vacuum\":60",
         "f.grepton: vacuum: Invalid input !\rPlease enter a vacuum level between 1 and 46"},
        {",\"mass\":1,\"dimension\":10,\"tube-diameter\":5", "f.grepton: tube-length: "},
        {",\"mass\":1,\"dimension\":10,\"no-flat\":true,\"no-bellows\":true",
         "f.grepton: no-bellows: You have excluded both types of suction cup. Please choose at least one type."},
        {",\"mass\":1,\"dimension\":10,\"cup\":{\"type\":\"flat\",\"diameter\":7}",
         "f.grepton: cup: \"flat:7\" is not one of"},
        {",\"mass\":1,\"dimension\":10,\"material\":\"steel\"", "f.grepton: material: \"steel\" is not one of"},
        {",\"mass\":1,\"dimension\":10,\"pump\":\"R/1\"", "f.grepton: pump: \"R/1\" is not one of"},
        {",\"mass\":1,\"dimension\":10,\"note\":[\"" + std::string(38, 'x') + "\"]",
         "f.grepton: note: a note has at most 37 characters; this one has 38."},
        {",\"mass\":1,\"dimension\":10,\"note\":[\"a\\u0007\"]",
         "f.grepton: note: a note cannot hold control characters."},
    };
    for (const auto& [rest, meldung] : faelle) {
        const auto gelesen = RechendateiLesen(Kopf(rest), "f.grepton");
        // Reading has to succeed for all of these rows: keys and types are right, and the values
        // are judged only when they are taken over into a session.
        ASSERT_TRUE(std::holds_alternative<Rechenangaben>(gelesen)) << rest;
        Sitzung sitzung;
        const auto fehler = RechendateiUebernehmen(sitzung, std::get<Rechenangaben>(gelesen), "f.grepton");
        ASSERT_TRUE(fehler) << rest;
        // Cuts the message to the length of the expected beginning. A message shorter than that
        // stays as it is and so fails the comparison.
        EXPECT_EQ(fehler->substr(0, meldung.size()), meldung);
    }
}

// Collects what the recalculation says; opens nothing.
class Sammler final : public Benutzer {
public:
    // Keeps a copy as std::string, because the view need not outlive the call.
    void ZeigeHinweis(std::string_view text) override { meldungen.emplace_back(text); }
    void Leitungen1Click() override {}
    std::vector<std::string> meldungen;
};

// The inputs, panels, results and messages of a recalculated session, as text.
std::string Berechnet(Sitzung& sitzung) {
    // A new collector for each call, so that the messages of one session do not turn up in the
    // text of another.
    Sammler sammler;
    const auto sauger = BerechnungAusfuehren(sitzung, sammler);
    std::string text;
    // The messages are part of the text, so two sessions that calculate the same but warn
    // differently count as different.
    BerechnungText(text, sitzung, sauger, sammler.meldungen);
    return text;
}

// Save, then open in a fresh session: the same inputs, panels and results,
// for every field, option and preset.
TEST(Rechendatei, ASavedApplicationOpensToTheSameCalculation) {
    using Texte = std::vector<std::pair<Feld, std::string_view>>;
    // The rows cover a mass that is entered as well as one that follows from dimensions and a
    // density or material. The views point to string literals and therefore stay valid for the
    // whole test.
    const std::vector<Texte> anwendungen = {
        {{Feld::Masse, "12.5"}, {Feld::Abmessung, "100"}},
        {{Feld::Masse, "5000"}, {Feld::Temperatur, "-30"}, {Feld::Radius, "500"}, {Feld::OhneAbmessung, "1"}},
        {{Feld::Masse, "3"},
         {Feld::Abmessung, "50"},
         {Feld::Lastangriff, "both"},
         {Feld::Reibungsfaktor, "0.5"},
         {Feld::Werkstoff, "silicone"},
         {Feld::MinAnzahlSauger, "4"},
         {Feld::MinHub, "5"}},
        {{Feld::Masse, "3"},
         {Feld::Abmessung, "50"},
         {Feld::Betriebsdruck, "4"},
         {Feld::Vakuum, "50"},
         {Feld::Luftdruck, "900"},
         {Feld::SFaktor, "3"},
         {Feld::Ax, "5"},
         {Feld::Ay, "2.5"}},
        {{Feld::Masse, "3"},
         {Feld::Abmessung, "50"},
         {Feld::Leitungsdurchmesser, "2"},
         {Feld::Leitungslaenge, "3000"},
         {Feld::Behaeltervolumen, "1.5"},
         {Feld::Pumpe, "R/94102/60"}},
        {{Feld::Masse, "3"}, {Feld::Abmessung, "50"}, {Feld::Vorgabe, "bellows:75"}, {Feld::OhnePumpe, "1"}},
        {{Feld::Masse, "3"}, {Feld::Abmessung, "50"}, {Feld::Vorgabe, "flat:20"}, {Feld::OhneBalg, "1"}},
        {{Feld::Laenge, "1000"}, {Feld::Breite, "600"}, {Feld::Dicke, "2"}, {Feld::Werkstueckwerkstoff, "steel"}},
        {{Feld::Zylinderdurchmesser, "100"},
         {Feld::Laenge, "500"},
         {Feld::Dichte, "2700"},
         {Feld::Abmessung, "80"},
         {Feld::Leckstrom, "12.5"},
         {Feld::Leckvakuum, "40"}},
        {{Feld::Laenge, "300"},
         {Feld::Breite, "200"},
         {Feld::Dicke, "19"},
         {Feld::Dichte, "650"},
         {Feld::OhneAbmessung, "1"}},
        {{Feld::Masse, "10"}, {Feld::Abmessung, "200"}, {Feld::Leckdurchmesser, "1"}, {Feld::Vakuum, "70"}},
        {{Feld::Masse, "0.5"},
         {Feld::Abmessung, "30"},
         {Feld::Temperatur, "100"},
         {Feld::OhneFlach, "1"},
         {Feld::Lastangriff, "vertical"},
         {Feld::Reibungsfaktor, "0.3"},
         {Feld::Leitungsdurchmesser, "4"},
         {Feld::Leitungslaenge, "500"}},
    };
    for (const Texte& texte : anwendungen) {
        Anwendungstexte t;
        for (const auto& [feld, text] : texte) t[feld] = text;
        // The empty second note checks that the places are kept: if it were dropped on saving, the
        // third would come back as the second. The umlauts check that text beyond ASCII survives.
        t.notizen = {"Order 4711", "", "Zweite Zeile äöü"};
        Sitzung gespeichert;
        const auto ablehnung = AnwendungUebernehmen(gespeichert, t).ablehnung;
        // What is streamed after the assertion is evaluated only when it fails, so ablehnung is
        // dereferenced only when it holds a refusal.
        ASSERT_FALSE(ablehnung) << FeldName(ablehnung->feld) << ": " << ablehnung->meldung;
        const std::string datei = RechendateiText(gespeichert);

        const auto gelesen = RechendateiLesen(datei, "f.grepton");
        ASSERT_TRUE(std::holds_alternative<Rechenangaben>(gelesen)) << std::get<std::string>(gelesen);
        Sitzung geoeffnet;
        ASSERT_EQ(RechendateiUebernehmen(geoeffnet, std::get<Rechenangaben>(gelesen), "f.grepton"), std::nullopt);
        // Saving the opened session again has to give the same text byte for byte, so a value that
        // changes a little on each round is noticed.
        EXPECT_EQ(RechendateiText(geoeffnet), datei);
        // Compared with the literal, because a note lost before the first save would be missing
        // from both files and they would still be equal.
        EXPECT_EQ(geoeffnet.calc.Notiz3, "Zweite Zeile äöü");
        // The calculation comes last, as it takes the sessions by a reference through which it may
        // change them; the saved texts are compared before that.
        EXPECT_EQ(Berechnet(geoeffnet), Berechnet(gespeichert)) << datei;
    }
}

// The minimum dimension taken over from the dimensions comes back with them,
// also from a side of 1000 mm on, which the dimension holds in whole mm.
TEST(Rechendatei, AMinimumDimensionTakenOverIsNotWrittenOfItsOwn) {
    // The width is the shorter side, so it gives the minimum dimension. At 600.5 the dimension can
    // equal the side, but at 1200.5 it holds whole millimetres and differs from it. It still has
    // to be recognised as taken over.
    for (const std::string_view breite : {"600.5", "1200.5"}) {
        Anwendungstexte t;
        t[Feld::Laenge] = "1500";
        t[Feld::Breite] = breite;
        t[Feld::Dicke] = "1";
        t[Feld::Werkstueckwerkstoff] = "steel";
        Sitzung s;
        ASSERT_FALSE(AnwendungUebernehmen(s, t).ablehnung);
        // The quotes belong to the search: without them the key ignore-dimension would match as
        // well.
        EXPECT_EQ(RechendateiText(s).find("\"dimension\""), std::string::npos) << breite;
    }
}

TEST(Rechendatei, VersionTwoOnlyWithALeakOrAMassFromDimensions) {
    const auto version = [](std::vector<std::pair<Feld, std::string_view>> texte) {
        Anwendungstexte t;
        for (const auto& [feld, text] : texte) t[feld] = text;
        Sitzung s;
        // An expectation, because a fatal assertion returns without a value and does not compile
        // in a lambda that returns one.
        EXPECT_FALSE(AnwendungUebernehmen(s, t).ablehnung);
        const std::string datei = RechendateiText(s);
        // Twelve characters are the key with its quotes, the colon, the space and one digit. If
        // the key were missing, find would give npos and substr would throw.
        return datei.substr(datei.find("\"version\": "), 12);
    };
    EXPECT_EQ(version({{Feld::Masse, "9.42"}, {Feld::Abmessung, "600"}}), "\"version\": 1");
    EXPECT_EQ(version({{Feld::Masse, "9.42"}, {Feld::Abmessung, "600"}, {Feld::Leckdurchmesser, "0.5"}}),
              "\"version\": 2");
    // The same mass as above, now calculated: 1000 x 600 x 2 mm are 0.0012 m³, and times 7850 this
    // gives 9.42 kg. So it is where the mass comes from, not its value, that decides the version.
    EXPECT_EQ(version({{Feld::Laenge, "1000"}, {Feld::Breite, "600"}, {Feld::Dicke, "2"}, {Feld::Dichte, "7850"}}),
              "\"version\": 2");
}

TEST(Rechendatei, DefaultsAreWrittenWithEveryKey) {
    Sitzung sitzung;
    // Set directly, past the checks of taking over, so the session has a mass but no dimension.
    // Writing does not require a complete calculation.
    sitzung.calc.Masse = 2.5;
    const std::string text = RechendateiText(sitzung);
    // Fixes the order of the first keys, the indent of two spaces and that a mass of 2.5 is
    // written with no further digits.
    EXPECT_NE(text.find("\"format\": \"grepton-calculation\",\n  \"version\": 1,\n  \"mass\": 2.5,"),
              std::string::npos);
    EXPECT_NE(text.find("\"cup\": null"), std::string::npos);
    EXPECT_TRUE(std::holds_alternative<Rechenangaben>(RechendateiLesen(text, "f")));
}

TEST(Dateizugriff, ReadsWhatWasWrittenOrSaysWhyNot) {
    const auto ordner = std::filesystem::temp_directory_path() / ("grepton-datei-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string pfad = (ordner / "a.grepton").string();
    // The 4 is less than the ten characters of the first text, which still has to come back whole.
    Dateipuffer puffer(4);
    // Both writing and reading return nothing on success and the reason otherwise, hence the
    // negated assertion.
    ASSERT_FALSE(DateiSchreiben(pfad, "alter Text"));
    EXPECT_EQ(puffer.Lesen(pfad), std::nullopt);
    EXPECT_EQ(puffer.Text(), "alter Text");
    const std::string verzeichnis = (ordner / "d").string();
    std::filesystem::create_directories(verzeichnis + "/x");
    ASSERT_FALSE(DateiSchreiben(pfad, "neu"));
    EXPECT_EQ(puffer.Lesen(pfad), std::nullopt);
    // The spare bytes after a text are spaces, also where a longer one was.
    EXPECT_EQ(std::string_view(puffer.Text().data(), 7), "neu    ");
    EXPECT_TRUE(puffer.Lesen((ordner / "fehlt").string()));
    EXPECT_EQ(puffer.Lesen(verzeichnis), "Is a directory");
    // After a failed reading the text is empty, so "neu" from the last successful one cannot be
    // taken for the content of the folder.
    EXPECT_EQ(puffer.Text(), "");
    std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace grepton
