// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the real dialogs plugged in, driven as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "Animate1.h"
#include "Anschluesse.h"
#include "Anwendung.h"
#include "Aufnahmeflaeche.h"
#include "Aufzeichnung.h"
#include "Auswahlprogramm.h"
#include "Bericht.h"
#include "Dlgleit.h"
#include "Dlgsaug.h"
#include "Dlgtech.h"
#include "Dlgwerk.h"
#include "Evakuierung.h"
#include "Rechendatei.h"
#include "Umgebung.h"
#include "Zusatzdienstleister.h"

namespace grepton {
namespace {

// Acts on each modal dialog as it opens, one step per dialog, in order.
class Dialogfolge {
public:
    using Schritt = std::function<void(QWidget& dialog)>;
    explicit Dialogfolge(std::deque<Schritt> schritte) : schritte_(std::move(schritte)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog == letzter_ || schritte_.empty()) return;
            letzter_ = dialog;
            Schritt schritt = std::move(schritte_.front());
            schritte_.pop_front();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            schritt(*dialog);
            // A step that leaves its dialog open must not hang the test.
            if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget()); offen == dialog) {
                ADD_FAILURE() << "dialog " << dialog->objectName().toStdString() << " stayed open";
                offen->reject();
            }
        });
        timer_.start(0);
    }
    bool fertig() const { return schritte_.empty(); }

private:
    std::deque<Schritt> schritte_;
    QPointer<QWidget> letzter_;
    QTimer timer_;
};

// Types into the focused field what a user types: select all, the text, then Tab.
void Tippen(const QString& text, int tabs = 1) {
    QWidget* feld = QApplication::focusWidget();
    ASSERT_NE(feld, nullptr);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void Eingabetaste() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

class ProgrammTest : public testing::Test {
protected:
    ProgrammTest() {
        AnschluesseHerstellen(fenster, sitzung, zusatz);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
    }

    QString Panel(const char* name) { return fenster.findChild<QLabel*>(QLatin1String(name))->text(); }
    QColor Farbe(const char* name) {
        return fenster.findChild<QLabel*>(QLatin1String(name))->palette().color(QPalette::WindowText);
    }
    void Befehl(const char* aktion) { fenster.findChild<QAction*>(QLatin1String(aktion))->trigger(); }

    // 10 kg and a minimum dimension of 200 mm through the handling-object dialog.
    void ZehnKilo() {
        Dialogfolge folge({[](QWidget&) {
            Tippen(QStringLiteral("10"), 3);
            Tippen(QStringLiteral("200"), 0);
            Eingabetaste();
        }});
        Befehl("Werkstck1");
        ASSERT_TRUE(folge.fertig());
    }

    Sitzung sitzung;
    Zusatzdienstleister zusatz;
    THauptfenster fenster{sitzung};
    test::Aufzeichnung rec;
    test::HilfeAufzeichnung hilfe;
};

TEST_F(ProgrammTest, CompleteByKeyboardGivesTheFlat80Cup) {
    Dialogfolge folge({[](QWidget& d) {
                           EXPECT_EQ(d.objectName(), "DlgWerkstueck");
                           Tippen(QStringLiteral("10"), 3);
                           Tippen(QStringLiteral("200"), 0);
                           Eingabetaste();
                       },
                       [](QWidget& d) {
                           EXPECT_EQ(d.objectName(), "DlgSaugnapf");
                           Eingabetaste();
                       },
                       [](QWidget& d) {
                           EXPECT_EQ(d.objectName(), "DlgTechnischeDaten");
                           Eingabetaste();
                       }});
    Befehl("Komplett1");
    ASSERT_TRUE(folge.fertig());
    EXPECT_TRUE(rec.meldungen.empty()) << rec.texte().join(" | ").toStdString();
    EXPECT_EQ(Panel("kfMasse"), "10.00");
    EXPECT_EQ(Panel("kfAbmessung"), "200.0");
    EXPECT_EQ(Panel("afArt"), "Flat");
    EXPECT_EQ(Panel("afDurchmesser"), "80");
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    EXPECT_EQ(Panel("afAnzahl"), "1");
    EXPECT_EQ(sitzung.anzeige.ausgabe.GaugeAuslastung, 74);
    EXPECT_FALSE(sitzung.calc.KomplettModus);
}

TEST_F(ProgrammTest, MissingTubeOpensTheVacuumLineDialogAndItsOkRecalculates) {
    ZehnKilo();
    rec.meldungen.clear();
    Dialogfolge folge({[](QWidget& d) {
        EXPECT_EQ(d.objectName(), "DlgLeitungen");
        Tippen(QStringLiteral("6"));
        Tippen(QStringLiteral("2000"));
        Tippen(QStringLiteral("1"), 0);
        Eingabetaste();
    }});
    fenster.CBoxPumpeChange(3);
    ASSERT_TRUE(folge.fertig());
    EXPECT_EQ(rec.texte(),
              (QStringList{QString::fromUtf8(MeldungLeitungFehlt), QString::fromUtf8(MeldungLeitungZuEng)}));
    EXPECT_EQ(Panel("kfLeitungsdurchmesser"), "6.0");
    EXPECT_EQ(Panel("afZeitV10"), "<0.05");
    EXPECT_EQ(Panel("afZeitVx"), "0.46");
    EXPECT_EQ(Farbe("afZeitVx"), fenster.palette().color(QPalette::Dark));

    fenster.CBoxPumpeChange(0);
    EXPECT_EQ(Panel("afZeitVx"), "2.58");
    EXPECT_EQ(Farbe("afZeitVx"), fenster.palette().color(QPalette::WindowText));
}

TEST_F(ProgrammTest, QuitInTheVacuumLineDialogLeavesTheTimesEmpty) {
    ZehnKilo();
    rec.meldungen.clear();
    Dialogfolge folge({[](QWidget& d) {
        EXPECT_EQ(d.objectName(), "DlgLeitungen");
        QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("ButtonAbbrechen")), Qt::LeftButton);
    }});
    fenster.CBoxPumpeChange(4);
    ASSERT_TRUE(folge.fertig());
    EXPECT_EQ(rec.texte(), QStringList{QString::fromUtf8(MeldungLeitungFehlt)});
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    EXPECT_EQ(Panel("afVakuum"), "x");
    EXPECT_EQ(Panel("afZeitVx"), "");
}

