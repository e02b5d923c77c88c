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
inline constexpr std::int16_t NitrilVon = -10;
inline constexpr std::int16_t NitrilBis = 70;
bool TemperaturVerlangtSilikon(std::int16_t temperatur);
inline constexpr std::string_view MeldungSilikon =
    "Due to the temperature of the handling object the cup material has to be changed to Silicone.";

// Surface: an even surface counts as a radius of 380 mm.
inline constexpr double RadiusEben = 380.0;
inline constexpr std::string_view RadiusEbenText = ">=380";

// Friction: without vertical lifting the friction coefficient is 1.
double Reibung(bool vertikal, double eingegeben);

// Highest vacuum level (%) that an operating pressure (bar) allows, and the
// refusal message that names it. From VollerDruck on, the field's maximum.
inline constexpr double VollerDruck = 5.2;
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

// A choice given as text that is none of the allowed ones:
// "\"gegeben\" is not one of <liste>.".
std::string KeineAuswahl(std::string_view gegeben, std::string_view liste);
// The refusal of a preset that is none of the catalogue's:
// "... is not one of flat:6, 8, ... or bellows:10, ...".
std::string VorgabeAuswahlMeldung(const SaugerKatalog& katalog, std::string_view gegeben);
// The diameters of one type, separated by `trenner`.
std::string Durchmesserliste(const SaugerKatalog& katalog, SaugerArt art, std::string_view trenner);
// The pumps' order numbers, separated by ", ".
std::string Pumpenliste(const SaugerKatalog& katalog);

// Notes for the report: three lines of at most 37 characters (counted as the
// window's edits count them, in UTF-16 units), no control characters.
inline constexpr std::size_t NotizZeilen = 3;
inline constexpr std::size_t NotizLaenge = 37;
std::size_t Zeichenzahl(std::string_view utf8);
// The refusal of a note line, or none when it is fine.
std::optional<std::string> NotizAblehnung(std::string_view notiz);
// The text without its control characters (C0, DEL and C1), as the notes
// dialog takes pasted text.
std::string OhneSteuerzeichen(std::string_view utf8);

// Missing entries.
inline constexpr std::string_view MeldungMasseEingeben = "Please enter the mass !";
inline constexpr std::string_view MeldungRadiusEingeben = "Please enter the curved radius.";
inline constexpr std::string_view MeldungRichtungFehlt = "Please define the lifting direction.";
inline constexpr std::string_view MeldungReibungFehlt = "Please enter the friction coefficient.";

}  // namespace grepton
