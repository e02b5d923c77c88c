// SPDX-License-Identifier: GPL-3.0-or-later
// The real grepton-calc executable, end to end.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the built program through the shell and compares exit status, standard output and standard
// error, mostly to the byte. Ausfuehren builds the command, sends both streams to files named
// after the running test and returns them as an Ergebnis; Datei and Lesen supply the names and the
// contents. Tests that need input write it to such files first. Where GREPTON_BERICHT is defined,
// reports and plots are tested too, some with the poppler tools and some only as root; otherwise
// one test checks that a report is refused.
struct Ergebnis {
    int status;
    std::string aus;
    std::string fehler;
};

// Reads the whole file byte for byte, zero bytes included. A file that cannot be opened gives an
// empty string and no failure, so a test that depends on the file being there has to check that
// separately.
std::string Lesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream text;
    text << datei.rdbuf();
    return text.str();
}

// A file of this test's own: ctest runs the tests in parallel.
std::string Datei(const std::string& endung) {
    // The name depends on the running test and the ending alone: the same ending gives the same
    // path again, and a test with several files needs several endings. ".out" and ".err" are taken
    // by Ausfuehren. Outside a running test current_test_info is null, so this cannot be used to
    // initialise a global.
    return testing::TempDir() + "grepton-calc-" + testing::UnitTest::GetInstance()->current_test_info()->name() +
           endung;
}

// Runs the program with the arguments as the shell reads them.
Ergebnis Ausfuehren(const std::string& argumente, const std::string& vorher = "") {
    // The text in vorher goes straight in front of the program's path, so it has to end in a
    // space, as "timeout 60 " does, or in a pipe sign and a space. Both arguments reach the shell
    // unquoted: quotes, redirections and substitutions in them work, and a path with a space would
    // fall apart.
    const std::string aus = Datei(".out");
    const std::string fehler = Datei(".err");
    // In a subshell, so that redirections among the arguments win.
    const std::string befehl =
        "(" + vorher + std::string(GREPTON_CALC) + " " + argumente + ") >" + aus + " 2>" + fehler;
    // std::system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only
    // when WIFEXITED holds. A shell reports a program killed by a signal as a number above 128, so
    // a crash differs from the statuses 0 to 3 that the tests expect.
    const int status = std::system(befehl.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << befehl;
    // Both files are read at once because the next call in the same test overwrites them. That is
    // why a test can hold several results side by side.
    return {WEXITSTATUS(status), Lesen(aus), Lesen(fehler)};
}

TEST(Programm, PrintsTheJsonOfTheTenKgExample) {
    const auto e =
        Ausfuehren("--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1 --format json");
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.fehler, "");
    // The whole line is compared, so key order and number format are part of the contract. "cup"
    // and "pump" carry mostly texts as displayed and two unrounded forces, while "values" repeats
    // the case as numbers: 98.10000000000001 becomes 98.1 and 131.69350957511875 becomes 131.69.
    // The required force is 10 kg x 9.81. Levels that are not reached are "" in the first part and
    // null in the second. The time equals the entry for 60 because the vacuum is 60.
    EXPECT_EQ(
        e.aus,
        R"({"cup":{"type":"Flat","diameter":"80","stroke":"6.0","volume":"21.0","material":"Nitrile",)"
        R"("model":"R/94310/01","quantity":"1","rate_of_load":74,"required_force_n":98.10000000000001,)"
        R"("permissible_force_n":131.69350957511875},"pump":{"model":"R/94102/10","vacuum":"60","time":"2.58",)"
        R"("times":{"10":"    0.15","20":"    0.39","30":"    0.76","40":"    1.19","50":"    1.75",)"
        R"("60":"    2.58","70":"","80":""},"theoretical":false},)"
        R"("values":{"mass_kg":10,"diameter_mm":80,"stroke_mm":6,"volume_cm3":21,"cups":1,"rate_of_load_pct":74,)"
        R"("required_n":98.1,"permissible_n":131.69,"time_s":2.58,"t10_s":0.15,"t20_s":0.39,"t30_s":0.76,)"
        R"("t40_s":1.19,"t50_s":1.75,"t60_s":2.58,"t70_s":null,"t80_s":null,"vacuum_pct":60,"theoretical":false},)"
        R"("messages":[]})"
        "\n");
}

TEST(Programm, CalculatesEveryGoodRowAroundABadOne) {
    const std::string eingabe = Datei(".csv");
    std::ofstream(eingabe) << "mass,dimension,min-cups,tube-diameter,tube-length\n"
                              "10,200,,6,2000\n"
                              "2000,200,,,\n"
                              "12,200,51,,\n"
                              "\n"
                              "1,200,2,8,500\n";
    const auto e = Ausfuehren("--batch " + eingabe + " --format json");
    // One refused row sets the status of the whole batch, although the other three were
    // calculated.
    EXPECT_EQ(e.status, 2);
    std::istringstream zeilen(e.aus);
    std::vector<std::string> gelesen;
    // Keeps each line up to the cup's diameter. An error line has no "stroke": find returns npos
    // and substr then keeps the line whole, so its message is compared in full.
    for (std::string zeile; std::getline(zeilen, zeile);) gelesen.push_back(zeile.substr(0, zeile.find(",\"stroke\"")));
    EXPECT_EQ(gelesen, (std::vector<std::string>{
                           R"({"line":2,"cup":{"type":"Flat","diameter":"80")",
                           R"({"line":3,"cup":{"type":"Flat","diameter":"150")",
                           R"({"line":4,"error":"--min-cups: Invalid input !\nPlease enter a minimum number of )"
                           R"(suction cups between 1 and 50."})",
                           R"({"line":6,"cup":{"type":"Flat","diameter":"20")",
                       }));
    // The message has a line break. On standard error it becomes two lines, both with the
    // program's name but only the first with the row's number; in the JSON above it stays one
    // string with an escaped break.
    EXPECT_EQ(e.fehler, "grepton-calc: line 4: --min-cups: Invalid input !\n"
                        "grepton-calc: Please enter a minimum number of suction cups between 1 and 50.\n");
}

