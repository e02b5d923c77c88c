// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every numeric input field: its range, decimals, length and refusal message,
// and the check that accepts a typed text or refuses it. The dialogs and the
// command line both use these.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Feld.h"
#include "Zahltext.h"

namespace grepton {

struct RealFeld {
    std::string_view MinWert;
    std::string_view MaxWert;
    std::int16_t Stellen;
    std::int16_t NachKomma;
    int MaxLength;
    std::string_view Meldung;
    // The bounds converted as every text of the field is, once with the field.
    Realwert Untergrenze = StrToReal(MinWert, MinWert, NachKomma);
    Realwert Obergrenze = StrToReal(MaxWert, MinWert, NachKomma);
};

struct IntFeld {
    std::int32_t MinWert;
    std::int32_t MaxWert;
    int MaxLength;
    std::string_view Meldung;  // empty for the vacuum, whose message is VakuumMeldung
};

// Real fields are const, not constexpr: their bounds are converted at
// start-up by the conversion of typed texts.
namespace Felder {
inline const RealFeld Masse{"0", "5000", 0, 2, 7, "Invalid input !\rPlease enter a mass between 0 and 5000 kg."};
inline constexpr IntFeld Temperatur{-30, 200, 4,
                                    "Invalid input !\rPlease enter a temperature between -30°C and 200°C."};
inline const RealFeld Radius{"3", "99999", 0, 1, 5, "Invalid input !\rPlease enter a radius > 3 mm."};
inline const RealFeld Abmessung{"6.1", "99999", 0, 1, 5, "Invalid input !\rPlease enter a dimension > 6.1 mm."};
inline const RealFeld Laenge{"1", "99999", 0, 1, 7, "Invalid input !\rPlease enter a length between 1 and 99999 mm."};
inline const RealFeld Breite{"1", "99999", 0, 1, 7, "Invalid input !\rPlease enter a width between 1 and 99999 mm."};
inline const RealFeld Dicke{"0.1", "9999", 0,
                            1,     6,      "Invalid input !\rPlease enter a thickness between 0.1 and 9999 mm."};
inline const RealFeld Zylinderdurchmesser{
    "1", "99999", 0, 1, 7, "Invalid input !\rPlease enter a diameter between 1 and 99999 mm."};
inline constexpr IntFeld Dichte{100, 25000, 5, "Invalid input !\rPlease enter a density between 100 and 25000 kg/m³."};
inline constexpr IntFeld MinAnzahlSauger{
    1, 50, 2, "Invalid input !\rPlease enter a minimum number of suction cups between 1 and 50."};
inline const RealFeld Reibungsfaktor{
    "0.1", "0.9", 0, 1, 3, "Invalid input !\rPlease enter a friction coefficient between 0.1 and 0.9."};
inline const RealFeld MinHub{"0", "38", 0, 1, 4, "Invalid input !\rPlease enter a minimum stroke between 0 and 38 mm."};
inline constexpr IntFeld Vakuum{1, 87, 2, ""};
inline const RealFeld Betriebsdruck{
    "3", "6", 0, 1, 3, "Invalid input !\rPlease enter an operating pressure between 3 and 6 bar."};
inline constexpr IntFeld Luftdruck{1, 1300, 4,
                                   "Invalid input !\rPlease enter an atm. pressure between 1 and 1300 mbar."};
inline const RealFeld SFaktor{"1.5", "9.9", 0,
                              1,     3,     "Invalid input !\rPlease enter a safety factor between 1.5 and 9.9."};
inline const RealFeld Ax{"0", "30", 0, 1, 4, "Invalid input !\rPlease enter an acceleration between 0 and 30 m/s²."};
inline const RealFeld Ay = Ax;
inline const RealFeld Leitungsdurchmesser{
    "0", "50", 0, 1, 4, "Invalid input !\rPlease enter an internal diameter between 0 and 50 mm."};
inline constexpr IntFeld Leitungslaenge{0, 10000, 5,
                                        "Invalid input !\rPlease enter a tube length between 0 and 10000 mm."};
inline const RealFeld Behaeltervolumen{"0", "30", 0,
                                       1,   4,    "Invalid input !\rPlease enter a volume between 0 and 30 Litre."};
inline const RealFeld Leckdurchmesser{
    "0.1", "20", 0, 1, 4, "Invalid input !\rPlease enter a leak diameter between 0.1 and 20 mm."};
inline const RealFeld Leckstrom{
    "0.1", "1000", 0, 1, 6, "Invalid input !\rPlease enter a leakage flow between 0.1 and 1000 l/min."};
inline constexpr IntFeld Leckvakuum{1, 95, 2, "Invalid input !\rPlease enter a vacuum level between 1 and 95 %."};
}  // namespace Felder

// The numeric field behind an application field; none for a choice or a flag.
using Zahlfeld = std::variant<std::monostate, const RealFeld*, const IntFeld*>;
Zahlfeld ZahlfeldVon(Feld feld);

// The conversions bound to one field.
double StrToReal(const RealFeld& feld, std::string_view text, bool& piep);
std::string RealToStr(const RealFeld& feld, double wert);

// Range test of a real field: bounds and text through StrToReal, both ends in.
bool ImZulBereich(const RealFeld& feld, std::string_view text, bool& piep);
inline bool ImZulBereich(const IntFeld& feld, std::int32_t wert) {
    return feld.MinWert <= wert && wert <= feld.MaxWert;
}

// The field check behind every OK: on success the accepted value and its
// canonical text (real fields) or typed text (integer fields, cut to 20
// characters) replace wert and text; on failure both stay. `piep` is set when
// the text was no number.
struct Pruefung {
    bool angenommen;
    bool piep;
};
Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert, std::string& text);
template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert, std::string& text);
// The same checks giving the value only, for callers that show no text.
Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert);
// The check of a text already converted by the field's StrToReal, and the
// canonical text of an accepted value: the two halves of PruefeReal. Inline:
// a batch checks every real field of every row.
inline Pruefung PruefeReal(const RealFeld& feld, Realwert umgewandelt, double& wert) {
    const bool piep = umgewandelt.piep || feld.Untergrenze.piep || feld.Obergrenze.piep;
    const bool angenommen = feld.Untergrenze.wert <= umgewandelt.wert && umgewandelt.wert <= feld.Obergrenze.wert;
    if (angenommen) wert = umgewandelt.wert;
    return {angenommen, piep};
}
std::string AngenommenerText(const RealFeld& feld, double wert);
template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert);
// The check of a text already converted by Number with the field's minimum.
// Inline: a batch checks every integer field of every row.
template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, Ganzzahlwert umgewandelt, Ganzzahl& wert) {
    if (!ImZulBereich(feld, umgewandelt.wert)) return {false, umgewandelt.piep};
    wert = static_cast<Ganzzahl>(umgewandelt.wert);
    return {true, umgewandelt.piep};
}

inline constexpr std::size_t TextLaenge = 20;  // length of an accepted text

}  // namespace grepton
