// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Evacuation times of the selected pump for the gripper circuit.
#include <array>
#include <string>

#include "Benutzer.h"
#include "Leckage.h"
#include "PumpenDaten.h"
#include "SaugerAuslegen.h"
#include "Sitzung.h"

namespace grepton {

inline constexpr std::string_view MeldungLeitungFehlt = "Please first define the tube dimensions.";
inline constexpr std::string_view MeldungLeitungZuEng =
    "The calculated evacuation time is only theoretical as the internal diameter of the tube is too small for this "
    "vacuum pump.";

struct Evakuierungszeiten {
    std::array<double, 8> stufe{};  // seconds to 10 % ... 80 %
    int stufen = 0;                 // how many of them the chosen level reaches
    double bisVakuum = 0;           // seconds to the chosen level
    // False when a leak keeps the pump below the chosen level: the levels
    // below its achievable vacuum have their times, bisVakuum is 0.
    bool erreicht = true;
};

// Suction flow (l/min, k = 1) at 0 % ... 90 % for the operating pressure,
// zero from the highest level on that the pump reaches.
std::array<double, 10> WirksameKennlinie(double betriebsdruck, int maxVakuum);

// Integrates the suction curve q from atmospheric pressure up to `vakuum` %
// for the effective volume v (litres); any level, not only whole percents.
Evakuierungszeiten ZeitenIntegrieren(const std::array<double, 10>& q, double v, double vakuum);

// The same for the curve at the operating pressure.
Evakuierungszeiten ZeitenBerechnen(double v, double betriebsdruck, int vakuum, int maxVakuum);

// The times with a leak: t(v) T'(v) / T(v) for each level below the
// achievable vacuum, from the times ohne without it; the levels from there
// on, and the chosen one there, get none.
Evakuierungszeiten Leckzeiten(const Evakuierungszeiten& ohne, const Nettokennlinie& kennlinie, double erreichbar,
                              int vakuum);

// What the tube means for one pump: missing (no times, the vacuum-line dialog
// is due) or too narrow (the times are only theoretical).
struct Leitungsbefund {
    bool Fehlt = false;
    bool ZuEng = false;
};
Leitungsbefund LeitungFuerPumpe(const CalcState& s, const SaugerErgebnis& ergebnis, const PumpenDaten& pumpe);

// The effective volume V (litres) that the pump evacuates, its flow factor included.
double EffektivesVolumen(const CalcState& s, const SaugerKatalog& katalog, const SaugerErgebnis& ergebnis,
                         const PumpenDaten& pumpe);

// The net flow of the pump for the circuit on display, with the state's leak.
Nettokennlinie PumpeMitLeck(const CalcState& s, const SaugerErgebnis& ergebnis, const PumpenDaten& pumpe);

// Time texts: "    1.75" in a level panel, "1.75" for the chosen level,
// "<0.05" below 0.05 s in both. The Setzen forms write into text, reusing
// its capacity: a batch sets them for every case.
std::string StufenzeitText(double sekunden);
std::string VakuumzeitText(double sekunden);
void StufenzeitSetzen(std::string& text, double sekunden);
void VakuumzeitSetzen(std::string& text, double sekunden);

// The last step of the recalculation: tube checks, messages and the times.
void EvakuierungszeitenBerechnen(Sitzung& sitzung, const SaugerErgebnis& ergebnis, Benutzer& benutzer);

}  // namespace grepton
