// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kommandozeile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "Anwendungseingabe.h"
#include "DateiSchreiben.h"
#include "Dateiauftrag.h"
#include "Dateizugriff.h"
#include "Diagnose.h"
#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Fallrechner.h"
#include "SaugerKatalog.h"
#include "Stapel.h"
#include "Werkstoffdichten.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

using Einwand = std::optional<std::string>;

// One row for each option that belongs to the program and not to the application. AufrufLesen
// finds the row by name, reads an empty argument as "takes no value" and calls setzen; Hilfetext
// prints the same rows, so a new row is parsed and listed at once. setzen is a plain function
// pointer, so a setter cannot carry state and works only on the Aufruf it is handed.
struct Programmoption {
    std::string_view name;
    std::string_view argument;  // empty for a flag
    std::string_view hilfe;
    // Takes the value (empty for a flag); returns the message of a refusal.
    Einwand (*setzen)(Aufruf& aufruf, std::string_view wert);
};

// AufrufLesen puts the option and a colon in front, which gives "--batch: given more than once."
constexpr std::string_view Zweimal = "given more than once.";

// A file or stream option, taken once.
template <std::optional<std::string_view> Aufruf::*Ziel>
Einwand Einmal(Aufruf& aufruf, std::string_view wert) {
    // An empty value, as in "--batch=", still counts as given: the optional then holds an empty
    // view, and a second use is refused.
    auto& ziel = aufruf.*Ziel;
    if (ziel) return std::string(Zweimal);
    ziel = wert;
    return std::nullopt;
}

// Has no check for repeats, unlike Einmal: giving a flag twice just sets it to true again.
template <bool Aufruf::*Ziel>
Einwand Schalter(Aufruf& aufruf, std::string_view) {
    aufruf.*Ziel = true;
    return std::nullopt;
}

Einwand FormatSetzen(Aufruf& aufruf, std::string_view wert) {
    if (aufruf.format) return std::string(Zweimal);
    constexpr std::pair<std::string_view, Format> Formate[] = {
        {"text", Format::Text}, {"json", Format::Json}, {"csv", Format::Csv}};
    // Names must match exactly, so "JSON" is refused.
    for (const auto& [name, format] : Formate) {
        if (wert == name) {
            aufruf.format = format;
            return std::nullopt;
        }
    }
    return "\"" + std::string(wert) + "\" is not one of text, json, csv.";
}

Einwand KurveSetzen(Aufruf& aufruf, std::string_view wert) {
    if (aufruf.kurve) return std::string(Zweimal);
    const auto punkt = wert.rfind('.');
    // Without a point the substring starts at the end of the text and is empty, so the name is
    // refused below; passing npos to substr would throw. "a.b.PNG" gives ".PNG", which the loop
    // turns into ".png".
    std::string endung(wert.substr(punkt == std::string_view::npos ? wert.size() : punkt));
    // tolower is undefined for negative values, which the bytes of a non-ASCII name can be where
    // char is signed, hence the step through unsigned char.
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endung != ".svg" && endung != ".png" && endung != ".pdf")
        return "\"" + std::string(wert) + "\" does not end in .svg, .png or .pdf.";
    aufruf.kurve = wert;
    return std::nullopt;
}

