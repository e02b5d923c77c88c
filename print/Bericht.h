// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-page calculation report. It copies what the session displays and
// computes nothing of the calculation again.
#include "Sitzung.h"
#include "Zeichenflaeche.h"

namespace grepton {

// The bitmaps of the page: resource name and pixel size.
struct Berichtsbild {
    const char* name;
    int breite;
    int hoehe;
};
inline constexpr Berichtsbild KopfLogo{"Logo88", 1031, 187};
inline constexpr Berichtsbild FussLogo{"kastrelbild", 2210, 176};

inline constexpr const char* Dokumenttitel = "Grepton";

// Composes the whole page as one job on the surface, from its begin to its end.
void BerechnungDrucken(const Sitzung& sitzung, Zeichenflaeche& flaeche);

}  // namespace grepton
