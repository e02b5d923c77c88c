// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Anschluesse.h"
#include "Aufzeichnung.h"
#include "Berechnungsdetails.h"
#include "Detailfenster.h"
#include "Hfenster.h"
#include "ModalAusfuehren.h"
#include "Uebernahme.h"
#include "Zusatzdienstleister.h"

namespace {

using grepton::TDetailfenster;
using grepton::test::Alt;
using grepton::test::Taste;
using grepton::test::Tippen;

// Opens the calculation-details window from a real main window and reads what it shows, with the
// dialogs for workpiece and vacuum line replaced by functions that write fixed values into the
// session. A test triggers the menu action, runs the two commands with a mass, then looks a value
// up by its caption. The commands and the windows work on one shared session, so a change made
// through a command must show up in the open details window without reopening it. Recorders take
// the messages and help calls in place of boxes and a help viewer, so a test can also check that a
// run stayed silent.
class DetailfensterTest : public ::testing::Test {
protected:
    // The replaced dialogs capture the fixture, not its values: masse is read when the command
    // runs, so Rechnen can change it after the functions are installed.
    DetailfensterTest() {
        grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
        fenster.anschluss_.dlgWerkstueck = [this] {
            grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                           {masse, "", 20, "20", true, 380.0, "", 200.0, "200.0"});
        };
        fenster.anschluss_.dlgLeitungen = [this] {
            grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {6, "6.0", 2000, "2000", 1, "1.0"});
        };
    }

    // The lookup goes through the main window's children, so the details window has to be owned by
    // it and keep its object name; otherwise this returns null.
    TDetailfenster* Oeffnen() {
        fenster.findChild<QAction*>(QStringLiteral("Berechnungsdetails1"))->trigger();
        return fenster.findChild<TDetailfenster*>(QStringLiteral("Detailfenster"));
    }
    void Rechnen(double m) {
        masse = m;
        // The tube and reservoir go in first, so that the workpiece command calculates with them.
        // On the first call there is no mass yet, and this command then only produces the message
        // asking for one.
        fenster.Leitungen1Click();
        fenster.Werkstck1Click();
    }
    // The value shown for a caption, found as a screen reader finds it.
    static QString Wert(TDetailfenster* d, const QString& name) {
        // The first label with the name wins. A missing caption gives a readable text instead of a
        // null pointer, so the failed comparison says which caption was not found.
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->accessibleName() == name) return label->text();
        return QStringLiteral("(none named %1)").arg(name);
    }

    grepton::test::Aufzeichnung rueckmeldung;
    grepton::test::HilfeAufzeichnung hilfe;
    grepton::Sitzung sitzung;
    grepton::Zusatzdienstleister zusatz;
    // The window works on sitzung by reference, so sitzung has to be declared above it: members
    // are built in this order and destroyed in reverse.
    grepton::THauptfenster fenster{sitzung};
    double masse = 10;
};

TEST_F(DetailfensterTest, OpensNonModalFromTheOptionsMenuSayingThereIsNoResultYet) {
    auto* aktion = fenster.findChild<QAction*>(QStringLiteral("Berechnungsdetails1"));
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->text(), QStringLiteral("Calculation &Details..."));
    EXPECT_FALSE(aktion->statusTip().isEmpty());
    TDetailfenster* details = Oeffnen();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_FALSE(details->isModal());
    auto* keine = details->findChild<QLabel*>(QStringLiteral("KeineDetails"));
    ASSERT_NE(keine, nullptr);
    EXPECT_EQ(keine->text(), QLatin1String(grepton::KeineDetails.data()));
    EXPECT_EQ(Oeffnen(), details) << "a second command shows the same window";
}

TEST_F(DetailfensterTest, FollowsEveryRecalculationWithEachValueNamedByCaptionAndUnit) {
    TDetailfenster* details = Oeffnen();
    Rechnen(10);
    // findChild also finds hidden widgets, so null means that the notice no longer belongs to the
    // window, not merely that it is out of sight.
    EXPECT_EQ(details->findChild<QLabel*>(QStringLiteral("KeineDetails")), nullptr);
    EXPECT_EQ(Wert(details, QStringLiteral("Decisive load case")), QStringLiteral("horizontal"));
    // 10 kg times 9.81 gives 98.10 N, and 20 kg below gives 196.20 N. Against the 131.69 N one cup
    // may carry, 98.10 N is 74.49 %, shown as 74.
    EXPECT_EQ(Wert(details, QStringLiteral("Required force in total (N)")), QStringLiteral("98.10"));
    EXPECT_EQ(Wert(details, QStringLiteral("Permissible force per cup (60 %, 1013 mbar) (N)")),
              QStringLiteral("131.69"));
    EXPECT_EQ(Wert(details, QStringLiteral("Rate of load (%)")), QStringLiteral("74"));
    EXPECT_EQ(Wert(details, QStringLiteral("Effective volume (l)")), QStringLiteral("1.646"));

    // Another pump recalculates: its flow factor divides the volume.
    fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->setCurrentIndex(1);
    EXPECT_EQ(Wert(details, QStringLiteral("Effective volume (l)")), QStringLiteral("0.831"));
    Rechnen(20);
    EXPECT_EQ(Wert(details, QStringLiteral("Required force in total (N)")), QStringLiteral("196.20"));
}

