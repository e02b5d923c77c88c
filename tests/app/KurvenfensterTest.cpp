// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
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
#include "EchteHinweise.h"
#include "Eingaberegeln.h"
#include "Hfenster.h"
#include "Kurvenfenster.h"
#include "Rechendatei.h"
#include "Uebernahme.h"
#include "Zusatzdienstleister.h"

namespace {

using grepton::THauptfenster;
using grepton::TKurvenfenster;

// Drives the evacuation curve window through a real main window. The fixture's constructor
// connects the extra services and puts lambdas in place of two input dialogs, so Leitungen1Click
// and Werkstck1Click take fixed inputs without a modal dialog. Both lambdas write into the one
// sitzung the main window works on. The tests open the curve window by its menu action, trigger a
// recalculation and read lines, table rows and the note back through object names. The last test
// leaves the window aside and compares exported PDF pages as pictures.
class KurvenfensterTest : public ::testing::Test {
protected:
    KurvenfensterTest() {
        grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
        // Each number is handed over with the text that is displayed for it, 10.0 with "10.00" and
        // 200.0 with "200.0".
        fenster.anschluss_.dlgWerkstueck = [this] {
            grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                           {10.0, "10.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
        };
        fenster.anschluss_.dlgLeitungen = [this] {
            grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {6, "6.0", 2000, "2000", 1, "1.0"});
        };
    }

    // Relies on the curve window being a child of the main window under that object name. The
    // result is null when the command created no such window.
    TKurvenfenster* Oeffnen() {
        fenster.findChild<QAction*>(QStringLiteral("Evakuierungskurve1"))->trigger();
        return fenster.findChild<TKurvenfenster*>(QStringLiteral("Kurvenfenster"));
    }
    QTableWidget* Tabelle(TKurvenfenster* k) { return k->findChild<QTableWidget*>(QStringLiteral("Pumpenvergleich")); }
    // Counts line series only, each comparison adding 0 or 1, so another kind of series in the
    // chart does not change the number.
    int Linien(TKurvenfenster* k) {
        int n = 0;
        for (QAbstractSeries* s : k->findChild<QChartView*>()->chart()->series())
            n += s->type() == QAbstractSeries::SeriesTypeLine;
        return n;
    }
    QString Hinweis(TKurvenfenster* k) { return k->findChild<QLabel*>(QStringLiteral("KurveHinweis"))->text(); }
    QComboBox* Pumpe() { return fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe")); }

    grepton::test::Aufzeichnung rueckmeldung;
    // Must stand before fenster, which is built with a reference to it and has to be destroyed
    // first.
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
    // The window is already open when the inputs arrive, so the line and rows checked below come
    // from the recalculation and not from the opening.
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    EXPECT_EQ(Linien(kurve), 1);
    EXPECT_TRUE(Hinweis(kurve).isEmpty());
    // The table compares six pumps although the chart draws one line; ticking the box below brings
    // the chart to six as well. The row count is asserted because item() gives null for a row that
    // does not exist.
    ASSERT_EQ(Tabelle(kurve)->rowCount(), 6);
    EXPECT_EQ(Tabelle(kurve)->item(0, 1)->text(), QStringLiteral("2.58 s"));
    EXPECT_EQ(Tabelle(kurve)->item(3, 2)->text(), QStringLiteral("yes"));
    EXPECT_EQ(Tabelle(kurve)->item(3, 3)->text(), QStringLiteral("14 mm"));
    EXPECT_EQ(Tabelle(kurve)->currentRow(), 0);

    kurve->findChild<QCheckBox*>(QStringLiteral("cbAllePumpen"))->setChecked(true);
    EXPECT_EQ(Linien(kurve), 6);

    // Without the pump the window empties and says why.
    sitzung.calc.PumpeBerechnen = false;
    // Takes the place of the options dialog: the pump is already switched off in sitzung, and this
    // flag requests the recalculation that makes the window notice.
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
    // Row positions and the viewport get their final geometry only once the window is laid out on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kurve));
    // The width is fixed, while the height has only an upper bound because a low screen may reduce
    // it.
    EXPECT_EQ(kurve->width(), 760);
    EXPECT_LE(kurve->height(), 620);
    QTableWidget* tabelle = Tabelle(kurve);
    ASSERT_EQ(tabelle->rowCount(), 6);
    // visualItemRect answers in viewport coordinates, so a row cut off at the lower edge is not
    // contained in this rectangle.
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
    // Has to be queued before ExportierenClick, which blocks in the file dialog's own event loop;
    // the timer fires inside that loop.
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
            // Without a question `frage` stays empty, and the check for "kurve.svg" after the
            // export fails.
            if (!box) return;
            frage = box->text();
            box->button(QMessageBox::No)->click();
        });
        // Returns only after the nested replace question has been answered.
        QTest::keyClick(name, Qt::Key_Return);
        // Answering No leaves the file dialog open; rejecting it lets ExportierenClick return.
        dialog->reject();
    });
    kurve->ExportierenClick();
    EXPECT_TRUE(frage.contains(QLatin1String("kurve.svg"))) << frage.toStdString();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "alt");
}

