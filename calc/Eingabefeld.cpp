// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabefeld.h"

#include <algorithm>

#include "Zahltext.h"

namespace grepton {

// Ties each application field to its range record and turns typed texts into accepted values. A
// real text is converted by StrToReal with the field's own minimum and decimals, an integer text
// by Number, and the header's inline overloads then compare the result with the bounds. The
// overloads that also return a text call the ones that return only the value, so there is one
// range decision for both. ZahlfeldVon returns pointers to the constants in Felder, which the
// caller does not own, and std::monostate for a field the switch does not list.
Zahlfeld ZahlfeldVon(Feld feld) {
    switch (feld) {
    case Feld::Masse:
        return &Felder::Masse;
    case Feld::Temperatur:
        return &Felder::Temperatur;
    case Feld::Radius:
        return &Felder::Radius;
    case Feld::Abmessung:
        return &Felder::Abmessung;
    case Feld::Laenge:
        return &Felder::Laenge;
    case Feld::Breite:
        return &Felder::Breite;
    case Feld::Dicke:
        return &Felder::Dicke;
    case Feld::Zylinderdurchmesser:
        return &Felder::Zylinderdurchmesser;
    case Feld::Dichte:
        return &Felder::Dichte;
    case Feld::MinAnzahlSauger:
        return &Felder::MinAnzahlSauger;
    case Feld::Reibungsfaktor:
        return &Felder::Reibungsfaktor;
    case Feld::MinHub:
        return &Felder::MinHub;
    case Feld::Vakuum:
        return &Felder::Vakuum;
    case Feld::Betriebsdruck:
        return &Felder::Betriebsdruck;
    case Feld::Luftdruck:
        return &Felder::Luftdruck;
    case Feld::SFaktor:
        return &Felder::SFaktor;
    case Feld::Ax:
        return &Felder::Ax;
    case Feld::Ay:
        return &Felder::Ay;
    case Feld::Leitungsdurchmesser:
        return &Felder::Leitungsdurchmesser;
    case Feld::Leitungslaenge:
        return &Felder::Leitungslaenge;
    case Feld::Behaeltervolumen:
        return &Felder::Behaeltervolumen;
    case Feld::Leckdurchmesser:
        return &Felder::Leckdurchmesser;
    case Feld::Leckstrom:
        return &Felder::Leckstrom;
    case Feld::Leckvakuum:
        return &Felder::Leckvakuum;
    default:
        return std::monostate{};
    }
}

// piep is only ever raised here, so one flag can collect several conversions; the caller has to
// start it at false.
double StrToReal(const RealFeld& feld, std::string_view text, bool& piep) {
    const Realwert r = StrToReal(text, feld.MinWert, feld.NachKomma);
    piep = piep || r.piep;
    return r.wert;
}

std::string RealToStr(const RealFeld& feld, double wert) { return RealToStr(wert, feld.NachKomma, feld.Stellen); }

// The result is the range test alone. A conversion that beeped shows only in piep, so a caller
// that cares must look at both.
bool ImZulBereich(const RealFeld& feld, std::string_view text, bool& piep) {
    double wert = 0;
    const Pruefung p = PruefeReal(feld, text, wert);
    piep = piep || p.piep;
    return p.angenommen;
}

Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert) {
    return PruefeReal(feld, StrToReal(eingabe, feld.MinWert, feld.NachKomma), wert);
}

// Cuts to TextLaenge bytes; the min keeps resize from padding a shorter text with null characters.
std::string AngenommenerText(const RealFeld& feld, double wert) {
    std::string text = RealToStr(feld, wert);
    text.resize(std::min(text.size(), TextLaenge));
    return text;
}

Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert, std::string& text) {
    const Pruefung p = PruefeReal(feld, eingabe, wert);
    // The text is rebuilt from the accepted value and not copied from eingabe, so it always
    // matches wert.
    if (p.angenommen) text = AngenommenerText(feld, wert);
    return p;
}

// The range is tested on the converted number before it is narrowed to Ganzzahl, so a field's
// bounds must fit the type it is used with: Leitungslaenge up to 10000 fits either type below.
template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert) {
    return PruefeInt(feld, Number(eingabe, feld.MinWert), wert);
}

template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert, std::string& text) {
    const Pruefung p = PruefeInt(feld, eingabe, wert);
    if (p.angenommen) text.assign(eingabe.substr(0, TextLaenge));
    return p;
}

// The bodies of these templates are visible only in this unit, so other units link against these
// instantiations; a further integer type needs its own pair.
template Pruefung PruefeInt<std::int16_t>(const IntFeld&, std::string_view, std::int16_t&);
template Pruefung PruefeInt<std::int32_t>(const IntFeld&, std::string_view, std::int32_t&);
template Pruefung PruefeInt<std::int16_t>(const IntFeld&, std::string_view, std::int16_t&, std::string&);
template Pruefung PruefeInt<std::int32_t>(const IntFeld&, std::string_view, std::int32_t&, std::string&);

}  // namespace grepton
