// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kommandozeile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "Fallrechner.h"
#include "Stapel.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

using Ablehnung = std::optional<std::string>;

struct Programmoption {
    std::string_view name;
    std::string_view argument;  // empty for a flag
    std::string_view hilfe;
    // Takes the value (empty for a flag); returns the message of a refusal.
    Ablehnung (*setzen)(Aufruf& aufruf, std::string_view wert);
};

constexpr std::string_view Zweimal = "given more than once.";

Ablehnung FormatSetzen(Aufruf& aufruf, std::string_view wert) {
    if (aufruf.format) return std::string(Zweimal);
    constexpr std::pair<std::string_view, Format> Formate[] = {
        {"text", Format::Text}, {"json", Format::Json}, {"csv", Format::Csv}};
    for (const auto& [name, format] : Formate) {
        if (wert == name) {
            aufruf.format = format;
            return std::nullopt;
        }
    }
    return "\"" + std::string(wert) + "\" is not one of text, json, csv.";
}

constexpr std::size_t NotizAnzahl = 3;
constexpr std::size_t NotizLaenge = 37;  // what the notes dialog's edits accept

// The length as the notes dialog's edits count it: UTF-16 units, a byte that
// is no UTF-8 counting as the one replacement character it becomes.
std::size_t Zeichenzahl(std::string_view text) {
    std::size_t zahl = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : Utf8Laenge(text, i);
        zahl += n == 4 ? 2 : 1;
        i += n == 0 ? 1 : n;
    }
    return zahl;
}

Ablehnung NotizSetzen(Aufruf& aufruf, std::string_view wert) {
    if (aufruf.notizen.size() == NotizAnzahl) return "given more than three times.";
    if (const std::size_t zahl = Zeichenzahl(wert); zahl > NotizLaenge)
        return "a note has at most 37 characters; this one has " + GanzzahlText(static_cast<std::int64_t>(zahl)) + ".";
    aufruf.notizen.push_back(wert);
    return std::nullopt;
}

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
     [](Aufruf& a, std::string_view wert) -> Ablehnung {
         if (a.stapel) return std::string(Zweimal);
         a.stapel = wert;
         return std::nullopt;
     }},
    {"report", "FILE.pdf",
     "also write the one-page calculation report, as\n"
     "grepton prints it, to the PDF file FILE.pdf,\n"
     "even when the calculation refuses; not with\n"
     "--batch",
     [](Aufruf& a, std::string_view wert) -> Ablehnung {
         if (a.bericht) return std::string(Zweimal);
         a.bericht = wert;
         return std::nullopt;
     }},
    {"note", "TEXT",
     "a note line for the report, at most 37\n"
     "characters; up to three times, with --report",
     NotizSetzen},
    {"help", "", "show this help and exit",
     [](Aufruf& a, std::string_view) -> Ablehnung {
         a.hilfe = true;
         return std::nullopt;
     }},
    {"version", "", "show the version and exit",
     [](Aufruf& a, std::string_view) -> Ablehnung {
         a.version = true;
         return std::nullopt;
     }},
};

const Programmoption* ProgrammoptionNamens(std::string_view name) {
    for (const auto& p : Programmoptionen)
        if (p.name == name) return &p;
    return nullptr;
}

std::string Strich(std::string_view name) { return "--" + std::string(name); }

std::variant<Aufruf, Bedienfehler> Pruefen(Aufruf aufruf) {
    if (aufruf.hilfe || aufruf.version) return aufruf;
    if (aufruf.stapel) {
        for (const auto& angabe : Anwendungsoptionen)
            if (aufruf.auftrag[angabe.option])
                return Bedienfehler{Strich(angabe.name) + ": not with --batch; give it as a column of the batch."};
        if (aufruf.bericht) return Bedienfehler{"--report: not with --batch."};
    }
    if (!aufruf.notizen.empty() && !aufruf.bericht) return Bedienfehler{"--note: only with --report."};
    return aufruf;
}

constexpr std::size_t Spalte = 32;

void HilfeZeile(std::string& text, std::string_view name, std::string_view argument, std::string_view hilfe) {
    std::string links = "  " + Strich(name);
    if (!argument.empty()) links += " " + std::string(argument);
    text += links;
    if (links.size() + 1 >= Spalte) {
        text += '\n';
        links.clear();
    }
    text.append(Spalte - links.size(), ' ');
    for (char c : hilfe) {
        text += c;
        if (c == '\n') text.append(Spalte, ' ');
    }
    text += '\n';
}

constexpr int EinAusgabefehler = 1;

// The report of the case, with the notes; also of a refused calculation,
// whose output panels are empty.
int BerichtSchreiben(const Aufruf& aufruf, const Fall& fall, Berichtschreiber& schreiber, std::ostream& fehler) {
    Sitzung sitzung = fall.sitzung;
    std::string* zeilen[NotizAnzahl] = {&sitzung.calc.Notiz1, &sitzung.calc.Notiz2, &sitzung.calc.Notiz3};
    for (std::size_t i = 0; i < aufruf.notizen.size(); ++i) *zeilen[i] = aufruf.notizen[i];
    if (const auto misslungen = schreiber.Schreiben(*aufruf.bericht, sitzung)) {
        fehler << "grepton-calc: --report: " << *misslungen << '\n';
        return EinAusgabefehler;
    }
    return fall.Ergebnisstatus();
}

