// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabefeld.h"

#include <algorithm>
#include <optional>

#include "Zahltext.h"

namespace grepton {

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
    default:
        return std::monostate{};
    }
}

double StrToReal(const RealFeld& feld, std::string_view text, bool& piep) {
    const Realwert r = StrToReal(text, feld.MinWert, feld.NachKomma);
    piep = piep || r.piep;
    return r.wert;
}

std::string RealToStr(const RealFeld& feld, double wert) { return RealToStr(wert, feld.NachKomma, feld.Stellen); }

namespace {

// The range test, giving the converted value when it passes.
std::optional<double> ImBereich(const RealFeld& feld, std::string_view text, bool& piep) {
    piep = piep || feld.Untergrenze.piep || feld.Obergrenze.piep;
    const double wert = StrToReal(feld, text, piep);
    if (feld.Untergrenze.wert <= wert && wert <= feld.Obergrenze.wert) return wert;
    return std::nullopt;
}

}  // namespace

bool ImZulBereich(const RealFeld& feld, std::string_view text, bool& piep) {
    return ImBereich(feld, text, piep).has_value();
}

bool ImZulBereich(const IntFeld& feld, std::int32_t wert) { return feld.MinWert <= wert && wert <= feld.MaxWert; }

Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert) {
    bool piep = false;
    const auto angenommen = ImBereich(feld, eingabe, piep);
    if (angenommen) wert = *angenommen;
    return {angenommen.has_value(), piep};
}

Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert, std::string& text) {
    const Pruefung p = PruefeReal(feld, eingabe, wert);
    if (!p.angenommen) return p;
    text = RealToStr(feld, wert);
    text.resize(std::min(text.size(), TextLaenge));
    return p;
}

template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert) {
    const Ganzzahlwert zahl = Number(eingabe, feld.MinWert);
    if (!ImZulBereich(feld, zahl.wert)) return {false, zahl.piep};
    wert = static_cast<Ganzzahl>(zahl.wert);
    return {true, zahl.piep};
}

template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert, std::string& text) {
    const Pruefung p = PruefeInt(feld, eingabe, wert);
    if (p.angenommen) text.assign(eingabe.substr(0, TextLaenge));
    return p;
}

template Pruefung PruefeInt<std::int16_t>(const IntFeld&, std::string_view, std::int16_t&);
template Pruefung PruefeInt<std::int32_t>(const IntFeld&, std::string_view, std::int32_t&);
template Pruefung PruefeInt<std::int16_t>(const IntFeld&, std::string_view, std::int16_t&, std::string&);
template Pruefung PruefeInt<std::int32_t>(const IntFeld&, std::string_view, std::int32_t&, std::string&);

}  // namespace grepton
