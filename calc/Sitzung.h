// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process-wide objects of one run: state, catalogue and what the main
// window shows. Constructing it is the start-up: catalogue, then defaults.
#include "Anzeige.h"
#include "CalcState.h"
#include "Eingabepuffer.h"
#include "SaugerKatalog.h"

namespace grepton {

struct Sitzung {
    Sitzung();

    CalcState calc;
    SaugerKatalog katalog;
    Anzeige anzeige;
    // The input dialogs' buffers; each dialog's opening fills its own.
    Eingabepuffer puffer;

    // The order number of the selected pump, empty when none is selected.
    std::string PumpenText() const;
};

// Makes a session that started as a copy of `start` equal to it again after
// recalculations. Of the catalogue only what a recalculation changes is
// copied back, each row's suitability and material digit: the rest is
// constant, and copying it whole costs more than a recalculation. The
// dialogs' buffers are left: every opening fills them again.
void Zuruecksetzen(Sitzung& sitzung, const Sitzung& start);

// The same without the summary panels, for a session whose inputs are taken
// over on values alone (a batch row): only what such a row changes.
void WerteZuruecksetzen(Sitzung& sitzung, const Sitzung& start);

}  // namespace grepton