// A click or Enter chooses a row's pump; the arrow keys only move through the
// rows, so that passing the theoretical pumps brings no message at each step.
TEST_F(KurvenfensterTest, AClickOrEnterInTheTableChoosesThePumpTheArrowKeysDoNot) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    rueckmeldung.meldungen.clear();
    QTableWidget* tabelle = Tabelle(kurve);
    tabelle->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(tabelle, Qt::Key_Down);
    EXPECT_EQ(tabelle->currentRow(), 5);
    EXPECT_EQ(sitzung.anzeige.CBoxPumpe, 0);
    EXPECT_TRUE(rueckmeldung.meldungen.empty());

    QTest::keyClick(tabelle, Qt::Key_Return);
    EXPECT_EQ(Pumpe()->currentIndex(), 5);
    EXPECT_EQ(sitzung.anzeige.CBoxPumpe, 5);
    EXPECT_EQ(rueckmeldung.meldungen.size(), 1u) << "the theoretical message, once";
    // The main window recalculated for that pump, and the window followed.
    EXPECT_EQ(QString::fromStdString(sitzung.anzeige.ausgabe.afZeitVx), tabelle->item(5, 1)->text().chopped(2));
    EXPECT_EQ(tabelle->currentRow(), 5);

    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualItemRect(tabelle->item(0, 0)).center());
    EXPECT_EQ(sitzung.anzeige.CBoxPumpe, 0);
    // Selecting in the main window moves the table's row.
    Pumpe()->setCurrentIndex(2);
    EXPECT_EQ(tabelle->currentRow(), 2);
}

// After a message box or a dialog opened from the curve window, the curve
// window has the keyboard again, not the main window that owns the message.
TEST_F(KurvenfensterTest, AfterItsMessagesAndDialogsTheCurveWindowIsActiveAgain) {
    grepton::test::EchteHinweise(rueckmeldung);
    fenster.show();
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    QCoreApplication::processEvents();
    kurve->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == kurve; }));
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"the theoretical message after a pump chosen in the table",
         [&] {
             QTableWidget* tabelle = Tabelle(kurve);
             tabelle->setCurrentCell(3, 0);
             QTest::keyClick(tabelle, Qt::Key_Return);
             EXPECT_EQ(rueckmeldung.meldungen.size(), 1u);
         }},
        {"Export...",
         [&] {
             QTimer::singleShot(0, [] {
                 QWidget* dialog = QApplication::activeModalWidget();
                 ASSERT_NE(dialog, nullptr);
                 static_cast<QDialog*>(dialog)->reject();
             });
             kurve->ExportierenClick();
         }},
    };
    for (const auto& [was, ablauf] : faelle) {
        rueckmeldung.meldungen.clear();
        ablauf();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == kurve; })) << was;
    }
}

