// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ergebnistext.h"

#include <cstddef>

#include "Utf8.h"
#include "Zahltext.h"

namespace grepton {

namespace {

// "label : value unit"; an empty panel shows neither value nor unit.
void TextZeile(std::string& aus, std::string_view label, std::string_view wert, std::string_view einheit = "") {
    // Pads the label to 21 characters so that the colons line up: "m" gets 20 blanks, "Rate of
    // load for cup" one. Utf8Zeichen does the counting because µ and ø take two bytes each, and
    // the comparison keeps the unsigned subtraction from wrapping on a longer label.
    aus += "  ";
    aus += label;
    const std::size_t breite = Utf8Zeichen(label);
    aus.append(breite < 21 ? 21 - breite : 0, ' ');
    aus += ':';
    if (!wert.empty()) {
        aus += ' ';
        aus += wert;
        if (!einheit.empty()) {
            aus += ' ';
            aus += einheit;
        }
    }
    aus += '\n';
}

// Right-aligns the time in eight places, so "<0.05" gets three blanks in front. An empty time is
// filled with blanks, five of them for " sec.", to keep the right column in place.
void Stufe(std::string& aus, std::size_t i, const std::string& zeit) {
    aus += static_cast<char>('1' + i);  // the levels 10 % to 80 %
    aus += '0';
    aus += "% ";
    aus.append(zeit.size() < 8 ? 8 - zeit.size() : 0, ' ');
    aus += zeit;
    aus += zeit.empty() ? "     " : " sec.";
}

}  // namespace

// Like the other writers here, appends to aus and never clears it.
void EingabenText(std::string& aus, const Eingabepanels& e) {
    aus += "Handling Object\n";
    TextZeile(aus, "m", e.kfMasse, "kg");
    TextZeile(aus, "Temp.", e.kfTemperatur, "°C");
    TextZeile(aus, "Surface", e.kfOberflaeche);
    TextZeile(aus, "R", e.kfRadius, "mm");
    TextZeile(aus, "x min", e.kfAbmessung, "mm");
    aus += "Suction Cup\n";
    TextZeile(aus, "n min", e.kfMinAnzahlSauger);
    TextZeile(aus, "Material", e.kfWerkstoff);
    TextZeile(aus, "Direction", e.kfLastangriff);
    TextZeile(aus, "µ", e.kfReibungsfaktor);
    TextZeile(aus, "s min", e.kfMinHub, "mm");
    aus += "Technical Data\n";
    TextZeile(aus, "Vacuum", e.kfVakuum, "%");
    TextZeile(aus, "p B", e.kfBetriebsdruck, "bar");
    TextZeile(aus, "p atm", e.kfLuftdruck, "mbar");
    TextZeile(aus, "S-Factor", e.kfSFaktor);
    TextZeile(aus, "a x", e.kfAx, "m/s²");
    TextZeile(aus, "a y", e.kfAy, "m/s²");
    aus += "Vacuum Line\n";
    TextZeile(aus, "ID (ø)", e.kfLeitungsdurchmesser, "mm");
    TextZeile(aus, "Length", e.kfLeitungslaenge, "mm");
    TextZeile(aus, "V Res.", e.kfBehaeltervolumen, "Litre");
}

void ErgebnisText(std::string& aus, const Sitzung& sitzung, const std::optional<SaugerErgebnis>& sauger) {
    const Ausgabepanels& a = sitzung.anzeige.ausgabe;
    aus += "Suction Cup\n";
    TextZeile(aus, "Type", a.afArt);
    TextZeile(aus, "Diameter", a.afDurchmesser, "mm");
    TextZeile(aus, "Stroke of cup", a.afHub, "mm");
    TextZeile(aus, "Volume of cup", a.afVolumen, "cm ³");
    TextZeile(aus, "Material", a.afWerkstoff);
    TextZeile(aus, "Model", a.afType);
    TextZeile(aus, "Quantity", a.afAnzahl);
    // The gauge holds a number, which cannot be empty as a panel text can, so without a cup its
    // line has to be left out along with the forces.
    if (sauger) {
        TextZeile(aus, "Rate of load for cup", GanzzahlText(a.GaugeAuslastung), "%");
        TextZeile(aus, "Required force", FestkommaText(sauger->Kraft, 2), "N");
        TextZeile(aus, "Permissible force", FestkommaText(sauger->ZulaessigeKraft, 2), "N");
    }

    aus += "\nVacuum Pump ";
    aus += sitzung.PumpenText();
    aus += a.ZeitenTheoretisch ? " (times only theoretical)\n" : "\n";
    aus += "  Evacuation time to reach a vacuum of : ";
    aus += a.afVakuum;
    aus += " %";
    // EvakuierungszeitenBerechnen writes this time only when the vacuum is reached; while it is
    // empty the line ends at the percent sign.
    if (!a.afZeitVx.empty()) {
        aus += ' ';
        aus += a.afZeitVx;
        aus += " sec.";
    }
    aus += "\n  Values between\n";
    constexpr std::size_t Zeilen = ZeitStufen / 2;
    // Two columns read downwards: the first row pairs 10 % with 50 %, the last 40 % with 80 %.
    // ZeitStufen must stay even, or the last level would be dropped.
    for (std::size_t i = 0; i < Zeilen; ++i) {
        aus += "    ";
        Stufe(aus, i, a.afZeitV[i]);
        aus += "    ";
        // An empty time on the right leaves blanks at the end of the row. They are trimmed before
        // the line break, and the percent sign stops the loop at the latest.
        Stufe(aus, i + Zeilen, a.afZeitV[i + Zeilen]);
        while (aus.back() == ' ') aus.pop_back();
        aus += '\n';
    }
}

// Each "\r" becomes a break of its own, so "Invalid input !\rPlease enter ..." takes two lines.
void MeldungText(std::string& aus, std::string_view meldung, bool erste) {
    if (erste) aus += "\nMessages\n";
    for (char c : meldung) aus += c == '\r' ? '\n' : c;
    aus += '\n';
}

void BerechnungText(std::string& aus, const Sitzung& sitzung, const std::optional<SaugerErgebnis>& sauger,
                    const std::vector<std::string>& meldungen) {
    aus += "INPUT CONTROL\n";
    EingabenText(aus, sitzung.anzeige.eingabe);
    aus += "\nOUTPUT\n";
    ErgebnisText(aus, sitzung, sauger);
    // The heading comes with message 0, so an empty list leaves no "Messages" heading behind.
    for (std::size_t i = 0; i < meldungen.size(); ++i) MeldungText(aus, meldungen[i], i == 0);
}

}  // namespace grepton
