// SPDX-License-Identifier: GPL-3.0-or-later
#include "Koerpermasse.h"

#include <algorithm>
#include <numbers>

namespace grepton {

// Multiplies base area by height; a cylinder's height is its Laenge. A plate of 1000 x 500 x 10 mm
// at 7850 kg/m³ gives 39.25 kg.
double Koerpermasse(const Koerper& k) {
    const double flaeche =
        k.Form == Koerperform::Platte ? k.Laenge * k.Breite : std::numbers::pi / 4 * k.Durchmesser * k.Durchmesser;
    const double hoehe = k.Form == Koerperform::Platte ? k.Dicke : k.Laenge;
    return flaeche * hoehe * 1e-9 * k.Dichte;  // mm³ to m³
}

// A plate's Dicke is left out, even when smaller.
double KoerperMindestmass(const Koerper& k) {
    return k.Form == Koerperform::Platte ? std::min(k.Laenge, k.Breite) : k.Durchmesser;
}

}  // namespace grepton