Einwand VersatzSetzen(Aufruf& aufruf, std::string_view wert) {
    if (aufruf.versatz) return std::string(Zweimal);
    // Digits only: no sign, no blanks.
    if (wert.empty() || !std::all_of(wert.begin(), wert.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "\"" + std::string(wert) + "\" is not a whole number of 0 or more.";
    // Only digits reach this point, so the one error from_chars can still report is overflow. With
    // a 64-bit size_t, 9223372036854775807 is the largest offset taken and 9223372036854775808 is
    // refused.
    std::size_t versatz = 0;
    // Half the range leaves room for the part's own lines.
    if (std::from_chars(wert.data(), wert.data() + wert.size(), versatz).ec != std::errc() ||
        versatz > std::numeric_limits<std::size_t>::max() / 2)
        return "\"" + std::string(wert) + "\" is too large.";
    aufruf.versatz = versatz;
    return std::nullopt;
}

Einwand NotizSetzen(Aufruf& aufruf, std::string_view wert) {
    auto& notizen = aufruf.auftrag.notizen;
    // Slots are filled from the front, so notizen[0] alone tells whether there is any note;
    // Pruefen and the merging with a calculation file depend on that.
    const auto frei = std::find(notizen.begin(), notizen.end(), std::nullopt);
    if (frei == notizen.end()) return "given more than three times.";
    if (auto einwand = NotizAblehnung(wert)) return einwand;
    *frei = wert;
    return std::nullopt;
}

// The help shows the rows in this order. Line breaks in the texts are set by hand: HilfeZeile
// indents after them but does not wrap, so an edited line has to be kept within HilfeBreite here.
constexpr Programmoption Programmoptionen[] = {
    {"format", "text|json|csv",
     "output (default text, csv with --batch); with\n"
     "--batch, json gives one object per line",
     FormatSetzen},
    {"batch", "FILE",
     "calculate every row of a CSV file (\"-\" for\n"
     "standard input); its header names options\n"
     "without dashes (mass, dimension, ...), an\n"
     "empty cell leaves the option out, a flag\n"
     "column holds 1 or 0",
     Einmal<&Aufruf::stapel>},
    {"line-offset", "N",
     "with --batch: add N to the line number of\n"
     "every row, in the records and the messages,\n"
     "for a part of a larger input that repeats its\n"
     "header and leaves out the N lines after it",
     VersatzSetzen},
    {"all-pumps", "",
     "compare the six pumps: a table (text), a\n"
     "\"pumps\" array (json), or their times to the\n"
     "vacuum level as the last columns (csv); with\n"
     "--plot, the curves of all six",
     Schalter<&Aufruf::allePumpen>},
    {"plot", "FILE",
     "also write the evacuation curve of the pump\n"
     "as a picture; the ending .svg, .png or .pdf\n"
     "gives its type; not with --batch",
     KurveSetzen},
    {"report", "FILE.pdf",
     "also write the one-page calculation report, as\n"
     "grepton prints it, to the PDF file FILE.pdf,\n"
     "even when the calculation refuses; not with\n"
     "--batch; \"-\" writes only the PDF to standard\n"
     "output",
     Einmal<&Aufruf::bericht>},
    {"with-curve", "",
     "add a second report page with the curves and\n"
     "the comparison of the six pumps",
     Schalter<&Aufruf::mitKurve>},
    {"input", "FILE.grepton",
     "start from the inputs of a calculation file;\n"
     "options given as well override them",
     Einmal<&Aufruf::eingabe>},
    {"save", "FILE.grepton",
     "write the inputs to a calculation file once\n"
     "every check has passed; not with --batch; \"-\"\n"
     "writes only the file to standard output",
     Einmal<&Aufruf::sichern>},
    {"note", "TEXT", "", NotizSetzen},  // its help, naming the notes' length, is made by Erzeugt
    {"help", "", "show this help and exit (also -h)", Schalter<&Aufruf::hilfe>},
    {"version", "", "show the version and exit (also -V)", Schalter<&Aufruf::version>},
};

// The result points into the constant table and so stays valid for the whole run; an unknown name
// gives null.
const Programmoption* ProgrammoptionNamens(std::string_view name) {
    for (const auto& p : Programmoptionen)
        if (p.name == name) return &p;
    return nullptr;
}

std::string Strich(std::string_view name) { return "--" + std::string(name); }

// Two outputs naming one file: the one written last would silently replace the other.
bool GleicheDatei(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    // "-" means standard output and not a file, so it never counts as the same file here. Pruefen
    // has a check of its own for two outputs that both go there.
    if (!a || !b || *a == "-" || *b == "-") return false;
    std::error_code fehler;
    // A link names the file it leads to, also one not yet there.
    const auto pfad = [&](std::string_view name) {
        // The path is made absolute first because weakly_canonical can leave a relative path
        // relative when no part of it exists. Run in /tmp, "a.pdf" and "/tmp/a.pdf" then compare
        // equal.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(Schreibziel(std::string(name)), fehler),
                                                 fehler);
    };
    const auto pfadA = pfad(*a);
    const auto pfadB = pfad(*b);
    return fehler ? *a == *b : pfadA == pfadB;
}

// Holds the rules that span several options. They run after the last argument has been read, so
// the order on the command line does not matter, and the first broken rule is the one reported.
std::variant<Aufruf, Bedienfehler> Pruefen(Aufruf aufruf) {
    // Help and version come before the rules below, so "--help --with-curve" shows the help
    // although --with-curve alone is refused. Errors met while reading, such as an unknown option,
    // have already ended the call.
    if (aufruf.hilfe || aufruf.version) return aufruf;
    if (aufruf.stapel) {
        // The option named in the message is the first one in table order, which need not be the
        // one typed first.
        for (const auto& angabe : Anwendungsoptionen)
            if (aufruf.auftrag[angabe.option])
                return Bedienfehler{Strich(angabe.name) + ": not with --batch; give it as a column of the batch."};
        if (aufruf.bericht) return Bedienfehler{"--report: not with --batch."};
        if (aufruf.kurve) return Bedienfehler{"--plot: not with --batch."};
        if (aufruf.eingabe) return Bedienfehler{"--input: not with --batch; give it as a column of the batch."};
        if (aufruf.sichern) return Bedienfehler{"--save: not with --batch."};
    }
    if (GleicheDatei(aufruf.bericht, aufruf.kurve)) return Bedienfehler{"--plot: the same file as --report."};
    if (GleicheDatei(aufruf.sichern, aufruf.bericht)) return Bedienfehler{"--save: the same file as --report."};
    if (GleicheDatei(aufruf.sichern, aufruf.kurve)) return Bedienfehler{"--save: the same file as --plot."};
    // GleicheDatei answers false for "-", so two outputs that share standard output have to be
    // caught here.
    if (aufruf.sichern && aufruf.bericht && *aufruf.sichern == "-" && *aufruf.bericht == "-")
        return Bedienfehler{"--save: standard output already takes the report."};
    // The optional tells an absent offset from 0, so "--line-offset 0" without a batch is refused
    // too.
    if (aufruf.versatz && !aufruf.stapel) return Bedienfehler{"--line-offset: only with --batch."};
    if (aufruf.mitKurve && !aufruf.bericht) return Bedienfehler{"--with-curve: only with --report."};
    // A batch gets here only without --report and --save, so notes given with --batch are refused
    // by this rule as well.
    if (aufruf.auftrag.notizen[0] && !aufruf.bericht && !aufruf.sichern)
        return Bedienfehler{"--note: only with --report or --save."};
    return aufruf;
}

// Column where the help texts start. Together with HilfeBreite a line reaches 32 + 45 = 77
// characters, which fits a terminal of 80.
constexpr std::size_t Spalte = 32;
constexpr std::size_t HilfeBreite = 45;

// The words of `text` in lines of at most HilfeBreite characters.
std::string Umbrochen(std::string_view text) {
    std::string aus;
    std::size_t zeile = 0;
    while (!text.empty()) {
        // Without another blank find returns npos, and the minimum makes the rest of the text the
        // last word.
        const std::size_t ende = std::min(text.find(' '), text.size());
        const std::string_view wort = text.substr(0, ende);
        // The 1 is the blank before the word. After 40 characters a word of 4 makes 45 and stays,
        // one of 5 makes 46 and moves to the next line. A word longer than the width is not split:
        // it gets a line of its own and runs over.
        if (zeile > 0 && zeile + 1 + wort.size() > HilfeBreite) {
            aus += '\n';
            zeile = 0;
        } else if (zeile > 0) {
            aus += ' ';
            ++zeile;
        }
        aus += wort;
        zeile += wort.size();
        // Drops the word and the blank behind it. The last word has no blank, and removing more
        // than the view holds would be undefined, hence the minimum.
        text.remove_prefix(std::min(ende + 1, text.size()));
    }
    return aus;
}

std::string Zahl(std::int64_t wert) { return GanzzahlText(wert); }

// The help texts that name catalogue facts and rules, made from them.
std::string Erzeugt(std::string_view name, const SaugerKatalog& katalog) {
    // Called for options whose table row has an empty help text. A name without a branch falls
    // through to the text for notes, so a further row with an empty help needs its own branch
    // before that.
    if (name == FeldName(Feld::Vakuum))
        return "vacuum level, " + Zahl(Felder::Vakuum.MinWert) + " to " + Zahl(Felder::Vakuum.MaxWert) +
               " % (default " + Starttext(Feld::Vakuum) + "); below\n" + FestkommaText(VollerDruck, 1) +
               " bar the maximum is lower (" + Zahl(VakuumMaximum(3)) + " at 3 bar,\n" + Zahl(VakuumMaximum(4)) +
               " at 4, " + Zahl(VakuumMaximum(5)) + " at 5) and the default is lowered\nto it";
    if (name == FeldName(Feld::Pumpe)) {
        const auto& namen = katalog.PumpenNamen;
        std::string text = "vacuum pump " + namen[0] + " (default)";
        // Starts at 1 because the first name is already in the text as the default; the list must
        // hold at least one pump.
        for (std::size_t i = 1; i < namen.size(); ++i) text += ", " + namen[i];
        return Umbrochen(text + ", or its position 1 to " + Zahl(static_cast<std::int64_t>(namen.size())));
    }
    if (name == FeldName(Feld::Werkstueckwerkstoff))
        return Umbrochen("material of the workpiece, giving its density: " + WerkstoffOptionen());
    if (name == FeldName(Feld::Vorgabe))
        return "prescribe the cup of that type and diameter\n" +
               Umbrochen("D mm: flat " + Durchmesserliste(katalog, SaugerArt::Flach, " ") + ", bellows " +
                         Durchmesserliste(katalog, SaugerArt::Balg, " "));
    return Umbrochen("a note line for the report, at most " + Zahl(static_cast<std::int64_t>(NotizLaenge)) +
                     " characters; up to three times, with --report or --save");
}

// The help of an option with its field's facts put in.
std::string Ausgefuellt(std::string_view hilfe, Feld feld) {
    // What does not apply stays empty: all three for an option that is no number field, stellen
    // for a whole-number field. A placeholder used there vanishes from the help without an error.
    std::string von, bis, stellen;
    const Zahlfeld zahlfeld = ZahlfeldVon(feld);
    if (const auto* real = std::get_if<const RealFeld*>(&zahlfeld)) {
        von = (*real)->MinWert;
        bis = (*real)->MaxWert;
        stellen = Zahl((*real)->NachKomma);
    } else if (const auto* ganz = std::get_if<const IntFeld*>(&zahlfeld)) {
        von = Zahl((*ganz)->MinWert);
        bis = Zahl((*ganz)->MaxWert);
    }
    const std::pair<std::string_view, std::string> platzhalter[] = {{"{von}", von},
                                                                    {"{bis}", bis},
                                                                    {"{start}", Starttext(feld)},
                                                                    {"{stellen}", stellen},
                                                                    {"{nitril-von}", Zahl(NitrilVon)},
                                                                    {"{nitril-bis}", Zahl(NitrilBis)}};
    std::string text(hilfe);
    // Each occurrence is replaced, and the search goes on behind the inserted text, so it ends
    // even if a value contained its own placeholder.
    for (const auto& [name, wert] : platzhalter)
        for (auto i = text.find(name); i != std::string::npos; i = text.find(name, i + wert.size()))
            text.replace(i, name.size(), wert);
    return text;
}

// How many characters the window's field of a number holds; nothing for other options.
std::string Laengenhinweis(Feld feld) {
    const Zahlfeld zahlfeld = ZahlfeldVon(feld);
    // 0 stands for "no number field". The variant holds one alternative at a time, so at most one
    // of the two lines below sets the length.
    int laenge = 0;
    if (const auto* real = std::get_if<const RealFeld*>(&zahlfeld)) laenge = (*real)->MaxLength;
    if (const auto* ganz = std::get_if<const IntFeld*>(&zahlfeld)) laenge = (*ganz)->MaxLength;
    return laenge == 0 ? std::string() : "\nat most " + Zahl(laenge) + " characters";
}

void HilfeZeile(std::string& text, std::string_view name, std::string_view argument, std::string_view hilfe) {
    std::string links = "  " + Strich(name);
    if (!argument.empty()) links += " " + std::string(argument);
    text += links;
    // Keeps at least two blanks between the option and its help, and keeps the unsigned
    // subtraction below from wrapping. "  --format text|json|csv" has 24 characters and gets 8
    // blanks; from 31 characters on, the help starts on the next line.
    if (links.size() + 1 >= Spalte) {
        text += '\n';
        // Counts the new line as empty, so that the padding below is the full 32 blanks.
        links.clear();
    }
    text.append(Spalte - links.size(), ' ');
    for (char c : hilfe) {
        text += c;
        if (c == '\n') text.append(Spalte, ' ');
    }
    text += '\n';
}

// The report of the case, whose session holds the notes, and the curve picture;
// also of a refused calculation, whose output panels are empty.
int DateienSchreiben(const Aufruf& aufruf, const Fall& fall, Berichtschreiber* schreiber, std::ostream& aus,
                     std::ostream& fehler) {
    // Remembered instead of returned at once, so that a failed report does not keep the picture
    // from being written. Either failure then takes the place of the calculation's status.
    bool misslungen = false;
    const auto melden = [&](std::string_view option, const std::optional<std::string>& text) {
        if (!text) return;
        Melden(fehler, std::string(option) + ": " + *text);
        misslungen = true;
    };
    // schreiber is used without a null check: GreptonCalc turns --report and --plot away before
    // this point when there is no writer.
    if (aufruf.bericht)
        melden("--report", schreiber->Schreiben(*aufruf.bericht, fall.sitzung, aufruf.mitKurve,
                                                aufruf.eingabe.value_or(std::string_view()), aus));
    if (aufruf.kurve) melden("--plot", schreiber->KurveSchreiben(*aufruf.kurve, fall.sitzung, aufruf.allePumpen));
    return misslungen ? EinAusgabefehler : fall.Ergebnisstatus();
}

// Runs one calculation in a fixed order: read the file, merge, calculate, save the inputs, print,
// then write report and picture. Each step before the printing can end the call, and standard
// output is then still empty.
int Einzeln(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehler, Berichtschreiber* bericht) {
    // Without --input this stays empty, and the empty dateiname makes FehlerText blame the typed
    // option.
    Dateiauftrag datei;
    if (aufruf.eingabe) {
        // A pipe given here is one the user means, such as <(...).
        if (const auto misslungen = DateiauftragLesen(std::string(*aufruf.eingabe), datei, true)) {
            Melden(fehler, misslungen->meldung);
            // A file that was read but whose contents are refused counts as invalid input; one
            // that could not be read is an input error with its own exit status.
            return misslungen->inhalt ? Ungueltig : EinAusgabefehler;
        }
    }
    // The merged texts refer to datei and to the arguments, so datei has to live as long as
    // auftrag is used.
    const Auftrag auftrag = aufruf.eingabe ? Ueberlagern(datei, aufruf.auftrag) : aufruf.auftrag;
    Fallrechner rechner(false, Zusaetze(auftrag));
    const Fall& fall = rechner.Berechnen(auftrag);
    if (fall.fehler) {
        // Gets the typed options and not the merged ones, because only those show whether the
        // blamed text was typed or came from the file.
        Melden(fehler, FehlerText(*fall.fehler, datei, aufruf.auftrag));
        return Ungueltig;
    }
    const bool dateiAusgeben = aufruf.sichern && *aufruf.sichern == "-";
    // Reached only when the inputs had no error, but also when the calculation itself refused: the
    // inputs are worth keeping then too. Saving comes before printing, so a failed save leaves no
    // result on standard output.
    if (aufruf.sichern && !dateiAusgeben) {
        const std::string pfad(*aufruf.sichern);
        if (const auto misslungen = DateiSchreiben(pfad, RechendateiText(fall.sitzung))) {
            Melden(fehler, "--save: cannot write \"" + pfad + "\": " + *misslungen);
            return EinAusgabefehler;
        }
    }
    // Filled in every case, and dropped below when the report or the calculation file takes
    // standard output.
    std::string text;
    switch (aufruf.format.value_or(Format::Text)) {
    case Format::Text:
        TextSchreiben(text, fall, std::nullopt, aufruf.allePumpen);
        break;
    case Format::Json:
        JsonSchreiben(text, fall, std::nullopt, aufruf.allePumpen);
        text += '\n';
        break;
    case Format::Csv:
        CsvKopfSchreiben(text, aufruf.allePumpen, false, fall.zusaetze);
        CsvSchreiben(text, fall, std::nullopt, aufruf.allePumpen);
        break;
    }
    // With the report or the calculation file on standard output, that is all it holds.
    if (dateiAusgeben)
        aus << RechendateiText(fall.sitzung);
    else if (!aufruf.bericht || *aufruf.bericht != "-")
        aus << text;
    return DateienSchreiben(aufruf, fall, bericht, aus, fehler);
}

int Stapel(const Aufruf& aufruf, std::istream& standard, std::ostream& aus, std::ostream& fehler) {
    // A batch defaults to CSV, a single calculation to text; format stays unset in Aufruf so that
    // each can choose.
    const Format format = aufruf.format.value_or(Format::Csv);
    const std::string_view name = *aufruf.stapel;
    std::ifstream datei;
    if (name != "-") {
        // A directory opens as a stream that cannot be read.
        std::error_code kein;
        // The overload with an error code does not throw. If the query fails, the name counts as
        // no directory and opening it gives the reason.
        if (std::filesystem::is_directory(name, kein)) {
            // No open call has run here to set errno, so it is set by hand for the message below.
            // The stream stays closed, which leads both kinds of failure to the same report.
            errno = EISDIR;
        } else {
            // Binary mode hands the bytes over unchanged, line ends included.
            datei.open(std::string(name), std::ios::binary);
        }
        if (!datei.is_open()) {
            Melden(fehler, "--batch: cannot open \"" + std::string(name) + "\": " + std::strerror(errno));
            return EinAusgabefehler;
        }
    }
    return StapelRechnen(name == "-" ? standard : datei, aus, fehler, format, aufruf.allePumpen,
                         aufruf.versatz.value_or(0));
}

}  // namespace

