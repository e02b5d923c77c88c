// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pump data by position of the pump list, and the suction curves they scale.
#include <array>

namespace grepton {

struct PumpenDaten {
    double Leistungsfaktor;         // k: flow as a multiple of the curves
    double Pumpenvolumen;           // litre
    double MinLeitungsdurchmesser;  // mm
};

inline constexpr int PumpenAnzahl = 6;

// The entry at list position 0 to 5; nullptr for any other position.
const PumpenDaten* PumpeAnPosition(int position);

// Suction flow in l/min of a pump with k = 1 at 0 %, 10 %, ... 90 % vacuum,
// interpolated for the operating pressure (bar).
std::array<double, 10> Saugkennlinie(double betriebsdruck);

}  // namespace grepton
