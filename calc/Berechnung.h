// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recalculation and the presentation of its result in the display state.
#include <optional>
#include <string_view>

#include "Benutzer.h"
#include "SaugerAuslegen.h"
#include "Sitzung.h"

namespace grepton {

inline constexpr std::string_view MeldungMasseFehlt = "The calculation will not be started until a mass is entered.";

// Brings the output area into its reset state.
void ErgebnisseLoeschen(Sitzung& sitzung);

// Fills the "Suction Cup" group from a sizing result.
void ErgebnisAnzeigen(Sitzung& sitzung, const SaugerErgebnis& ergebnis);

// Mass check, reset, sizing, result, evacuation times. Returns the sizing
// result when a cup was found (for callers that want the forces); the
// display state holds everything the user sees.
std::optional<SaugerErgebnis> BerechnungAusfuehren(Sitzung& sitzung, Benutzer& benutzer);

}  // namespace grepton
