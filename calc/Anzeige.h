// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display state: every caption, colour and setting that the main window
// shows. The window, the report, the hand-over and the command line all read
// it, so they show the same texts. Member names are the controls' names.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Leckage.h"
#include "SaugerAuslegen.h"

namespace grepton {

struct Eingabepanels {
    std::string kfMasse = "0.00";
    std::string kfTemperatur = "20";
    std::string kfOberflaeche = "even";
    std::string kfRadius = ">=380";
    std::string kfAbmessung = "0.0";
    std::string kfMinAnzahlSauger = "1";
    std::string kfWerkstoff = "Nitrile";
    std::string kfLastangriff = "horizontal";
    std::string kfReibungsfaktor;
    std::string kfMinHub = "0.0";
    std::string kfVakuum = "60";
    std::string kfBetriebsdruck = "6.0";
    std::string kfLuftdruck = "1013";
    std::string kfSFaktor = "2.0";
    std::string kfAx = "0.0";
    std::string kfAy = "0.0";
    std::string kfLeitungsdurchmesser = "0.0";
    std::string kfLeitungslaenge = "0";
    std::string kfBehaeltervolumen = "0.0";
};

// Frames of the cup-type picture strip.
enum BildArt : std::int16_t { BildLeer = 0, BildFlach = 1, BildBalg = 2 };

inline constexpr int ZeitStufen = 8;  // the level panels 10 % to 80 %

struct Ausgabepanels {
    std::string afArt, afDurchmesser, afHub, afVolumen, afWerkstoff, afType, afAnzahl;
    std::array<std::string, ZeitStufen> afZeitV;  // afZeitV10 ... afZeitV80
    std::string afZeitVx;
    std::string afVakuum = "x";
    bool ZeitenTheoretisch = false;  // the nine time panels in the button-shadow colour
    std::int16_t bmpArt = BildLeer;
    int GaugeAuslastung = 0;
    // The sizing result shown in the "Suction Cup" group, none in the reset
    // state: the evacuation curve and the pump comparison start from it.
    // Only the recalculation writes the panels, and it sets this last, so
    // none also means that every panel is in the reset state.
    std::optional<SaugerErgebnis> Sauger;
    // With a leak set and the selected pump's times calculated: its
    // achievable vacuum, the leak flow at the chosen level and whether that
    // level is reached. None otherwise.
    std::optional<Leckbefund> Leck;
};

struct Anzeige {
    Eingabepanels eingabe;
    Ausgabepanels ausgabe;
    // Status indicators: true shows the caption black, false greyed.
    bool StatusDim = true;
    bool StatusVP = true;
    bool StatusAutom = true;
    bool StatusLeck = false;  // "LEAK": shown only while a leak is set
    int CBoxPumpe = 0;        // selected position of the pump list, -1 for none
};

// "afZeitV10" ... "afZeitV80" for the level panel index 0 ... 7.
std::string ZeitPanelName(int stufe);

}  // namespace grepton