// Goes through the arguments once from left to right and stops at the first error. The Aufruf
// keeps views of the arguments, not copies, so their texts must outlive it.
std::variant<Aufruf, Bedienfehler> AufrufLesen(std::span<const std::string_view> argumente) {
    Aufruf aufruf;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (arg == "--" && !optionenZuEnde) {
            optionenZuEnde = true;
            continue;
        }
        // Short options stand alone and cannot be combined: "-hV" is reported as an unknown
        // option.
        if (!optionenZuEnde && (arg == "-h" || arg == "-V")) {
            (arg == "-h" ? aufruf.hilfe : aufruf.version) = true;
            continue;
        }
        // The program has no positional arguments, so whatever follows "--" is refused as
        // unexpected, a second "--" included. A lone "-" before it is reported as an unknown
        // option.
        if (optionenZuEnde || !arg.starts_with("--")) {
            const char* art = arg.starts_with("-") && !optionenZuEnde ? ": unknown option (see --help)."
                                                                      : ": unexpected argument (see --help).";
            return Bedienfehler{std::string(arg) + art};
        }
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> wert;
        // Only the first "=" separates, so "--note=a=b" gives the note "a=b". "--note=" gives a
        // value that is present but empty, which differs from no value at all.
        if (const auto gleich = name.find('='); gleich != std::string_view::npos) {
            wert = name.substr(gleich + 1);
            name = name.substr(0, gleich);
        }
        const auto option = OptionNamens(name);
        const Programmoption* programmoption = option ? nullptr : ProgrammoptionNamens(name);
        if (!option && !programmoption) return Bedienfehler{Strich(name) + ": unknown option (see --help)."};

        // In both tables an empty argument text marks a flag, and the two checks below rest on it.
        const std::string_view argument = option ? Angabe(*option).argument : programmoption->argument;
        if (argument.empty() && wert) return Bedienfehler{Strich(name) + ": takes no value."};
        if (!argument.empty() && !wert) {
            if (i + 1 == argumente.size())
                return Bedienfehler{Strich(name) + ": needs a value " + std::string(argument) + "."};
            // Takes the next argument whatever it looks like: "--save --help" names a file
            // "--help" and shows no help. This is also how "-" gets through as a value.
            wert = argumente[++i];
        }
        if (option) {
            auto& text = aufruf.auftrag[*option];
            if (text) return Bedienfehler{Strich(name) + ": " + std::string(Zweimal)};
            // A flag is stored as the text "1", the same as in a flag column of a batch, so that
            // both go through the same checks.
            text = argument.empty() ? "1" : *wert;
        } else if (auto einwand = programmoption->setzen(aufruf, wert.value_or(""))) {
            return Bedienfehler{Strich(name) + ": " + *einwand};
        }
    }
    return Pruefen(std::move(aufruf));
}

