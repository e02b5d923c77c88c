// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "Ausgabe.h"
#include "Dateiauftrag.h"
#include "Dateizugriff.h"

namespace grepton::cli {
namespace {

using Angaben = std::vector<std::pair<Option, std::string_view>>;

// Builds the options as a command line would give them, with texts still unparsed; a switch such
// as OhneAbmessung gets "1". An option listed twice keeps its last text.
Auftrag Aus(const Angaben& angaben) {
    Auftrag a;
    for (const auto& [o, t] : angaben) a[o] = t;
    return a;
}

// The process id in the name keeps test processes running at the same time from writing to each
// other's files. This only builds the path: the tests create the file and remove it at their end.
std::string Datei(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
}

// Save, then open in a fresh calculator: the same inputs, panels and results.
TEST(Dateiauftrag, SavedApplicationsOpenToTheSameCalculation) {
    // Each row saves another group of options: extreme values with a switch, material and cup
    // limits, pressures and accelerations, tube with reservoir and pump, a preset cup without a
    // pump, and a design without flat cups.
    const std::vector<Angaben> anwendungen = {
        {{Option::Masse, "12.5"}, {Option::Abmessung, "100"}},
        {{Option::Masse, "5000"}, {Option::Temperatur, "-30"}, {Option::Radius, "500"}, {Option::OhneAbmessung, "1"}},
        {{Option::Masse, "3"},
         {Option::Abmessung, "50"},
         {Option::Lastangriff, "both"},
         {Option::Reibungsfaktor, "0.5"},
         {Option::Werkstoff, "silicone"},
         {Option::MinAnzahlSauger, "4"},
         {Option::MinHub, "5"}},
        {{Option::Masse, "3"},
         {Option::Abmessung, "50"},
         {Option::Betriebsdruck, "4"},
         {Option::Luftdruck, "900"},
         {Option::SFaktor, "3"},
         {Option::Ax, "5"},
         {Option::Ay, "2.5"}},
        {{Option::Masse, "3"},
         {Option::Abmessung, "50"},
         {Option::Leitungsdurchmesser, "2"},
         {Option::Leitungslaenge, "3000"},
         {Option::Behaeltervolumen, "1.5"},
         {Option::Pumpe, "R/94102/60"}},
        {{Option::Masse, "3"}, {Option::Abmessung, "50"}, {Option::Vorgabe, "bellows:75"}, {Option::OhnePumpe, "1"}},
        {{Option::Masse, "3"},
         {Option::Abmessung, "50"},
         {Option::OhneFlach, "1"},
         {Option::Lastangriff, "vertical"},
         {Option::Reibungsfaktor, "0.3"}},
    };
    const std::string pfad = Datei("rundweg.grepton");
    for (const Angaben& angaben : anwendungen) {
        // Saving and opening use two calculators. Berechnen returns a reference, so a second call
        // on the same object could change the result that is still to be compared.
        Fallrechner vorher;
        const Fall& gespeichert = vorher.Berechnen(Aus(angaben));
        // The streamed part is evaluated only when the check fails, which is when fehler holds a
        // value to dereference.
        ASSERT_FALSE(gespeichert.fehler) << FehlerText(*gespeichert.fehler);
        // DateiSchreiben and DateiauftragLesen report an error through a result that tests true,
        // hence ASSERT_FALSE for success.
        ASSERT_FALSE(DateiSchreiben(pfad, RechendateiText(gespeichert.sitzung)));

        Dateiauftrag datei;
        ASSERT_FALSE(DateiauftragLesen(pfad, datei));
        Fallrechner nachher;
        // Nothing is laid over the file's options, so the reopened case depends on the saved text
        // alone.
        const Fall& geoeffnet = nachher.Berechnen(Ueberlagern(datei, {}));
        ASSERT_FALSE(geoeffnet.fehler) << FehlerText(*geoeffnet.fehler);
        std::string a, b;
        JsonSchreiben(a, gespeichert, std::nullopt);
        JsonSchreiben(b, geoeffnet, std::nullopt);
        EXPECT_EQ(a, b);
        // Saving the reopened case must give the same text again; a value that shifted by rounding
        // on the way would show here.
        EXPECT_EQ(RechendateiText(gespeichert.sitzung), RechendateiText(geoeffnet.sitzung));
        const Eingabepanels& p = gespeichert.sitzung.anzeige.eingabe;
        const Eingabepanels& q = geoeffnet.sitzung.anzeige.eingabe;
        // The ties compare the six input fields as tuples of references, without copying them.
        EXPECT_EQ(std::tie(p.kfMasse, p.kfRadius, p.kfAbmessung, p.kfReibungsfaktor, p.kfVakuum, p.kfLeitungslaenge),
                  std::tie(q.kfMasse, q.kfRadius, q.kfAbmessung, q.kfReibungsfaktor, q.kfVakuum, q.kfLeitungslaenge));
    }
    std::filesystem::remove(pfad);
}

// A refusal is blamed on the file's key unless the text was typed.
TEST(Dateiauftrag, TypedOptionsOverrideTheFile) {
    const std::string pfad = Datei("ueber.grepton");
    ASSERT_FALSE(
        DateiSchreiben(pfad, "{\"format\":\"grepton-calculation\",\"version\":1,\"mass\":1,\"dimension\":10}"));
    Dateiauftrag datei;
    ASSERT_FALSE(DateiauftragLesen(pfad, datei));
    // 7000 kg is above the limit of 5000, while the file's mass of 1 is valid. The refusal
    // therefore proves that the typed value replaced the file's.
    const Auftrag getippt = Aus({{Option::Masse, "7000"}});
    Fallrechner rechner;
    const Fall& fall = rechner.Berechnen(Ueberlagern(datei, getippt));
    ASSERT_TRUE(fall.fehler);
    // FehlerText gets both sources to decide which one to name; a typed option is named in its
    // command-line form.
    EXPECT_EQ(FehlerText(*fall.fehler, datei, getippt).rfind("--mass: ", 0), 0u);
    const Fall& vomFile = rechner.Berechnen(Ueberlagern(datei, Aus({{Option::Betriebsdruck, "3"}})));
    ASSERT_FALSE(vomFile.fehler);
    // The file holds no vacuum, so this refusal too must be blamed on the typed option. The same
    // calculator goes on working after the earlier refusal.
    const Fall& vakuum = rechner.Berechnen(Ueberlagern(datei, Aus({{Option::Vakuum, "90"}})));
    ASSERT_TRUE(vakuum.fehler);
    EXPECT_EQ(FehlerText(*vakuum.fehler, datei, Aus({{Option::Vakuum, "90"}})).rfind("--vacuum: ", 0), 0u);
    std::filesystem::remove(pfad);
}

}  // namespace
}  // namespace grepton::cli
