// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evacuation curve: the time to every vacuum level up to the highest one
// the pump reaches, computed by the same integration as the shown times.
#include <array>
#include <optional>
#include <vector>

#include "Leckage.h"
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
// With a leak set, the points below the pump's achievable vacuum, each with
// the time that the leak makes of it; none at or above.
std::vector<Kurvenpunkt> Evakuierungskurve(const Sitzung& sitzung, int position);

// The points of a curve without a leak that lie below the achievable vacuum,
// with the leak's times.
std::vector<Kurvenpunkt> KurveMitLeck(const std::vector<Kurvenpunkt>& ohne, const Nettokennlinie& kennlinie,
                                      double erreichbar);

// With a leak set: the achievable vacuum (%) of the pump at `position` for
// the cup on display, where its curve ends. None without a leak and where
// Evakuierungskurve is empty for other reasons.
std::optional<double> ErreichbaresVakuumDerPumpe(const Sitzung& sitzung, int position);

}  // namespace grepton
