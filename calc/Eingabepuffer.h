// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the input dialogs remember between their checks: for each numeric
// field the last accepted value and its text, and the dialog's choices. A
// dialog's opening fills them from the state and the summary panels; only an
// OK that passes every check changes the accepted values.
#include <cstdint>
#include <string>

#include "Koerpermasse.h"
#include "Leckage.h"

namespace grepton {

template <typename T>
struct Feldpuffer {
    T Wert{};
    std::string Text;
};

// The value alone, for a caller that shows no input text (a batch).
template <typename T>
struct Feldwert {
    T Wert{};
};

// Each dialog's fields, with their texts (Feldpuffer) or as values only
// (Feldwert).
template <template <typename> class Feld>
struct WerkstueckFelder {
    Feld<double> Masse;
    Feld<std::int16_t> Temperatur;
    Feld<double> Radius;
    Feld<double> Abmessung;
    bool Eben = true;
};

template <template <typename> class Feld>
struct SaugnapfFelder {
    Feld<std::int16_t> MinAnzahlSauger;
    Feld<double> Reibungsfaktor;
    Feld<double> MinHub;
    bool Nitril = true;
    bool Horizontal = true;
    bool Vertikal = false;
};

template <template <typename> class Feld>
struct TechnikFelder {
    Feld<std::int16_t> Vakuum;
    Feld<double> Betriebsdruck;
    Feld<std::int16_t> Luftdruck;
    Feld<double> SFaktor;
    Feld<double> Ax;
    Feld<double> Ay;
    // The vacuum field shows a maximum that the pressure rule cut it to, not
    // the vacuum accepted last.
    bool VakuumGekuerzt = false;
};

template <template <typename> class Feld>
struct LeitungFelder {
    Feld<double> Leitungsdurchmesser;
    Feld<std::int32_t> Leitungslaenge;
    Feld<double> Behaeltervolumen;
};

// The mass-from-dimensions dialog: the shape, its dimensions, the material
// (its position in Werkstoffdichten, -1 for a density of its own) and whether
// the minimum dimension is taken over too.
template <template <typename> class Feld>
struct AbmessungFelder {
    Feld<double> Laenge;
    Feld<double> Breite;
    Feld<double> Dicke;
    Feld<double> Zylinderdurchmesser;
    Feld<std::int32_t> Dichte;
    Koerperform Form = Koerperform::Platte;
    std::int16_t Werkstoff = 0;
    bool MindestmassUebernehmen = true;
};

// The leakage dialog: none, an opening, or a measured flow at a level.
template <template <typename> class Feld>
struct LeckFelder {
    Feld<double> Leckdurchmesser;
    Feld<double> Leckstrom;
    Feld<std::int16_t> Leckvakuum;
    Leckart Art = Leckart::Keine;
};

using WerkstueckPuffer = WerkstueckFelder<Feldpuffer>;
using SaugnapfPuffer = SaugnapfFelder<Feldpuffer>;
using TechnikPuffer = TechnikFelder<Feldpuffer>;
using LeitungPuffer = LeitungFelder<Feldpuffer>;
using AbmessungPuffer = AbmessungFelder<Feldpuffer>;
using LeckPuffer = LeckFelder<Feldpuffer>;

using WerkstueckWerte = WerkstueckFelder<Feldwert>;
using SaugnapfWerte = SaugnapfFelder<Feldwert>;
using TechnikWerte = TechnikFelder<Feldwert>;
using LeitungWerte = LeitungFelder<Feldwert>;
using AbmessungWerte = AbmessungFelder<Feldwert>;
using LeckWerte = LeckFelder<Feldwert>;

template <template <typename> class Feld>
struct Dialogfelder {
    WerkstueckFelder<Feld> werkstueck;
    SaugnapfFelder<Feld> saugnapf;
    TechnikFelder<Feld> technik;
    LeitungFelder<Feld> leitung;
    AbmessungFelder<Feld> abmessungen;
    LeckFelder<Feld> leck;
};

using Eingabepuffer = Dialogfelder<Feldpuffer>;
using Eingabewerte = Dialogfelder<Feldwert>;

}  // namespace grepton
