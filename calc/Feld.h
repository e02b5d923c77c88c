// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every field and choice of an application, by the name it has in
// grepton-calc's options, batch columns and saved calculations.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace grepton {

// In the order in which the window's dialogs take them.
enum class Feld : std::uint8_t {
    Masse,
    Temperatur,
    Radius,
    Abmessung,
    OhneAbmessung,
    Laenge,
    Breite,
    Dicke,
    Zylinderdurchmesser,
    Dichte,
    Werkstueckwerkstoff,
    MinAnzahlSauger,
    Werkstoff,
    Lastangriff,
    Reibungsfaktor,
    MinHub,
    Vakuum,
    Betriebsdruck,
    Luftdruck,
    SFaktor,
    Ax,
    Ay,
    Leitungsdurchmesser,
    Leitungslaenge,
    Behaeltervolumen,
    Leckdurchmesser,
    Leckstrom,
    Leckvakuum,
    Pumpe,
    OhnePumpe,
    OhneFlach,
    OhneBalg,
    Vorgabe,
    Notiz,
};
inline constexpr std::size_t FeldAnzahl = static_cast<std::size_t>(Feld::Notiz) + 1;

inline constexpr std::array<std::string_view, FeldAnzahl> FeldNamen{
    "mass",
    "temperature",
    "curved-radius",
    "dimension",
    "ignore-dimension",
    "length",
    "width",
    "thickness",
    "cylinder-diameter",
    "density",
    "workpiece-material",
    "min-cups",
    "material",
    "direction",
    "friction",
    "min-stroke",
    "vacuum",
    "operating-pressure",
    "atmospheric-pressure",
    "safety-factor",
    "ax",
    "ay",
    "tube-diameter",
    "tube-length",
    "reservoir",
    "leak-diameter",
    "leak-flow",
    "leak-vacuum",
    "pump",
    "no-pump",
    "no-flat",
    "no-bellows",
    "cup",
    "note",
};

// The fields of a mass from dimensions and of a leak: beyond the inputs of
// the first calculation files and of the first typed values.
constexpr bool Zusatzfeld(Feld feld) {
    return (feld >= Feld::Laenge && feld <= Feld::Werkstueckwerkstoff) ||
           (feld >= Feld::Leckdurchmesser && feld <= Feld::Leckvakuum);
}

constexpr std::string_view FeldName(Feld feld) { return FeldNamen[static_cast<std::size_t>(feld)]; }
// The field of a name, looked for from the field `ab` on and round: a
// reader of names given in the fields' order finds the next one at once.
std::optional<Feld> FeldNamens(std::string_view name, std::size_t ab = 0);

}  // namespace grepton