TEST_F(ProgrammTest, PumpOffInTheOptionsShowsNoTimes) {
    ZehnKilo();
    Dialogfolge folge({[](QWidget& d) {
        QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("cbVakuumpumpe")), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    }});
    Befehl("Berechnung1");
    ASSERT_TRUE(folge.fertig());
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    EXPECT_EQ(Panel("afVakuum"), "x");
    EXPECT_EQ(Panel("afZeitV10"), "");
    EXPECT_EQ(Farbe("StatusVP"), fenster.palette().color(QPalette::Dark));
}

TEST_F(ProgrammTest, PrintingWithoutAPrinterPointsToThePdfExport) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    fenster.Drucken2Click(false);
    fenster.Drucken2Click(true);
    EXPECT_EQ(rec.texte(), QStringList(2, QString::fromUtf8(MeldungKeinDrucker)));
}

TEST_F(ProgrammTest, ExportPdfAsksBeforeReplacingTheFileTheAddedSuffixNames) {
    for (const char* befehl : {"ExportPdf1", "ExportPdfKurve1"}) {
        SCOPED_TRACE(befehl);
        QTemporaryDir dir;
        const QString vorhanden = dir.filePath(QStringLiteral("bericht.pdf"));
        QFile datei(vorhanden);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("alt");
        datei.close();
        QString frage;
        Dialogfolge folge({[&](QWidget& d) {
            ASSERT_NE(qobject_cast<QFileDialog*>(&d), nullptr);
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(dir.filePath(QStringLiteral("bericht")));
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                frage = box->text();
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(name, Qt::Key_Return);
            qobject_cast<QDialog*>(&d)->reject();
        }});
        Befehl(befehl);
        ASSERT_TRUE(folge.fertig());
        EXPECT_TRUE(frage.contains(QLatin1String("bericht.pdf"))) << frage.toStdString();
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), "alt");
    }
}