// Every line on standard error names the program.
void JedeZeileBenannt(const std::string& fehler) {
    std::istringstream zeilen(fehler);
    // Text that is empty passes, since the loop then sees no line. Callers that expect a message
    // have to check for it themselves.
    for (std::string zeile; std::getline(zeilen, zeile);) EXPECT_TRUE(zeile.starts_with("grepton-calc: ")) << zeile;
}

// The exit status and the one message of each outcome, as the help and the manual page describe them.
TEST(Programm, ExitsWithTheDocumentedStatusAndOneMessage) {
    struct Fall {
        const char* was;
        std::string argumente;  // as the shell reads them
        int status;
        std::string fehler;  // standard error, exactly
    };
    const std::string ordner = testing::TempDir();
    // The file is filled first and then loses all its permissions; in the other order a user other
    // than root could not write it.
    const std::string gesperrt = Datei(".gesperrt.csv");
    std::ofstream(gesperrt) << "mass\n10\n";
    ::chmod(gesperrt.c_str(), 0);
    const std::string zeilen = Datei(".csv");
    std::ofstream(zeilen) << "mass,dimension\n10,200\n";
    // Permission bits do not stop root from reading, so the row for the unreadable file would fail
    // there. Its arguments are left empty instead, which the loop takes as the sign to skip it.
    const bool root = ::geteuid() == 0;
    // The statuses fall into four groups: 0 for a result, 1 when a file or stream fails, 2 for
    // input that is not accepted, 3 for valid input without a result, which leaves standard error
    // empty. /dev/full opens normally and fails on writing, so the program has to notice an error
    // that may appear only when its buffer is flushed. "<&-" starts the program with standard
    // input closed.
    const std::vector<Fall> faelle = {
        {"a cup", "--mass 10 --dimension 200", 0, ""},
        {"refused", "--mass 5000 --ignore-dimension", 3, ""},
        {"invalid input", "--mass 10", 2,
         "grepton-calc: --dimension: Invalid input !\ngrepton-calc: Please enter a dimension > 6.1 mm.\n"},
        {"unknown option", "--colour red", 2, "grepton-calc: --colour: unknown option (see --help).\n"},
        {"operand after --", "--mass 10 --dimension 200 -- --format", 2,
         "grepton-calc: --format: unexpected argument (see --help).\n"},
        {"short help", "-h", 0, ""},
        {"short version", "-V", 0, ""},
        {"missing batch file", "--batch /nonexistent/rows.csv", 1,
         "grepton-calc: --batch: cannot open \"/nonexistent/rows.csv\": No such file or directory\n"},
        {"batch file is a folder", "--batch " + ordner, 1,
         "grepton-calc: --batch: cannot open \"" + ordner + "\": Is a directory\n"},
        {"unreadable batch file", root ? "" : "--batch " + gesperrt, 1,
         "grepton-calc: --batch: cannot open \"" + gesperrt + "\": Permission denied\n"},
        {"standard input closed", "--batch - <&-", 1, "grepton-calc: --batch: the input cannot be read.\n"},
        {"output full", "--mass 10 --dimension 200 >/dev/full", 1, "grepton-calc: the output cannot be written.\n"},
        {"empty batch", "--batch - </dev/null", 2, "grepton-calc: --batch: the input has no header row.\n"},
        {"batch to a full output", "--batch " + zeilen + " >/dev/full", 1,
         "grepton-calc: the output cannot be written.\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        if (fall.argumente.empty()) continue;  // root reads every file
        const auto e = Ausfuehren(fall.argumente);
        EXPECT_EQ(e.status, fall.status);
        EXPECT_EQ(e.fehler, fall.fehler);
        // The table compares standard error only. For help and version an empty one would prove
        // little, so the start of standard output is checked as well.
        if (fall.argumente == "-h") {
            EXPECT_TRUE(e.aus.starts_with("Usage: grepton-calc")) << e.aus;
        } else if (fall.argumente == "-V") {
            EXPECT_TRUE(e.aus.starts_with("grepton-calc 1.")) << e.aus;
        }
    }
}

// What the input said is echoed with its control characters escaped.
TEST(Programm, EchoesControlCharactersEscaped) {
    const std::string eingabe = Datei(".csv");
    // The field holds an escape character, a bell and the bytes c2 9b. Those two are valid UTF-8
    // for U+009B, a control character beyond ASCII, so escaping only what lies below 32 would let
    // it through to the terminal.
    std::ofstream(eingabe) << "mass,dimension,material\n10,200,\"\x1b[2J\x07\xc2\x9b\"\n";
    const char* meldung = "--material: \"\\x1b[2J\\x07\\xc2\\x9b\" is not one of nitrile, silicone.";
    for (const char* format : {"csv", "text"}) {
        SCOPED_TRACE(format);
        const auto e = Ausfuehren("--batch " + eingabe + " --format " + format);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.fehler, std::string("grepton-calc: line 2: ") + meldung + "\n");
        EXPECT_NE(e.aus.find("\\x1b[2J\\x07\\xc2\\x9b"), std::string::npos) << e.aus;
        // Finding the escaped form does not rule out that the raw byte is printed somewhere else
        // too, so its absence is checked on its own.
        EXPECT_EQ(e.aus.find('\x1b'), std::string::npos);
    }
    // The shell's printf turns the octal escapes into the real bytes, a sequence that sets a
    // terminal's title. The double quotes keep the result one argument. It arrives on the command
    // line here, not through a batch file as above.
    const auto e = Ausfuehren("--mass \"$(printf '1\\033]0;x\\007')\" --dimension 200");
    EXPECT_EQ(e.fehler.find('\x1b'), std::string::npos) << e.fehler;
    EXPECT_EQ(e.fehler.find('\a'), std::string::npos) << e.fehler;
    JedeZeileBenannt(e.fehler);
}

