// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each input dialog writes when its OK has passed every check: the state
// fields, the summary panels and the sequence flags, in the dialog's order.
// The dialogs and the command line both end here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Anzeige.h"
#include "CalcState.h"
#include "SaugerKatalog.h"

namespace grepton {

// Quit in the handling-object, suction-cup or technical-data dialog: a
// Complete chain ends, nothing is recalculated.
void EingabeAbbrechen(CalcState& state);

// What a dialog accepted: values and their texts. The texts are read only
// during the call that takes them over.
struct WerkstueckEingabe {
    double Masse;
    std::string_view MasseText;
    std::int16_t Temperatur;
    std::string_view TemperaturText;
    bool Eben;
    double Radius;  // read only when curved
    std::string_view RadiusText;
    double Abmessung;  // read only while the dimension is considered
    std::string_view AbmessungText;
};
// Returns true when the user must be told that silicone is now required.
bool WerkstueckUebernehmen(CalcState& state, Eingabepanels& panels, const WerkstueckEingabe& e);

struct SaugnapfEingabe {
    std::int16_t MinAnzahlSauger;
    std::string_view MinAnzahlSaugerText;
    bool Nitril;  // the nitrile button is selected
    bool Horizontal;
    bool Vertikal;
    double Reibungsfaktor;  // read only when vertical
    std::string_view ReibungsfaktorText;
    double MinHub;
    std::string_view MinHubText;
};
void SaugnapfUebernehmen(CalcState& state, Eingabepanels& panels, const SaugnapfEingabe& e);

struct TechnikEingabe {
    std::int16_t Vakuum;
    std::string_view VakuumText;
    double Betriebsdruck;
    std::string_view BetriebsdruckText;
    std::int16_t Luftdruck;
    std::string_view LuftdruckText;
    double SFaktor;
    std::string_view SFaktorText;
    double Ax;
    std::string_view AxText;
    double Ay;
    std::string_view AyText;
};
void TechnischeDatenUebernehmen(CalcState& state, Eingabepanels& panels, const TechnikEingabe& e);

struct LeitungEingabe {
    double Leitungsdurchmesser;
    std::string_view LeitungsdurchmesserText;
    std::int32_t Leitungslaenge;
    std::string_view LeitungslaengeText;
    double Behaeltervolumen;
    std::string_view BehaeltervolumenText;
};
void LeitungenUebernehmen(CalcState& state, Eingabepanels& panels, const LeitungEingabe& e);

struct Berechnungsoptionen {
    bool PumpeBerechnen;
    bool AbmessungBeruecksichtigen;
    bool FlachsaugerZulassen;
    bool BalgsaugerZulassen;
};
// The caller has refused both cup types being off (BeideTypenAusgeschlossen).
void OptionenUebernehmen(CalcState& state, Anzeige& anzeige, const Berechnungsoptionen& o);

// Automatic choice when art is empty; otherwise the row of that type whose
// diameter text is durchmesser.
void VorgabeUebernehmen(CalcState& state, Anzeige& anzeige, const SaugerKatalog& katalog, std::optional<SaugerArt> art,
                        const std::string& durchmesser);

}  // namespace grepton
