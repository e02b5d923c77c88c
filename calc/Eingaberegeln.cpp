// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingaberegeln.h"

#include <numbers>

#include "Zahltext.h"

namespace grepton {

bool TemperaturVerlangtSilikon(std::int16_t temperatur) { return temperatur < -10 || temperatur > 70; }

double Reibung(bool vertikal, double eingegeben) { return vertikal ? eingegeben : 1.0; }

std::int16_t VakuumMaximum(double p) {
    if (p >= 5.2) return 87;
    return static_cast<std::int16_t>(GanzzahlGerundet(p * 5.606 + p * p * 4.671 - p * p * p * 0.4868));
}

std::string VakuumMeldungFuer(std::int16_t maximum) {
    std::string meldung = "Invalid input !\rPlease enter a vacuum level between 1 and " + GanzzahlText(maximum);
    if (maximum == 87) meldung += '.';
    return meldung;
}

double Gesamtvolumen(double d, std::int32_t laenge, double behaelter) {
    double a = (d / 100) * (d / 100);
    a = a * std::numbers::pi / 4;
    return a * laenge / 100 + behaelter;
}

std::optional<Leitungsfehler> LeitungPruefen(double d, std::int32_t laenge) {
    if (d != 0 && laenge == 0) return Leitungsfehler::LaengeFehlt;
    if (d == 0 && laenge != 0) return Leitungsfehler::DurchmesserFehlt;
    return std::nullopt;
}

std::string_view Leitungsmeldung(Leitungsfehler fehler) {
    return fehler == Leitungsfehler::LaengeFehlt ? "Please enter the length of the tube."
                                                 : "Please enter the internal diameter of the tube.";
}

bool BeideTypenAusgeschlossen(bool flach, bool balg) { return !flach && !balg; }

std::int16_t VorgabeZeile(const SaugerKatalog& katalog, SaugerArt art, std::string_view durchmesser) {
    const auto liste = katalog.Liste(art);
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (GanzzahlText(liste[i].Durchmesser) == durchmesser) return static_cast<std::int16_t>(i + 1);
    return 0;
}

}  // namespace grepton