// An id is echoed as it came, a carriage return escaped like the other
// control characters; a byte that is no UTF-8 is shown by its value.
TEST(Programm, EchoesCarriageReturnsAndBytesThatAreNoUtf8Escaped) {
    const std::string eingabe = Datei(".csv");
    std::ofstream(eingabe, std::ios::binary) << "id,mass,dimension,material\n\"a\rb\",10,200,st\xff"
                                                "eel\n";
    const std::string meldung = "grepton-calc: line 2: --material: \"st\\xffeel\" is not one of nitrile, silicone.\n";
    struct Fall {
        const char* format;
        std::string aus;  // a part of standard output
    };
    // The JSON differs from the other two. It has its own escape for the carriage return, \r, and
    // the byte ff, which cannot stand in UTF-8 text, becomes the replacement character U+FFFD (EF
    // BF BD). CSV and text show both as \x and two hex digits.
    for (const Fall& fall : {Fall{"csv", ",a\\x0db\n"}, Fall{"text", "Line 2, id a\\x0db: --material: \"st\\xffeel\""},
                             Fall{"json", R"({"line":2,"id":"a\rb","error":"--material: \"st)"
                                          "\xEF\xBF\xBD"
                                          R"(eel\")"}}) {
        SCOPED_TRACE(fall.format);
        const auto e = Ausfuehren("--batch " + eingabe + " --format " + fall.format);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.fehler, meldung);
        EXPECT_NE(e.aus.find(fall.aus), std::string::npos) << e.aus;
        EXPECT_EQ(e.aus.find('\r'), std::string::npos) << e.aus;
        EXPECT_EQ(e.aus.find('\xff'), std::string::npos) << e.aus;
    }
}

// Every field, option and preset: a saved file given to --input gives the
// same output as its options typed, and saving it again the same file.
TEST(Programm, ASavedFileGivesTheSameCalculationAsItsOptions) {
    // The last entry has a second use: after the loops datei still holds its saved form, and the
    // checks below rely on that through anwendungen.back() and by typing its options out again
    // with another mass. A new case belongs before it.
    const std::vector<std::string> anwendungen = {
        "--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1",
        "--mass 5000 --ignore-dimension --curved-radius 500 --temperature -30",
        "--mass 12.5 --dimension 100 --direction both --friction 0.5 --material silicone --min-cups 4 --min-stroke 5",
        "--mass 3 --dimension 50 --operating-pressure 3 --vacuum 46 --atmospheric-pressure 900 --safety-factor 3 "
        "--ax 5 --ay 2.5",
        "--mass 3 --dimension 50 --tube-diameter 2 --tube-length 3000 --reservoir 1.5 --pump R/94102/60 --no-flat",
        "--mass 3 --dimension 50 --cup bellows:75 --no-pump --note 'Order 4711' --note 'Zweite Zeile äö'",
        "--mass 3 --dimension 50 --cup flat:6 --no-bellows --direction vertical --friction 0.3 --temperature 100",
    };
    const std::string datei = Datei(".grepton");
    const std::string nochmal = Datei("-2.grepton");
    for (const std::string& optionen : anwendungen) {
        for (const char* format : {"json", "csv", "text"}) {
            const auto direkt = Ausfuehren(optionen + " --format " + format + " --save " + datei);
            const auto geoeffnet = Ausfuehren("--input " + datei + " --format " + format + " --save " + nochmal);
            // Compared with the direct run and not with 0: a case without a result ends in 3, and
            // it has to be saved and read back like the others.
            EXPECT_EQ(geoeffnet.status, direkt.status) << optionen;
            EXPECT_EQ(geoeffnet.fehler, "") << optionen;
            EXPECT_EQ(geoeffnet.aus, direkt.aus) << optionen << " --format " << format;
            // The second file was written from what was read out of the first. Equal bytes mean
            // that reading and writing lose nothing and that the order and number format of the
            // keys are stable.
            EXPECT_EQ(Lesen(nochmal), Lesen(datei)) << optionen;
        }
    }
    // "-" puts the calculation file, and only it, on standard output.
    const auto ausgegeben = Ausfuehren(anwendungen.back() + " --save -");
    EXPECT_EQ(ausgegeben.status, Ausfuehren(anwendungen.back()).status);
    EXPECT_EQ(ausgegeben.aus, Lesen(datei));
    // Options typed as well override the file's, also when they are refused.
    const auto schwerer = Ausfuehren("--input " + datei + " --mass 7.5 --format json");
    EXPECT_EQ(schwerer.aus, Ausfuehren("--mass 7.5 --dimension 50 --cup flat:6 --no-bellows --direction vertical "
                                       "--friction 0.3 --temperature 100 --format json")
                                .aus);
    const auto abgelehnt = Ausfuehren("--input " + datei + " --mass 7000");
    EXPECT_EQ(abgelehnt.status, 2);
    // rfind with position 0 looks at the start only, so this asks for a prefix. The message begins
    // with the option and not with the file's name: the typed 7000 is to blame, not the value in
    // the file.
    EXPECT_EQ(abgelehnt.fehler.rfind("grepton-calc: --mass: Invalid input !", 0), 0u) << abgelehnt.fehler;
    std::remove(datei.c_str());
    std::remove(nochmal.c_str());
}

