// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Anschluesse.h"
#include "Aufzeichnung.h"
#include "Berechnungsdetails.h"
#include "Detailfenster.h"
#include "Hfenster.h"
#include "Uebernahme.h"
#include "Zusatzdienstleister.h"

namespace {

using grepton::TDetailfenster;

class DetailfensterTest : public ::testing::Test {
protected:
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

    TDetailfenster* Oeffnen() {
        fenster.findChild<QAction*>(QStringLiteral("Berechnungsdetails1"))->trigger();
        return fenster.findChild<TDetailfenster*>(QStringLiteral("Detailfenster"));
    }
    void Rechnen(double m) {
        masse = m;
        fenster.Leitungen1Click();
        fenster.Werkstck1Click();
    }
    // The value shown for a caption, found as a screen reader finds it.
    static QString Wert(TDetailfenster* d, const QString& name) {
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->accessibleName() == name) return label->text();
        return QStringLiteral("(none named %1)").arg(name);
    }

    grepton::test::Aufzeichnung rueckmeldung;
    grepton::test::HilfeAufzeichnung hilfe;
    grepton::Sitzung sitzung;
    grepton::Zusatzdienstleister zusatz;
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
    EXPECT_EQ(details->findChild<QLabel*>(QStringLiteral("KeineDetails")), nullptr);
    EXPECT_EQ(Wert(details, QStringLiteral("Decisive load case")), QStringLiteral("horizontal"));
    EXPECT_EQ(Wert(details, QStringLiteral("Required force in total N")), QStringLiteral("98.10"));
    EXPECT_EQ(Wert(details, QStringLiteral("Permissible force per cup (60 %, 1013 mbar) N")), QStringLiteral("131.69"));
    EXPECT_EQ(Wert(details, QStringLiteral("Rate of load %")), QStringLiteral("74"));
    EXPECT_EQ(Wert(details, QStringLiteral("Effective volume l")), QStringLiteral("1.646"));

    // Another pump recalculates: its flow factor divides the volume.
    fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->setCurrentIndex(1);
    EXPECT_EQ(Wert(details, QStringLiteral("Effective volume l")), QStringLiteral("0.831"));
    Rechnen(20);
    EXPECT_EQ(Wert(details, QStringLiteral("Required force in total N")), QStringLiteral("196.20"));
}

TEST_F(DetailfensterTest, CopiesTheSameLinesAndAnswersHelpAndF1) {
    TDetailfenster* details = Oeffnen();
    Rechnen(10);
    details->findChild<QPushButton*>(QStringLiteral("ButtonKopieren"))->click();
    std::string erwartet;
    grepton::BerechnungsdetailsText(erwartet, grepton::Berechnungsdetails(sitzung));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), erwartet);

    details->findChild<QPushButton*>(QStringLiteral("ButtonHilfe"))->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    QTest::keyClick(details, Qt::Key_F1);
    EXPECT_EQ(hilfe.aufrufe, QStringList(2, QStringLiteral("Stichwort:Calculation details")));
}

}  // namespace
