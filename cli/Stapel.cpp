// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stapel.h"

#include <string>
#include <vector>

#include "CsvLeser.h"
#include "Zahltext.h"

namespace grepton::cli {

namespace {

constexpr std::size_t Pufferlaenge = 1 << 16;

// The column of each header field; empty when the header is refused.
std::vector<Option> Spalten(CsvLeser& leser, std::ostream& fehler) {
    auto ablehnen = [&](const std::string& text) {
        fehler << "grepton-calc: --batch: " << text << '\n';
        return std::vector<Option>{};
    };
    if (!leser.Lesen()) return ablehnen("the input has no header row.");
    if (!leser.Wohlgeformt())
        return ablehnen("line " + GanzzahlText(static_cast<std::int64_t>(leser.Zeile())) +
                        ": the quotes of the header are not closed.");
    std::vector<Option> spalten;
    std::array<bool, OptionAnzahl> gesehen{};
    for (std::size_t i = 0; i < leser.Felder(); ++i) {
        std::string_view name = leser.Feld(i);
        if (i == 0 && name.starts_with("\xEF\xBB\xBF")) name.remove_prefix(3);  // a byte order mark
        const auto option = OptionNamens(name);
        if (!option) return ablehnen("unknown column \"" + std::string(name) + "\".");
        auto& schon = gesehen[static_cast<std::size_t>(*option)];
        if (schon) return ablehnen("the column \"" + std::string(name) + "\" appears twice.");
        schon = true;
        spalten.push_back(*option);
    }
    return spalten;
}

void Schreiben(std::string& puffer, const Fall& fall, std::size_t zeile, Format format) {
    switch (format) {
    case Format::Csv:
        CsvSchreiben(puffer, fall, zeile);
        break;
    case Format::Json:
        JsonSchreiben(puffer, fall, zeile);
        puffer += '\n';
        break;
    case Format::Text:
        TextSchreiben(puffer, fall, zeile);
        puffer += '\n';
        break;
    }
}

}  // namespace

int StapelRechnen(std::istream& ein, std::ostream& aus, std::ostream& fehler, Format format) {
    CsvLeser leser(ein);
    const std::vector<Option> spalten = Spalten(leser, fehler);
    if (spalten.empty()) return Ungueltig;

    std::string puffer;
    puffer.reserve(Pufferlaenge + 4096);
    if (format == Format::Csv) CsvKopfSchreiben(puffer);

    Fallrechner rechner;
    Fall zeilenfehler;  // a row that is not even a list of option texts
    bool ungueltig = false;
    bool abgelehnt = false;
    Auftrag auftrag;
    while (leser.Lesen()) {
        const Fall* fall = &zeilenfehler;
        if (!leser.Wohlgeformt()) {
            zeilenfehler.fehler = Fehler{std::nullopt, "The quotes of the row are not closed."};
        } else if (leser.Felder() != spalten.size()) {
            zeilenfehler.fehler =
                Fehler{std::nullopt, "The row has " + GanzzahlText(static_cast<std::int64_t>(leser.Felder())) +
                                         " fields, the header " +
                                         GanzzahlText(static_cast<std::int64_t>(spalten.size())) + "."};
        } else {
            auftrag = {};
            for (std::size_t i = 0; i < spalten.size(); ++i)
                if (const auto text = leser.Feld(i); !text.empty()) auftrag[spalten[i]] = text;
            fall = &rechner.Berechnen(auftrag);
        }
        if (fall->fehler) {
            ungueltig = true;
            fehler << "grepton-calc: line " << leser.Zeile() << ": " << FehlerText(*fall->fehler) << '\n';
        }
        abgelehnt = abgelehnt || fall->Ergebnisstatus() == Abgelehnt;
        Schreiben(puffer, *fall, leser.Zeile(), format);
        if (puffer.size() >= Pufferlaenge) {
            aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
            puffer.clear();
        }
    }
    aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    if (ungueltig) return Ungueltig;
    return abgelehnt ? Abgelehnt : SaugerGefunden;
}

}  // namespace grepton::cli
