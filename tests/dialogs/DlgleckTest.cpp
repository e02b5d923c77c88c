// SPDX-License-Identifier: GPL-3.0-or-later
// The leakage dialog by keyboard: none, an opening, a measured flow, the
// range checks, the LEAK indicator and what an opening shows again.
#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>

#include "Dlgleck.h"
#include "Eingabedialogtest.h"
#include "ModalAusfuehren.h"

namespace grepton {
namespace {

using test::Alt;
using test::Control;
using test::ModalAusfuehren;
using test::Offen;
using test::Taste;
using test::Tippen;

class DlgLeck : public test::Eingabedialog {
protected:
    // Builds a new dialog for each run on the same session, so whatever a later run shows at
    // opening can only have come through the session. The result is the dialog's own, or Offen if
    // the actions leave it open.
    int Ausfuehren(const std::function<void(QDialog&)>& handeln) {
        TDlgLeckage d(sitzung, nullptr);
        return ModalAusfuehren(d, handeln);
    }
};

TEST_F(DlgLeck, AnOpeningThenAMeasuredFlowThenNoneByKeyboard) {
    EXPECT_FALSE(sitzung.anzeige.StatusLeck);
    int ergebnis = Ausfuehren([](QDialog& d) {
        // A session without a leak opens on "none", with the diameter field locked.
        EXPECT_EQ(QApplication::focusWidget(), &Control<QRadioButton>(d, "rbKeine"));
        EXPECT_FALSE(Control<QLineEdit>(d, "efLeckdurchmesser").isEnabled());
        // Choosing a kind unlocks its own fields only: the diameter can be edited now, the flow
        // still cannot.
        Alt(Qt::Key_O);
        EXPECT_TRUE(Control<QLineEdit>(d, "efLeckdurchmesser").isEnabled());
        EXPECT_FALSE(Control<QLineEdit>(d, "efLeckstrom").isEnabled());
        Taste(Qt::Key_Tab);
        Tippen("1");
        Taste(Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(sitzung.calc.Leck.Art, Leckart::Oeffnung);
    EXPECT_DOUBLE_EQ(sitzung.calc.Leck.Durchmesser, 1.0);
    EXPECT_TRUE(sitzung.anzeige.StatusLeck);
    // Accepting a leak must also mark the calculation as outdated, or the old results would
    // remain.
    EXPECT_TRUE(sitzung.calc.Neuberechnen);

    ergebnis = Ausfuehren([](QDialog& d) {
        // The second opening starts from the stored leak: the focus is on its kind, and the typed
        // "1" comes back with one decimal as "1.0".
        EXPECT_EQ(QApplication::focusWidget(), &Control<QRadioButton>(d, "rbOeffnung"));
        EXPECT_EQ(Control<QLineEdit>(d, "efLeckdurchmesser").text(), "1.0");
        // The kind has to be chosen first, because the flow field is locked as long as the opening
        // is selected. After that the shortcuts F and V lead to the two fields.
        Alt(Qt::Key_M);
        Alt(Qt::Key_F);
        Tippen("2.5");
        Alt(Qt::Key_V);
        Tippen("40");
        Taste(Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(sitzung.calc.Leck.Art, Leckart::Gemessen);
    EXPECT_DOUBLE_EQ(sitzung.calc.Leck.Strom, 2.5);
    EXPECT_EQ(sitzung.calc.Leck.Vakuum, 40);

    // Going back to none needs no field at all; it resets the kind and switches the indicator off
    // again.
    ergebnis = Ausfuehren([](QDialog&) {
        Alt(Qt::Key_N);
        Taste(Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(sitzung.calc.Leck.Art, Leckart::Keine);
    EXPECT_FALSE(sitzung.anzeige.StatusLeck);
    // The record is not cleared between the three runs, so this covers all of them.
    EXPECT_TRUE(rec.meldungen.empty());
}

// A screen reader reads each field by its own caption and unit.
TEST_F(DlgLeck, EveryFieldIsNamedByItsCaptionAndUnit) {
    TDlgLeckage d(sitzung, nullptr);
    const std::pair<const char*, const char*> felder[] = {
        {"efLeckdurchmesser", "Diameter d (mm)"}, {"efLeckstrom", "Flow per cup L (l/min)"},
        {"efLeckvakuum", "at a vacuum of (%)"},   {"rbKeine", "None (sealed workpiece)"},
        {"rbOeffnung", "Equivalent opening"},     {"rbGemessen", "Measured leakage flow"}};
    // The dialog is only built, not shown; the names must be there without it.
    for (const auto& [feld, name] : felder) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&Control<QWidget>(d, feld));
        ASSERT_NE(zugang, nullptr) << feld;
        EXPECT_EQ(zugang->text(QAccessible::Name), QString::fromUtf8(name)) << feld;
    }
}

// Each refused case lies just outside one limit, such as 20.1 for at most 20 or 96 for at most 95,
// with the other field of its kind valid, so just one message can come. The last case enters a
// diameter of 99, which would be refused for an opening but must not matter for a measured flow.
TEST_F(DlgLeck, ChecksTheFieldsOfTheChosenKindOnly) {
    const struct {
        const char* name;
        const char* art;
        test::Texte texte;
        const char* meldung;  // nullptr: accepted
        const char* fokus;
    } faelle[] = {
        {"opening above 20 mm",
         "rbOeffnung",
         {{"efLeckdurchmesser", "20.1"}},
         "Invalid input !\rPlease enter a leak diameter between 0.1 and 20 mm.",
         "efLeckdurchmesser"},
        {"flow below its range",
         "rbGemessen",
         {{"efLeckstrom", "0"}, {"efLeckvakuum", "40"}},
         "Invalid input !\rPlease enter a leakage flow between 0.1 and 1000 l/min.",
         "efLeckstrom"},
        {"level above 95 %",
         "rbGemessen",
         {{"efLeckstrom", "5"}, {"efLeckvakuum", "96"}},
         "Invalid input !\rPlease enter a vacuum level between 1 and 95 %.",
         "efLeckvakuum"},
        {"a bad opening is not read for a measured leak",
         "rbGemessen",
         {{"efLeckdurchmesser", "99"}, {"efLeckstrom", "5"}, {"efLeckvakuum", "50"}},
         nullptr,
         nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        rec.meldungen.clear();
        // A fresh session for each case, so that a leak accepted in one cannot satisfy or spoil
        // the checks of the next.
        sitzung = Sitzung();
        const int ergebnis = Ausfuehren([&](QDialog& d) {
            // Set before the texts are entered, as the kind decides which fields OK checks.
            Control<QRadioButton>(d, f.art).setChecked(true);
            test::Eingabedialog::Eintragen(d, f.texte);
            Control<QPushButton>(d, "ButtonOK").click();
            // After a refusal the focus must be on the field at fault, so that it can be corrected
            // at once. The accepted case names no field.
            if (f.fokus) {
                // Leaves only the lambda when it fails; the checks after the run still take place.
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                EXPECT_EQ(QApplication::focusWidget()->objectName(), f.fokus);
            }
        });
        if (!f.meldung) {
            EXPECT_EQ(ergebnis, QDialog::Accepted);
            EXPECT_TRUE(sitzung.anzeige.StatusLeck);
            continue;
        }
        // A refused OK keeps the dialog open.
        EXPECT_EQ(ergebnis, Offen);
        // Compares the whole list, so a second message would fail as well.
        EXPECT_EQ(rec.texte(), QStringList{QString::fromUtf8(f.meldung)});
        // Nothing of a refused input may reach the session, neither the leak nor the indicator.
        EXPECT_FALSE(sitzung.calc.Leck.Gesetzt());
        EXPECT_FALSE(sitzung.anzeige.StatusLeck);
    }
}

}  // namespace
}  // namespace grepton
