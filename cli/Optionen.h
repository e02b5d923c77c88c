// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that describe one application, each standing for a field or a
// choice of the input dialogs, and an application as the texts given for them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Anwendungseingabe.h"
#include "Feld.h"

namespace grepton::cli {

// The options are the application's fields, named as in calc; a note is a
// program option.
using Option = Feld;
inline constexpr std::size_t OptionAnzahl = static_cast<std::size_t>(Option::Vorgabe) + 1;

struct Optionsangabe {
    Option option;
    std::string_view name;      // without the leading dashes; also the batch column (FeldName)
    std::string_view argument;  // empty for a flag
    // "\n" starts a continuation line; {von}, {bis}, {start} and {stellen} stand
    // for the field's range, start value and decimals, {nitril-von} and
    // {nitril-bis} for the temperatures nitrile stands. Empty: made from the
    // catalogue and rules.
    std::string_view hilfe;
    std::string_view gruppe;  // heading of the help section this option opens
};

extern const std::array<Optionsangabe, OptionAnzahl> Anwendungsoptionen;

const Optionsangabe& Angabe(Option option);
std::optional<Option> OptionNamens(std::string_view name);

// The texts given for one application, exactly as typed. A flag is given
// with the text "1" (the batch also allows "0", meaning not given).
using Auftrag = Anwendungstexte;

}  // namespace grepton::cli
