#pragma once
// What each input dialog writes when its OK has passed every check: the state
// fields, the summary panels and the sequence flags, in the dialog's order.
// The dialogs and the command line both end here.
#include <cstdint>
#include <optional>
#include <string>

#include "Anzeige.h"
#include "CalcState.h"
#include "SaugerKatalog.h"

namespace grepton {

// Quit in the handling-object, suction-cup or technical-data dialog: a
// Complete chain ends, nothing is recalculated.
void EingabeAbbrechen(CalcState& state);

struct WerkstueckEingabe {
    double Masse;
    std::string MasseText;
    std::int16_t Temperatur;
    std::string TemperaturText;
    bool Eben;
    double Radius;  // read only when curved
    std::string RadiusText;
    double Abmessung;  // read only while the dimension is considered
    std::string AbmessungText;
};
// Returns true when the user must be told that silicone is now required.
bool WerkstueckUebernehmen(CalcState& state, Eingabepanels& panels, const WerkstueckEingabe& e);

struct SaugnapfEingabe {
    std::int16_t MinAnzahlSauger;
    std::string MinAnzahlSaugerText;
    bool Nitril;  // the nitrile button is selected
    bool Horizontal;
    bool Vertikal;
    double Reibungsfaktor;  // read only when vertical
    std::string ReibungsfaktorText;
    double MinHub;
    std::string MinHubText;
};
void SaugnapfUebernehmen(CalcState& state, Eingabepanels& panels, const SaugnapfEingabe& e);

struct TechnikEingabe {
    std::int16_t Vakuum;
    std::string VakuumText;
    double Betriebsdruck;
    std::string BetriebsdruckText;
    std::int16_t Luftdruck;
    std::string LuftdruckText;
    double SFaktor;
    std::string SFaktorText;
    double Ax;
    std::string AxText;
    double Ay;
    std::string AyText;
};
void TechnischeDatenUebernehmen(CalcState& state, Eingabepanels& panels, const TechnikEingabe& e);

struct LeitungEingabe {
    double Leitungsdurchmesser;
    std::string LeitungsdurchmesserText;
    std::int32_t Leitungslaenge;
    std::string LeitungslaengeText;
    double Behaeltervolumen;
    std::string BehaeltervolumenText;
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
void VorgabeUebernehmen(CalcState& state, Anzeige& anzeige, const SaugerKatalog& katalog,
                        std::optional<SaugerArt> art, const std::string& durchmesser);

}  // namespace grepton
