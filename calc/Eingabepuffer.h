// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the input dialogs remember between their checks: for each numeric
// field the last accepted value and its text, and the dialog's choices. A
// dialog's opening fills them from the state and the summary panels; only an
// OK that passes every check changes the accepted values.
#include <cstdint>
#include <string>

namespace grepton {

template <typename T>
struct Feldpuffer {
    T Wert{};
    std::string Text;
};

struct WerkstueckPuffer {
    Feldpuffer<double> Masse;
    Feldpuffer<std::int16_t> Temperatur;
    Feldpuffer<double> Radius;
    Feldpuffer<double> Abmessung;
    bool Eben = true;
};

struct SaugnapfPuffer {
    Feldpuffer<std::int16_t> MinAnzahlSauger;
    Feldpuffer<double> Reibungsfaktor;
    Feldpuffer<double> MinHub;
    bool Nitril = true;
    bool Horizontal = true;
    bool Vertikal = false;
};

struct TechnikPuffer {
    Feldpuffer<std::int16_t> Vakuum;
    Feldpuffer<double> Betriebsdruck;
    Feldpuffer<std::int16_t> Luftdruck;
    Feldpuffer<double> SFaktor;
    Feldpuffer<double> Ax;
    Feldpuffer<double> Ay;
    // The vacuum field shows a maximum that the pressure rule cut it to, not
    // the vacuum accepted last.
    bool VakuumGekuerzt = false;
};

struct LeitungPuffer {
    Feldpuffer<double> Leitungsdurchmesser;
    Feldpuffer<std::int32_t> Leitungslaenge;
    Feldpuffer<double> Behaeltervolumen;
};

struct Eingabepuffer {
    WerkstueckPuffer werkstueck;
    SaugnapfPuffer saugnapf;
    TechnikPuffer technik;
    LeitungPuffer leitung;
};

}  // namespace grepton