std::string Hilfetext() {
    // Filled just for the help, so that pump names and cup diameters are taken from the catalogue
    // and not repeated in the texts.
    SaugerKatalog katalog;
    KatalogFuellen(katalog);
    std::string text = "Usage: grepton-calc --mass KG [OPTION]...\n"
                       "       grepton-calc --input FILE.grepton [OPTION]...\n"
                       "       grepton-calc --batch FILE [--format csv|json|text]\n"
                       "\n"
                       "Sizes the suction cups for lifting a handling object and estimates the\n"
                       "evacuation times of the vacuum pump. Each option sets what the window's\n"
                       "input field of the same meaning sets, with its range, its rules and its\n"
                       "rounding to the field's decimals (a point is the decimal separator);\n"
                       "options left out keep the values the window starts with.\n";
    for (const auto& angabe : Anwendungsoptionen) {
        // A non-empty gruppe opens a new heading; the options after it with an empty one are
        // listed under the same heading.
        if (!angabe.gruppe.empty()) {
            text += '\n';
            text += angabe.gruppe;
            text += ":\n";
        }
        HilfeZeile(text, angabe.name, angabe.argument,
                   (angabe.hilfe.empty() ? Erzeugt(angabe.name, katalog) : Ausgefuellt(angabe.hilfe, angabe.option)) +
                       Laengenhinweis(angabe.option));
    }
    text += "\nProgram:\n";
    for (const auto& p : Programmoptionen)
        HilfeZeile(text, p.name, p.argument, p.hilfe.empty() ? Erzeugt(p.name, katalog) : std::string(p.hilfe));
    // The numbers are plain text and not made from Status, so a change to the exit codes has to be
    // repeated here.
    text += "\n"
            "Exit status: 0 a cup was found; 3 the calculation refused (its message\n"
            "is the last one shown); 2 invalid input or usage (the field's message on\n"
            "standard error); 1 the input, the output or the report could not be read\n"
            "or written. A batch exits with 2 when a row was invalid, else 3 when a\n"
            "calculation refused.\n";
    return text;
}

