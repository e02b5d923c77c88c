// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A leaking workpiece: the air drawn in through the leak, the net flow that
// is left of the pump's, the highest vacuum the pump then holds, and how
// much longer the evacuation takes. Pure functions on numbers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace grepton {

// How the leak of one cup is given.
enum class Leckart : std::uint8_t {
    Keine,     // sealed: the times as without leak
    Oeffnung,  // an equivalent opening of a diameter
    Gemessen,  // a flow measured at a vacuum level
};

struct Leckangabe {
    Leckart Art = Leckart::Keine;
    double Durchmesser = 0.0;  // mm, an opening
    double Strom = 0.0;        // l/min per cup, measured
    std::int16_t Vakuum = 0;   // %, where the flow was measured

    bool Gesetzt() const { return Art != Leckart::Keine; }
};

// The orifice model's constants: discharge coefficient, ratio of specific
// heats, gas constant (J/(kg K)) and ambient temperature (K).
inline constexpr double LeckCd = 0.6;
inline constexpr double LeckGamma = 1.4;
inline constexpr double LeckR = 287.05;
inline constexpr double LeckT0 = 293.15;

// Area (m²) of a round opening of diameter d (mm).
double Oeffnungsflaeche(double durchmesser);

// Free air (l/min, at the ambient state) drawn through an opening of area
// flaeche (m²) from the atmosphere (mbar) into a gripper at vakuum % as an
// isentropic orifice, choked below the critical pressure ratio.
double Leckstrom(double flaeche, double luftdruck, double vakuum);

// The area whose flow at vakuum % is strom l/min (a measured leak).
double GemesseneFlaeche(double strom, double vakuum);

// The area of one cup's leak; 0 when sealed.
double Leckflaeche(const Leckangabe& leck);

// A pump's flow with the leak taken off, in the units of the curve (k = 1,
// l/min): Q'(x) = Q(x) - N L(x) / k, Q interpolated linearly between the
// curve's 10 % points.
struct Nettokennlinie {
    std::array<double, 10> q;  // the curve after the MaxVakuum cut
    double flaeche;            // N A / k: the cups' leak area, over the pump's factor
    double luftdruck;          // mbar

    double Brutto(double vakuum) const;
    double Netto(double vakuum) const;
};
Nettokennlinie NettokennlinieVon(const std::array<double, 10>& q, const Leckangabe& leck, int anzahl,
                                 double leistungsfaktor, double luftdruck);

// The lowest level (%) at which the net flow has fallen to 0, found by
// bisection over 0 to 90 % to within ErreichbarGenauigkeit; the level found
// is one where the net flow is no longer positive.
inline constexpr double ErreichbarGenauigkeit = 0.001;
double ErreichbaresVakuum(const Nettokennlinie& kennlinie);

// An achievable vacuum rounded down to 0.01 %, as it is shown: never more
// than the pump holds. A level a hair below a hundredth (its binary form)
// counts as that hundredth.
double ErreichbarAbgerundet(double erreichbar);

// For levels below the achievable vacuum, in ascending order: T'(v) / T(v),
// the time to v with the net flow over the time with the pump's flow alone,
// both summed over steps of LeckSchritt % from 0. The evacuation times with
// the leak are the times without it times these factors.
inline constexpr double LeckSchritt = 0.1;
std::vector<double> Leckfaktoren(const Nettokennlinie& kennlinie, const std::vector<double>& stufen);
double Leckfaktor(const Nettokennlinie& kennlinie, double stufe);

// What a leak means for the selected pump, for the display.
struct Leckbefund {
    double ErreichbaresVakuum = 0;  // %
    double LeckProSauger = 0;       // l/min at the chosen level
    double LeckGesamt = 0;          // l/min, all cups
    bool VakuumErreicht = true;     // the chosen level lies below the achievable one
};

// "With this leakage the pump reaches a vacuum of at most N %. The chosen
// vacuum of M % is not reached."; N rounded down.
std::string MeldungVakuumNichtErreicht(double erreichbar, int vakuum);

}  // namespace grepton
