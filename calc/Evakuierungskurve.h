// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evacuation curve: the time to every vacuum level up to the highest one
// the pump reaches, computed by the same integration as the shown times.
#include <array>
#include <vector>

#include "Sitzung.h"

namespace grepton {

struct Kurvenpunkt {
    double Vakuum;    // %
    double Sekunden;  // time from atmospheric pressure
};

// Level spacing of the curve (%); the shown levels are always among the points.
inline constexpr double KurvenSchritt = 0.5;

// The highest level (%) with a finite time: MaxVakuum, at most the first
// level of q where the flow has fallen to 0; 0 when q has no flow at all.
double HoechstesVakuum(const std::array<double, 10>& q, int maxVakuum);

// Points every KurvenSchritt from 0 % to HoechstesVakuum, and at `vakuum`
// when it lies below; volume v in litres.
std::vector<Kurvenpunkt> Kurve(const std::array<double, 10>& q, double v, int vakuum, int maxVakuum);

// The curve of the pump at `position` for the cup on display and the current
// state; empty when no cup is shown, the pump is not considered, the position
// is none, or the tube is missing for that pump.
std::vector<Kurvenpunkt> Evakuierungskurve(const Sitzung& sitzung, int position);

}  // namespace grepton
