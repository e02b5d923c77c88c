// SPDX-License-Identifier: GPL-3.0-or-later
// One table of bad values run through the window's dialogs and through
// grepton-calc: both blame the same field with the same message.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Eingabedialogtest.h"
#include "Fallrechner.h"
#include "Kommandozeile.h"

namespace grepton {
namespace {

using test::Control;

// The texts in the order typed into the window; grepton-calc takes its
// options as if the pressure came before the vacuum.
using Texte = std::vector<std::pair<Feld, const char*>>;

// Both sides start from the same texts, and feld is the expected answer for both. The blamed field
// need not be the one given: a line length without a diameter blames the diameter.
struct Fall {
    Feld feld;  // the field blamed
    Texte texte;
};
void PrintTo(const Fall& f, std::ostream* os) {
    *os << FeldName(f.feld);
    // Prints the case as options, so that a failing one can be read as a call of grepton-calc.
    for (const auto& [feld, text] : f.texte) *os << " --" << FeldName(feld) << ' ' << text;
}

// Every case also gives the two required fields, unless it gives them itself.
const Texte Grundlage{{Feld::Masse, "10"}, {Feld::Abmessung, "200"}};

// Besides single values out of range, some rows need two fields to go wrong. Vertical or combined
// load makes the friction factor count, a vacuum of 50 is refused with a pressure of 2 or 3, and
// diameter and length of the line require each other.
const Fall Faelle[] = {
    {Feld::Masse, {{Feld::Masse, "5000.01"}}},
    {Feld::Masse, {{Feld::Masse, "abc"}}},
    {Feld::Masse, {{Feld::Masse, "0"}}},
    {Feld::Temperatur, {{Feld::Temperatur, "201"}}},
    {Feld::Radius, {{Feld::Radius, "2.9"}}},
    {Feld::Radius, {{Feld::Radius, ""}}},
    {Feld::Abmessung, {{Feld::Abmessung, "6"}}},
    {Feld::MinAnzahlSauger, {{Feld::MinAnzahlSauger, "51"}}},
    {Feld::Reibungsfaktor, {{Feld::Lastangriff, "vertical"}, {Feld::Reibungsfaktor, "1.5"}}},
    {Feld::Reibungsfaktor, {{Feld::Lastangriff, "both"}}},
    {Feld::MinHub, {{Feld::MinHub, "38.1"}}},
    {Feld::Vakuum, {{Feld::Vakuum, "88"}}},
    {Feld::Vakuum, {{Feld::Betriebsdruck, "2"}, {Feld::Vakuum, "50"}}},
    {Feld::Vakuum, {{Feld::Betriebsdruck, "3"}, {Feld::Vakuum, "50"}}},
    {Feld::Betriebsdruck, {{Feld::Betriebsdruck, "6.1"}}},
    {Feld::Luftdruck, {{Feld::Luftdruck, "0"}}},
    {Feld::SFaktor, {{Feld::SFaktor, "1.4"}}},
    {Feld::Ax, {{Feld::Ax, "31"}}},
    {Feld::Ay, {{Feld::Ay, "-1"}}},
    {Feld::Leitungsdurchmesser, {{Feld::Leitungsdurchmesser, "51"}}},
    {Feld::Leitungsdurchmesser, {{Feld::Leitungslaenge, "100"}}},
    {Feld::Leitungslaenge, {{Feld::Leitungsdurchmesser, "6"}}},
    {Feld::Leitungslaenge, {{Feld::Leitungsdurchmesser, "6"}, {Feld::Leitungslaenge, "10001"}}},
    {Feld::Behaeltervolumen, {{Feld::Behaeltervolumen, "30.1"}}},
};

// Adds a required field just when the case lacks it, so no option is given twice. Each goes to the
// front: a temperature case becomes dimension, mass, temperature, and the case's own texts keep
// their order.
Texte Gegeben(const Fall& f) {
    Texte texte = f.texte;
    for (const auto& grund : Grundlage)
        if (std::none_of(texte.begin(), texte.end(), [&](const auto& t) { return t.first == grund.first; }))
            texte.insert(texte.begin(), grund);
    return texte;
}

// grepton-calc: the options in the order given, through its own reading.
std::pair<Feld, std::string> Kommandozeile(const Fall& f) {
    std::vector<std::string> argumente;
    for (const auto& [feld, text] : Gegeben(f)) {
        argumente.push_back("--" + std::string(FeldName(feld)));
        argumente.emplace_back(text);
    }
    // The views point into the strings of argumente, which must not change or go away while they
    // are in use.
    const std::vector<std::string_view> sichten(argumente.begin(), argumente.end());
    const auto aufruf = cli::AufrufLesen(sichten);
    // No case blames Notiz, so returning it makes the field comparison fail, with the parser's
    // text showing why.
    if (!std::holds_alternative<cli::Aufruf>(aufruf)) return {Feld::Notiz, std::get<cli::Bedienfehler>(aufruf).text};
    cli::Fallrechner rechner;
    const cli::Fall& fall = rechner.Berechnen(std::get<cli::Aufruf>(aufruf).auftrag);
    // Both levels are tested before they are dereferenced: there may be no error, or one that
    // names no option.
    if (!fall.fehler || !fall.fehler->option) return {Feld::Notiz, "no refusal"};
    return {*fall.fehler->option, fall.fehler->meldung};
}

const char* EditName(Feld feld) {
    static const std::map<Feld, const char*> namen{
        {Feld::Masse, "efMasse"},
        {Feld::Temperatur, "efTemperatur"},
        {Feld::Radius, "efRadius"},
        {Feld::Abmessung, "efAbmessung"},
        {Feld::MinAnzahlSauger, "efMinAnzahlSauger"},
        {Feld::Reibungsfaktor, "efReibungsfaktor"},
        {Feld::MinHub, "efMinHub"},
        {Feld::Vakuum, "efVakuum"},
        {Feld::Betriebsdruck, "efBetriebsdruck"},
        {Feld::Luftdruck, "efLuftdruck"},
        {Feld::SFaktor, "efSFaktor"},
        {Feld::Ax, "efAx"},
        {Feld::Ay, "efAy"},
        {Feld::Leitungsdurchmesser, "efLeitungsdurchmesser"},
        {Feld::Leitungslaenge, "efLeitungslaenge"},
        {Feld::Behaeltervolumen, "efBehaeltervolumen"},
    };
    // A choice without an edit field, such as Lastangriff, yields nullptr. Fenster deals with that
    // one before it asks for a name.
    const auto n = namen.find(feld);
    return n == namen.end() ? nullptr : n->second;
}

// The dialog that holds the field: 0 handling object, 1 suction cup,
// 2 technical data, 3 vacuum line.
int DialogVon(Feld feld) {
    // Relies on the order of the enumerators in Feld: each dialog's fields must form one block,
    // and whatever follows Ay counts as vacuum line.
    if (feld <= Feld::OhneAbmessung) return 0;
    if (feld <= Feld::MinHub) return 1;
    return feld <= Feld::Ay ? 2 : 3;
}

std::unique_ptr<QDialog> Dialog(Feld feld, Sitzung& s) {
    switch (DialogVon(feld)) {
    case 0:
        return std::make_unique<TDlgWerkstueck>(s, nullptr);
    case 1:
        return std::make_unique<TDlgSaugnapf>(s, nullptr);
    case 2:
        return std::make_unique<TDlgTechnischeDaten>(s, nullptr);
    default:
        return std::make_unique<TDlgLeitungen>(s, nullptr);
    }
}

class GleicheAblehnung : public test::Eingabedialog, public testing::WithParamInterface<Fall> {
protected:
    // The window: the texts and choices of the dialog that holds the field,
    // then OK; the message shown and the control that has the focus.
    std::pair<std::string, std::string> Fenster(const Fall& f) {
        auto d = Dialog(f.feld, sitzung);
        d->show();
        for (const auto& [feld, text] : Gegeben(f)) {
            // Just one dialog is open, so texts for others are passed over. In a vacuum case the
            // mass and dimension from Grundlage are skipped; in a mass case both are entered.
            if (DialogVon(feld) != DialogVon(f.feld)) continue;
            // The radius belongs to the curved shape, so that is chosen first. The text itself is
            // then entered below as for other fields.
            if (feld == Feld::Radius) Control<QRadioButton>(*d, "rbGekruemmt").click();
            if (feld == Feld::Lastangriff) {
                Control<QCheckBox>(*d, "cbVertikal").setChecked(true);
                // "vertical" leaves just the vertical box ticked, "both" ticks the two.
                Control<QCheckBox>(*d, "cbHorizontal").setChecked(std::string_view(text) == "both");
            } else {
                Control<TZahlEdit>(*d, EditName(feld)).setText(QString::fromUtf8(text));
            }
        }
        Control<QPushButton>(*d, "ButtonOK").click();
        // Anything but one message is returned as a count, which then shows up in the failed
        // comparison.
        if (rec.meldungen.size() != 1) return {"messages: " + std::to_string(rec.meldungen.size()), ""};
        // Asks the dialog for its focus widget, which Qt keeps even while the window is not
        // active. The application-wide one would depend on activation, and nothing here waits for
        // that.
        const QWidget* fokus = d->focusWidget();
        return {rec.meldungen[0].text.toStdString(), fokus ? fokus->objectName().toStdString() : ""};
    }
};

TEST_P(GleicheAblehnung, InTheWindowAndInGreptonCalc) {
    const Fall& f = GetParam();
    const auto [feld, meldung] = Kommandozeile(f);
    EXPECT_EQ(FeldName(feld), FeldName(f.feld));
    const auto [fensterMeldung, fokus] = Fenster(f);
    EXPECT_EQ(fensterMeldung, meldung);
    // Every field blamed in Faelle has an entry in EditName. A new case needs one as well, since a
    // std::string must not be compared with a null pointer.
    EXPECT_EQ(fokus, EditName(f.feld));
}

// Without a name generator the cases are numbered by position, so a row inserted in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(JedesFeld, GleicheAblehnung, testing::ValuesIn(Faelle));

}  // namespace
}  // namespace grepton
