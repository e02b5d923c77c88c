// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "Anschluesse.h"
#include "Aufzeichnung.h"
#include "BerichtMitKurve.h"
#include "Drucken.h"
#include "Eingaberegeln.h"
#include "Hfenster.h"
#include "Kurvenfenster.h"
#include "Uebernahme.h"
#include "Zusatzdienstleister.h"

namespace {

using grepton::THauptfenster;
using grepton::TKurvenfenster;

class KurvenfensterTest : public ::testing::Test {
protected:
    KurvenfensterTest() {
        grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
        fenster.anschluss_.dlgWerkstueck = [this] {
            grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                           {10.0, "10.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
        };
        fenster.anschluss_.dlgLeitungen = [this] {
            grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {6, "6.0", 2000, "2000", 1, "1.0"});
        };
    }

    TKurvenfenster* Oeffnen() {
        fenster.findChild<QAction*>(QStringLiteral("Evakuierungskurve1"))->trigger();
        return fenster.findChild<TKurvenfenster*>(QStringLiteral("Kurvenfenster"));
    }
    QTableWidget* Tabelle(TKurvenfenster* k) { return k->findChild<QTableWidget*>(QStringLiteral("Pumpenvergleich")); }
    int Linien(TKurvenfenster* k) {
        int n = 0;
        for (QAbstractSeries* s : k->findChild<QChartView*>()->chart()->series())
            n += s->type() == QAbstractSeries::SeriesTypeLine;
        return n;
    }
    QString Hinweis(TKurvenfenster* k) { return k->findChild<QLabel*>(QStringLiteral("KurveHinweis"))->text(); }
    QComboBox* Pumpe() { return fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe")); }

    grepton::test::Aufzeichnung rueckmeldung;
    grepton::Sitzung sitzung;
    grepton::Zusatzdienstleister zusatz;
    THauptfenster fenster{sitzung};
};

TEST_F(KurvenfensterTest, OpensNonModalFromTheOptionsMenuEmptyWithANote) {
    auto* aktion = fenster.findChild<QAction*>(QStringLiteral("Evakuierungskurve1"));
    ASSERT_NE(aktion, nullptr);
    EXPECT_EQ(aktion->text(), QStringLiteral("&Evacuation Curve..."));
    EXPECT_FALSE(aktion->statusTip().isEmpty());
    TKurvenfenster* kurve = Oeffnen();
    ASSERT_NE(kurve, nullptr);
    EXPECT_TRUE(kurve->isVisible());
    EXPECT_FALSE(kurve->isModal());
    EXPECT_EQ(Linien(kurve), 0);
    EXPECT_FALSE(Hinweis(kurve).isEmpty());
    EXPECT_EQ(Tabelle(kurve)->rowCount(), 0);
    EXPECT_EQ(Oeffnen(), kurve) << "a second command shows the same window";
}

TEST_F(KurvenfensterTest, FollowsEveryRecalculation) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    EXPECT_EQ(Linien(kurve), 1);
    EXPECT_TRUE(Hinweis(kurve).isEmpty());
    ASSERT_EQ(Tabelle(kurve)->rowCount(), 6);
    EXPECT_EQ(Tabelle(kurve)->item(0, 1)->text(), QStringLiteral("2.58 s"));
    EXPECT_EQ(Tabelle(kurve)->item(3, 2)->text(), QStringLiteral("yes"));
    EXPECT_EQ(Tabelle(kurve)->item(3, 3)->text(), QStringLiteral("14 mm"));
    EXPECT_EQ(Tabelle(kurve)->currentRow(), 0);

    kurve->findChild<QCheckBox*>(QStringLiteral("cbAllePumpen"))->setChecked(true);
    EXPECT_EQ(Linien(kurve), 6);

    // Without the pump the window empties and says why.
    sitzung.calc.PumpeBerechnen = false;
    fenster.anschluss_.dlgBerechnung = [this] { sitzung.calc.Neuberechnen = true; };
    fenster.Berechnung1Click();
    EXPECT_EQ(Linien(kurve), 0);
    EXPECT_TRUE(Hinweis(kurve).contains(QStringLiteral("not considered")));
    EXPECT_EQ(Tabelle(kurve)->rowCount(), 0);
}

// With a leak the comparison gains each pump's achievable vacuum, and a level
// out of reach shows "not reached" for its time; sealed again, four columns.
TEST_F(KurvenfensterTest, WithALeakTheTableGainsEachPumpsAchievableVacuum) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    ASSERT_EQ(Tabelle(kurve)->columnCount(), 4);
    fenster.anschluss_.dlgTechnischeDaten = [this] {
        grepton::TechnischeDatenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                            {70, "70", 6.0, "6.0", 1013, "1013", 2.0, "2.0", 0, "0.0", 0, "0.0"});
        sitzung.calc.Leck = {grepton::Leckart::Oeffnung, 1.0};
    };
    fenster.TechnischeDaten1Click();
    QTableWidget* tabelle = Tabelle(kurve);
    ASSERT_EQ(tabelle->columnCount(), 5);
    EXPECT_EQ(tabelle->horizontalHeaderItem(4)->text(), QStringLiteral("Achievable vacuum"));
    EXPECT_EQ(tabelle->item(0, 4)->text(), QStringLiteral("69.23 %"));
    EXPECT_EQ(tabelle->item(0, 1)->text(), QStringLiteral("not reached"));
    EXPECT_TRUE(tabelle->item(1, 1)->text().endsWith(QStringLiteral(" s"))) << "76.26 % lies above 70 %";

    fenster.anschluss_.dlgTechnischeDaten = [this] {
        sitzung.calc.Leck = {};
        sitzung.calc.Neuberechnen = true;
    };
    fenster.TechnischeDaten1Click();
    EXPECT_EQ(tabelle->columnCount(), 4);
    EXPECT_EQ(tabelle->item(0, 1)->text(), QStringLiteral("4.12 s"));
}

