// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its on-demand services loaded from the module file, as
// the program has them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

#include <sys/stat.h>

#include "Anschluesse.h"
#include "Aufzeichnung.h"
#include "Hfenster.h"
#include "Zusatzmodul.h"

namespace {

using grepton::THauptfenster;

class ZusatzmodulTest : public ::testing::Test {
protected:
    void Befehl(THauptfenster& fenster, const char* name) {
        fenster.findChild<QAction*>(QLatin1String(name))->trigger();
    }

    grepton::test::Aufzeichnung rueckmeldung;
    grepton::Sitzung sitzung;
};

TEST_F(ZusatzmodulTest, TheCurveWindowComesFromTheModuleAndChoosesThePump) {
    grepton::Zusatzmodul zusatz(QStringLiteral(GREPTON_ZUSATZ_MODUL));
    THauptfenster fenster{sitzung};
    grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
    // A recalculation before the first use loads nothing and fails nowhere.
    emit fenster.Neuberechnet();
    EXPECT_EQ(fenster.findChild<QWidget*>(QStringLiteral("Kurvenfenster")), nullptr);

    Befehl(fenster, "Evakuierungskurve1");
    EXPECT_TRUE(rueckmeldung.meldungen.empty()) << rueckmeldung.texte().join('|').toStdString();
    auto* kurve = fenster.findChild<QWidget*>(QStringLiteral("Kurvenfenster"));
    ASSERT_NE(kurve, nullptr);
    EXPECT_TRUE(kurve->isVisible());
    // The window's pump choice reaches the main window's pump list.
    ASSERT_TRUE(QMetaObject::invokeMethod(kurve, "PumpeGewaehlt", Q_ARG(int, 3)));
    EXPECT_EQ(fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->currentIndex(), 3);
    Befehl(fenster, "Evakuierungskurve1");
    EXPECT_EQ(fenster.findChildren<QWidget*>(QStringLiteral("Kurvenfenster")).size(), 1);
}

// An input dialog from the module writes the program's session; its help key
// and its messages reach the program's hooks, not the module's copies.
TEST_F(ZusatzmodulTest, AnInputDialogComesFromTheModuleWithTheProgramsHelp) {
    grepton::test::HilfeAufzeichnung hilfe;
    grepton::Zusatzmodul zusatz(QStringLiteral(GREPTON_ZUSATZ_MODUL));
    THauptfenster fenster{sitzung};
    grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
    bool gezeigt = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || gezeigt) return;
        gezeigt = true;
        QApplication::setActiveWindow(dialog);
        QTest::keyClick(dialog, Qt::Key_F1);
        auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("ButtonOK"));
        dialog->findChild<QLineEdit*>(QStringLiteral("efMasse"))->setText(QStringLiteral("12.5"));
        ok->click();  // refused for the dimension, through the program's message hook
        dialog->findChild<QLineEdit*>(QStringLiteral("efAbmessung"))->setText(QStringLiteral("200"));
        ok->click();
        if (dialog->isVisible()) QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    timer.start(0);
    Befehl(fenster, "Werkstck1");
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(hilfe.aufrufe, QStringList{QStringLiteral("Stichwort:Mass")});
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(QStringLiteral("dimension")));
    EXPECT_EQ(sitzung.calc.Masse, 12.5);
    EXPECT_EQ(sitzung.calc.Abmessung, 200);
}