TEST(Programm, RefusedAndUnwritableFilesSayWhy) {
    const std::string datei = Datei(".grepton");
    // A vacuum of 99 is over the limit of 87. The message for a value from a file names the file
    // and the key without dashes, where a typed value is reported by its option.
    std::ofstream(datei) << R"({"format":"grepton-calculation","version":1,"mass":1,"dimension":10,"vacuum":99})";
    const auto bereich = Ausfuehren("--input " + datei);
    EXPECT_EQ(bereich.status, 2);
    EXPECT_EQ(bereich.fehler,
              "grepton-calc: " + datei +
                  ": vacuum: Invalid input !\ngrepton-calc: Please enter a vacuum level between 1 and 87.\n");
    // Opening the file again truncates it, so nothing of the first text remains. The key is
    // misspelt on purpose: an unknown key has to be refused, since ignoring it would quietly
    // calculate with the default vacuum.
    std::ofstream(datei) << R"({"format":"grepton-calculation","version":1,"mass":1,"dimension":10,"vacum":60})";
    EXPECT_EQ(Ausfuehren("--input " + datei).fehler, "grepton-calc: " + datei + ": vacum: unknown key.\n");
    const auto fehlt = Ausfuehren("--input /nonexistent/a.grepton");
    // A file that cannot be read ends in 1, one that is read but not accepted ends in 2, as above.
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_EQ(fehlt.fehler, "grepton-calc: /nonexistent/a.grepton: cannot be read: No such file or directory.\n");
    const auto sichern = Ausfuehren("--mass 10 --dimension 200 --save /nonexistent/a.grepton");
    EXPECT_EQ(sichern.status, 1);
    EXPECT_EQ(sichern.fehler,
              "grepton-calc: --save: cannot write \"/nonexistent/a.grepton\": No such file or directory\n");
    // A refused calculation saves nothing.
    std::remove(datei.c_str());
    EXPECT_EQ(Ausfuehren("--mass 7000 --dimension 200 --save " + datei).status, 2);
    EXPECT_FALSE(std::ifstream(datei).is_open());
}

// Only a regular file is a calculation file: a pipe, a device or a folder is
// refused at once, naming it, on the command line and in a batch row; a pipe
// given on the command line, as <(...) gives one, is read.
TEST(Programm, ACalculationFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
    const std::string ordner = Datei(".d");
    // mkfifo and create_symlink fail when their path exists, so whatever an aborted run left has
    // to go first.
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directory(ordner);
    const std::string rohr = ordner + "/p.grepton";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string verweis = ordner + "/verweis.grepton";
    // Reading /dev/zero never comes to an end. The link has the ending of a calculation file, so
    // neither the name nor the link itself gives the device away; the check has to look at what
    // the link leads to.
    std::filesystem::create_symlink("/dev/zero", verweis);
    const std::string datei = ordner + "/a.grepton";
    ASSERT_EQ(Ausfuehren("--mass 10 --dimension 200 --save " + datei).status, 0);
    // A hang would end here, as a failure.
    const std::string begrenzt = "timeout 60 ";
    // Opening a pipe for reading normally waits for a writer, and here there is none. If the
    // program waits, timeout ends it with status 124, which fails the comparison with 2 or 1.
    for (const std::string& name : {rohr, verweis, std::string("/dev/null"), ordner}) {
        SCOPED_TRACE(name);
        const std::string grund = name == ordner ? "Is a directory" : "it is not a regular file";
        std::ofstream(ordner + "/zeilen.csv") << "mass,input\n,\"" << datei << "\"\n,\"" << name << "\"\n";
        const auto stapel = Ausfuehren("--batch " + ordner + "/zeilen.csv", begrenzt);
        EXPECT_EQ(stapel.status, 2);
        EXPECT_EQ(stapel.fehler, "grepton-calc: line 3: " + name + ": cannot be read: " + grund + ".\n");
        // The good row must still be calculated when the next one names something unreadable.
        EXPECT_NE(stapel.aus.find("\n2,Flat,80,"), std::string::npos) << stapel.aus;
        if (name == rohr) continue;  // on the command line, a pipe is read: see below
        const auto einzeln = Ausfuehren("--input " + name, begrenzt);
        // The same refusal ends in 1 here and in 2 in a batch, where it counts as one bad row
        // among others.
        EXPECT_EQ(einzeln.status, 1);
        EXPECT_EQ(einzeln.fehler, "grepton-calc: " + name + ": cannot be read: " + grund + ".\n");
    }
    // A pipe nobody writes reads as empty; one that is written is read.
    const auto leer = Ausfuehren("--input " + rohr, begrenzt);
    // The pipe was opened and gave no bytes, so the contents are refused, with 2, and not the
    // reading, which would give 1.
    EXPECT_EQ(leer.status, 2);
    EXPECT_TRUE(leer.fehler.starts_with("grepton-calc: " + rohr + ": not a calculation file: ")) << leer.fehler;
    // The pipeline goes in front of the program, which makes its standard input a pipe and
    // /dev/stdin a name for it. The shell returns the status of the last command, so cat's own
    // status does not count.
    const auto gelesen = Ausfuehren("--input /dev/stdin --format csv", "cat " + datei + " | " + begrenzt);
    EXPECT_EQ(gelesen.status, 0) << gelesen.fehler;
    EXPECT_EQ(gelesen.aus, Ausfuehren("--mass 10 --dimension 200 --format csv").aus);
    std::filesystem::remove_all(ordner);
}

