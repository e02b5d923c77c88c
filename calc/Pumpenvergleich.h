// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six pumps side by side on the circuit on display: what the
// recalculation would show with each of them selected, without its messages.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Evakuierung.h"
#include "PumpenDaten.h"
#include "Sitzung.h"

namespace grepton {

struct Pumpenzeiten {
    int Position = 0;  // in the pump list
    std::string Bestellnummer;
    double MinLeitungsdurchmesser = 0;  // mm
    bool LeitungFehlt = false;          // the recalculation would ask for the tube; no times
    bool Theoretisch = false;           // tube narrower than the pump needs
    Evakuierungszeiten Zeiten;          // empty when LeitungFehlt
    // With a leak set: the level (%) the pump holds at most; none without a
    // leak or when LeitungFehlt.
    std::optional<double> ErreichbaresVakuum;
};

using Pumpentabelle = std::array<Pumpenzeiten, PumpenAnzahl>;

// The time to the chosen level as the comparison shows it: like afZeitVx,
// "no tube" where the tube is missing for the pump.
std::string VergleichszeitText(const Pumpenzeiten& zeile);
inline constexpr std::string_view KeineLeitung = "no tube";
// In place of the time where a leak keeps the pump below the chosen level.
inline constexpr std::string_view NichtErreicht = "not reached";

// The comparison table as the window, the curve page and grepton-calc show it:
// pump, time to the chosen level, theoretical, minimum tube diameter.
// With a leak (leck) a fifth column: each pump's achievable vacuum.
using Vergleichstexte = std::vector<std::string>;
Vergleichstexte VergleichsKopftexte(int vakuum, bool leck = false);
Vergleichstexte VergleichsZeilentexte(const Pumpenzeiten& zeile, bool leck = false);
inline constexpr std::string_view ErreichbarKopf = "Achievable vacuum";

// An achievable vacuum as shown: rounded down to 0.01 % ("69.23 %"), so
// that it never promises more than the pump holds; the Zahl form without
// the unit ("69.23").
std::string ErreichbarText(double erreichbar);
std::string ErreichbarZahltext(double erreichbar);

// None when no cup is shown or the pump is not considered.
std::optional<Pumpentabelle> Pumpenvergleich(const Sitzung& sitzung);

}  // namespace grepton
