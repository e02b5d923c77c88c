// SPDX-License-Identifier: GPL-3.0-or-later
// The lean reference of the batch benchmark: the same arithmetic and the same
// records as grepton-calc --batch, and nothing else: no input checks, no
// general record writer (the typed values are the batch's own). It takes
// only the benchmark's own rows (valid, fields in the range and decimals of
// their inputs, the benchmark's columns), sets the state from the cells
// directly, resets only what a row changes and appends the printed texts to
// the output as they stand.
//   grepton-stapelreferenz csv|json < rows.csv > records
#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Ausgabe.h"
#include "Berechnung.h"
#include "Eingabefeld.h"
#include "Eingaberegeln.h"
#include "Satz.h"
#include "Werte.h"
#include "Zahltext.h"

using namespace grepton;

namespace {

// Hands the calculation's notices to the message list of the current row, behind those that Setzen
// has already put there. It keeps a reference, so the list has to outlive it; main builds a new
// one for each row around fall.meldungen.
class Sammler final : public Benutzer {
public:
    explicit Sammler(cli::Meldungen& m) : m_(m) {}
    void ZeigeHinweis(std::string_view text) override { m_.Anfuegen(text); }
    void Leitungen1Click() override {}

private:
    cli::Meldungen& m_;
};

// StrToReal asks for a beep flag; it is dropped here because the rows are expected to be valid.
double Real(const RealFeld& feld, std::string_view text) {
    bool piep = false;
    return StrToReal(feld, text, piep);
}
// Takes the number without a range check. Setzen narrows some results to 16 bits, so the cells
// must already be in range.
int Ganz(std::string_view text) { return Number(text, 0).wert; }

// One row in the benchmark's column order.
void Setzen(Sitzung& s, const std::vector<std::string_view>& z, cli::Meldungen& meldungen) {
    // Where a line below skips an empty cell, the value stays as main has just reset it, so this
    // function relies on that reset having run. Values derived from others come after their
    // sources.
    CalcState& c = s.calc;
    c.Masse = Real(Felder::Masse, z[0]);
    if (!z[1].empty()) c.Temperatur = static_cast<std::int16_t>(Ganz(z[1]));
    const bool silikon = z[6] == "silicone";
    // Needs the row's temperature, so it follows the cell above.
    c.TemperaturSilikon = TemperaturVerlangtSilikon(c.Temperatur);
    c.WerkstoffSilikon = silikon;
    // If the temperature demands silicone but the cell does not, both material flags are false and
    // TemperaturSilikon alone carries the demand.
    c.WerkstoffNBR = !silikon && !c.TemperaturSilikon;
    if (c.TemperaturSilikon) meldungen.Anfuegen(MeldungSilikon);  // told before the material is read
    c.OberflaecheEben = z[2].empty();
    if (!z[2].empty()) c.Radius = Real(Felder::Radius, z[2]);
    // A "1" in this cell switches the dimension off; cell 3 is then not read at all.
    c.AbmessungBeruecksichtigen = z[4] != "1";
    if (c.AbmessungBeruecksichtigen) c.Abmessung = Real(Felder::Abmessung, z[3]);
    if (!z[5].empty()) c.MinAnzahlSauger = static_cast<std::int16_t>(Ganz(z[5]));
    // "horizontal" gives true and false, "vertical" false and true; any other text, "both" or an
    // empty cell included, sets both flags.
    c.LastHorizontal = z[7] != "vertical";
    c.LastVertikal = z[7] != "horizontal";
    // Depends on LastVertikal from the line above; an empty friction cell goes in as 0.
    c.Reibungsfaktor = Reibung(c.LastVertikal, z[8].empty() ? 0 : Real(Felder::Reibungsfaktor, z[8]));
    if (!z[9].empty()) c.MinHub = Real(Felder::MinHub, z[9]);
    if (!z[11].empty()) c.Betriebsdruck = Real(Felder::Betriebsdruck, z[11]);
    // The pressure has to be set first, because the vacuum's maximum depends on it. An empty cell
    // keeps the start vacuum, lowered to that maximum if it is higher; a given one is taken as it
    // stands.
    c.Vakuum = static_cast<std::int16_t>(z[10].empty() ? std::min<int>(c.Vakuum, VakuumMaximum(c.Betriebsdruck))
                                                       : Ganz(z[10]));
    if (!z[12].empty()) c.SFaktor = Real(Felder::SFaktor, z[12]);
    if (!z[13].empty()) c.Ax = Real(Felder::Ax, z[13]);
    if (!z[14].empty()) c.Ay = Real(Felder::Ay, z[14]);
    if (!z[15].empty()) c.Leitungsdurchmesser = Real(Felder::Leitungsdurchmesser, z[15]);
    if (!z[16].empty()) c.Leitungslaenge = Ganz(z[16]);
    if (!z[17].empty()) c.Behaeltervolumen = Real(Felder::Behaeltervolumen, z[17]);
    // Derived from the three line values, so it must follow them.
    c.Gesamtvolumen = Gesamtvolumen(c.Leitungsdurchmesser, c.Leitungslaenge, c.Behaeltervolumen);
    // The cell counts pumps from 1, the selection from 0: "1" becomes 0. The result later indexes
    // PumpenNamen, so the cell must hold a pump of the list.
    s.anzeige.CBoxPumpe = Ganz(z[18]) - 1;
    c.PumpeBerechnen = s.anzeige.StatusVP = z[19] != "1";
    if (!z[20].empty()) {
        c.AutomatischeAuswahl = s.anzeige.StatusAutom = false;
        c.VorgabeFlach = true;
        // substr(5) cuts off "flat:", so "flat:80" looks up "80". Flat cups are the one kind of
        // preset handled here; a text shorter than five characters would make substr throw.
        c.VorgabeIndex = VorgabeZeile(s.katalog, SaugerArt::Flach, z[20].substr(5));
    }
}

// The cheapest exact shortest form there is, the one grepton-calc uses too;
// a force's typed value is found with it.
void Kraft(std::string& aus, double kraft, cli::Kraftwert& wert) {
    std::array<char, 40> puffer;
    aus.append(puffer.data(), cli::Kraft(puffer.data(), kraft, wert));
}

void Ganzzahl(std::string& aus, std::size_t wert) {
    // A 64-bit number has at most 20 digits, so to_chars cannot run out of room and its error code
    // needs no look.
    std::array<char, 24> puffer;
    aus.append(puffer.data(), std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr);
}

// The messages are fixed texts: a line break is their only character that
// needs care, a comma the only other one that needs quotes.
void CsvMeldungen(std::string& aus, const cli::Meldungen& m) {
    // Whether quotes are needed is known only after the last character, so the start is kept and
    // the opening quote inserted there afterwards. The messages "a" and "b,c" become "a | b,c" in
    // one pair of quotes.
    const std::size_t anfang = aus.size();
    bool quoten = false;
    for (std::size_t i = 0; i < m.Anzahl(); ++i) {
        if (i > 0) aus += " | ";
        for (const char c : m[i]) {
            quoten = quoten || c == '\r' || c == ',';
            aus += c == '\r' ? '\n' : c;
        }
    }
    if (!quoten) return;
    aus.insert(anfang, 1, '"');
    aus += '"';
}

void Csv(std::string& aus, const cli::Fall& fall, std::size_t nummer) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    // Filled by the two Kraft calls and read again by CsvWerte at the end of the row, so the
    // forces have to be written first.
    cli::Kraefte kraefte;
    Ganzzahl(aus, nummer);
    for (const std::string* text :
         {&a.afArt, &a.afDurchmesser, &a.afHub, &a.afVolumen, &a.afWerkstoff, &a.afType, &a.afAnzahl}) {
        aus += ',';
        aus += *text;
    }
    aus += ',';
    if (fall.sauger) {
        Ganzzahl(aus, static_cast<std::size_t>(a.GaugeAuslastung));
        aus += ',';
        Kraft(aus, fall.sauger->Kraft, kraefte.erforderlich);
        aus += ',';
        Kraft(aus, fall.sauger->ZulaessigeKraft, kraefte.zulaessig);
    } else {
        // Two commas, as many as the branch above writes between its three cells, keep the later
        // columns in place when no cup was found.
        aus += ",,";
    }
    aus += ',';
    aus += fall.sitzung.katalog.PumpenNamen[static_cast<std::size_t>(fall.sitzung.anzeige.CBoxPumpe)];
    aus += ',';
    aus += a.afVakuum;
    aus += ',';
    aus += a.afZeitVx;
    for (const auto& zeit : a.afZeitV) {
        aus += ',';
        aus += zeit;
    }
    aus += a.ZeitenTheoretisch ? ",1," : ",0,";
    CsvMeldungen(aus, fall.meldungen);
    aus += ',';
    {
        // The typed values go straight into the same string; the block ends satz before the line
        // break is appended.
        cli::Satz satz(aus);
        cli::CsvWerte(satz, fall, kraefte);
    }
    aus += '\n';
}

