// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the real dialogs plugged in, driven as a user would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include <QDir>
#include <deque>
#include <functional>
#include <memory>

#include "AlsBenutzer.h"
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
#include "Einstellungen.h"
#include "Evakuierung.h"
#include "Kurvenfenster.h"
#include "Rechendatei.h"
#include "Umgebung.h"
#include "Zusatzdienstleister.h"

namespace grepton {
namespace {

// Acts on each modal dialog as it opens, one step per dialog, in order.
class Dialogfolge {
public:
    using Schritt = std::function<void(QWidget& dialog)>;
    // The sequence has to exist before the command that opens the first dialog, because that
    // command returns only after its modal dialogs have closed; the steps run inside the dialogs'
    // own event loops. The slot holds this, so the object must stay where it was built.
    explicit Dialogfolge(std::deque<Schritt> schritte) : schritte_(std::move(schritte)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            // A dialog stays the active modal widget over many timer shots, and letzter_ keeps it
            // from using up a second step. Once the steps are used up nothing is handled here, so
            // a question box raised within the last step needs a timer of its own.
            if (!dialog || dialog == letzter_ || schritte_.empty()) return;
            letzter_ = dialog;
            // The step leaves the queue before it runs, so fertig() tells that the last step was
            // begun, not that it got to its end. An ASSERT that fails inside a step returns from
            // that step only.
            Schritt schritt = std::move(schritte_.front());
            schritte_.pop_front();
            // The steps type into QApplication::focusWidget(), which is set only once the dialog's
            // window is active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The step may close and even destroy the dialog. After it the old pointer is only
            // compared with the active modal widget, and the dialog is used again only if it is
            // still that widget.
            schritt(*dialog);
            // A step that leaves its dialog open must not hang the test.
            if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget()); offen == dialog) {
                ADD_FAILURE() << "dialog " << dialog->objectName().toStdString() << " stayed open";
                // Rejecting ends the dialog's event loop, so the blocked command returns and the
                // test goes on with the failure recorded.
                offen->reject();
            }
        });
        // An interval of 0 fires whenever the running event loop has handled its pending events,
        // also in the nested loop of a modal dialog.
        timer_.start(0);
    }
    bool fertig() const { return schritte_.empty(); }

private:
    std::deque<Schritt> schritte_;
    // Becomes null when the dialog is destroyed, so a later dialog that happens to get the same
    // address still counts as a new one.
    QPointer<QWidget> letzter_;
    QTimer timer_;
};

