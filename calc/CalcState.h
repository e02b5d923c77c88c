// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of everything entered for the current calculation. Every
// default lives here, as the member initialisers.
#include <cstdint>
#include <optional>
#include <string>

#include "Koerpermasse.h"
#include "Leckage.h"

namespace grepton {

struct CalcState {
    // Sequence flags of the main window's dialog chain.
    bool Neuberechnen = false;
    bool KomplettModus = false;

    // Handling object.
    double Masse = 0.0;            // kg
    std::int16_t Temperatur = 20;  // °C
    bool OberflaecheEben = true;
    double Radius = 380.0;   // mm
    double Abmessung = 0.0;  // mm
    bool TemperaturSilikon = false;
    // The dimensions and material the mass was worked out from; none while
    // the mass was typed.
    std::optional<Koerper> MasseAusAbmessungen;

    // Suction-cup requirements.
    std::int16_t MinAnzahlSauger = 1;
    bool LastHorizontal = true;
    bool LastVertikal = false;
    double Reibungsfaktor = 1.0;
    double MinHub = 0.0;  // mm
    bool WerkstoffNBR = true;
    bool WerkstoffSilikon = false;

    // Technical data.
    std::int16_t Vakuum = 60;       // %
    std::int16_t MaxVakuum = 87;    // %
    double Betriebsdruck = 6.0;     // bar
    std::int16_t Luftdruck = 1013;  // mbar
    double SFaktor = 2.0;
    double Ax = 0.0;  // m/s²
    double Ay = 0.0;  // m/s²
    std::string VakuumMeldung = "Invalid input !\rPlease enter a vacuum level between 1 and 87.";

    // Vacuum line.
    double Leitungsdurchmesser = 0.0;  // mm
    std::int32_t Leitungslaenge = 0;   // mm
    double Behaeltervolumen = 0.0;     // litre
    double Gesamtvolumen = 0.0;        // litre

    // Leakage of each cup; sealed by default.
    Leckangabe Leck;

    // Notes for the report.
    std::string Notiz1, Notiz2, Notiz3;

    // Calculation options.
    bool PumpeBerechnen = true;
    bool AbmessungBeruecksichtigen = true;
    bool FlachsaugerZulassen = true;
    bool BalgsaugerZulassen = true;

    // Cup preset.
    bool AutomatischeAuswahl = true;
    bool VorgabeFlach = false;
    bool VorgabeBalg = false;
    std::int16_t VorgabeIndex = 0;

    // Working value of the recalculation (cm³ of one cup, then litres).
    double SaugerVolumen = 0.0;
};

void StandardwerteSetzen(CalcState& state);

}  // namespace grepton
