// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stapel.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CsvLeser.h"
#include "Dateiauftrag.h"
#include "Diagnose.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

constexpr std::size_t Pufferlaenge = 1 << 16;

std::string ZeilenText(std::size_t zeile) { return "line " + std::to_string(zeile) + ": "; }

// Two columns beside the options: a row's id, copied into its output, and a
// calculation file that the row's options override.
constexpr std::string_view IdSpalte = "id";
constexpr std::string_view EingabeSpalte = "input";

struct Kopf {
    std::vector<Option> spalten;  // of the option columns; the other two hold a placeholder
    std::optional<std::size_t> id, eingabe;
    bool zusaetze = false;  // a column of a mass from dimensions or of a leak
};

// The column of each field of the header just read; empty when it is refused.
Kopf Spalten(const CsvLeser& leser, std::ostream& fehler) {
    auto ablehnen = [&](const std::string& text) {
        Melden(fehler, "--batch: " + text);
        return Kopf{};
    };
    switch (leser.Befund()) {
    case CsvLeser::Zustand::Gut:
        break;
    case CsvLeser::Zustand::Anfuehrung:
        return ablehnen(ZeilenText(leser.Zeilennummer()) + "the quotes of the header are not closed.");
    case CsvLeser::Zustand::ZuLang:
        return ablehnen(ZeilenText(leser.Zeilennummer()) + "the header is too long.");
    }
    Kopf kopf;
    std::vector<Option>& spalten = kopf.spalten;
    std::array<bool, OptionAnzahl> gesehen{};
    for (std::size_t i = 0; i < leser.Felder(); ++i) {
        const std::string_view name = leser.Feld(i);
        if (name == IdSpalte || name == EingabeSpalte) {
            auto& spalte = name == IdSpalte ? kopf.id : kopf.eingabe;
            if (spalte) return ablehnen("the column \"" + std::string(name) + "\" appears twice.");
            spalte = i;
            spalten.push_back(Option::Masse);
            continue;
        }
        const auto option = OptionNamens(name);
        if (!option) return ablehnen("unknown column \"" + std::string(name) + "\".");
        auto& schon = gesehen[static_cast<std::size_t>(*option)];
        if (schon) return ablehnen("the column \"" + std::string(name) + "\" appears twice.");
        schon = true;
        spalten.push_back(*option);
        kopf.zusaetze = kopf.zusaetze || Zusatzfeld(*option);
    }
    return kopf;
}

void Schreiben(std::string& puffer, const Fall& fall, std::size_t zeile, Format format, bool allePumpen, Kennung id) {
    switch (format) {
    case Format::Csv:
        CsvSchreiben(puffer, fall, zeile, allePumpen, id);
        break;
    case Format::Json:
        JsonSchreiben(puffer, fall, zeile, allePumpen, id);
        puffer += '\n';
        break;
    case Format::Text:
        TextSchreiben(puffer, fall, zeile, allePumpen, id);
        puffer += '\n';
        break;
    }
}

// The message of a row that is no list of option texts; none when it is one.
std::optional<std::string> Zeilenfehler(const CsvLeser& leser, std::size_t spalten) {
    switch (leser.Befund()) {
    case CsvLeser::Zustand::Anfuehrung:
        return "The quotes of the row are not closed.";
    case CsvLeser::Zustand::ZuLang:
        return "The row is longer than " + GanzzahlText(static_cast<std::int64_t>(CsvLeser::Grenze)) + " bytes.";
    case CsvLeser::Zustand::Gut:
        break;
    }
    if (leser.Felder() == spalten) return std::nullopt;
    return "The row has " + GanzzahlText(static_cast<std::int64_t>(leser.Felder())) + " fields, the header " +
           GanzzahlText(static_cast<std::int64_t>(spalten)) + ".";
}

// Sets each column's target to its cell, none for an empty one. Which cells
// are empty changes from row to row unpredictably: they are taken from a mask
// of them, one branch for each empty cell rather than one for every cell.
void Zuordnen(std::span<std::optional<std::string_view>* const> nach, const CsvLeser::Felderliste& felder) {
    static_assert(OptionAnzahl + 2 <= 64,
                  "the empty cells of a row, options and the id and input columns, fit the mask");
    std::uint64_t leer = 0;
    for (std::size_t i = 0; i < nach.size(); ++i) {
        *nach[i] = std::optional(felder[i]);
        leer |= std::uint64_t{felder[i].empty()} << i;
    }
    for (; leer != 0; leer &= leer - 1) nach[static_cast<std::size_t>(std::countr_zero(leer))]->reset();
}

bool Ausgeben(std::ostream& aus, std::string& puffer) {
    aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    puffer.clear();
    return aus.good();
}

int Lesefehler(std::ostream& fehler) {
    Melden(fehler, "--batch: the input cannot be read.");
    return EinAusgabefehler;
}

