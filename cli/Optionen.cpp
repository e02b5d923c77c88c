// SPDX-License-Identifier: GPL-3.0-or-later
#include "Optionen.h"

namespace grepton::cli {

// In the order in which the window's dialogs take them.
constexpr std::array<Optionsangabe, OptionAnzahl> Anwendungsoptionen{{
    {Option::Masse, "mass", "KG",
     "mass, above {von} up to {bis} kg, {stellen} decimals;\nrequired unless given by dimensions", "Handling object"},
    {Option::Temperatur, "temperature", "C", "surface temperature, {von} to {bis} °C (default {start})", ""},
    {Option::Radius, "curved-radius", "MM",
     "curved surface of this radius, {von} to {bis} mm;\nwithout it the surface is even", ""},
    {Option::Abmessung, "dimension", "MM", "minimum dimension, {von} to {bis} mm; required\nunless --ignore-dimension",
     ""},
    {Option::OhneAbmessung, "ignore-dimension", "", "do not consider the dimension of the handling\nobject", ""},
    {Option::Laenge, "length", "MM",
     "length of a plate or a cylinder, {von} to {bis}\nmm: instead of --mass, the mass from its\n"
     "dimensions and density, and without --dimension\nits smaller side (the diameter) as the minimum\ndimension",
     "Mass from dimensions"},
    {Option::Breite, "width", "MM", "width of a plate, {von} to {bis} mm", ""},
    {Option::Dicke, "thickness", "MM", "thickness of a plate, {von} to {bis} mm", ""},
    {Option::Zylinderdurchmesser, "cylinder-diameter", "MM",
     "a cylinder of this diameter, {von} to {bis} mm;\nwithout it a plate", ""},
    {Option::Dichte, "density", "KG/M3", "density of the workpiece, {von} to {bis} kg/m³", ""},
    {Option::Werkstueckwerkstoff, "workpiece-material", "NAME", "", ""},
    {Option::MinAnzahlSauger, "min-cups", "N", "minimum number of cups, {von} to {bis} (default {start})",
     "Suction cup"},
    {Option::Werkstoff, "material", "nitrile|silicone",
     "cup material (default nitrile); a temperature\noutside {nitril-von} to {nitril-bis} °C requires silicone", ""},
    {Option::Lastangriff, "direction", "horizontal|vertical|both", "lifting direction (default horizontal)", ""},
    {Option::Reibungsfaktor, "friction", "MU", "friction coefficient, {von} to {bis}; required\nwith vertical or both",
     ""},
    {Option::MinHub, "min-stroke", "MM", "minimum stroke of cup, {von} to {bis} mm (default {start})", ""},
    {Option::Vakuum, "vacuum", "PCT", "", "Technical data"},
    {Option::Betriebsdruck, "operating-pressure", "BAR", "operating pressure, {von} to {bis} bar (default {start})",
     ""},
    {Option::Luftdruck, "atmospheric-pressure", "MBAR", "atmospheric pressure, {von} to {bis} mbar\n(default {start})",
     ""},
    {Option::SFaktor, "safety-factor", "S", "safety factor, {von} to {bis} (default {start})", ""},
    {Option::Ax, "ax", "M/S2", "acceleration in x, {von} to {bis} m/s² (default {start})", ""},
    {Option::Ay, "ay", "M/S2", "acceleration in y, {von} to {bis} m/s² (default {start})", ""},
    {Option::Leitungsdurchmesser, "tube-diameter", "MM",
     "internal diameter of the tube, {von} to {bis} mm\n(default {start}); needs --tube-length", "Vacuum line"},
    {Option::Leitungslaenge, "tube-length", "MM",
     "total length of tubes, {von} to {bis} mm, whole\nmm (default {start}); needs --tube-diameter", ""},
    {Option::Behaeltervolumen, "reservoir", "L", "reservoir volume, {von} to {bis} litres (default {start})", ""},
    {Option::Leckdurchmesser, "leak-diameter", "MM",
     "leak of each cup as an opening of this\ndiameter, {von} to {bis} mm (default: sealed)", "Leakage"},
    {Option::Leckstrom, "leak-flow", "L/MIN",
     "leakage flow measured at each cup, {von} to\n{bis} l/min; needs --leak-vacuum", ""},
    {Option::Leckvakuum, "leak-vacuum", "PCT", "vacuum level of that measurement, {von} to\n{bis} %", ""},
    {Option::Pumpe, "pump", "MODEL", "", "Calculation"},
    {Option::OhnePumpe, "no-pump", "", "do not calculate the vacuum pump", ""},
    {Option::OhneFlach, "no-flat", "", "do not determine flat cups (not together with\n--no-bellows)", ""},
    {Option::OhneBalg, "no-bellows", "", "do not determine bellows cups", ""},
    {Option::Vorgabe, "cup", "flat:D|bellows:D", "", ""},
}};

namespace {
// Angabe() indexes the table by the option; the names are the fields' names.
constexpr bool NachOptionGeordnet() {
    // Each row must sit at the index equal to its option's value and carry the name that FeldName
    // gives for it. Masse is 0 and comes first, Temperatur is 1 and comes second; with the two
    // swapped, index 0 would hold an option of value 1 and the check fails. A row left out is
    // caught as well: the array keeps its size, its last row is then filled with zeros, and option
    // 0 does not match that index.
    for (std::size_t i = 0; i < Anwendungsoptionen.size(); ++i)
        if (static_cast<std::size_t>(Anwendungsoptionen[i].option) != i ||
            Anwendungsoptionen[i].name != FeldName(Anwendungsoptionen[i].option))
            return false;
    return true;
}
// Checked when compiling, so a misplaced, missing or misnamed row stops the build instead of
// giving an option another one's help text. A new field therefore needs its row at the same place
// as its enumerator. OptionAnzahl counts up to Vorgabe, so a field placed after Vorgabe would be
// outside both the table and this check.
static_assert(NachOptionGeordnet());
}  // namespace

// A plain index without a range check: the option must lie between Masse and Vorgabe. The
// reference points into the constant table and stays valid as long as the program runs.
const Optionsangabe& Angabe(Option option) { return Anwendungsoptionen[static_cast<std::size_t>(option)]; }

// The name must match exactly, in lower case and without dashes: "mass" gives Option::Masse, while
// "--mass", "Mass" and an empty text give none.
std::optional<Option> OptionNamens(std::string_view name) {
    // A search from the first row on; the batch does it once for each option column of its header
    // and keeps the options found, so its rows cost no search.
    for (const auto& angabe : Anwendungsoptionen)
        if (angabe.name == name) return angabe.option;
    // An unknown name is no error here, the caller decides: the batch refuses the whole header for
    // it. Its columns "id" and "input" are not in the table, so it must pick them out before
    // asking.
    return std::nullopt;
}

}  // namespace grepton::cli
