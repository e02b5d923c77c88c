// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the input and option dialogs: every field is
// named by its own caption and unit, not by the group it shares with others;
// a symbol caption is explained; pictures and spin arrows are named.
#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "Dlgber.h"
#include "Dlgleck.h"
#include "Dlgmasse.h"
#include "Dlgvorg.h"
#include "Eingabedialogtest.h"

namespace grepton {
namespace {

// Turns Qt text into UTF-8 bytes, so that it compares with plain literals such as "T (°C)" and is
// readable in a failure message.
std::string S(const QString& text) { return text.toStdString(); }

using Dialogbau = std::function<std::unique_ptr<QWidget>(Sitzung&)>;
// Gives a function that builds the dialog only when called, so dialogs of different classes fit in
// one list and each is made on the running test's session. Without a parent, the returned pointer
// is the sole owner.
template <typename D>
Dialogbau Bau() {
    return [](Sitzung& s) { return std::make_unique<D>(s, nullptr); };
}

// Every visible node under a node.
void Knoten(QAccessibleInterface* i, std::vector<QAccessibleInterface*>& liste) {
    // An invisible node ends the descent, so its children are left out too, even if they are not
    // marked themselves. The same check takes care of a null child. Parents enter the list before
    // their children.
    if (!i || i->state().invisible) return;
    liste.push_back(i);
    for (int k = 0; k < i->childCount(); ++k) Knoten(i->child(k), liste);
}

class Dialogzugang : public test::Eingabedialog {};

TEST_F(Dialogzugang, EveryFieldIsNamedByItsOwnCaptionAndUnit) {
    // One control by its object name, with the name and description a screen reader should get. An
    // empty description means that none may be set, since it is compared as well.
    struct Fall {
        const char* feld;
        const char* name;
        const char* beschreibung;
    };
    struct Dialogfall {
        Dialogbau bau;
        std::vector<Fall> felder;
    };
    // Captions that are only a symbol or an abbreviation carry their meaning in the description,
    // as "nmin" does with "Minimum number of cups". Spin arrows such as sbMinAnzahlSauger take
    // over the name of their field but not its description.
    const std::vector<Dialogfall> dialoge = {
        {Bau<TDlgWerkstueck>(),
         {{"efMasse", "Mass (kg)", ""},
          {"efTemperatur", "T (°C)", "Surface temperature"},
          {"efRadius", "Radius (mm)", ""},
          {"efAbmessung", "xmin (mm)", "Minimum dimension"},
          {"bmpEben", "Even surface", ""},
          {"bmpGekruemmt", "Curved surface", ""}}},
        {Bau<TDlgSaugnapf>(),
         {{"efMinAnzahlSauger", "nmin", "Minimum number of cups"},
          {"sbMinAnzahlSauger", "nmin", ""},
          {"efReibungsfaktor", "µ", "Friction coefficient"},
          {"efMinHub", "smin (mm)", "Minimum stroke of cup"},
          {"Image1", "Horizontal lifting", ""}}},
        {Bau<TDlgTechnischeDaten>(),
         {{"efVakuum", "Vacuum (%)", ""},
          {"efBetriebsdruck", "Operating pressure pB (bar)", ""},
          {"sbBetriebsdruck", "Operating pressure pB (bar)", ""},
          {"efLuftdruck", "Atm. pressure patm (mbar)", "Atmospheric pressure"},
          {"efSFaktor", "S-Factor", "Safety factor"},
          {"efAx", "ax (m/s²)", "Acceleration in x"},
          {"efAy", "ay (m/s²)", "Acceleration in y"},
          {"Up", "Increase", ""},
          {"Down", "Decrease", ""}}},
        {Bau<TDlgLeitungen>(),
         {{"efLeitungsdurchmesser", "Internal dia. of the tube (mm)", ""},
          {"efLeitungslaenge", "Total length of tubes (mm)", ""},
          {"efBehaeltervolumen", "Volume V (Litre)", "Volume of the reservoir"},
          {"Image1", "Picture of the vacuum line", ""}}},
        {Bau<TDlgVorgabeSaugnapf>(), {{"ComboBoxDurchmesser", "Diameter", ""}}},
    };
    for (const Dialogfall& d : dialoge) {
        // The dialog is not shown: name and description are asked of each control directly,
        // without walking the visible tree.
        const auto dialog = d.bau(sitzung);
        for (const Fall& f : d.felder) {
            SCOPED_TRACE(S(dialog->objectName()) + " " + f.feld);
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&test::Control<QWidget>(*dialog, f.feld));
            // Stops the test here, because the next lines use the pointer.
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(S(i->text(QAccessible::Name)), f.name);
            EXPECT_EQ(S(i->text(QAccessible::Description)), f.beschreibung);
        }
    }
}

// The preset's diameter list is labelled by its own caption too.
TEST_F(Dialogzugang, TheDiameterListIsLabelledByItsCaption) {
    TDlgVorgabeSaugnapf d(sitzung, nullptr);
    QAccessibleInterface* liste =
        QAccessible::queryAccessibleInterface(&test::Control<QWidget>(d, "ComboBoxDurchmesser"));
    std::vector<std::string> beschriftungen;
    // Asks only for the relations that mark a label; the name is read from the related object, not
    // from the list itself.
    for (const auto& [b, art] : liste->relations(QAccessible::Label))
        beschriftungen.push_back(S(b->text(QAccessible::Name)));
    // The caption keeps its colon here, while the list's own name in the test above is "Diameter"
    // without it.
    EXPECT_EQ(beschriftungen.front(), "Diameter :");
}

// No field, button, picture or list of any dialog is nameless, and no two
// fields of a dialog share a name.
TEST_F(Dialogzugang, NoControlOfAnyDialogIsNamelessOrNamedTwice) {
    for (const Dialogbau& bau :
         {Bau<TDlgWerkstueck>(), Bau<TDlgSaugnapf>(), Bau<TDlgTechnischeDaten>(), Bau<TDlgLeitungen>(),
          Bau<TDlgBerechnung>(), Bau<TDlgVorgabeSaugnapf>(), Bau<TDlgMasseAusAbmessungen>(), Bau<TDlgLeckage>()}) {
        const auto dialog = bau(sitzung);
        // Needed for the walk: Knoten drops invisible nodes, so an unshown dialog would give an
        // empty list and the checks below would pass without looking at anything.
        dialog->show();
        std::vector<QAccessibleInterface*> knoten;
        Knoten(QAccessible::queryAccessibleInterface(dialog.get()), knoten);
        // Starts empty for each dialog, so two dialogs may use the same field name.
        std::vector<std::string> felder;
        for (QAccessibleInterface* i : knoten) {
            const QAccessible::Role rolle = i->role();
            // Nodes with these two roles may stay nameless; whatever has another role needs a
            // name.
            if (rolle == QAccessible::Client || rolle == QAccessible::Border) continue;
            const std::string name = S(i->text(QAccessible::Name));
            // Trimmed first, so a name made only of spaces counts as missing.
            EXPECT_FALSE(QString::fromStdString(name).trimmed().isEmpty())
                << S(dialog->objectName()) << ": " << S(i->object()->objectName()) << " (role " << rolle << ")";
            // Only text fields must differ from each other. Spin arrows share their field's name
            // on purpose, so a check over all roles would fail on pairs like "nmin".
            if (rolle == QAccessible::EditableText) {
                // Counted before the name is added, otherwise each field would find itself.
                EXPECT_EQ(std::count(felder.begin(), felder.end(), name), 0) << name;
                felder.push_back(name);
            }
        }
    }
}

}  // namespace
}  // namespace grepton