// Types into the focused field what a user types: select all, the text, then Tab.
void Tippen(const QString& text, int tabs = 1) {
    // A failed ASSERT here leaves only this function; the step that called it continues.
    QWidget* feld = QApplication::focusWidget();
    ASSERT_NE(feld, nullptr);
    // Selecting the old content first makes the typed text replace it instead of being added to
    // it.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, text);
    // The focus widget is asked for anew at each turn, since each Tab moves the focus. With tabs 0
    // the focus stays in the field, ready for Eingabetaste().
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void Eingabetaste() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

// Drives the real dialogs on a shown main window. The session is declared before the window that
// refers to it, so it is built first and destroyed last. The recorders are members too and
// therefore exist before the constructor body connects and shows the window.
class ProgrammTest : public testing::Test {
protected:
    ProgrammTest() {
        AnschluesseHerstellen(fenster, sitzung, zusatz);
        fenster.show();
        // Makes the window the application's active one without waiting for the window system, so
        // that keyboard focus has a place to be before the first dialog.
        QApplication::setActiveWindow(&fenster);
    }

    // The name must be the object name of a QLabel in the window; the same holds for Farbe().
    QString Panel(const char* name) { return fenster.findChild<QLabel*>(QLatin1String(name))->text(); }
    // The text colour tells a value shown normally (WindowText) from one shown greyed, for which
    // the tests expect the window's Dark colour.
    QColor Farbe(const char* name) {
        return fenster.findChild<QLabel*>(QLatin1String(name))->palette().color(QPalette::WindowText);
    }
    // trigger() runs the connected command directly. If it opens modal dialogs, this call returns
    // after the last of them, which is why the checks can follow at once and why a Dialogfolge
    // must be set up beforehand.
    void Befehl(const char* aktion) { fenster.findChild<QAction*>(QLatin1String(aktion))->trigger(); }

    // 10 kg and a minimum dimension of 200 mm through the handling-object dialog.
    void ZehnKilo() {
        Dialogfolge folge({[](QWidget&) {
            // Three Tabs lead from the mass to the minimum dimension, past the two stops in
            // between; a changed tab order in the dialog would put the 200 into another field.
            Tippen(QStringLiteral("10"), 3);
            Tippen(QStringLiteral("200"), 0);
            Eingabetaste();
        }});
        Befehl("Werkstck1");
        // Messages raised up to here stay in the recorder. Tests that compare the exact list of
        // messages clear it after this helper.
        ASSERT_TRUE(folge.fertig());
    }

    Sitzung sitzung;
    Zusatzdienstleister zusatz;
    THauptfenster fenster{sitzung};
    test::Aufzeichnung rec;
    test::HilfeAufzeichnung hilfe;
};

// One command leads through three dialogs. Each step checks the object name first, so a dialog
// missing or out of order shows up as a wrong name. Only mass and dimension are typed; the other
// two dialogs are confirmed with the values they propose.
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
    // The mode has to be off again after the last dialog, or a later single command would still
    // run as part of the complete sequence.
    EXPECT_FALSE(sitzung.calc.KomplettModus);
}

// ZehnKilo() enters no vacuum line, so choosing a pump first reports the missing line and then
// opens its dialog. The OK there recalculates with the 6 mm tube, which is too tight for pump 3
// and brings the second message. The order of the two messages is part of the check.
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
    // A very short time appears as a bound, not as a figure.
    EXPECT_EQ(Panel("afZeitV10"), "<0.05");
    EXPECT_EQ(Panel("afZeitVx"), "0.46");
    // The time calculated with a line too tight for the pump is still shown, but greyed.
    EXPECT_EQ(Farbe("afZeitVx"), fenster.palette().color(QPalette::Dark));

    // The line data is present now, so this change must recalculate without a dialog; no step is
    // left that would close one. With the same tube, pump 0 takes 2.58 instead of 0.46, in the
    // normal text colour.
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
    // Only the first message comes: without line data there is no calculation that could find the
    // tube too tight.
    EXPECT_EQ(rec.texte(), QStringList{QString::fromUtf8(MeldungLeitungFehlt)});
    // The cup found earlier survives the cancelled dialog; only the results that depend on the
    // line stay without figures.
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    EXPECT_EQ(Panel("afVakuum"), "x");
    EXPECT_EQ(Panel("afZeitVx"), "");
}

TEST_F(ProgrammTest, PumpOffInTheOptionsShowsNoTimes) {
    ZehnKilo();
    Dialogfolge folge({[](QWidget& d) {
        // The click toggles the box, so the test relies on the pump being considered in a new
        // session.
        QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("cbVakuumpumpe")), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("ButtonOK")), Qt::LeftButton);
    }});
    Befehl("Berechnung1");
    ASSERT_TRUE(folge.fertig());
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    EXPECT_EQ(Panel("afVakuum"), "x");
    EXPECT_EQ(Panel("afZeitV10"), "");
    // An "x" for the vacuum and empty times also result from a missing line, so the greyed status
    // label is the check that belongs to the pump switched off here.
    EXPECT_EQ(Farbe("StatusVP"), fenster.palette().color(QPalette::Dark));
}

