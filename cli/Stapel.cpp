// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stapel.h"

#include <optional>
#include <string>
#include <vector>

#include "CsvLeser.h"
#include "Diagnose.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

constexpr std::size_t Pufferlaenge = 1 << 16;

std::string ZeilenText(std::size_t zeile) { return "line " + GanzzahlText(static_cast<std::int64_t>(zeile)) + ": "; }

// The column of each field of the header just read; empty when it is refused.
std::vector<Option> Spalten(const CsvLeser& leser, std::ostream& fehler) {
    auto ablehnen = [&](const std::string& text) {
        Melden(fehler, "--batch: " + text);
        return std::vector<Option>{};
    };
    switch (leser.Befund()) {
    case CsvLeser::Zustand::Gut:
        break;
    case CsvLeser::Zustand::Anfuehrung:
        return ablehnen(ZeilenText(leser.Zeile()) + "the quotes of the header are not closed.");
    case CsvLeser::Zustand::ZuLang:
        return ablehnen(ZeilenText(leser.Zeile()) + "the header is too long.");
    }
    std::vector<Option> spalten;
    std::array<bool, OptionAnzahl> gesehen{};
    for (std::size_t i = 0; i < leser.Felder(); ++i) {
        const std::string_view name = leser.Feld(i);
        const auto option = OptionNamens(name);
        if (!option) return ablehnen("unknown column \"" + std::string(name) + "\".");
        auto& schon = gesehen[static_cast<std::size_t>(*option)];
        if (schon) return ablehnen("the column \"" + std::string(name) + "\" appears twice.");
        schon = true;
        spalten.push_back(*option);
    }
    return spalten;
}

void Schreiben(std::string& puffer, const Fall& fall, std::size_t zeile, Format format, bool allePumpen) {
    switch (format) {
    case Format::Csv:
        CsvSchreiben(puffer, fall, zeile, allePumpen);
        break;
    case Format::Json:
        JsonSchreiben(puffer, fall, zeile, allePumpen);
        puffer += '\n';
        break;
    case Format::Text:
        TextSchreiben(puffer, fall, zeile, allePumpen);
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

bool Ausgeben(std::ostream& aus, std::string& puffer) {
    aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    puffer.clear();
    return aus.good();
}

int Lesefehler(std::ostream& fehler) {
    Melden(fehler, "--batch: the input cannot be read.");
    return EinAusgabefehler;
}

}  // namespace

int StapelRechnen(std::istream& ein, std::ostream& aus, std::ostream& fehler, Format format, bool allePumpen) {
    CsvLeser leser(ein);
    if (!leser.Lesen()) {
        if (ein.bad()) return Lesefehler(fehler);
        Melden(fehler, "--batch: the input has no header row.");
        return Ungueltig;
    }
    const std::vector<Option> spalten = Spalten(leser, fehler);
    if (spalten.empty()) return Ungueltig;

    std::string puffer;
    puffer.reserve(Pufferlaenge + 4096);
    if (format == Format::Csv) CsvKopfSchreiben(puffer, allePumpen);

    Fallrechner rechner(true);
    Fall zeilenfehler;  // a row that is not even a list of option texts
    bool ungueltig = false;
    bool abgelehnt = false;
    bool geschrieben = true;
    Auftrag auftrag;
    while (geschrieben && leser.Lesen()) {
        const Fall* fall = &zeilenfehler;
        if (auto meldung = Zeilenfehler(leser, spalten.size())) {
            zeilenfehler.fehler = Fehler{std::nullopt, std::move(*meldung)};
        } else {
            auftrag = {};
            for (std::size_t i = 0; i < spalten.size(); ++i)
                if (const auto text = leser.Feld(i); !text.empty()) auftrag[spalten[i]] = text;
            fall = &rechner.Berechnen(auftrag);
        }
        if (fall->fehler) {
            ungueltig = true;
            Melden(fehler, ZeilenText(leser.Zeile()) + FehlerText(*fall->fehler));
        }
        abgelehnt = abgelehnt || fall->Ergebnisstatus() == Abgelehnt;
        Schreiben(puffer, *fall, leser.Zeile(), format, allePumpen);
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
