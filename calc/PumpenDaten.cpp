// SPDX-License-Identifier: GPL-3.0-or-later
#include "PumpenDaten.h"

namespace grepton {

namespace {

// The index is the position in the pump list, so the order must match PumpenNamen in the
// catalogue.
constexpr std::array<PumpenDaten, PumpenAnzahl> Pumpen{{
    {1, 0.02, 5},
    {2, 0.03, 7},
    {3, 0.04, 9},
    {6, 0.10, 14},
    {9, 0.15, 17},
    {12, 0.17, 20},
}};

using Kurve = std::array<double, 10>;
// Q3 to Q6 are the curves at 3, 4, 5 and 6 bar, one value for every 10 % of vacuum.
constexpr Kurve Q3{51, 30, 25, 15, 3, 0, 0, 0, 0, 0};
constexpr Kurve Q4{61, 37, 29, 26, 21, 13, 2.5, 0, 0, 0};
constexpr Kurve Q5{70, 45, 32, 28, 25, 20, 12, 2.5, 0.5, 0};
constexpr Kurve Q6{80, 55, 32, 28, 25, 18, 13, 5, 1.5, 0};

Kurve Zwischen(const Kurve& unten, const Kurve& oben, double anteil) {
    Kurve q{};
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = unten[i] + (oben[i] - unten[i]) * anteil;
    return q;
}

}  // namespace

const PumpenDaten* PumpeAnPosition(int position) {
    if (position < 0 || position >= PumpenAnzahl) return nullptr;
    return &Pumpen[static_cast<std::size_t>(position)];
}

std::array<double, 10> Saugkennlinie(double p) {
    if (p < 3) return {};
    // The part above the whole bar is the weight of the upper curve: p = 4.5 gives 61 + (70 - 61)
    // * 0.5 = 65.5 l/min at 0 %.
    if (p < 4) return Zwischen(Q3, Q4, p - 3);
    if (p < 5) return Zwischen(Q4, Q5, p - 4);
    return Zwischen(Q5, Q6, p - 5);
}

}  // namespace grepton
