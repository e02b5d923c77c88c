#pragma once
// The process-wide objects of one run: state, catalogue and what the main
// window shows. Constructing it is the start-up: catalogue, then defaults.
#include "Anzeige.h"
#include "CalcState.h"
#include "SaugerKatalog.h"

namespace grepton {

struct Sitzung {
    Sitzung();

    CalcState calc;
    SaugerKatalog katalog;
    Anzeige anzeige;

    // The order number of the selected pump, empty when none is selected.
    std::string PumpenText() const;
};

}  // namespace grepton
