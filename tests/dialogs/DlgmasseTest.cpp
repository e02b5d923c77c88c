// SPDX-License-Identifier: GPL-3.0-or-later
// The mass-from-dimensions dialog by keyboard: shape, dimensions, material,
// the minimum dimension, and the refusals with the fields they point at.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "Dlgmasse.h"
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

// Each test here gets the fixture's own session and recorders, and the dialog works on that
// session directly. A test therefore acts through the widgets and then reads the outcome in
// sitzung and rec.
class DlgMasse : public test::Eingabedialog {
protected:
    // Outside the chain, OK sets Neuberechnen. Inside it, this dialog's OK would leave the flag
    // false, and the first test's check of it would fail.
    DlgMasse() { sitzung.calc.KomplettModus = false; }
    // Builds a new dialog on each call but keeps the session, so a second call shows what the
    // first one stored. The result is Accepted after OK, or Offen when handeln returns with the
    // dialog still visible.
    int Ausfuehren(const std::function<void(QDialog&)>& handeln) {
        TDlgMasseAusAbmessungen d(sitzung, nullptr);
        return ModalAusfuehren(d, handeln);
    }
    // Refers to the live panels, not to a snapshot. A test that wants the earlier state has to
    // copy it first.
    const Eingabepanels& panels() const { return sitzung.anzeige.eingabe; }
};