// The id column comes back unchanged in each row, in order; a row may name a
// file that its other columns override.
TEST(Programm, BatchRowsKeepTheirIdAndMayNameAFile) {
    const std::string datei = Datei(".grepton");
    ASSERT_EQ(Ausfuehren("--mass 10 --dimension 200 --pump 3 --save " + datei).status, 0);
    const std::string stapel = Datei(".csv");
    // The first row leaves the mass empty and takes the file's 10, the second overrides it with
    // 7.5, the third with 7000, which is refused. The first id has a comma and needs quotes, going
    // in and coming out.
    std::ofstream(stapel) << "id,mass,input\n"
                             "\"A-1, first\",,"
                          << datei
                          << "\n"
                             "B 2,7.5,"
                          << datei
                          << "\n"
                             "C3,7000,"
                          << datei << "\n";
    const auto csv = Ausfuehren("--batch " + stapel);
    EXPECT_EQ(csv.status, 2);
    const auto direkt = Ausfuehren("--mass 10 --dimension 200 --pump 3 --format csv");
    // Outside a batch the line number is empty, so the row starts with a comma. Adding 2 to the
    // position of the header's line break skips the break and that comma, and what is left can be
    // put after "2,". The last character, a line break, is cut off below, where the id follows.
    const std::string zeile = direkt.aus.substr(direkt.aus.find('\n') + 2);  // without header and empty line number
    EXPECT_EQ(csv.aus.substr(0, csv.aus.find('\n')), direkt.aus.substr(0, direkt.aus.find('\n')) + ",id");
    EXPECT_NE(csv.aus.find("\n2," + zeile.substr(0, zeile.size() - 1) + ",\"A-1, first\"\n3,"), std::string::npos)
        << csv.aus;
    EXPECT_NE(csv.aus.find(",B 2\n4,"), std::string::npos) << csv.aus;
    // A refused row ends in its id as well, so results can be matched to the input whether they
    // succeeded or not.
    EXPECT_EQ(csv.aus.substr(csv.aus.size() - 3), "C3\n") << csv.aus;
    const auto json = Ausfuehren("--batch " + stapel + " --format json");
    EXPECT_NE(json.aus.find(R"({"line":2,"id":"A-1, first","cup":)"), std::string::npos) << json.aus;
    EXPECT_NE(json.aus.find(R"({"line":3,"id":"B 2","cup":)"), std::string::npos) << json.aus;
    EXPECT_NE(json.aus.find(R"({"line":4,"id":"C3","error":"--mass: Invalid input !)"), std::string::npos) << json.aus;
    const auto text = Ausfuehren("--batch " + stapel + " --format text");
    EXPECT_EQ(text.aus.rfind("Line 2, id A-1, first\nSuction Cup\n", 0), 0u) << text.aus;
    EXPECT_NE(text.aus.find("\nLine 4, id C3: --mass: Invalid input !"), std::string::npos) << text.aus;
    std::remove(datei.c_str());
    std::remove(stapel.c_str());
}

#ifdef GREPTON_BERICHT
// Standard output of a shell command.
std::string Ausgabe(const std::string& befehl) {
    // A command that cannot be started, or that fails without output, gives an empty string; its
    // exit status is dropped. Callers that compare two outputs therefore have to check first that
    // one of them is not empty.
    std::string text;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        // Appends by count and not as a C string, because rendered pages contain zero bytes.
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) text.append(puffer, n);
        pclose(p);
    }
    return text;
}

