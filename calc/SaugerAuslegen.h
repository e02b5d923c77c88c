// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cup sizing: required force, suitable rows, cup type, row and count.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <variant>

#include "CalcState.h"
#include "SaugerKatalog.h"

namespace grepton {

struct SaugerErgebnis {
    SaugerArt Art;
    std::int16_t Zeile;       // row in its list, from 1
    std::int16_t Anzahl;      // cups, 1 to 50
    double Kraft;             // N, without the safety factor
    double ZulaessigeKraft;   // N, divided by the safety factor
    std::int16_t Auslastung;  // %, 0 to 100
};

// The largest force of each lifting direction's two load cases (N, without
// the safety factor), 0 for a direction that is not selected. The required
// force is the larger of the two.
struct Lastfaelle {
    double horizontal = 0;
    double vertikal = 0;
};
inline Lastfaelle LastfaelleBerechnen(const CalcState& s) {
    constexpr double G = 9.81;
    constexpr double ReibungQuer = 0.3;  // friction assumed for sideways acceleration
    Lastfaelle f;
    if (s.LastHorizontal) f.horizontal = std::max({0.0, s.Masse * (G + s.Ay), s.Masse * (G + s.Ax / ReibungQuer)});
    if (s.LastVertikal)
        f.vertikal = std::max({0.0, s.Masse * (G + s.Ay) / s.Reibungsfaktor, s.Masse * (G / s.Reibungsfaktor + s.Ax)});
    return f;
}

// The three refusals; their texts are what the user is shown.
enum class Ablehnung { A, B, C };
std::string_view Ablehnungstext(Ablehnung ablehnung);

using Auslegung = std::variant<SaugerErgebnis, Ablehnung>;

// Reads the state, rewrites every row's Geeignet flag and nothing else.
// Precondition: Masse > 0.
Auslegung SaugerAuslegen(const CalcState& state, SaugerKatalog& katalog);

}  // namespace grepton
