// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evacuation times of the selected pump for the gripper circuit.
#include <array>

#include "Benutzer.h"
#include "SaugerAuslegen.h"
#include "Sitzung.h"

namespace grepton {

inline constexpr std::string_view MeldungLeitungFehlt = "Please first define the tube dimensions.";
inline constexpr std::string_view MeldungLeitungZuEng =
    "The calculated evacuation time is only theoretical as the internal diameter of the tube is too small for this "
    "vacuum pump.";

struct Evakuierungszeiten {
    std::array<double, 8> stufe{};  // seconds to 10 % ... 80 %
    int stufen = 0;                 // how many of them the chosen level reaches
    double bisVakuum = 0;           // seconds to the chosen level
};

// Integrates the suction curve from atmospheric pressure up to `vakuum` % for
// the effective volume v (litres).
Evakuierungszeiten ZeitenBerechnen(double v, double betriebsdruck, int vakuum, int maxVakuum);

// Time texts: "    1.75" in a level panel, "1.75" for the chosen level,
// "<0.05" below 0.05 s in both.
std::string StufenzeitText(double sekunden);
std::string VakuumzeitText(double sekunden);

// The last step of the recalculation: tube checks, messages and the times.
void EvakuierungszeitenBerechnen(Sitzung& sitzung, const SaugerErgebnis& ergebnis, Benutzer& benutzer);

}  // namespace grepton