int GreptonCalc(std::span<const std::string_view> argumente, std::istream& ein, std::ostream& aus, std::ostream& fehler,
                Berichtschreiber* bericht) {
    const auto gelesen = AufrufLesen(argumente);
    if (const auto* bedienfehler = std::get_if<Bedienfehler>(&gelesen)) {
        Melden(fehler, bedienfehler->text);
        return Ungueltig;
    }
    // Refers into gelesen, which therefore has to stay alive until the end.
    const Aufruf& aufruf = std::get<Aufruf>(gelesen);
    int status = SaugerGefunden;
    // With both flags given, the help wins over the version.
    if (aufruf.hilfe) {
        aus << Hilfetext();
    } else if (aufruf.version) {
        aus << "grepton-calc " GREPTON_VERSION "\n";
    } else if (aufruf.bericht && !bericht) {
        // Checked before anything is calculated, so a call that cannot deliver its report does not
        // print or save a part of its results first.
        Melden(fehler, "--report: reports are not available in this build.");
        return Ungueltig;
    } else if (aufruf.kurve && !bericht) {
        Melden(fehler, "--plot: plots are not available in this build.");
        return Ungueltig;
    } else {
        status = aufruf.stapel ? Stapel(aufruf, ein, aus, fehler) : Einzeln(aufruf, aus, fehler, bericht);
    }
    // Buffered output may fail only when it is flushed, for example on a full disk; without this
    // check the call would end with the calculation's status although output was lost. The test
    // also catches a write that failed earlier. After an input or output error it is skipped, as
    // that has had its message.
    if (status != EinAusgabefehler && !aus.flush()) {
        Melden(fehler, "the output cannot be written.");
        return EinAusgabefehler;
    }
    return status;
}

}  // namespace grepton::cli
