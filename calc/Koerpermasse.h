// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mass of a workpiece from its shape, dimensions and density, and the
// minimum dimension those offer.
#include <cstdint>

namespace grepton {

enum class Koerperform : std::uint8_t { Platte, Zylinder };

// What the user described; kept with the state while the mass is the one
// these give.
struct Koerper {
    Koerperform Form = Koerperform::Platte;
    double Laenge = 0.0;                  // mm
    double Breite = 0.0;                  // mm, a plate
    double Dicke = 0.0;                   // mm, a plate
    double Durchmesser = 0.0;             // mm, a cylinder
    std::int16_t Werkstoff = -1;          // position in Werkstoffdichten; -1: a density of its own
    std::int32_t Dichte = 0;              // kg/m³, that of the material when one is chosen
    bool MindestmassUebernommen = false;  // its minimum dimension was taken over too
};

// Volume (m³) times density, not yet rounded as the mass field rounds.
double Koerpermasse(const Koerper& koerper);

// The smaller side of a plate, the diameter of a cylinder (mm).
double KoerperMindestmass(const Koerper& koerper);

}  // namespace grepton
