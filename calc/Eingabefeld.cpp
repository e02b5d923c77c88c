#include "Eingabefeld.h"

#include "Zahltext.h"

namespace grepton {

double StrToReal(const RealFeld& feld, std::string_view text, bool& piep) {
    const Realwert r = StrToReal(text, feld.MinWert, feld.NachKomma);
    piep = piep || r.piep;
    return r.wert;
}

std::string RealToStr(const RealFeld& feld, double wert) { return RealToStr(wert, feld.NachKomma, feld.Stellen); }

bool ImZulBereich(const RealFeld& feld, std::string_view text, bool& piep) {
    const double min = StrToReal(feld, feld.MinWert, piep);
    const double max = StrToReal(feld, feld.MaxWert, piep);
    const double wert = StrToReal(feld, text, piep);
    return min <= wert && wert <= max;
}

bool ImZulBereich(const IntFeld& feld, std::int32_t wert) { return feld.MinWert <= wert && wert <= feld.MaxWert; }

Pruefung PruefeReal(const RealFeld& feld, std::string_view eingabe, double& wert, std::string& text) {
    bool piep = false;
    if (!ImZulBereich(feld, eingabe, piep)) return {false, piep};
    wert = StrToReal(feld, eingabe, piep);
    text = RealToStr(feld, wert).substr(0, TextLaenge);
    return {true, piep};
}

template <typename Ganzzahl>
Pruefung PruefeInt(const IntFeld& feld, std::string_view eingabe, Ganzzahl& wert, std::string& text) {
    const Ganzzahlwert zahl = Number(eingabe, feld.MinWert);
    if (!ImZulBereich(feld, zahl.wert)) return {false, zahl.piep};
    wert = static_cast<Ganzzahl>(zahl.wert);
    text = std::string(eingabe.substr(0, TextLaenge));
    return {true, zahl.piep};
}

template Pruefung PruefeInt<std::int16_t>(const IntFeld&, std::string_view, std::int16_t&, std::string&);
template Pruefung PruefeInt<std::int32_t>(const IntFeld&, std::string_view, std::int32_t&, std::string&);

}  // namespace grepton