TEST_F(ProgrammTest, PrintingWithoutAPrinterPointsToThePdfExport) {
    // With a printer installed the commands would not end in the message tested here.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    fenster.Drucken2Click(false);
    fenster.Drucken2Click(true);
    // One message for each of the two calls, whichever value the flag has.
    EXPECT_EQ(rec.texte(), QStringList(2, QString::fromUtf8(MeldungKeinDrucker)));
}

// Save As and the PDF exports add the suffix before they ask about
// replacing, so that a file of that name is never overwritten unasked.
TEST_F(ProgrammTest, SaveAsAndExportPdfAskBeforeReplacingTheFileTheAddedSuffixNames) {
    QTemporaryDir einstellungen;
    // The settings file lies in XDG_CONFIG_HOME, so this keeps the test away from the user's own
    // settings. The directory is declared first and thus outlives the changed variable.
    const test::Umgebung ort("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
    ZehnKilo();
    const std::pair<const char*, const char*> faelle[] = {
        {"ExportPdf1", "pdf"}, {"ExportPdfKurve1", "pdf"}, {"SpeichernUnter1", "grepton"}};
    for (const auto& [befehl, endung] : faelle) {
        SCOPED_TRACE(befehl);
        QTemporaryDir dir;
        const QString vorhanden = dir.filePath(QStringLiteral("d.") + QLatin1String(endung));
        QFile datei(vorhanden);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("alt");
        datei.close();
        QString frage;
        Dialogfolge folge({[&](QWidget& d) {
            ASSERT_NE(qobject_cast<QFileDialog*>(&d), nullptr);
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(dir.filePath(QStringLiteral("d")));
            // The key press below does not return while the replace question is open, so its
            // answer must be scheduled before it. If no question appears, the active widget is the
            // file dialog, the cast gives null and frage stays empty, which fails the check after
            // the command.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                frage = box->text();
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(name, Qt::Key_Return);
            // After No the file dialog is still open; rejecting it ends the command without a file
            // being chosen.
            qobject_cast<QDialog*>(&d)->reject();
        }});
        Befehl(befehl);
        ASSERT_TRUE(folge.fertig());
        // Only "d" was typed, so a question naming for example "d.pdf" proves that the suffix was
        // added before the question was asked.
        EXPECT_TRUE(frage.contains(QFileInfo(vorhanden).fileName())) << frage.toStdString();
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), "alt");
    }
    EXPECT_TRUE(fenster.isWindowModified()) << "nothing saved";
}

// Export PDF with Curve: the second page carries the calculation details
// and names the calculation file the window shows.
TEST_F(ProgrammTest, ExportPdfWithCurveNamesTheCalculationFileOnItsSecondPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    QTemporaryDir dir;
    const test::Umgebung einstellungen("XDG_CONFIG_HOME", dir.path().toUtf8());
    ZehnKilo();
    // Saving first gives the window the file name that the second page has to show.
    ASSERT_TRUE(fenster.Speichern(dir.filePath(QStringLiteral("Greifer.grepton"))));
    const QString pdf = dir.filePath(QStringLiteral("k.pdf"));
    Dialogfolge folge({[&](QWidget& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // A full path with its suffix to a file that does not exist yet, so Return accepts it
        // without a replace question.
        name->setText(pdf);
        QTest::keyClick(name, Qt::Key_Return);
    }});
    Befehl("ExportPdfKurve1");
    ASSERT_TRUE(folge.fertig());
    QProcess text;
    // The options -f 2 and -l 2 limit the output to the second page, so text found on the report
    // page cannot satisfy the checks; "-" sends it to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                             QStringLiteral("2"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString seite = QString::fromUtf8(text.readAllStandardOutput());
    // The force belongs to the mass entered: 10 kg times 9.81 gives 98.10.
    for (const char* t : {"Required force in total", "98.10", "Calculation file: Greifer.grepton", "Grepton "})
        EXPECT_TRUE(seite.contains(QLatin1String(t))) << t << '\n' << seite.toStdString();
}