TEST_F(ZusatzmodulTest, TheHelpViewerComesFromTheModule) {
    grepton::Zusatzmodul zusatz(QStringLiteral(GREPTON_ZUSATZ_MODUL));
    const std::unique_ptr<grepton::Hilfe> hilfe = zusatz.HilfefensterBauen(QStringLiteral("GREPTNGB.HLP"));
    ASSERT_NE(hilfe, nullptr);
    hilfe->Inhalt();
    auto* fenster = dynamic_cast<QWidget*>(hilfe.get());
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(rueckmeldung.meldungen.empty()) << rueckmeldung.texte().join('|').toStdString();
    hilfe->Beenden();
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(ZusatzmodulTest, AMissingModuleIsReportedByEveryCommandButTheHandOver) {
    grepton::Zusatzmodul zusatz(QStringLiteral("fehlt/grepton-zusatz.so"));
    THauptfenster fenster{sitzung};
    grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
    for (const char* befehl : {"Werkstck1", "Saugnapf1", "TechnischeDaten1", "Leitungen1", "Berechnung1",
                               "VorgabeSaugnapf1", "ExportPdf1", "ExportPdfKurve1", "Evakuierungskurve1"}) {
        rueckmeldung.meldungen.clear();
        Befehl(fenster, befehl);
        ASSERT_EQ(rueckmeldung.meldungen.size(), 1u) << befehl;
        EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Fehler")) << befehl;
        EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(QStringLiteral("fehlt/grepton-zusatz.so"))) << befehl;
    }
    // Help builds no viewer and says why, each time it is asked.
    rueckmeldung.meldungen.clear();
    EXPECT_EQ(zusatz.HilfefensterBauen(QStringLiteral("GREPTNGB.HLP")), nullptr);
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(QStringLiteral("fehlt/grepton-zusatz.so")));
    rueckmeldung.meldungen.clear();
    fenster.anschluss_.uebergabe();
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

// A half-copied module and a FIFO in its place are refused before they are
// mapped, as a broken installation: no SIGBUS, no loader that blocks.
TEST_F(ZusatzmodulTest, ABrokenModuleIsReportedAsABrokenInstallation) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile echt(QCoreApplication::applicationDirPath() + QStringLiteral("/" GREPTON_ZUSATZ_MODUL));
    ASSERT_TRUE(echt.open(QIODevice::ReadOnly));
    const QString halb = ordner.filePath(QStringLiteral("halb.so"));
    QFile kopie(halb);
    ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
    kopie.write(echt.read(echt.size() / 2));
    kopie.close();
    const QString fifo = ordner.filePath(QStringLiteral("fifo.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const auto& [datei, grund] : {std::pair{halb, "is incomplete"}, std::pair{fifo, "is not a regular file"}}) {
        grepton::Zusatzmodul zusatz(datei);
        THauptfenster fenster{sitzung};
        grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
        rueckmeldung.meldungen.clear();
        Befehl(fenster, "Werkstck1");
        ASSERT_EQ(rueckmeldung.meldungen.size(), 1u) << grund;
        const QString& text = rueckmeldung.meldungen[0].text;
        EXPECT_TRUE(text.contains(datei) && text.contains(QLatin1String(grund)) &&
                    text.contains(QStringLiteral("the installation is broken")))
            << text.toStdString();
    }
}

// Both PDF commands report a file that cannot be written and leave nothing
// behind; the curve page's exception crosses from the module to the window.
TEST_F(ZusatzmodulTest, BothPdfExportsReportAPathThatCannotBeWritten) {
    grepton::Zusatzmodul zusatz(QStringLiteral(GREPTON_ZUSATZ_MODUL));
    THauptfenster fenster{sitzung};
    grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
    QTemporaryDir dir;
    // A folder that is a regular file: no one can write below it, root included.
    const QString keinOrdner = dir.filePath(QStringLiteral("kein-ordner"));
    QFile datei(keinOrdner);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QString ziel = keinOrdner + QStringLiteral("/bericht.pdf");
    for (const char* befehl : {"ExportPdf1", "ExportPdfKurve1"}) {
        rueckmeldung.meldungen.clear();
        bool gewaehlt = false;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || gewaehlt) return;
            gewaehlt = true;
            dialog->selectFile(ziel);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer.start(0);
        Befehl(fenster, befehl);
        EXPECT_TRUE(gewaehlt) << befehl;
        ASSERT_EQ(rueckmeldung.meldungen.size(), 1u) << befehl << rueckmeldung.texte().join('|').toStdString();
        EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Fehler")) << befehl;
        EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(ziel)) << befehl;
        EXPECT_FALSE(QFile::exists(ziel));
    }
}

}  // namespace