TEST_F(DetailfensterTest, CopiesTheSameLinesAndAnswersHelpAndF1) {
    TDetailfenster* details = Oeffnen();
    Rechnen(10);
    details->findChild<QPushButton*>(QStringLiteral("ButtonKopieren"))->click();
    std::string erwartet;
    // The expected text is built from the same session after the calculation, so the copy must
    // match the current result line by line, whatever the wording of the lines is.
    grepton::BerechnungsdetailsText(erwartet, grepton::Berechnungsdetails(sitzung));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), erwartet);

    details->findChild<QPushButton*>(QStringLiteral("ButtonHilfe"))->click();
    // A shortcut that belongs to a window does not fire while that window is inactive, so the key
    // waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    QTest::keyClick(details, Qt::Key_F1);
    // Two equal entries: one from the button, one from F1, both leading to the same topic.
    EXPECT_EQ(hilfe.aufrufe, QStringList(2, QStringLiteral("Stichwort:Calculation details")));
}

// A modal dialog the next command opens, acted on from inside its event loop.
void ImDialog(const std::function<void(QWidget&)>& handeln) {
    // The timer is queued before the command runs and fires inside the event loop the dialog
    // starts, so ImDialog has to be called before the command that blocks. The handler is copied,
    // because the caller's temporary is gone by then.
    QTimer::singleShot(0, [handeln] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        handeln(*dialog);
    });
}

TEST_F(DetailfensterTest, ALeakShowsLeakInTheStatusLineAndTellsOnceThatTheLevelIsNotReached) {
    auto* leck = fenster.findChild<QLabel*>(QStringLiteral("StatusLeck"));
    ASSERT_NE(leck, nullptr);
    // isVisibleTo tells whether the label would show if the window did; the main window is not
    // shown in this test, so isVisible would be false in any case.
    EXPECT_FALSE(leck->isVisibleTo(&fenster));
    TDetailfenster* details = Oeffnen();
    Rechnen(10);
    rueckmeldung.meldungen.clear();  // the mass asked for before the first
    // An opening of 1 mm by keyboard: the recalculation follows the dialog.
    ImDialog([](QWidget&) {
        Alt(Qt::Key_O);
        Taste(Qt::Key_Tab);
        Tippen("1");
        Taste(Qt::Key_Return);
    });
    fenster.findChild<QAction*>(QStringLiteral("Leckage1"))->trigger();
    EXPECT_TRUE(leck->isVisibleTo(&fenster));
    EXPECT_EQ(leck->text(), QStringLiteral("LEAK"));
    EXPECT_EQ(sitzung.anzeige.ausgabe.afZeitV[5], "    3.48");
    EXPECT_EQ(Wert(details, QStringLiteral("Leak of each cup")), QStringLiteral("an opening of 1.0 mm"));
    EXPECT_EQ(Wert(details, QStringLiteral("Leak flow per cup at 60 % (l/min)")), QStringLiteral("5.62"));
    EXPECT_EQ(Wert(details, QStringLiteral("Achievable vacuum with R/94102/10 (%)")), QStringLiteral("69.23"));
    EXPECT_EQ(Wert(details, QStringLiteral("Chosen vacuum of 60 %")), QStringLiteral("reached"));
    EXPECT_TRUE(rueckmeldung.meldungen.empty());

    // 70 % lies above what the pump holds with the leak.
    fenster.anschluss_.dlgTechnischeDaten = [this] {
        grepton::TechnischeDatenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                            {70, "70", 6.0, "6.0", 1013, "1013", 2.0, "2.0", 0, "0.0", 0, "0.0"});
    };
    fenster.TechnischeDaten1Click();
    // The achievable vacuum is 69.23 %, given here as 69. The 60 % of the first run lies below it
    // and passed without a message; 70 lies above, so the time to the chosen vacuum stays empty.
    EXPECT_EQ(rueckmeldung.texte(), QStringList{QStringLiteral("With this leakage the pump reaches a vacuum of at most "
                                                               "69 %. The chosen vacuum of 70 % is not reached.")});
    EXPECT_EQ(rueckmeldung.meldungen[0].owner, &fenster);
    EXPECT_EQ(sitzung.anzeige.ausgabe.afZeitVx, "");
    EXPECT_EQ(sitzung.anzeige.ausgabe.afVakuum, "70");
    EXPECT_EQ(Wert(details, QStringLiteral("Chosen vacuum of 70 %")), QStringLiteral("not reached"));

    // Sealed again: no indicator, no message.
    rueckmeldung.meldungen.clear();
    ImDialog([](QWidget&) {
        Alt(Qt::Key_N);
        Taste(Qt::Key_Return);
    });
    // The chosen vacuum is still 70 % from the step before, so the silence and the new time come
    // from the removed leak and not from a lower target.
    fenster.Leckage1Click();
    EXPECT_FALSE(leck->isVisibleTo(&fenster));
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
    EXPECT_EQ(sitzung.anzeige.ausgabe.afZeitVx, "4.12") << "to 70 % without the leak";
}

}  // namespace