int Einzeln(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehler, Berichtschreiber* bericht) {
    Fallrechner rechner;
    const Fall& fall = rechner.Berechnen(aufruf.auftrag);
    if (fall.fehler) {
        fehler << "grepton-calc: " << FehlerText(*fall.fehler) << '\n';
        return Ungueltig;
    }
    std::string text;
    switch (aufruf.format.value_or(Format::Text)) {
    case Format::Text:
        TextSchreiben(text, fall, std::nullopt);
        break;
    case Format::Json:
        JsonSchreiben(text, fall, std::nullopt);
        text += '\n';
        break;
    case Format::Csv:
        CsvKopfSchreiben(text);
        CsvSchreiben(text, fall, std::nullopt);
        break;
    }
    aus << text;
    return aufruf.bericht ? BerichtSchreiben(aufruf, fall, *bericht, fehler) : fall.Ergebnisstatus();
}

int Stapel(const Aufruf& aufruf, std::istream& standard, std::ostream& aus, std::ostream& fehler) {
    const Format format = aufruf.format.value_or(Format::Csv);
    const std::string_view name = *aufruf.stapel;
    std::ifstream datei;
    if (name != "-") {
        // A directory opens as a stream that cannot be read.
        std::error_code kein;
        if (std::filesystem::is_directory(name, kein)) {
            errno = EISDIR;
        } else {
            datei.open(std::string(name), std::ios::binary);
        }
        if (!datei.is_open()) {
            fehler << "grepton-calc: --batch: cannot open \"" << name << "\": " << std::strerror(errno) << '\n';
            return Ungueltig;
        }
    }
    std::istream& ein = name == "-" ? standard : datei;
    const int status = StapelRechnen(ein, aus, fehler, format);
    if (ein.bad()) {
        fehler << "grepton-calc: --batch: the input cannot be read.\n";
        return EinAusgabefehler;
    }
    return status;
}

}  // namespace

std::variant<Aufruf, Bedienfehler> AufrufLesen(std::span<const std::string_view> argumente) {
    Aufruf aufruf;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view arg = argumente[i];
        if (!arg.starts_with("--")) {
            const char* art =
                arg.starts_with("-") ? ": unknown option (see --help)." : ": unexpected argument (see --help).";
            return Bedienfehler{std::string(arg) + art};
        }
        std::string_view name = arg.substr(2);
        std::optional<std::string_view> wert;
        if (const auto gleich = name.find('='); gleich != std::string_view::npos) {
            wert = name.substr(gleich + 1);
            name = name.substr(0, gleich);
        }
        const auto option = OptionNamens(name);
        const Programmoption* programmoption = option ? nullptr : ProgrammoptionNamens(name);
        if (!option && !programmoption) return Bedienfehler{Strich(name) + ": unknown option (see --help)."};

        const std::string_view argument = option ? Angabe(*option).argument : programmoption->argument;
        if (argument.empty() && wert) return Bedienfehler{Strich(name) + ": takes no value."};
        if (!argument.empty() && !wert) {
            if (i + 1 == argumente.size())
                return Bedienfehler{Strich(name) + ": needs a value " + std::string(argument) + "."};
            wert = argumente[++i];
        }
        if (option) {
            auto& text = aufruf.auftrag[*option];
            if (text) return Bedienfehler{Strich(name) + ": " + std::string(Zweimal)};
            text = argument.empty() ? "1" : *wert;
        } else if (auto ablehnung = programmoption->setzen(aufruf, wert.value_or(""))) {
            return Bedienfehler{Strich(name) + ": " + *ablehnung};
        }
    }
    return Pruefen(std::move(aufruf));
}

std::string Hilfetext() {
    std::string text = "Usage: grepton-calc --mass KG [OPTION]...\n"
                       "       grepton-calc --batch FILE [--format csv|json|text]\n"
                       "\n"
                       "Sizes the suction cups for lifting a handling object and estimates the\n"
                       "evacuation times of the vacuum pump. Each option sets what the window's\n"
                       "input field of the same meaning sets, with its range, its rules and its\n"
                       "rounding to the field's decimals (a point is the decimal separator);\n"
                       "options left out keep the values the window starts with.\n";
    for (const auto& angabe : Anwendungsoptionen) {
        if (!angabe.gruppe.empty()) {
            text += '\n';
            text += angabe.gruppe;
            text += ":\n";
        }
        HilfeZeile(text, angabe.name, angabe.argument, angabe.hilfe);
    }
    text += "\nProgram:\n";
    for (const auto& p : Programmoptionen) HilfeZeile(text, p.name, p.argument, p.hilfe);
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
        fehler << "grepton-calc: " << bedienfehler->text << '\n';
        return Ungueltig;
    }
    const Aufruf& aufruf = std::get<Aufruf>(gelesen);
    int status = SaugerGefunden;
    if (aufruf.hilfe) {
        aus << Hilfetext();
    } else if (aufruf.version) {
        aus << "grepton-calc " GREPTON_VERSION "\n";
    } else if (aufruf.bericht && !bericht) {
        fehler << "grepton-calc: --report: reports are not available in this build.\n";
        return Ungueltig;
    } else {
        status = aufruf.stapel ? Stapel(aufruf, ein, aus, fehler) : Einzeln(aufruf, aus, fehler, bericht);
    }
    if (!aus.flush()) {
        fehler << "grepton-calc: the output cannot be written.\n";
        return EinAusgabefehler;
    }
    return status;
}

}  // namespace grepton::cli
