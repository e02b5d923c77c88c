// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingaberegeln.h"

#include <numbers>

#include "Utf8.h"
#include "Zahltext.h"

namespace grepton {

// Decides values and refusals from the arguments and the catalogue passed in, and keeps no state
// between calls. Numeric rules return a value or an error code, and separate functions turn codes,
// limits and catalogue rows into message text. The note functions share one test for control
// characters, so refusing and stripping agree on what counts as one. For the temperature both
// limits still allow nitrile: -10 and 70 give false, 71 gives true.
bool TemperaturVerlangtSilikon(std::int16_t temperatur) { return temperatur < NitrilVon || temperatur > NitrilBis; }

double Reibung(bool vertikal, double eingegeben) { return vertikal ? eingegeben : 1.0; }

std::int16_t VakuumMaximum(double p) {
    // The cap is needed because the polynomial keeps rising: it gives about 87.0 at 5.2 bar but
    // 96.6 at 6.
    if (p >= VollerDruck) return 87;
    // At 3 bar: 16.818 + 42.039 - 13.144 = 45.71, so 46 %.
    return static_cast<std::int16_t>(GanzzahlGerundet(p * 5.606 + p * p * 4.671 - p * p * p * 0.4868));
}

std::string VakuumMeldungFuer(std::int16_t maximum) {
    std::string meldung = "Invalid input !\rPlease enter a vacuum level between 1 and " + GanzzahlText(maximum);
    // With 87 the text equals the initial VakuumMeldung of CalcState, full stop included.
    if (maximum == 87) meldung += '.';
    return meldung;
}

double Gesamtvolumen(double d, std::int32_t laenge, double behaelter) {
    // Dividing by 100 turns mm into dm, and a cubic dm is a litre. A tube of 10 mm by 1000 mm
    // gives 0.01 * pi / 4 * 10, about 0.079 litre.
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
    // Compared as text, so "08" does not find a diameter of 8. Rows count from 1, which leaves 0
    // free for no match.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (GanzzahlText(liste[i].Durchmesser) == durchmesser) return static_cast<std::int16_t>(i + 1);
    return 0;
}

std::string KeineAuswahl(std::string_view gegeben, std::string_view liste) {
    std::string meldung = "\"";
    meldung += gegeben;
    meldung += "\" is not one of ";
    meldung += liste;
    meldung += '.';
    return meldung;
}

std::string Durchmesserliste(const SaugerKatalog& katalog, SaugerArt art, std::string_view trenner) {
    std::string liste;
    for (const SaugerDaten& zeile : katalog.Liste(art)) {
        if (!liste.empty()) liste += trenner;
        liste += GanzzahlText(zeile.Durchmesser);
    }
    return liste;
}

std::string VorgabeAuswahlMeldung(const SaugerKatalog& katalog, std::string_view gegeben) {
    return KeineAuswahl(gegeben, "flat:" + Durchmesserliste(katalog, SaugerArt::Flach, ", ") +
                                     " or bellows:" + Durchmesserliste(katalog, SaugerArt::Balg, ", "));
}

std::string Pumpenliste(const SaugerKatalog& katalog) {
    std::string liste;
    for (const std::string& name : katalog.PumpenNamen) {
        if (!liste.empty()) liste += ", ";
        liste += name;
    }
    return liste;
}

std::size_t Zeichenzahl(std::string_view text) {
    std::size_t zahl = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A length of 0 marks a byte that starts no valid sequence. Four-byte sequences lie above
        // U+FFFF and take two UTF-16 units, so "aä" counts 2.
        const std::size_t n = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : Utf8Laenge(text, i);
        // A byte that is no UTF-8 counts as the one replacement character it becomes.
        zahl += n == 4 ? 2 : 1;
        // Stepping at least one byte keeps the loop from standing still on an invalid one.
        i += n == 0 ? 1 : n;
    }
    return zahl;
}

namespace {

// The length of a control character at i (0: none): C0 and DEL are one
// byte, C1 (U+0080 to U+009F) two.
std::size_t Steuerzeichen(std::string_view text, std::size_t i) {
    // Where char is signed, bytes from 0x80 would be negative and pass for C0 without the cast.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return 1;
    // C2 85 is a control character, C2 A0 (no-break space) is not; a C2 at the very end has no
    // second byte to read.
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto folge = static_cast<unsigned char>(text[i + 1]);
        if (folge >= 0x80 && folge <= 0x9F) return 2;
    }
    return 0;
}

}  // namespace

std::optional<std::string> NotizAblehnung(std::string_view notiz) {
    // Stepping by single bytes is enough, as continuation bytes are neither below 0x20 nor 0x7F or
    // 0xC2.
    for (std::size_t i = 0; i < notiz.size(); ++i)
        if (Steuerzeichen(notiz, i)) return std::string("a note cannot hold control characters.");
    if (const std::size_t zahl = Zeichenzahl(notiz); zahl > NotizLaenge)
        return "a note has at most " + GanzzahlText(static_cast<std::int64_t>(NotizLaenge)) +
               " characters; this one has " + GanzzahlText(static_cast<std::int64_t>(zahl)) + ".";
    return std::nullopt;
}

std::string OhneSteuerzeichen(std::string_view text) {
    std::string ohne;
    ohne.reserve(text.size());
    // A C1 character goes with both its bytes; dropping only one would leave broken UTF-8.
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = Steuerzeichen(text, i))
            i += n;
        else
            ohne += text[i++];
    }
    return ohne;
}

}  // namespace grepton
