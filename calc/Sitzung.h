// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process-wide objects of one run: state, catalogue and what the main
// window shows. Constructing it is the start-up: catalogue, then defaults.
#include <array>
#include <cstdint>

#include "Anzeige.h"
#include "CalcState.h"
#include "Eingabepuffer.h"
#include "SaugerKatalog.h"

namespace grepton {

// What recalculations changed since the session was last reset, noted by the
// calculation as it changes it, so that a reset undoes just that.
struct Rechenspur {
    bool gerechnet = false;                  // result panels and every row's suitability rewritten
    std::array<std::uint32_t, 2> modelle{};  // by cup type, the rows (bit zeile - 1) whose material digit was set

    void ModellGesetzt(SaugerArt art, int zeile) {
        modelle[art == SaugerArt::Flach ? 0 : 1] |= std::uint32_t{1} << (zeile - 1);
    }
};

struct Sitzung {
    Sitzung();

    CalcState calc;
    SaugerKatalog katalog;
    Anzeige anzeige;
    // The input dialogs' buffers; each dialog's opening fills its own.
    Eingabepuffer puffer;
    Rechenspur spur;

    // The order number of the selected pump, empty when none is selected;
    // valid as long as the session.
    const std::string& PumpenText() const;
};

// Makes a session that started as a copy of `start` equal to it again after
// recalculations. Of the catalogue and the result panels only what the
// recalculations noted in the session's spur is copied back: the rest is
// constant, and copying it whole costs more than a recalculation. The
// dialogs' buffers are left: every opening fills them again.
void Zuruecksetzen(Sitzung& sitzung, const Sitzung& start);

// The same without the summary panels, for a session whose inputs are taken
// over on values alone (a batch row): only what such a row changes.
void WerteZuruecksetzen(Sitzung& sitzung, const Sitzung& start);

}  // namespace grepton