// The curve window, opened with its command.
TKurvenfenster* Kurvenfenster(THauptfenster& fenster) {
    // The window is not modal, so the command returns at once and needs no Dialogfolge.
    fenster.findChild<QAction*>(QStringLiteral("Evakuierungskurve1"))->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* kurve = qobject_cast<TKurvenfenster*>(w)) return kurve;
    // ASSERT macros return without a value and cannot be used in a function that returns one. The
    // caller checks for null instead.
    ADD_FAILURE() << "no curve window";
    return nullptr;
}

// The export commands propose the calculation file's folder and name with
// their own suffix once there is one, else a name in the home folder.
TEST_F(ProgrammTest, ExportsProposeTheCalculationFilesFolderAndName) {
    QTemporaryDir dir;
    const test::Umgebung einstellungen("XDG_CONFIG_HOME", dir.path().toUtf8());
    ZehnKilo();
    TKurvenfenster* kurve = Kurvenfenster(fenster);
    ASSERT_NE(kurve, nullptr);
    struct Befehlsfall {
        const char* name;
        std::function<void()> ausfuehren;
        QString ohneDatei, mitDatei;  // the file proposed
    };
    const std::vector<Befehlsfall> befehle = {
        {"Export PDF", [&] { Befehl("ExportPdf1"); }, QStringLiteral("Grepton.pdf"), QStringLiteral("Greifer.pdf")},
        {"Export PDF with Curve", [&] { Befehl("ExportPdfKurve1"); }, QStringLiteral("Grepton.pdf"),
         QStringLiteral("Greifer.pdf")},
        {"the curve window's Export", [&] { kurve->ExportierenClick(); }, QStringLiteral("Evacuation.png"),
         QStringLiteral("Greifer.png")},
    };
    // The unsaved state has to come first, since after Speichern() the window keeps its file for
    // the rest of the test.
    for (const bool gesichert : {false, true}) {
        if (gesichert) {
            ASSERT_TRUE(fenster.Speichern(dir.filePath(QStringLiteral("Greifer.grepton"))));
        }
        for (const Befehlsfall& befehl : befehle) {
            SCOPED_TRACE(std::string(befehl.name) + (gesichert ? ", saved" : ""));
            QString ordner, name;
            Dialogfolge folge({[&](QWidget& d) {
                auto* dialog = qobject_cast<QFileDialog*>(&d);
                ASSERT_NE(dialog, nullptr);
                ordner = dialog->directory().absolutePath();
                name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                // Only the proposal is of interest; rejecting keeps the command from writing a
                // file, so the next case finds the folder unchanged.
                dialog->reject();
            }});
            befehl.ausfuehren();
            ASSERT_TRUE(folge.fertig());
            EXPECT_EQ(ordner, gesichert ? dir.path() : QDir::homePath());
            // Saved as Greifer.grepton, the proposals are Greifer.pdf and Greifer.png; unsaved,
            // they are Grepton.pdf and Evacuation.png.
            EXPECT_EQ(name, gesichert ? befehl.mitDatei : befehl.ohneDatei);
        }
    }
    kurve->close();
}

