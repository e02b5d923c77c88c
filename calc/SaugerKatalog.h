// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in product catalogue: 12 flat cups, 9 bellows cups, 6 pumps.
// Rows are addressed by number from 1.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace grepton {

enum class SaugerArt { Flach, Balg };

// What the result panels show of a row, made once with the catalogue: the
// row's values never change, and a batch shows a row for every case.
struct Zeilentexte {
    std::string Durchmesser, Hub, Volumen;

    bool operator==(const Zeilentexte&) const = default;
};

struct SaugerDaten {
    std::string Modell;        // ten characters, the last one the material digit
    std::int16_t Durchmesser;  // mm, nominal
    double Wirkdurchmesser;    // mm, effective suction diameter
    double Hub;                // mm
    double MinRadius;          // mm
    double Volumen;            // cm³
    bool Geeignet;
    Zeilentexte Texte = {};

    bool operator==(const SaugerDaten&) const = default;
};

struct SaugerKatalog {
    std::array<SaugerDaten, 12> FlachSauger;
    std::array<SaugerDaten, 9> BalgSauger;
    std::array<std::string, 6> PumpenNamen;

    bool operator==(const SaugerKatalog&) const = default;

    std::span<SaugerDaten> Liste(SaugerArt art);
    std::span<const SaugerDaten> Liste(SaugerArt art) const;
    // The cup in row `zeile` (from 1) of its type's list.
    SaugerDaten& Sauger(SaugerArt art, int zeile) { return Liste(art)[static_cast<std::size_t>(zeile - 1)]; }
    const SaugerDaten& Sauger(SaugerArt art, int zeile) const {
        return Liste(art)[static_cast<std::size_t>(zeile - 1)];
    }
};

void KatalogFuellen(SaugerKatalog& katalog);

}  // namespace grepton
