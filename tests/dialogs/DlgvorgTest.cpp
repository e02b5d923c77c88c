// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <tuple>

#include "Aufzeichnung.h"
#include "Dlgvorg.h"
#include "Eingaberegeln.h"
#include "ModalAusfuehren.h"

namespace grepton {
namespace {

using test::Aufzeichnung;
using test::ModalAusfuehren;
using test::Offen;
using test::Taste;

// Twelve flat diameters in list order. The cases below address them by row counted from 0, so row
// 11 is "150"; an entry added or moved here shifts those rows too.
const QStringList FlachDurchmesser = {"6", "8", "10", "15", "20", "25", "30", "40", "50", "80", "120", "150"};
// Nine bellows diameters. Row 4 is "40" here but "20" in the flat list, so a text read back after
// choosing a row also tells which list was loaded.
const QStringList BalgDurchmesser = {"10", "15", "20", "30", "40", "50", "75", "110", "150"};

QRadioButton* Rb(QDialog& d, const char* name) { return d.findChild<QRadioButton*>(name); }
QComboBox* Liste(QDialog& d) { return d.findChild<QComboBox*>("ComboBoxDurchmesser"); }
// Serves radio and push buttons alike through their common base. click() runs directly connected
// slots before it returns, so the next line of a test already sees their effect; on a disabled
// button it does nothing.
void Klick(QDialog& d, const char* name) { d.findChild<QAbstractButton*>(name)->click(); }

QStringList Eintraege(QDialog& d) {
    QStringList e;
    for (int i = 0; i < Liste(d)->count(); ++i) e << Liste(d)->itemText(i);
    return e;
}

// Whether the type controls can be used, and their labels are drawn alike.
void TypwahlIst(QDialog& d, bool an) {
    for (const char* name : {"rbFlach", "rbBalg", "ComboBoxDurchmesser"})
        EXPECT_EQ(d.findChild<QWidget*>(name)->isEnabled(), an) << name;
    // The labels are compared by palette role instead of colour, so the check holds whatever
    // colours a style brings.
    for (const char* name : {"LabelArt", "LabelDurchmesser"})
        EXPECT_EQ(d.findChild<QLabel*>(name)->foregroundRole(), an ? QPalette::WindowText : QPalette::Dark) << name;
}

// Snapshot of the values OK writes, compared as one. The expected values are filled in by
// position, so the member order matters: {false, false, true, 3, false, true} reads as not
// automatic, not flat, bellows, index 3, StatusAutom off, Neuberechnen on. The defaulted <=> also
// brings the == that EXPECT_EQ needs.
struct Vorgabe {
    bool AutomatischeAuswahl, VorgabeFlach, VorgabeBalg;
    // Counts from 1 while the list rows count from 0: row 2 is stored as 3 and row 11 as 12. A
    // fresh session holds 0, which stands for no row.
    std::int16_t VorgabeIndex;
    bool StatusAutom, Neuberechnen;
    auto operator<=>(const Vorgabe&) const = default;
};

Vorgabe Gespeichert(const Sitzung& s) {
    const CalcState& c = s.calc;
    return {c.AutomatischeAuswahl, c.VorgabeFlach,        c.VorgabeBalg,
            c.VorgabeIndex,        s.anzeige.StatusAutom, c.Neuberechnen};
}

// Puts a session into the state that OK leaves for bellows row 2, "20", without running a dialog.
// Neuberechnen is left alone, so a test can see the OK under test set it.
void BalgDritter(Sitzung& s) {
    s.calc.AutomatischeAuswahl = false;
    s.calc.VorgabeBalg = true;
    s.calc.VorgabeIndex = 3;
    s.anzeige.StatusAutom = false;
}

TEST(DlgVorgabeSaugnapf, FreshStartIsAutomaticWithTheTypeChoiceOff) {
    Sitzung s;
    TDlgVorgabeSaugnapf d(s, nullptr);
    EXPECT_TRUE(Rb(d, "rbAutomatisch")->isChecked());
    EXPECT_FALSE(Rb(d, "rbBenutzerdefiniert")->isChecked());
    EXPECT_FALSE(Rb(d, "rbFlach")->isChecked());
    EXPECT_FALSE(Rb(d, "rbBalg")->isChecked());
    // With neither type checked there is nothing to list; the diameters come with the click on a
    // type.
    EXPECT_EQ(Liste(d)->count(), 0);
    TypwahlIst(d, false);
}

// The mode and the type are separate choices: switching the mode back and
// forth keeps the chosen type and diameter.
TEST(DlgVorgabeSaugnapf, ModeSwitchesTheTypeChoiceAndKeepsIt) {
    Sitzung s;
    TDlgVorgabeSaugnapf d(s, nullptr);
    Klick(d, "rbBenutzerdefiniert");
    TypwahlIst(d, true);
    Klick(d, "rbBalg");
    Liste(d)->setCurrentIndex(4);
    Klick(d, "rbAutomatisch");
    TypwahlIst(d, false);
    EXPECT_TRUE(Rb(d, "rbAutomatisch")->isChecked());
    // The mode button and the type button are checked at the same time, so the two pairs must
    // belong to separate exclusive groups. In one shared group the click on rbAutomatisch would
    // have cleared rbBalg.
    EXPECT_TRUE(Rb(d, "rbBalg")->isChecked());
    EXPECT_EQ(Liste(d)->currentText(), "40");
    Klick(d, "rbBenutzerdefiniert");
    TypwahlIst(d, true);
    EXPECT_EQ(Liste(d)->currentText(), "40");
}

TEST(DlgVorgabeSaugnapf, ChoosingATypeListsItsDiametersFromTheFirst) {
    const struct {
        const char* name;
        std::vector<const char*> typen;
        QStringList liste;
    } faelle[] = {
        {"flat", {"rbFlach"}, FlachDurchmesser},
        {"bellows", {"rbBalg"}, BalgDurchmesser},
        {"flat then bellows", {"rbFlach", "rbBalg"}, BalgDurchmesser},
        {"bellows then flat", {"rbBalg", "rbFlach"}, FlachDurchmesser},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Sitzung s;
        TDlgVorgabeSaugnapf d(s, nullptr);
        Klick(d, "rbBenutzerdefiniert");
        for (const char* typ : f.typen) {
            Klick(d, typ);
            EXPECT_EQ(Liste(d)->currentIndex(), 0);
            // Leaves the first row before the next type is clicked. Otherwise the index check in
            // the second round would pass even if the new list kept the old position: after flat
            // the index is 11 and must drop to 0.
            Liste(d)->setCurrentIndex(Liste(d)->count() - 1);
        }
        // Comparing the whole list also shows that the second type replaces the first one's
        // entries; flat then bellows gives 9 rows, not 21.
        EXPECT_EQ(Eintraege(d), f.liste);
        EXPECT_EQ(Liste(d)->maxVisibleItems(), 6);
        EXPECT_FALSE(Liste(d)->isEditable());
    }
}

// The open list shows six whole rows and scrolls to the others, in Fusion, in
// the Windows style and in the style the tests started with.
TEST(DlgVorgabeSaugnapf, TheOpenDiameterListShowsSixRowsInEveryStyle) {
    // Keeps the name instead of the style pointer, because setStyle takes over the new style and
    // may delete the old one.
    const QString vorher = QApplication::style()->name();
    for (const QString& stil : {vorher, QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        SCOPED_TRACE(stil.toStdString());
        QApplication::setStyle(QStyleFactory::create(stil));
        Sitzung s;
        TDlgVorgabeSaugnapf d(s, nullptr);
        Klick(d, "rbBenutzerdefiniert");
        Klick(d, "rbFlach");
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        Liste(d)->showPopup();
        QAbstractItemView* ansicht = Liste(d)->view();
        // The popup is a window of its own, so the wait is for the view's window. Row positions
        // measured before it is exposed need not be final.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht->window()));
        int ganz = 0;
        for (int zeile = 0; zeile < Liste(d)->count(); ++zeile) {
            const QRect r = ansicht->visualRect(ansicht->model()->index(zeile, 0));
            // visualRect is relative to the viewport, and bottom() is the last pixel inside the
            // row, hence the strict comparison. With rows of 20 pixels and a viewport of 120, row
            // 5 covers 100 to 119 and counts; row 6 ends at 139 and does not.
            if (r.top() >= 0 && r.bottom() < ansicht->viewport()->height()) ++ganz;
        }
        EXPECT_EQ(ganz, 6);
        EXPECT_TRUE(ansicht->verticalScrollBar()->isVisible());
        Liste(d)->hidePopup();
    }
    // The style belongs to the whole application, so the tests that follow would otherwise run in
    // the last one tried.
    QApplication::setStyle(QStyleFactory::create(vorher));
}

struct OkFall {
    const char* name;
    bool vorgegeben;  // opens on bellows row 3, else on the fresh start
    std::vector<const char*> klicks;
    int zeile;  // list position chosen after the clicks, -1 for none
    bool angenommen;
    Vorgabe nachher;  // when accepted
};

// OK without a type is refused with a message and changes nothing. For a chosen cup it stores the
// type and the row plus one. For automatic it clears both type flags but leaves the index as it
// was: 3 stays 3 when the session came with bellows, and 0 stays 0 although row 5 was selected.
TEST(DlgVorgabeSaugnapf, OkFixesTheChosenCupOrReturnsToAutomatic) {
    const OkFall faelle[] = {
        {"user defined without a type", false, {"rbBenutzerdefiniert"}, -1, false, {}},
        {"bellows, third diameter",
         false,
         {"rbBenutzerdefiniert", "rbBalg"},
         2,
         true,
         {false, false, true, 3, false, true}},
        {"flat, last diameter",
         false,
         {"rbBenutzerdefiniert", "rbFlach"},
         11,
         true,
         {false, true, false, 12, false, true}},
        {"flat replaces bellows", true, {"rbFlach"}, -1, true, {false, true, false, 1, false, true}},
        {"back to automatic", true, {"rbAutomatisch"}, -1, true, {true, false, false, 3, true, true}},
        {"automatic with a type still chosen",
         false,
         {"rbBenutzerdefiniert", "rbFlach", "rbAutomatisch"},
         5,
         true,
         {true, false, false, 0, true, true}},
    };
    for (const OkFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung rec;
        Sitzung s;
        // Has to come before the constructor, which sets the controls from the session.
        if (f.vorgegeben) BalgDritter(s);
        const Vorgabe vorher = Gespeichert(s);
        TDlgVorgabeSaugnapf d(s, nullptr);
        const int ergebnis = ModalAusfuehren(d, [&](QDialog& dlg) {
            for (const char* name : f.klicks) Klick(dlg, name);
            // The row is set after the clicks because a click on a type refills the list and goes
            // back to row 0. The case "flat replaces bellows" sets no row and so ends with index
            // 1.
            if (f.zeile >= 0) Liste(dlg)->setCurrentIndex(f.zeile);
            Klick(dlg, "ButtonOK");
        });
        if (f.angenommen) {
            EXPECT_EQ(ergebnis, QDialog::Accepted);
            EXPECT_TRUE(rec.meldungen.empty());
            EXPECT_EQ(Gespeichert(s), f.nachher);
        } else {
            EXPECT_EQ(ergebnis, Offen);
            // ASSERT stops here if the message is absent, since the lines below read element 0.
            ASSERT_EQ(rec.meldungen.size(), 1u);
            EXPECT_EQ(rec.meldungen[0].text, "Please first choose the type of suction cup.");
            EXPECT_EQ(rec.meldungen[0].titel, "Information");
            EXPECT_EQ(rec.meldungen[0].owner, &d);
            EXPECT_EQ(Gespeichert(s), vorher);
        }
        EXPECT_FALSE(s.calc.KomplettModus);
    }
}

TEST(DlgVorgabeSaugnapf, ReopeningShowsTheAcceptedChoice) {
    const struct {
        const char* typ;
        int zeile;
        QStringList liste;
    } faelle[] = {{"rbBalg", 2, BalgDurchmesser}, {"rbFlach", 11, FlachDurchmesser}, {"rbFlach", 0, FlachDurchmesser}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.zeile));
        Sitzung s;
        {
            // The first dialog lives in a block of its own, so the session is all that can carry
            // the choice to the second. OK is clicked without a modal loop; its handler writes the
            // session either way.
            TDlgVorgabeSaugnapf erste(s, nullptr);
            Klick(erste, "rbBenutzerdefiniert");
            Klick(erste, f.typ);
            Liste(erste)->setCurrentIndex(f.zeile);
            Klick(erste, "ButtonOK");
        }
        TDlgVorgabeSaugnapf d(s, nullptr);
        EXPECT_TRUE(Rb(d, "rbBenutzerdefiniert")->isChecked());
        EXPECT_TRUE(Rb(d, f.typ)->isChecked());
        // The two bools add up to 1 when exactly one type is checked, which rules out a leftover
        // second type.
        EXPECT_EQ(Rb(d, "rbFlach")->isChecked() + Rb(d, "rbBalg")->isChecked(), 1);
        EXPECT_EQ(Eintraege(d), f.liste);
        EXPECT_EQ(Liste(d)->currentIndex(), f.zeile);
        TypwahlIst(d, true);
    }
}

// A previous dialog's OK has asked for a recalculation. Quit withdraws it;
// the frame and Escape leave it; none of them writes the choice made.
TEST(DlgVorgabeSaugnapf, OnlyOkOrEnterWritesTheChoice) {
    const struct {
        const char* name;
        std::function<void(QDialog&)> verlassen;
        // A plain QDialog rejects on Escape. Here the expected result is Offen, so this dialog has
        // to stay open on that key.
        int ergebnis;
        bool geschrieben;
        bool neuberechnen;
    } faelle[] = {
        {"Quit", [](QDialog& d) { Klick(d, "ButtonAbbrechen"); }, QDialog::Rejected, false, false},
        {"frame close", [](QDialog& d) { d.close(); }, QDialog::Rejected, false, true},
        {"Escape", [](QDialog&) { Taste(Qt::Key_Escape); }, Offen, false, true},
        {"Enter", [](QDialog&) { Taste(Qt::Key_Return); }, QDialog::Accepted, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung rec;
        Sitzung s;
        // Starts as true so that Quit's withdrawal shows; from false it would look the same as
        // leaving the flag alone.
        s.calc.Neuberechnen = true;
        TDlgVorgabeSaugnapf d(s, nullptr);
        const int ergebnis = ModalAusfuehren(d, [&](QDialog& dlg) {
            Klick(dlg, "rbBenutzerdefiniert");
            Klick(dlg, "rbBalg");
            Liste(dlg)->setCurrentIndex(1);
            f.verlassen(dlg);
        });
        EXPECT_EQ(ergebnis, f.ergebnis);
        // Row 1 is stored as 2. The other branch is the fresh session's state, where just
        // Neuberechnen depends on the way out.
        const Vorgabe erwartet = f.geschrieben ? Vorgabe{false, false, true, 2, false, f.neuberechnen}
                                               : Vorgabe{true, false, false, 0, true, f.neuberechnen};
        EXPECT_EQ(Gespeichert(s), erwartet);
        EXPECT_TRUE(rec.meldungen.empty());
    }
}

// Entering the list before a type is chosen reminds the user; the focus
// coming back to the list with the window or from its popup does not.
TEST(DlgVorgabeSaugnapf, EnteringTheListWithoutATypeAsksForOne) {
    const struct {
        const char* name;
        const char* typ;  // nullptr: no type chosen
        std::function<void(QDialog&)> hinein;
        bool meldung;
    } faelle[] = {
        {"Tab", nullptr,
         [](QDialog& d) {
             // Focus alone does not check the button, so there is still no type when Tab moves on
             // to the list.
             Rb(d, "rbBalg")->setFocus(Qt::OtherFocusReason);
             Taste(Qt::Key_Tab);
         },
         true},
        {"mouse", nullptr, [](QDialog& d) { Liste(d)->setFocus(Qt::MouseFocusReason); }, true},
        {"window comes back", nullptr, [](QDialog& d) { Liste(d)->setFocus(Qt::ActiveWindowFocusReason); }, false},
        {"popup closes", nullptr, [](QDialog& d) { Liste(d)->setFocus(Qt::PopupFocusReason); }, false},
        {"Tab with a type", "rbFlach",
         [](QDialog& d) {
             Rb(d, "rbFlach")->setFocus(Qt::OtherFocusReason);
             Taste(Qt::Key_Tab);
         },
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung rec;
        Sitzung s;
        TDlgVorgabeSaugnapf d(s, nullptr);
        ModalAusfuehren(d, [&](QDialog& dlg) {
            Klick(dlg, "rbBenutzerdefiniert");
            if (f.typ) Klick(dlg, f.typ);
            f.hinein(dlg);
            // The focus must be on the list even when the reminder has appeared: the message does
            // not send the user back to the type buttons.
            EXPECT_EQ(QApplication::focusWidget(), Liste(dlg));
        });
        if (f.meldung) {
            ASSERT_EQ(rec.meldungen.size(), 1u);
            EXPECT_EQ(rec.meldungen[0].text.toStdString(), MeldungTypFehlt);
            EXPECT_EQ(rec.meldungen[0].owner, &d);
        } else {
            EXPECT_TRUE(rec.meldungen.empty());
        }
        EXPECT_FALSE(s.calc.Neuberechnen);
    }
}

}  // namespace
}  // namespace grepton