// The smaller side is taken from length and width: 1000 by 600 gives 600, and the 2 mm thickness
// does not count.
TEST_F(DlgMasse, APlateOfSteelByKeyboardGivesTheMassAndTheSmallerSide) {
    const int ergebnis = Ausfuehren([](QDialog& d) {
        EXPECT_EQ(QApplication::focusWidget(), &Control<QRadioButton>(d, "rbPlatte"));
        Alt(Qt::Key_L);
        Tippen("1000");
        Taste(Qt::Key_Tab);
        Tippen("600");
        Taste(Qt::Key_Tab);
        Tippen("2");
        Taste(Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_TRUE(rec.meldungen.empty()) << rec.texte().join("|").toStdString();
    EXPECT_DOUBLE_EQ(sitzung.calc.Masse, 9.42);  // 1.2e-3 m³ of 7850 kg/m³
    EXPECT_EQ(panels().kfMasse, "9.42");
    EXPECT_DOUBLE_EQ(sitzung.calc.Abmessung, 600);
    EXPECT_EQ(panels().kfAbmessung, "600.0");
    EXPECT_TRUE(sitzung.calc.Neuberechnen);
    // Asserted rather than expected, because the next check dereferences it.
    ASSERT_TRUE(sitzung.calc.MasseAusAbmessungen);
    EXPECT_EQ(sitzung.calc.MasseAusAbmessungen->Dichte, 7850);

    // Opened again it shows the description.
    Ausfuehren([](QDialog& d) {
        EXPECT_EQ(Control<QLineEdit>(d, "efLaenge").text(), "1000.0");
        EXPECT_EQ(Control<QLineEdit>(d, "efDicke").text(), "2.0");
        EXPECT_EQ(Control<QComboBox>(d, "cbWerkstoff").currentText(), "Steel");
        EXPECT_EQ(Control<QLineEdit>(d, "efDichte").text(), "7850");
        EXPECT_FALSE(Control<QLineEdit>(d, "efDichte").isEnabled());
    });
}

TEST_F(DlgMasse, ACylinderOfAluminiumWithoutTheMinimumDimension) {
    // 200 differs from both the diameter of 100 and the length of 1000 entered below, so a
    // dimension written in spite of the cleared box would show up.
    sitzung.anzeige.eingabe.kfAbmessung = "200.0";
    sitzung.calc.Abmessung = 200;
    const int ergebnis = Ausfuehren([](QDialog& d) {
        Alt(Qt::Key_Y);
        EXPECT_TRUE(Control<QRadioButton>(d, "rbZylinder").isChecked());
        EXPECT_FALSE(Control<QLineEdit>(d, "efBreite").isEnabled());
        EXPECT_FALSE(Control<QLineEdit>(d, "efDicke").isEnabled());
        Alt(Qt::Key_D);
        Tippen("100");
        Alt(Qt::Key_L);
        Tippen("1000");
        Alt(Qt::Key_M);
        // Home makes the two steps down count from the first entry, whatever entry was current
        // before.
        Taste(Qt::Key_Home);
        for (int i = 0; i < 2; ++i) Taste(Qt::Key_Down);  // Aluminium
        Alt(Qt::Key_U);                                   // clicks the box
        // The box starts ticked, so the single click by mnemonic clears it.
        EXPECT_FALSE(Control<QCheckBox>(d, "cbMindestmass").isChecked());
        Taste(Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(panels().kfMasse, "21.21");  // π/4 · 0.1² · 1 m³ of 2700 kg/m³
    EXPECT_EQ(panels().kfAbmessung, "200.0");
    EXPECT_DOUBLE_EQ(sitzung.calc.Abmessung, 200);
}

TEST_F(DlgMasse, AnOwnDensityIsCheckedWithItsRange) {
    const int ergebnis = Ausfuehren([](QDialog& d) {
        test::Eingabedialog::Eintragen(d, {{"efLaenge", "100"}, {"efBreite", "100"}, {"efDicke", "10"}});
        auto& werkstoff = Control<QComboBox>(d, "cbWerkstoff");
        // The entry for an own density is the last one. Counting from the end keeps this valid
        // when materials are added before it.
        werkstoff.setCurrentIndex(werkstoff.count() - 1);
        EXPECT_TRUE(Control<QLineEdit>(d, "efDichte").isEnabled());
        Alt(Qt::Key_N);
        Tippen("30000");
        Taste(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &Control<QLineEdit>(d, "efDichte"));
        // The new text has to replace the refused 30000. If it were added to it, the number would
        // be out of range again and the dialog would stay open. With 1000 kg/m³ the plate of 1e-4
        // m³ weighs 0.10 kg.
        Tippen("1000");
        Taste(Qt::Key_Return);
    });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(rec.texte(), QStringList{"Invalid input !\rPlease enter a density between 100 and 25000 kg/m³."});
    EXPECT_EQ(panels().kfMasse, "0.10");
}

// A screen reader reads each field by its own caption and unit (the material
// list, as Qt has it on Linux, by its label: its name is its current entry).
TEST_F(DlgMasse, EveryFieldIsNamedByItsCaptionAndUnit) {
    TDlgMasseAusAbmessungen d(sitzung, nullptr);
    const std::pair<const char*, const char*> felder[] = {
        {"efLaenge", "Length (mm)"},     {"efBreite", "Width (mm)"},
        {"efDicke", "Thickness (mm)"},   {"efZylinderdurchmesser", "Diameter (mm)"},
        {"efDichte", "Density (kg/m³)"}, {"rbPlatte", "Plate"},
        {"rbZylinder", "Cylinder"}};
    for (const auto& [feld, name] : felder) {
        // Looked up as a plain QWidget because the table mixes edit fields and radio buttons.
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&Control<QWidget>(d, feld));
        ASSERT_NE(zugang, nullptr) << feld;
        EXPECT_EQ(zugang->text(QAccessible::Name), QString::fromUtf8(name)) << feld;
    }
}

struct Ablehnung {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    test::Texte texte;
    const char* meldung;
    const char* fokus;
    const char* feldtext;  // of the focused field afterwards; nullptr for a check box
};
// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Ablehnung& f, std::ostream* os) { *os << f.name; }

class DlgMasseAblehnung : public DlgMasse, public testing::WithParamInterface<Ablehnung> {};

TEST_P(DlgMasseAblehnung, LeavesTheStateAndPointsAtTheField) {
    const Ablehnung& f = GetParam();
    // A copy, taken before the dialog runs, since panels() would follow any change.
    const Eingabepanels vorher = panels();
    const int ergebnis = Ausfuehren([&](QDialog& d) {
        test::Eingabedialog::Eintragen(d, f.texte);
        Taste(Qt::Key_Return);
        auto* fokus = QApplication::focusWidget();
        // A failed assertion leaves just this lambda. ModalAusfuehren then still closes the
        // dialog, and the checks below run.
        ASSERT_NE(fokus, nullptr);
        EXPECT_EQ(fokus->objectName(), f.fokus);
        // The check box is no QLineEdit, so Control would throw for it.
        if (f.feldtext) {
            EXPECT_EQ(Control<QLineEdit>(d, f.fokus).text(), f.feldtext);
        }
    });
    EXPECT_EQ(ergebnis, Offen);
    EXPECT_EQ(rec.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(panels().kfMasse, vorher.kfMasse);
    EXPECT_EQ(panels().kfAbmessung, vorher.kfAbmessung);
    EXPECT_EQ(sitzung.calc.Masse, 0.0);
    EXPECT_FALSE(sitzung.calc.MasseAusAbmessungen);
    EXPECT_FALSE(sitzung.calc.Neuberechnen);
}

// At the default 7850 kg/m³ the first case weighs 7850 kg, above the limit of 5000. The second
// weighs 7.85e-7 kg, which is nothing at two decimals. The last weighs 3.925 kg and passes as a
// mass, but its smaller side of 5 mm is under 6.1, so the focus goes to the box that asks for the
// dimension. A refused mass leaves the length standing, while a thickness out of its range is
// emptied.
INSTANTIATE_TEST_SUITE_P(Faelle, DlgMasseAblehnung,
                         testing::Values(
                             // 1 m³ of steel: the mass field's own rule and message; the dimensions stay.
                             Ablehnung{"MassAbove5000Kg",
                                       {{"efLaenge", "10000"}, {"efBreite", "10000"}, {"efDicke", "10"}},
                                       "Invalid input !\rPlease enter a mass between 0 and 5000 kg.",
                                       "efLaenge",
                                       "10000.0"},
                             Ablehnung{"MassOfNothing",
                                       {{"efLaenge", "1"}, {"efBreite", "1"}, {"efDicke", "0.1"}},
                                       "Please enter the mass !",
                                       "efLaenge",
                                       "1.0"},
                             Ablehnung{"ThicknessBelowItsRange",
                                       {{"efLaenge", "100"}, {"efBreite", "100"}, {"efDicke", "0"}},
                                       "Invalid input !\rPlease enter a thickness between 0.1 and 9999 mm.",
                                       "efDicke",
                                       ""},
                             Ablehnung{"SmallerSideBelowTheMinimumDimension",
                                       {{"efLaenge", "5"}, {"efBreite", "1000"}, {"efDicke", "100"}},
                                       "Invalid input !\rPlease enter a dimension > 6.1 mm.",
                                       "cbMindestmass",
                                       nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grepton
