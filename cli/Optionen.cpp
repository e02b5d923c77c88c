// SPDX-License-Identifier: GPL-3.0-or-later
#include "Optionen.h"

namespace grepton::cli {

// In the order in which the window's dialogs take them.
constexpr std::array<Optionsangabe, OptionAnzahl> Anwendungsoptionen{{
    {Option::Masse, "mass", "KG", "mass, above 0 up to 5000 kg, 2 decimals;\nrequired", "Handling object"},
    {Option::Temperatur, "temperature", "C", "surface temperature, -30 to 200 °C (default 20)", ""},
    {Option::Radius, "curved-radius", "MM",
     "curved surface of this radius, 3 to 99999 mm;\nwithout it the surface is even", ""},
    {Option::Abmessung, "dimension", "MM", "minimum dimension, 6.1 to 99999 mm; required\nunless --ignore-dimension",
     ""},
    {Option::OhneAbmessung, "ignore-dimension", "", "do not consider the dimension of the handling\nobject", ""},
    {Option::MinAnzahlSauger, "min-cups", "N", "minimum number of cups, 1 to 50 (default 1)", "Suction cup"},
    {Option::Werkstoff, "material", "nitrile|silicone",
     "cup material (default nitrile); a temperature\noutside -10 to 70 °C requires silicone", ""},
    {Option::Lastangriff, "direction", "horizontal|vertical|both", "lifting direction (default horizontal)", ""},
    {Option::Reibungsfaktor, "friction", "MU", "friction coefficient, 0.1 to 0.9; required\nwith vertical or both", ""},
    {Option::MinHub, "min-stroke", "MM", "minimum stroke of cup, 0 to 38 mm (default 0)", ""},
    {Option::Vakuum, "vacuum", "PCT", "", "Technical data"},
    {Option::Betriebsdruck, "operating-pressure", "BAR", "operating pressure, 3 to 6 bar (default 6)", ""},
    {Option::Luftdruck, "atmospheric-pressure", "MBAR", "atmospheric pressure, 1 to 1300 mbar\n(default 1013)", ""},
    {Option::SFaktor, "safety-factor", "S", "safety factor, 1.5 to 9.9 (default 2)", ""},
    {Option::Ax, "ax", "M/S2", "acceleration in x, 0 to 30 m/s² (default 0)", ""},
    {Option::Ay, "ay", "M/S2", "acceleration in y, 0 to 30 m/s² (default 0)", ""},
    {Option::Leitungsdurchmesser, "tube-diameter", "MM",
     "internal diameter of the tube, 0 to 50 mm\n(default 0); needs --tube-length", "Vacuum line"},
    {Option::Leitungslaenge, "tube-length", "MM",
     "total length of tubes, 0 to 10000 mm, whole\nmm (default 0); needs --tube-diameter", ""},
    {Option::Behaeltervolumen, "reservoir", "L", "reservoir volume, 0 to 30 litres (default 0)", ""},
    {Option::Pumpe, "pump", "MODEL", "", "Calculation"},
    {Option::OhnePumpe, "no-pump", "", "do not calculate the vacuum pump", ""},
    {Option::OhneFlach, "no-flat", "", "do not determine flat cups (not together with\n--no-bellows)", ""},
    {Option::OhneBalg, "no-bellows", "", "do not determine bellows cups", ""},
    {Option::Vorgabe, "cup", "flat:D|bellows:D", "", ""},
}};

namespace {
// Angabe() indexes the table by the option; the names are the fields' names.
constexpr bool NachOptionGeordnet() {
    for (std::size_t i = 0; i < Anwendungsoptionen.size(); ++i)
        if (static_cast<std::size_t>(Anwendungsoptionen[i].option) != i ||
            Anwendungsoptionen[i].name != FeldName(Anwendungsoptionen[i].option))
            return false;
    return true;
}
static_assert(NachOptionGeordnet());
}  // namespace

const Optionsangabe& Angabe(Option option) { return Anwendungsoptionen[static_cast<std::size_t>(option)]; }

std::optional<Option> OptionNamens(std::string_view name) {
    for (const auto& angabe : Anwendungsoptionen)
        if (angabe.name == name) return angabe.option;
    return std::nullopt;
}

}  // namespace grepton::cli