TEST(Programm, WritesTheReportWithItsNotesWithoutADisplay) {
    if (std::system("command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils missing";
    const std::string pdf = Datei(".pdf");
    // A report left by an earlier run must not pass for the one this run has to write.
    std::remove(pdf.c_str());
    // Without XDG_RUNTIME_DIR, Qt has remarks about the environment; they are not the user's concern.
    const auto e = Ausfuehren("--mass 10 --dimension 200 --report " + pdf +
                                  " --note 'Order 4711: sheet metal' --note 'Gripper G2, station 3'",
                              "env -u XDG_RUNTIME_DIR ");
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    EXPECT_NE(e.aus.find("R/94310/01"), std::string::npos);
    const std::string info = Ausgabe("pdfinfo " + pdf);
    // The notes must fit on the same page: a second page would fail here.
    EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
    const std::string text = Ausgabe("pdftotext -layout " + pdf + " -");
    for (const char* t :
         {"Calculation with Grepton", "Order 4711: sheet metal", "Gripper G2, station 3", "R/94310/01", "10.00"})
        EXPECT_NE(text.find(t), std::string::npos) << t << " in\n" << text;
}

// Width and height of a PNG file, from its header chunk.
std::pair<unsigned, unsigned> PngGroesse(const std::string& png) {
    const auto zahl = [&](std::size_t ab) {
        unsigned wert = 0;
        // PNG numbers have the highest byte first: the bytes 0, 0, 6, 64 give 6 x 256 + 64 = 1600.
        // The cast is needed where char is signed, as a byte of 128 or more would otherwise turn
        // negative and set all the upper bits.
        for (std::size_t i = ab; i < ab + 4; ++i) wert = wert << 8 | static_cast<unsigned char>(png[i]);
        return wert;
    };
    // The signature takes 8 bytes, then come the chunk's length and its type with 4 each, so width
    // and height start at 16 and 20 and the file needs at least 24. The length is tested first,
    // which keeps zahl inside the string. Anything else gives 0 by 0, which no valid picture has.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    return {zahl(16), zahl(20)};
}

std::size_t Anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (auto a = text.find(teil); a != std::string::npos; a = text.find(teil, a + 1)) ++n;
    return n;
}

TEST(Programm, PlotsTheCurvesAsSvgAndPngWithoutADisplay) {
    const std::string fall = "--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1";
    const std::string svg = Datei(".svg");
    const std::string png = Datei(".png");
    // Old pictures are removed so that a run that writes nothing cannot succeed on them.
    for (const auto& datei : {svg, png}) std::remove(datei.c_str());
    const auto e = Ausfuehren(fall + " --plot " + svg);
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.aus, Ausfuehren(fall).aus) << "the output is written as without a plot";
    const std::string eine = Lesen(svg);
    EXPECT_NE(eine.find("<svg"), std::string::npos);
    EXPECT_NE(eine.find("viewBox=\"0 0 800 500\""), std::string::npos) << eine.substr(0, 600);
    EXPECT_NE(eine.find("</svg>"), std::string::npos) << "complete";
    EXPECT_NE(eine.find("60 %: 2.58 s"), std::string::npos) << "the chosen level marked";

    ASSERT_EQ(Ausfuehren(fall + " --all-pumps --plot " + svg).status, 0);
    const std::string alle = Lesen(svg);
    // One curve becomes six, one for each pump. The count is a lower limit because frame, grid and
    // marks may be paths too, and their number is not fixed here.
    EXPECT_GE(Anzahl(alle, "<path"), Anzahl(eine, "<path") + 5) << "five more lines";
    EXPECT_GE(Anzahl(alle, "stroke-dasharray"), 1u) << "the theoretical curves dashed";
    for (const char* pumpe : {"R/94102/10", "R/94102/20", "R/94102/30", "R/94102/60", "R/94102/90", "R/94102/120"})
        EXPECT_NE(alle.find(pumpe), std::string::npos) << pumpe;

    ASSERT_EQ(Ausfuehren(fall + " --all-pumps --plot " + png).status, 0);
    // Twice the SVG's 800 by 500 in both directions.
    EXPECT_EQ(PngGroesse(Lesen(png)), (std::pair<unsigned, unsigned>{1600, 1000}));
}

// The report alone and the picture come from two modules, each with its own
// Qt application; asked for in one call, both are drawn as when alone.
TEST(Programm, WritesTheReportAndThePlotInOneCall) {
    if (std::system("command -v pdftoppm >/dev/null") != 0) GTEST_SKIP() << "poppler-utils missing";
    const std::string fall = "--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --reservoir 1";
    const std::string pdf = Datei("-allein.pdf"), png = Datei("-allein.png");
    const std::string beidePdf = Datei("-beide.pdf"), beidePng = Datei("-beide.png");
    ASSERT_EQ(Ausfuehren(fall + " --report " + pdf).status, 0);
    ASSERT_EQ(Ausfuehren(fall + " --plot " + png).status, 0);
    const auto e = Ausfuehren(fall + " --report " + beidePdf + " --plot " + beidePng);
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.fehler, "");
    // Compares rendered pages and not the files, since a PDF usually records when it was made and
    // two equal reports may differ in their bytes. The pictures are compared byte for byte further
    // down.
    const auto seite = [](const std::string& datei) { return Ausgabe("pdftoppm -r 40 " + datei); };
    // Without this, a pdftoppm that failed on both files would give two empty and therefore equal
    // results.
    ASSERT_FALSE(seite(pdf).empty());
    // Written as a truth value and not with EXPECT_EQ, which would print both pages as binary text
    // on a failure.
    EXPECT_TRUE(seite(beidePdf) == seite(pdf)) << "the report's pixels as alone";
    EXPECT_TRUE(Lesen(beidePng) == Lesen(png)) << "the picture as alone";
}

