// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that describe one application, each standing for a field or a
// choice of the input dialogs, and an application as the texts given for them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace grepton::cli {

enum class Option : std::uint8_t {
    Masse,
    Temperatur,
    Radius,
    Abmessung,
    OhneAbmessung,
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
    Pumpe,
    OhnePumpe,
    OhneFlach,
    OhneBalg,
    Vorgabe,
};
inline constexpr std::size_t OptionAnzahl = static_cast<std::size_t>(Option::Vorgabe) + 1;

struct Optionsangabe {
    Option option;
    std::string_view name;      // without the leading dashes; also the batch column
    std::string_view argument;  // empty for a flag
    std::string_view hilfe;     // "\n" starts a continuation line
    std::string_view gruppe;    // heading of the help section this option opens
};

extern const std::array<Optionsangabe, OptionAnzahl> Anwendungsoptionen;

const Optionsangabe& Angabe(Option option);
std::optional<Option> OptionNamens(std::string_view name);

// The texts given for one application, exactly as typed. A flag is given
// with the text "1" (the batch also allows "0", meaning not given).
struct Auftrag {
    std::array<std::optional<std::string_view>, OptionAnzahl> texte{};

    std::optional<std::string_view>& operator[](Option o) { return texte[static_cast<std::size_t>(o)]; }
    const std::optional<std::string_view>& operator[](Option o) const { return texte[static_cast<std::size_t>(o)]; }
};

}  // namespace grepton::cli