// The calculation file of the rows before, read again only when a row names
// another one: batches often name the same file in many rows.
struct Dateispeicher {
    Dateiauftrag datei;
    std::optional<Ladefehler> fehler;
    bool gelesen = false;

    bool Behalten(std::string_view name) const { return gelesen && datei.dateiname == name; }

    const std::optional<Ladefehler>& Lesen(std::string_view name) {
        if (!Behalten(name)) {
            fehler = DateiauftragLesen(std::string(name), datei);
            gelesen = true;
        }
        return fehler;
    }
};

// A row that names a calculation file: the row's options over the file's.
// A refusal is blamed on the file or the column, in the row's error.
const Fall& MitDatei(Fallrechner& rechner, Dateispeicher& speicher, std::string_view name, const Auftrag& zeile,
                     Fall& zeilenfehler) {
    if (const auto& misslungen = speicher.Lesen(name)) {
        zeilenfehler.fehler = Fehler{std::nullopt, misslungen->meldung};
        return zeilenfehler;
    }
    const Fall& fall = rechner.Berechnen(Ueberlagern(speicher.datei, zeile));
    if (!fall.fehler || (fall.fehler->option && zeile[*fall.fehler->option])) return fall;
    zeilenfehler.fehler = Fehler{std::nullopt, FehlerText(*fall.fehler, speicher.datei, zeile)};
    return zeilenfehler;
}

}  // namespace

int StapelRechnen(std::istream& ein, std::ostream& aus, std::ostream& fehler, Format format, bool allePumpen,
                  std::size_t versatz) {
    CsvLeser leser(ein);
    if (!leser.Lesen()) {
        if (ein.bad()) return Lesefehler(fehler);
        Melden(fehler, "--batch: the input has no header row.");
        return Ungueltig;
    }
    const Kopf kopf = Spalten(leser, fehler);
    const std::vector<Option>& spalten = kopf.spalten;
    if (spalten.empty()) return Ungueltig;

    std::string puffer;
    puffer.reserve(Pufferlaenge + 4096);
    if (format == Format::Csv) CsvKopfSchreiben(puffer, allePumpen, kopf.id.has_value(), kopf.zusaetze);

    Fallrechner rechner(true, kopf.zusaetze);
    Dateispeicher dateien;
    Fall zeilenfehler;  // a row that is not even a list of option texts
    zeilenfehler.zusaetze = kopf.zusaetze;
    bool ungueltig = false;
    bool abgelehnt = false;
    bool geschrieben = true;
    // Every row sets the text of each option column, so nothing else of the
    // application needs clearing between rows.
    Auftrag auftrag;
    std::optional<std::string_view> beiseite;             // takes the id and input columns, unread
    std::vector<std::optional<std::string_view>*> ziele;  // by column
    for (std::size_t i = 0; i < spalten.size(); ++i)
        ziele.push_back(i == kopf.id || i == kopf.eingabe ? &beiseite : &auftrag[spalten[i]]);
    while (geschrieben && leser.Lesen()) {
        const std::size_t zeile = leser.Zeilennummer() + versatz;
        const Fall* fall = &zeilenfehler;
        Kennung id;
        if (auto meldung = Zeilenfehler(leser, spalten.size())) {
            zeilenfehler.fehler = Fehler{std::nullopt, std::move(*meldung)};
        } else {
            if (kopf.id) id = leser.Feld(*kopf.id);
            // Held apart from the reader and the vector, which the stores could otherwise change.
            const CsvLeser::Felderliste felder = leser.Liste();
            Zuordnen(ziele, felder);
            const std::string_view datei = kopf.eingabe ? leser.Feld(*kopf.eingabe) : std::string_view();
            // Reading a file may take long or never end: the records before it are out first.
            if (!datei.empty() && !dateien.Behalten(datei)) geschrieben = Ausgeben(aus, puffer) && aus.flush();
            fall =
                datei.empty() ? &rechner.Berechnen(auftrag) : &MitDatei(rechner, dateien, datei, auftrag, zeilenfehler);
        }
        if (fall->fehler) {
            ungueltig = true;
            Melden(fehler, ZeilenText(zeile) + FehlerText(*fall->fehler));
        }
        abgelehnt = abgelehnt || fall->Ergebnisstatus() == Abgelehnt;
        Schreiben(puffer, *fall, zeile, format, allePumpen, id);
        if (puffer.size() >= Pufferlaenge) geschrieben = Ausgeben(aus, puffer);
    }
    if (ein.bad()) return Lesefehler(fehler);
    // Nothing more is worth calculating once the output is gone.
    if (!geschrieben || !Ausgeben(aus, puffer) || !aus.flush()) {
        Melden(fehler, "the output cannot be written.");
        return EinAusgabefehler;
    }
    if (ungueltig) return Ungueltig;
    return abgelehnt ? Abgelehnt : SaugerGefunden;
}

}  // namespace grepton::cli