// A file the user made read-only is never replaced by the window, though its
// folder would allow it: each writer reports it as a file it cannot write,
// naming it, and the file stays as it was. Run as a user who does not own
// the file (root, who may write any file, is nobody meanwhile).
TEST_F(ProgrammTest, AReadOnlyFileIsNeverReplacedByTheWindow) {
    QTemporaryDir dir;
    // QTemporaryDir gives access to its owner only. Open to everyone, the folder lets the other
    // user create and rename files in it, so a refusal can come only from the file's own
    // permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const test::Umgebung einstellungen("XDG_CONFIG_HOME", dir.path().toUtf8());
    ZehnKilo();
    TKurvenfenster* kurve = Kurvenfenster(fenster);
    ASSERT_NE(kurve, nullptr);
    // Chooses the file in the save dialog and answers its replace question with Yes.
    const auto waehlen = [](const QString& pfad) {
        // The sequence is built directly in the caller's variable, as its timer cannot be copied
        // and its slot holds its address. The path is captured by value because the step runs
        // after this call has returned.
        return Dialogfolge({[pfad](QWidget& d) {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(pfad);
            QTimer::singleShot(0, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            QTest::keyClick(name, Qt::Key_Return);
        }});
    };
    const QString abgelehnt = QStringLiteral("%1: cannot be saved: Permission denied. The previous file is unchanged.");
    const QString bericht = QStringLiteral("The file \"%1\" could not be written: Permission denied");
    // A command whose save dialog is given the file.
    const auto ueberDialog = [&](std::function<void()> befehl) {
        // Turns a command into a writer of the common form. It returns an empty text because the
        // message of such a command reaches the recorder, where the loop below picks it up.
        return [&waehlen, befehl](const QString& pfad) {
            Dialogfolge folge = waehlen(pfad);
            befehl();
            EXPECT_TRUE(folge.fertig());
            return QString();
        };
    };
    struct Schreiber {
        const char* name;
        const char* datei;
        std::function<QString(const QString& pfad)> schreiben;  // the message it raises, if any
        QString erwartet;                                       // the message's kind and start
    };
    const std::vector<Schreiber> schreiber = {
        {"settings", "Greptn12.ini",
         [](const QString&) {
             // This writer throws instead of showing a message. The prefix brings the exception
             // into the same form, kind and text, as the recorded ones. It takes no path, so the
             // file name in this entry has to be that of the settings file.
             try {
                 StarthilfeAusschalten();
             } catch (const EinstellungsFehler& fehler) {
                 return QStringLiteral("Fehler:") + QString::fromStdString(fehler.what());
             }
             return QString();
         },
         QStringLiteral("Fehler:Cannot write the settings file \"%1\": Permission denied")},
        {"Save", "a.grepton",
         [&](const QString& pfad) {
             fenster.Speichern(pfad);
             return QString();
         },
         QStringLiteral("Warnung:") + abgelehnt},
        {"Save As", "b.grepton", ueberDialog([&] { Befehl("SpeichernUnter1"); }),
         QStringLiteral("Warnung:") + abgelehnt},
        {"Export PDF", "r.pdf", ueberDialog([&] { Befehl("ExportPdf1"); }), QStringLiteral("Fehler:") + bericht},
        {"Export PDF with Curve", "k.pdf", ueberDialog([&] { Befehl("ExportPdfKurve1"); }),
         QStringLiteral("Fehler:") + bericht},
        {"the curve window's Export", "k.png", ueberDialog([&] { kurve->ExportierenClick(); }),
         QStringLiteral("Warnung:") + bericht},
    };
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.name);
        const QString pfad = dir.filePath(QLatin1String(s.datei));
        const QByteArray alt = "kept as it was\n";
        {
            // The inner block closes the file, so the content is on disk before the permissions
            // are taken away.
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(alt);
        }
        ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        rec.meldungen.clear();
        QString meldung;
        {
            // The other user applies to the write alone; reading the file back and checking its
            // mode happen as the test's own user again.
            const test::AlsBenutzer benutzer;
            meldung = s.schreiben(pfad);
        }
        // A text returned by the writer itself takes precedence; otherwise the last recorded
        // message counts.
        if (meldung.isEmpty() && !rec.meldungen.empty())
            meldung = rec.meldungen.back().art + QLatin1Char(':') + rec.meldungen.back().text;
        EXPECT_TRUE(meldung.startsWith(s.erwartet.arg(pfad))) << meldung.toStdString();
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), alt);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &info), 0);
        // The mask drops the file type bits and leaves the permissions. Together with the content
        // this shows that the file was neither rewritten nor replaced by one with other rights.
        EXPECT_EQ(info.st_mode & 07777, 0444u);
    }
    kurve->close();
}