TEST(Programm, APlotThatCannotBeWrittenIsAnOutputError) {
    const auto e = Ausfuehren("--mass 10 --dimension 200 --plot /nonexistent/k.svg");
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("grepton-calc: --plot: The file \"/nonexistent/k.svg\" could not be written"),
              std::string::npos)
        << e.fehler;
}

TEST(Programm, TheReportWithCurveKeepsTheReportAsItsFirstPage) {
    if (std::system("command -v pdfinfo >/dev/null && command -v pdftoppm >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils missing";
    const std::string fall = "--mass 10 --dimension 200 --tube-diameter 6 --tube-length 2000 --note 'Order 4711'";
    const std::string bericht = Datei("-bericht.pdf");
    const std::string mitKurve = Datei("-kurve.pdf");
    ASSERT_EQ(Ausfuehren(fall + " --report " + bericht).status, 0);
    const auto e = Ausfuehren(fall + " --report " + mitKurve + " --with-curve");
    ASSERT_EQ(e.status, 0) << e.fehler;
    EXPECT_NE(Ausgabe("pdfinfo " + mitKurve).find("\nPages:           2\n"), std::string::npos);
    const auto seite = [](const std::string& pdf, int n) {
        const std::string nummer = std::to_string(n);
        // Gives -f and -l the same number, so exactly page n is rendered. The two documents differ
        // in length and can only be compared page by page.
        return Ausgabe("pdftoppm -r 40 -f " + nummer + " -l " + nummer + " " + pdf);
    };
    const std::string erste = seite(bericht, 1);
    ASSERT_FALSE(erste.empty());
    EXPECT_TRUE(seite(mitKurve, 1) == erste) << "the first page unchanged";
    const std::string zweite = seite(mitKurve, 2);
    EXPECT_FALSE(zweite.empty());
    // Rules out that the report's page was simply drawn twice.
    EXPECT_FALSE(zweite == erste);
    if (std::system("command -v pdftotext >/dev/null") == 0) {
        const std::string text = Ausgabe("pdftotext -f 2 -l 2 -layout " + mitKurve + " -");
        // Only the start of the year is searched for, so the test does not depend on the day it
        // runs. The case was typed, so no calculation file is named; the run below covers the
        // other case and writes over the same PDF.
        for (const char* t :
             {"Evacuation Curve", "Time to 60 %", "R/94102/120", "yes", "20 mm", "Decisive load case", "horizontal",
              "Required force in total", "98.10", "Effective volume", "Date: 20", "Grepton ", "Calculation file: none"})
            EXPECT_NE(text.find(t), std::string::npos) << t << " in\n" << text;
        // A case read from a calculation file names it.
        const std::string datei = Datei("-details.grepton");
        ASSERT_EQ(Ausfuehren(fall + " --save " + datei).status, 0);
        ASSERT_EQ(Ausfuehren("--input " + datei + " --report " + mitKurve + " --with-curve").status, 0);
        const std::string name = std::filesystem::path(datei).filename().string();
        EXPECT_NE(Ausgabe("pdftotext -f 2 -l 2 " + mitKurve + " -").find("Calculation file: " + name),
                  std::string::npos);
    }
}

TEST(Programm, AReportThatCannotBeWrittenIsAnOutputError) {
    const auto e = Ausfuehren("--mass 10 --dimension 200 --report /nonexistent/r.pdf");
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.fehler.find("grepton-calc: --report: The file \"/nonexistent/r.pdf\" could not be written: No such "
                            "file or directory\n"),
              std::string::npos)
        << e.fehler;
}
// Only a new path or a regular file becomes the report, and only when it is complete; "-" is standard output.
TEST(Programm, WritesTheReportOnlyWhereAFileBelongs) {
    // The target is a function so that pipes, mounts and terminals are made when their row is
    // reached and not while the table is built. An empty result means the system did not allow the
    // set-up, and the row is then skipped. The functions hold references to ordner, alt and
    // terminal, which have to outlive the table.
    struct Fall {
        const char* was;
        std::function<std::string()> ziel;  // the argument of --report and the redirection; empty to skip
        int status;
        std::string fehler;  // the reason after the file's name
    };
    const std::string ordner = Datei(".d");
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directory(ordner);
    const std::string alt = "the previous report";
    // Stays open until the end of the test: the terminal's name from ptsname is of use only while
    // this side is open. -1 means that none was opened.
    int terminal = -1;
    const std::vector<Fall> faelle = {
        {"named pipe", [&] { return ::mkfifo((ordner + "/fifo").c_str(), 0600) == 0 ? ordner + "/fifo" : ""; }, 1,
         "it is not a regular file"},
        {"device node",
         [&] {
             const std::string p = ordner + "/null";
             return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? p : "";
         },
         1, "it is not a regular file"},
        {"full disk",
         [&] {
             const std::string voll = ordner + "/voll";
             std::filesystem::create_directory(voll);
             if (::mount("tmpfs", voll.c_str(), "tmpfs", 0, "size=64k") != 0) return std::string();
             std::ofstream(voll + "/r.pdf") << alt;
             // Takes 44 of the 64 KiB, which leaves less than 20 for the old and the new report
             // together. Writing the new one therefore breaks off midway, which is when the old
             // one could be lost.
             std::ofstream(voll + "/fueller") << std::string(44 * 1024, 'x');
             return voll + "/r.pdf";
         },
         1, "No space left on device"},
        {"standard output", [] { return std::string("-"); }, 0, ""},
        {"standard output on a terminal",
         [&] {
             // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
             // itself.
             terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
             if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) return std::string();
             // The redirection sits among the arguments, inside the subshell, so it wins over the
             // one to the ".out" file.
             return std::string("- >") + ::ptsname(terminal);
         },
         1, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::string ziel = fall.ziel();
        if (ziel.empty()) {
            // Printed by hand because GTEST_SKIP would leave the whole test, and the rows after
            // this one may still be able to run.
            std::printf("[  SKIPPED ] %s: needs root\n", fall.was);
            continue;
        }
        // Cuts off a redirection: "- >" and the terminal's name leave "-". A plain path has no
        // space here and stays whole.
        const std::string pfad = ziel.substr(0, ziel.find(' '));
        struct stat vorher {};
        ::stat(pfad.c_str(), &vorher);
        const auto e = Ausfuehren("--mass 10 --dimension 200 --report " + ziel);
        EXPECT_EQ(e.status, fall.status);
        if (pfad == "-") {
            EXPECT_EQ(e.fehler, fall.status == 0 ? ""
                                                 : "grepton-calc: --report: standard output is a terminal; "
                                                   "redirect it or name a file.\n");
            // On the terminal the ".out" file stays empty, so the PDF's signature must be missing
            // exactly when the call is refused.
            EXPECT_EQ(e.aus.starts_with("%PDF-"), fall.status == 0) << "only the PDF";
            continue;
        }
        EXPECT_EQ(e.fehler,
                  "grepton-calc: --report: The file \"" + pfad + "\" could not be written: " + fall.fehler + "\n");
        struct stat nachher {};
        ::stat(pfad.c_str(), &nachher);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        // The same inode means that the old entry is still there and was not replaced by a new
        // file of the same name and mode.
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        // Only the row for the full disk has a regular file. Its old contents must have survived,
        // and its file system is detached here, or the folder could not be removed at the start of
        // the next run.
        if (S_ISREG(vorher.st_mode)) {
            EXPECT_EQ(Lesen(pfad), alt);
            ::umount2(pfad.substr(0, pfad.rfind('/')).c_str(), MNT_DETACH);
        }
    }
    if (terminal >= 0) ::close(terminal);
}

// A file the user made read-only is never replaced, though its folder would
// allow it: each writer refuses it as it refuses a file it cannot write, and
// the file stays as it was. Run as a user who does not own the file (root,
// who may write any file, runs the program as nobody).
TEST(Programm, AReadOnlyFileIsNeverReplaced) {
    const std::string ordner = Datei(".d");
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directory(ordner);
    // create_directory is subject to the umask, so the mode is set explicitly. The other user must
    // be able to create and rename files in the folder; otherwise the folder and not the file
    // would cause the refusal.
    ASSERT_EQ(::chmod(ordner.c_str(), 0777), 0);
    // Goes in front of the program only. The redirections belong to the shell around it, so the
    // ".out" and ".err" files are still opened as root. Clearing the groups matters because root's
    // extra groups would otherwise be kept.
    const std::string benutzer = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    struct Fall {
        const char* option;
        const char* name;
        const char* meldung;  // before the file's name
        const char* danach;   // after it
    };
    for (const Fall& fall :
         {Fall{"--save", "a.grepton", "--save: cannot write \"", "\": Permission denied"},
          Fall{"--report", "r.pdf", "--report: The file \"", "\" could not be written: Permission denied"},
          Fall{"--plot", "k.svg", "--plot: The file \"", "\" could not be written: Permission denied"}}) {
        SCOPED_TRACE(fall.option);
        const std::string pfad = ordner + "/" + fall.name;
        const std::string alt = "kept as it was\n";
        std::ofstream(pfad) << alt;
        // Set after writing, since the owner could not open a file of mode 0444 for writing
        // either.
        ASSERT_EQ(::chmod(pfad.c_str(), 0444), 0);
        const auto e = Ausfuehren(std::string("--mass 10 --dimension 200 ") + fall.option + " " + pfad, benutzer);
        EXPECT_EQ(e.status, 1);
        EXPECT_EQ(e.fehler, "grepton-calc: " + std::string(fall.meldung) + pfad + fall.danach + "\n");
        EXPECT_EQ(Lesen(pfad), alt);
        struct stat info {};
        ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
        // The mask keeps the permission bits and drops the file type that st_mode also holds.
        // Replacing the file and then copying the old contents back could show up here as a
        // changed mode.
        EXPECT_EQ(info.st_mode & 07777, 0444u);
    }
    std::filesystem::remove_all(ordner);
}
#else
// In such a build the option is refused as input, with 2, and not treated as a failed output,
// which would end in 1.
TEST(Programm, RefusesTheReportWithoutQt) {
    const auto e = Ausfuehren("--mass 10 --dimension 200 --report r.pdf");
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler, "grepton-calc: --report: reports are not available in this build.\n");
}
#endif

}  // namespace