// A file opened while the window is up: the window shows the file's
// calculation already while the messages of its recalculation are up.
TEST_F(KurvenfensterTest, FollowsAnOpenedFileWhileItsMessagesAreUp) {
    grepton::Sitzung datei;
    datei.calc.Masse = 10;
    datei.anzeige.eingabe.kfMasse = "10.00";
    grepton::LeitungenUebernehmen(datei.calc, datei.anzeige.eingabe, {6, "6.0", 2000, "2000", 1, "1.0"});
    grepton::WerkstueckUebernehmen(datei.calc, datei.anzeige.eingabe,
                                   {10.0, "10.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
    datei.anzeige.CBoxPumpe = 3;  // too wide for the 6 mm tube: a message
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("a.grepton"));
    QFile ausgabe(pfad);
    ASSERT_TRUE(ausgabe.open(QIODevice::WriteOnly));
    ausgabe.write(QByteArray::fromStdString(grepton::RechendateiText(datei)));
    ausgabe.close();

    TKurvenfenster* kurve = Oeffnen();
    ASSERT_EQ(Tabelle(kurve)->rowCount(), 0);
    int zeilen = -1;
    int zeile = -1;
    rueckmeldung.beiHinweis = [&] {
        zeilen = Tabelle(kurve)->rowCount();
        zeile = Tabelle(kurve)->currentRow();
    };
    ASSERT_TRUE(fenster.Oeffnen(pfad));
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(zeilen, 6);
    EXPECT_EQ(zeile, 3);
    EXPECT_EQ(Linien(kurve), 1);
}

// F1 opens the window's help topic.
TEST_F(KurvenfensterTest, F1ShowsTheHelpOnTheWindow) {
    grepton::test::HilfeAufzeichnung hilfe;
    fenster.show();
    TKurvenfenster* kurve = Oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(kurve));
    QTest::keyClick(kurve->findChild<QTableWidget*>(), Qt::Key_F1);
    EXPECT_EQ(hilfe.aufrufe, QStringList{QStringLiteral("Stichwort:Evacuation curve")});
}

// The texts Qt Charts shows in the window's chart, such as the legend's names.
QStringList Diagrammtexte(TKurvenfenster* kurve) {
    QStringList texte;
    for (QGraphicsItem* teil : kurve->findChild<QChartView*>()->scene()->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(teil); text && text->isVisible())
            texte << text->toPlainText();
    return texte;
}

// The window and its chart's least size grow with a larger desktop font, so
// that even at the least size no legend name is cut short.
TEST_F(KurvenfensterTest, GrowsWithTheFontAndCutsNoLegendName) {
    TKurvenfenster* kurve = Oeffnen();
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    kurve->findChild<QCheckBox*>(QStringLiteral("cbAllePumpen"))->setChecked(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kurve));
    const QSize vorher = kurve->size();
    const QSize diagramm = kurve->findChild<QChartView*>()->minimumSize();
    for (const double punkte : {9.0, 11.0}) {
        SCOPED_TRACE(punkte);
        QFont schrift = kurve->font();
        schrift.setPointSizeF(punkte);
        kurve->setFont(schrift);
        kurve->resize(kurve->minimumSizeHint());
        QCoreApplication::processEvents();
        const QStringList texte = Diagrammtexte(kurve);
        EXPECT_EQ(texte.filter(QStringLiteral("R/94102/")).size(), 6);
        for (const QString& text : texte) EXPECT_FALSE(text.contains(QLatin1String("..."))) << text.toStdString();
    }
    kurve->resize(kurve->Grundgroesse());
    EXPECT_GT(kurve->width(), vorher.width());
    EXPECT_GT(kurve->height(), vorher.height());
    EXPECT_GT(kurve->findChild<QChartView*>()->minimumWidth(), diagramm.width());
}

}  // namespace

namespace {

// Page `seite` of a PDF as a picture, through poppler's pdftoppm; empty when
// the file has no such page.
QByteArray Seitenbild(const QString& pdf, int seite) {
    // Without an output name pdftoppm writes the picture to standard output. Equal -f and -l
    // values limit it to the one page, and 50 dpi keeps the pictures small.
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                                         QString::number(seite), QStringLiteral("-l"), QString::number(seite), pdf});
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

// Pages are compared as pictures, since the two files differ as a whole through the added page.
TEST_F(KurvenfensterTest, PdfWithCurveKeepsTheReportAsItsFirstPage) {
    fenster.Leitungen1Click();
    fenster.Werkstck1Click();
    QTemporaryDir ordner;
    const QString bericht = ordner.filePath(QStringLiteral("bericht.pdf"));
    const QString mitKurve = ordner.filePath(QStringLiteral("kurve.pdf"));
    grepton::BerichtAlsPdf(bericht, sitzung);
    grepton::BerichtMitKurveAlsPdf(mitKurve, sitzung);
    const QByteArray erste = Seitenbild(bericht, 1);
    // Two failed renderings would both be empty and compare equal, so the reference must hold a
    // picture.
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_EQ(Seitenbild(mitKurve, 1), erste);
    const QByteArray zweite = Seitenbild(mitKurve, 2);
    ASSERT_FALSE(zweite.isEmpty());
    EXPECT_NE(zweite, erste);
    EXPECT_TRUE(Seitenbild(bericht, 2).isEmpty()) << "the report alone stays one page";
}

}  // namespace
