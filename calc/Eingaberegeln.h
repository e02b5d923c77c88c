// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that decide a value from what the user entered. Each lives here
// once; the dialogs and the command line call them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "SaugerKatalog.h"

namespace grepton {

// Temperature and material: outside -10 to 70 °C only silicone cups will do.
bool TemperaturVerlangtSilikon(std::int16_t temperatur);
inline constexpr std::string_view MeldungSilikon =
    "Due to the temperature of the handling object the cup material has to be changed to Silicone.";

// Surface: an even surface counts as a radius of 380 mm.
inline constexpr double RadiusEben = 380.0;
inline constexpr std::string_view RadiusEbenText = ">=380";

// Friction: without vertical lifting the friction coefficient is 1.
double Reibung(bool vertikal, double eingegeben);

// Highest vacuum level (%) that an operating pressure (bar) allows, and the
// refusal message that names it.
std::int16_t VakuumMaximum(double betriebsdruck);
std::string VakuumMeldungFuer(std::int16_t maximum);

// Litres of tube and reservoir: diameter and length in mm.
double Gesamtvolumen(double durchmesser, std::int32_t laenge, double behaelter);

// A tube needs both a diameter and a length, or neither.
enum class Leitungsfehler { LaengeFehlt, DurchmesserFehlt };
std::optional<Leitungsfehler> LeitungPruefen(double durchmesser, std::int32_t laenge);
std::string_view Leitungsmeldung(Leitungsfehler fehler);

// At least one cup type must stay allowed.
bool BeideTypenAusgeschlossen(bool flach, bool balg);
inline constexpr std::string_view MeldungBeideTypen =
    "You have excluded both types of suction cup. Please choose at least one type.";
inline constexpr std::string_view MeldungTypFehlt = "Please first choose the type of suction cup.";

// The row (from 1) of the first cup of that type whose diameter text is the
// given one; 0 when there is none.
std::int16_t VorgabeZeile(const SaugerKatalog& katalog, SaugerArt art, std::string_view durchmesser);

// Missing entries.
inline constexpr std::string_view MeldungMasseEingeben = "Please enter the mass !";
inline constexpr std::string_view MeldungRadiusEingeben = "Please enter the curved radius.";
inline constexpr std::string_view MeldungRichtungFehlt = "Please define the lifting direction.";
inline constexpr std::string_view MeldungReibungFehlt = "Please enter the friction coefficient.";

}  // namespace grepton