// Nothing is escaped, so the text must be free of quotes, backslashes and control characters. The
// trailing comma means that another member has to follow.
void JsonText(std::string& aus, std::string_view name, std::string_view text) {
    aus += '"';
    aus += name;
    aus += "\":\"";
    aus += text;
    aus += "\",";
}

void Json(std::string& aus, const cli::Fall& fall, std::size_t nummer) {
    const Ausgabepanels& a = fall.sitzung.anzeige.ausgabe;
    cli::Kraefte kraefte;
    aus += "{\"line\":";
    Ganzzahl(aus, nummer);
    aus += ",\"cup\":";
    if (fall.sauger) {
        aus += '{';
        JsonText(aus, "type", a.afArt);
        JsonText(aus, "diameter", a.afDurchmesser);
        JsonText(aus, "stroke", a.afHub);
        JsonText(aus, "volume", a.afVolumen);
        JsonText(aus, "material", a.afWerkstoff);
        JsonText(aus, "model", a.afType);
        JsonText(aus, "quantity", a.afAnzahl);
        aus += "\"rate_of_load\":";
        Ganzzahl(aus, static_cast<std::size_t>(a.GaugeAuslastung));
        aus += ",\"required_force_n\":";
        Kraft(aus, fall.sauger->Kraft, kraefte.erforderlich);
        aus += ",\"permissible_force_n\":";
        Kraft(aus, fall.sauger->ZulaessigeKraft, kraefte.zulaessig);
        aus += "},";
    } else {
        aus += "null,";
    }
    aus += "\"pump\":{";
    JsonText(aus, "model", fall.sitzung.katalog.PumpenNamen[static_cast<std::size_t>(fall.sitzung.anzeige.CBoxPumpe)]);
    JsonText(aus, "vacuum", a.afVakuum);
    JsonText(aus, "time", a.afZeitVx);
    aus += "\"times\":{";
    for (std::size_t i = 0; i < a.afZeitV.size(); ++i) {
        aus += i > 0 ? ",\"" : "\"";
        // The keys are the steps 10, 20, 30 and so on, from the position in the list.
        Ganzzahl(aus, 10 * (i + 1));
        aus += "\":\"";
        aus += a.afZeitV[i];
        aus += '"';
    }
    aus += a.ZeitenTheoretisch ? "},\"theoretical\":true},\"values\":" : "},\"theoretical\":false},\"values\":";
    {
        cli::Satz satz(aus);
        cli::JsonWerte(satz, fall, kraefte);
    }
    aus += ",\"messages\":[";
    for (std::size_t i = 0; i < fall.meldungen.Anzahl(); ++i) {
        aus += i > 0 ? ",\"" : "\"";
        for (const char c : fall.meldungen[i]) {
            // JSON allows no raw control character in a string, so the carriage return becomes a
            // backslash and an n.
            if (c == '\r')
                aus += "\\n";
            else
                aus += c;
        }
        aus += '"';
    }
    aus += "]}\n";
}

}  // namespace