// What a window shows, prints and hands over, as one text to compare.
QString Bild(THauptfenster& fenster, const Sitzung& sitzung) {
    QStringList teile;
    // findChildren() follows the order in which the children were created, so two windows of this
    // class list their panels alike and their texts can be compared.
    for (QLabel* panel : fenster.findChildren<QLabel*>())
        if (panel->objectName().startsWith(QLatin1String("kf")) || panel->objectName().startsWith(QLatin1String("af")))
            teile << panel->objectName() + "=" + panel->text();
    teile << QString::number(fenster.findChild<QProgressBar*>(QStringLiteral("GaugeAuslastung"))->value())
          << QString::number(fenster.findChild<TAnimated*>(QStringLiteral("bmpArt"))->Frame())
          << fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe"))->currentText() << UebergabeBefehl(sitzung);
    // The printed page is recorded instead of drawn. The same surface measures for both windows
    // make the positions comparable.
    test::Aufnahmeflaeche seite(600, 600, 4800, 6800);
    BerechnungDrucken(sitzung, seite);
    // The printed text is inserted last, so a percent sign with a digit in it cannot be taken for
    // a placeholder.
    for (const auto& a : seite.aufrufe)
        teile << QStringLiteral("%1 %2,%3 %4").arg(a.art).arg(a.x).arg(a.y).arg(QString::fromStdString(a.text));
    return teile.join('\n');
}

TEST_F(ProgrammTest, ASavedCalculationOpensInAFreshWindowAsItWasSaved) {
    QTemporaryDir ordner;
    const test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    ZehnKilo();
    // Set past the dialogs, directly in the session. Bild() may not cover a note, so the opened
    // file is checked for it separately below.
    sitzung.calc.Notiz1 = "Order 4711";
    fenster.PumpeWaehlen(2);
    EXPECT_TRUE(fenster.isWindowModified());
    const QString datei = ordner.filePath(QStringLiteral("Greifer.grepton"));
    ASSERT_TRUE(fenster.Speichern(datei));
    // The "[*]" is Qt's place for the modified mark; windowTitle() returns it as it was set,
    // whether or not the window is modified.
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + " - Greifer.grepton[*]");
    EXPECT_FALSE(fenster.isWindowModified());

    // The second window has a session and services of its own, so what it shows can have come only
    // through the file.
    Sitzung zweite;
    Zusatzdienstleister druck;
    THauptfenster neu(zweite);
    AnschluesseHerstellen(neu, zweite, druck);
    ASSERT_TRUE(neu.Oeffnen(datei));
    // The recorder serves both windows: neither saving nor opening may raise a message.
    EXPECT_TRUE(rec.meldungen.empty()) << rec.texte().join(" | ").toStdString();
    EXPECT_EQ(Panel("afType"), "R/94310/01");
    // Compared as std::string, so that a failure prints both texts readably.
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
    // Two references are kept: what the window shows and prints, and what it would save. The
    // second also catches a change in the session that the window has not shown yet.
    const QString vorher = Bild(fenster, sitzung);
    const std::string inhalt = RechendateiText(sitzung);
    // The cases fail at different stages: a value out of range after mass and dimension were
    // readable, a version above the supported one, and a text that breaks off. The last has 51
    // characters, so the parser reports the end of input at column 52.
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
        // The message must belong to the main window, whose command opened the file.
        EXPECT_EQ(rec.meldungen[0].owner, &fenster);
        EXPECT_EQ(Bild(fenster, sitzung), vorher);
        EXPECT_EQ(RechendateiText(sitzung), inhalt);
        // The title still names the file saved before, so the refused one has not become the
        // window's file.
        EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + " - gut.grepton[*]");
        EXPECT_FALSE(fenster.isWindowModified());
    }
}

}  // namespace
}  // namespace grepton