// What a window shows, prints and hands over, as one text to compare.
QString Bild(THauptfenster& fenster, const Sitzung& sitzung) {
    QStringList teile;
    for (QLabel* panel : fenster.findChildren<QLabel*>())
        if (panel->objectName().startsWith(QLatin1String("kf")) || panel->objectName().startsWith(QLatin1String("af")))
            teile << panel->objectName() + "=" + panel->text();
    teile << QString::number(fenster.findChild<QProgressBar*>(QStringLiteral("GaugeAuslastung"))->value())
          << QString::number(fenster.findChild<TAnimated*>(QStringLiteral("bmpArt"))->Frame())
          << fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->currentText() << UebergabeBefehl(sitzung);
    test::Aufnahmeflaeche seite(600, 600, 4800, 6800);
    BerechnungDrucken(sitzung, seite);
    for (const auto& a : seite.aufrufe)
        teile << QStringLiteral("%1 %2,%3 %4").arg(a.art).arg(a.x).arg(a.y).arg(QString::fromStdString(a.text));
    return teile.join('\n');
}

TEST_F(ProgrammTest, ASavedCalculationOpensInAFreshWindowAsItWasSaved) {
    QTemporaryDir ordner;
    const test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    ZehnKilo();
    sitzung.calc.Notiz1 = "Order 4711";
    fenster.PumpeWaehlen(2);
    EXPECT_TRUE(fenster.isWindowModified());
    const QString datei = ordner.filePath(QStringLiteral("Greifer.grepton"));
    ASSERT_TRUE(fenster.Speichern(datei));
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + " - Greifer.grepton[*]");
    EXPECT_FALSE(fenster.isWindowModified());

    Sitzung zweite;
    Zusatzdienstleister druck;
    THauptfenster neu(zweite);
    AnschluesseHerstellen(neu, zweite, druck);
    ASSERT_TRUE(neu.Oeffnen(datei));
    EXPECT_TRUE(rec.meldungen.empty()) << rec.texte().join(" | ").toStdString();
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    EXPECT_EQ(Bild(neu, zweite).toStdString(), Bild(fenster, sitzung).toStdString());
    EXPECT_EQ(zweite.calc.Notiz1, "Order 4711");
    EXPECT_FALSE(neu.isWindowModified());
    EXPECT_EQ(neu.windowTitle(), fenster.windowTitle());
}

// A refused file is named with its key and reason; the window keeps its
// calculation, its file and its title.
TEST_F(ProgrammTest, ARefusedFileChangesNothingInTheWindow) {
    QTemporaryDir ordner;
    const test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    ZehnKilo();
    const QString gut = ordner.filePath(QStringLiteral("gut.grepton"));
    ASSERT_TRUE(fenster.Speichern(gut));
    const QString vorher = Bild(fenster, sitzung);
    const std::string inhalt = RechendateiText(sitzung);
    const std::pair<const char*, QString> faelle[] = {
        {R"({"format":"grepton-calculation","version":1,"mass":1,"dimension":10,"vacuum":99})",
         ": vacuum: Invalid input !\rPlease enter a vacuum level between 1 and 87."},
        {R"({"format":"grepton-calculation","version":3})",
         ": version: written by a newer Grepton (version 3); this one reads version 2."},
        {R"({"format":"grepton-calculation","version":1,"mass":)",
         ": not a calculation file: parse error at line 1, column 52: syntax error while parsing value - unexpected "
         "end of input; expected '[', '{', or a literal"},
    };
    const QString schlecht = ordner.filePath(QStringLiteral("schlecht.grepton"));
    for (const auto& [text, meldung] : faelle) {
        QFile f(schlecht);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        rec.meldungen.clear();
        EXPECT_FALSE(fenster.Oeffnen(schlecht));
        ASSERT_EQ(rec.meldungen.size(), 1u);
        EXPECT_EQ(rec.meldungen[0].text, schlecht + meldung);
        EXPECT_EQ(rec.meldungen[0].owner, &fenster);
        EXPECT_EQ(Bild(fenster, sitzung), vorher);
        EXPECT_EQ(RechendateiText(sitzung), inhalt);
        EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + " - gut.grepton[*]");
        EXPECT_FALSE(fenster.isWindowModified());
    }
}

}  // namespace
}  // namespace grepton