// At the window's default size the comparison shows its six rows whole,
// whatever the style's row height, without scrolling; so it does where a low
// screen makes the window lower.
TEST_F(KurvenfensterTest, TheTableShowsAllSixRowsAtTheDefaultSize) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kurve));
    EXPECT_EQ(kurve->width(), 760);
    EXPECT_LE(kurve->height(), 620);
    QTableWidget* tabelle = Tabelle(kurve);
    ASSERT_EQ(tabelle->rowCount(), 6);
    const QRect sichtbar = tabelle->viewport()->rect();
    for (int z = 0; z < tabelle->rowCount(); ++z)
        EXPECT_TRUE(sichtbar.contains(tabelle->visualItemRect(tabelle->item(z, 0)))) << "row " << z;
    EXPECT_EQ(tabelle->verticalScrollBar()->maximum(), 0);
}

// Export adds the suffix of the chosen kind before it asks about replacing,
// so an existing picture of that name is never overwritten unasked.
TEST_F(KurvenfensterTest, ExportAsksBeforeReplacingThePictureTheAddedSuffixNames) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    QTemporaryDir dir;
    QFile datei(dir.filePath(QStringLiteral("kurve.svg")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("alt");
    datei.close();
    QString frage;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        // Qt announces a filter chosen in the dialog, not one set from outside.
        emit dialog->filterSelected(dialog->selectedNameFilter());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(dir.filePath(QStringLiteral("kurve")));
        // The replace question runs its own loop; a timer of its own answers it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            frage = box->text();
            box->button(QMessageBox::No)->click();
        });
        QTest::keyClick(name, Qt::Key_Return);
        dialog->reject();
    });
    kurve->ExportierenClick();
    EXPECT_TRUE(frage.contains(QLatin1String("kurve.svg"))) << frage.toStdString();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "alt");
}

TEST_F(KurvenfensterTest, ChoosingAPumpInTheTableSelectsItInTheMainWindow) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    Tabelle(kurve)->setCurrentCell(5, 0);
    EXPECT_EQ(Pumpe()->currentIndex(), 5);
    EXPECT_EQ(sitzung.anzeige.CBoxPumpe, 5);
    // The main window recalculated for that pump, and the window followed.
    EXPECT_EQ(QString::fromStdString(sitzung.anzeige.ausgabe.afZeitVx), Tabelle(kurve)->item(5, 1)->text().chopped(2));
    EXPECT_EQ(Tabelle(kurve)->currentRow(), 5);
    // Selecting in the main window moves the table's row.
    Pumpe()->setCurrentIndex(2);
    EXPECT_EQ(Tabelle(kurve)->currentRow(), 2);
}

}  // namespace

namespace {

// Page `seite` of a PDF as a picture, through poppler's pdftoppm; empty when
// the file has no such page.
QByteArray Seitenbild(const QString& pdf, int seite) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                                         QString::number(seite), QStringLiteral("-l"), QString::number(seite), pdf});
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

TEST_F(KurvenfensterTest, PdfWithCurveKeepsTheReportAsItsFirstPage) {
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    QTemporaryDir ordner;
    const QString bericht = ordner.filePath(QStringLiteral("bericht.pdf"));
    const QString mitKurve = ordner.filePath(QStringLiteral("kurve.pdf"));
    grepton::BerichtAlsPdf(bericht, sitzung);
    grepton::BerichtMitKurveAlsPdf(mitKurve, sitzung);
    const QByteArray erste = Seitenbild(bericht, 1);
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_EQ(Seitenbild(mitKurve, 1), erste);
    const QByteArray zweite = Seitenbild(mitKurve, 2);
    ASSERT_FALSE(zweite.isEmpty());
    EXPECT_NE(zweite, erste);
    EXPECT_TRUE(Seitenbild(bericht, 2).isEmpty()) << "the report alone stays one page";
}

}  // namespace