int main(int argc, char** argv) {
    const bool json = argc > 1 && std::string_view(argv[1]) == "json";
    std::ios::sync_with_stdio(false);
    // Stays untouched as the state that every row starts from, while fall is reused from row to
    // row.
    const Sitzung start;
    cli::Fall fall;
    std::string zeile, aus;
    std::vector<std::string_view> zellen;
    if (!json) cli::CsvKopfSchreiben(aus);
    std::getline(std::cin, zeile);  // the header
    for (std::size_t nummer = 2; std::getline(std::cin, zeile); ++nummer) {
        zellen.clear();
        for (std::size_t anfang = 0;;) {
            const std::size_t komma = zeile.find(',', anfang);
            // For the last cell komma is npos and the length far too large, which substr cuts to
            // the rest of the line. "10,,80" gives "10", "" and "80". The views point into zeile
            // and are valid until the next getline.
            zellen.push_back(std::string_view(zeile).substr(anfang, komma - anfang));
            if (komma == std::string::npos) break;
            anfang = komma + 1;
        }
        WerteZuruecksetzen(fall.sitzung, start);
        // Has to come before Setzen, which may already add the silicone notice.
        fall.meldungen.Leeren();
        Setzen(fall.sitzung, zellen, fall.meldungen);
        Sammler sammler(fall.meldungen);
        fall.sauger = BerechnungAusfuehren(fall.sitzung, sammler);
        if (json)
            Json(aus, fall, nummer);
        else
            Csv(aus, fall, nummer);
        // Records gather up to 65536 bytes before they are written, which saves a call per row;
        // the remainder goes out after the loop.
        if (aus.size() >= 1 << 16) {
            std::fwrite(aus.data(), 1, aus.size(), stdout);
            aus.clear();
        }
    }
    std::fwrite(aus.data(), 1, aus.size(), stdout);
}
