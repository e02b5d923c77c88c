// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sessions for the report tests.
#include "Aufzeichner.h"
#include "Berechnung.h"
#include "Sitzung.h"
#include "Uebernahme.h"

namespace grepton::test {

// Every caption the report copies holds its own control name, so a row that
// prints the wrong panel shows it.
inline Sitzung Beschriftet() {
    Sitzung s;
    Eingabepanels& e = s.anzeige.eingabe;
    e = {"kfMasse",
         "kfTemperatur",
         "kfOberflaeche",
         "kfRadius",
         "kfAbmessung",
         "kfMinAnzahlSauger",
         "kfWerkstoff",
         "kfLastangriff",
         "kfReibungsfaktor",
         "kfMinHub",
         "kfVakuum",
         "kfBetriebsdruck",
         "kfLuftdruck",
         "kfSFaktor",
         "kfAx",
         "kfAy",
         "kfLeitungsdurchmesser",
         "kfLeitungslaenge",
         "kfBehaeltervolumen"};
    Ausgabepanels& a = s.anzeige.ausgabe;
    a.afArt = "afArt";
    a.afDurchmesser = "afDurchmesser";
    a.afHub = "afHub";
    a.afVolumen = "afVolumen";
    a.afWerkstoff = "afWerkstoff";
    a.afType = "afType";
    a.afAnzahl = "afAnzahl";
    a.afZeitVx = "afZeitVx";
    s.calc.Notiz1 = "Notiz1";
    s.calc.Notiz2 = "Notiz2";
    s.calc.Notiz3 = "Notiz3";
    s.anzeige.CBoxPumpe = 2;
    return s;
}

// 10 kg, dimension 200, a 6 mm tube of 1000 mm, notes; recalculated.
inline Sitzung Gerechnet() {
    Sitzung s;
    WerkstueckUebernehmen(s.calc, s.anzeige.eingabe, {10, "10.00", 20, "20", true, 380, ">=380", 200, "200.0"});
    LeitungenUebernehmen(s.calc, s.anzeige.eingabe, {6, "6.0", 1000, "1000", 0, "0.0"});
    s.calc.Notiz1 = "Order 4711: sheet metal, 400 x 200 mm";
    s.calc.Notiz2 = "Gripper for press line 3";
    s.calc.Notiz3 = "Checked by J. Doe";
    Aufzeichner benutzer;
    BerechnungAusfuehren(s, benutzer);
    return s;
}

}  // namespace grepton::test
