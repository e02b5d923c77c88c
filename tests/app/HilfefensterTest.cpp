// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfefenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "Aufzeichnung.h"
#include "Hfenster.h"
#include "Hilfedokument.h"
#include "Hilfesuche.h"
#include "Kurvenfenster.h"
#include "QtDruck.h"

namespace grepton {
namespace {

// These tests drive the help window as a user would, by keyword requests, toolbar actions, link
// signals, keys and clicks, and then check the current page, its anchor and the titles. One
// fixture opens the window on the help file beside the test program; the other points it at an
// empty temporary folder to exercise failures. Reports collect in the recorder each fixture holds,
// so an empty list means that nothing was reported. One further test compares the help's menu
// table with the real main window.
const QString HilfeDatei = QStringLiteral("GREPTNGB.HLP");

// GoogleTest builds a new fixture object for each test, so page history and search state never
// carry over from one test to the next.
class HilfefensterTest : public testing::Test {
protected:
    // Widgets are found by object name. A renamed widget makes findChild return null, and the
    // tests dereference the result without a check.
    QTextBrowser* Ansicht() { return fenster.findChild<QTextBrowser*>("Seitenansicht"); }
    QAction* Aktion(const char* name) { return fenster.findChild<QAction*>(name); }
    QLineEdit* Suchbegriff() { return fenster.Suche()->findChild<QLineEdit*>("efSuchbegriff"); }
    QListWidget* Liste(const char* name) { return fenster.Suche()->findChild<QListWidget*>(name); }
    // Filtering hides items rather than removing them, so count() still includes the hidden ones
    // and each item has to be asked.
    QStringList SichtbareStichwoerter() {
        QStringList woerter;
        QListWidget* liste = Liste("lbStichwoerter");
        for (int i = 0; i < liste->count(); ++i)
            if (!liste->item(i)->isHidden()) woerter << liste->item(i)->text();
        return woerter;
    }
    // A click that goes through the window system, so that modality applies.
    void Klicken(QAction* aktion) {
        QWidget* knopf = fenster.findChild<QToolBar*>()->widgetForAction(aktion);
        // The event goes to the native window, so the button's centre is mapped to window
        // coordinates. windowHandle() is null until the native window exists, so the help window
        // must have been shown first.
        QTest::mouseClick(fenster.windowHandle(), Qt::LeftButton, {}, knopf->mapTo(&fenster, knopf->rect().center()));
        QCoreApplication::processEvents();
    }

    // Declared before the window, so it is built first and destroyed last and is there for the
    // window's whole life.
    test::Aufzeichnung aufzeichnung;
    Hilfefenster fenster{HilfeDatei};  // finds the help file beside the test program
};

TEST_F(HilfefensterTest, DialogKeywordsLandOnTheirPages) {
    struct Fall {
        const char* stichwort;
        const char* seite;
        const char* titel;
    };
    // Keyword, page name and page title may all differ: "Mass" leads to page "mass", titled
    // "Handling object". "Reservoir" and "RESERVOIR" must reach the same page, so lookup ignores
    // case.
    for (const Fall& f :
         {Fall{"Mass", "mass", "Handling object"}, Fall{"Material", "material", "Suction cup"},
          Fall{"Atmospheric pressure", "technical-data", "Technical data"},
          Fall{"Reservoir", "vacuum-line", "Vacuum line"}, Fall{"Options", "options", "Calculation options"},
          Fall{"Choose suction cup", "choose-cup", "Choose suction cup"},
          Fall{"Mass from dimensions", "mass-from-dimensions-dialog", "Mass from dimensions"},
          Fall{"Leakage", "leakage-dialog", "Leakage"},
          Fall{"Calculation details", "calculation-details", "Calculation details"},
          Fall{HilfeStichwort, "evacuation-curve", "Evacuation curve"},
          Fall{"RESERVOIR", "vacuum-line", "Vacuum line"}}) {
        fenster.Stichwort(QString::fromUtf8(f.stichwort));
        EXPECT_EQ(fenster.AktuelleSeite(), f.seite) << f.stichwort;
        EXPECT_EQ(Ansicht()->documentTitle(), f.titel) << f.stichwort;
        EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Grepton Help - ") + f.titel);
    }
    EXPECT_TRUE(fenster.isVisible());
    // A keyword that is found goes straight to its page; the search is only the fallback for
    // unknown ones.
    EXPECT_FALSE(fenster.Suche()->isVisible());
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

TEST_F(HilfefensterTest, ContentsHelpOnHelpAndHistory) {
    fenster.Inhalt();
    EXPECT_EQ(fenster.AktuelleSeite(), "contents");
    EXPECT_EQ(Ansicht()->documentTitle(), "Grepton Help");
    // The contents page carries the bare title, without the " - " and page title that other pages
    // add.
    EXPECT_EQ(fenster.windowTitle(), "Grepton Help");
    EXPECT_FALSE(Aktion("ButtonZurueck")->isEnabled());

    fenster.HilfeZurHilfe();
    EXPECT_EQ(fenster.AktuelleSeite(), "help-on-help");
    EXPECT_EQ(Ansicht()->documentTitle(), "Help on help");

    // A link to a place inside a page shows that page.
    emit Ansicht()->anchorClicked(QUrl("#friction"));
    // "friction" is an anchor within the page "material": the current page is reported by page
    // name, while the anchor survives in the source's fragment.
    EXPECT_EQ(fenster.AktuelleSeite(), "material");
    EXPECT_EQ(Ansicht()->source().fragment(), "friction");

    // The history now holds contents, help-on-help and material, so two steps back reach the start
    // and disable the button.
    Aktion("ButtonZurueck")->trigger();
    EXPECT_EQ(fenster.AktuelleSeite(), "help-on-help");
    Aktion("ButtonZurueck")->trigger();
    EXPECT_EQ(fenster.AktuelleSeite(), "contents");
    EXPECT_FALSE(Aktion("ButtonZurueck")->isEnabled());
    Aktion("ButtonVor")->trigger();
    EXPECT_EQ(fenster.AktuelleSeite(), "help-on-help");
    Aktion("ButtonSuchen")->trigger();
    EXPECT_TRUE(fenster.Suche()->isVisible());
    Aktion("ButtonInhalt")->trigger();
    EXPECT_EQ(fenster.AktuelleSeite(), "contents");
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

TEST_F(HilfefensterTest, SearchOpensWithTheKeyAndShowsTheChosenTopic) {
    fenster.Suchen(" ");
    ASSERT_TRUE(fenster.Suche()->isVisible());
    EXPECT_TRUE(fenster.isVisible());
    // Opened by a search alone, the window falls back to the contents page.
    EXPECT_EQ(fenster.AktuelleSeite(), "contents");  // not a blank window behind the dialog
    // A single space as key arrives as an empty field, which leaves the list unfiltered.
    EXPECT_EQ(Suchbegriff()->text(), "");
    EXPECT_TRUE(SichtbareStichwoerter().contains("Mass"));
    EXPECT_TRUE(SichtbareStichwoerter().contains("Vacuum pump"));

    // Typing filters; the first keyword that begins with the text is selected; Enter goes there.
    QTest::keyClicks(Suchbegriff(), "VACUUM");
    EXPECT_EQ(SichtbareStichwoerter(), QStringList({"Vacuum level", "Vacuum line", "Vacuum pump"}));
    EXPECT_EQ(Liste("lbStichwoerter")->currentItem()->text(), "Vacuum level");
    // The key is sent to the text field, yet it moves the selection in the list, so the user need
    // not leave the field.
    QTest::keyClick(Suchbegriff(), Qt::Key_Down);
    EXPECT_EQ(Liste("lbStichwoerter")->currentItem()->text(), "Vacuum line");
    QTest::keyClick(Suchbegriff(), Qt::Key_Return);
    EXPECT_FALSE(fenster.Suche()->isVisible());
    // Enter follows the selected keyword, not the typed text "VACUUM".
    EXPECT_EQ(fenster.AktuelleSeite(), "vacuum-line");

    // A keyword with two topics: double-clicking the second one shows it.
    fenster.Suchen("Rate of load");
    EXPECT_EQ(Suchbegriff()->text(), "Rate of load");
    QListWidget* themen = Liste("lbThemen");
    // Must stop here on a mismatch, since item(1) below would be null with fewer than two topics.
    ASSERT_EQ(themen->count(), 2);
    // visualItemRect() gives viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    const QRect zweites = themen->visualItemRect(themen->item(1));
    QTest::mouseClick(themen->viewport(), Qt::LeftButton, {}, zweites.center());
    QTest::mouseDClick(themen->viewport(), Qt::LeftButton, {}, zweites.center());
    EXPECT_EQ(fenster.AktuelleSeite(), "cup-sizing");
    EXPECT_EQ(Ansicht()->source().fragment(), "permissible-force");
}

// F1 in the search dialog shows how to search.
TEST_F(HilfefensterTest, F1InTheSearchShowsHowToSearch) {
    fenster.Suchen(" ");
    // Window shortcuts in Qt fire only in the active window, so the key must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.Suche()));
    QTest::keyClick(Suchbegriff(), Qt::Key_F1);
    EXPECT_FALSE(fenster.Suche()->isVisible());
    EXPECT_EQ(fenster.AktuelleSeite(), "help-on-help");
    EXPECT_EQ(Ansicht()->source().fragment(), "searching");
}

// The help's table of menus names every command of the main window's menus,
// those this project added included.
TEST(Hilfedokument, TheMenuTableNamesEveryCommandOfTheMainWindow) {
    const auto dokument = Hilfedokument::Laden(QCoreApplication::applicationDirPath() + "/" + HilfeDatei);
    ASSERT_TRUE(dokument);
    const QString seite = dokument->Html(QStringLiteral("main-window"));
    const qsizetype anfang = seite.indexOf(QLatin1String("id=\"menus\""));
    ASSERT_GE(anfang, 0);
    // Only the text from the anchor to the end of its table counts; a command named elsewhere on
    // the page does not pass.
    QString tabelle = seite.mid(anfang, seite.indexOf(QLatin1String("</table>"), anfang) - anfang);
    // Tags become spaces so that neighbouring cells do not run together, and a line break inside a
    // name becomes one space: "Suction\n   cup" turns into "Suction cup".
    tabelle.replace(QRegularExpression(QStringLiteral("<[^>]*>|\\s+")), QStringLiteral(" "));
    Sitzung sitzung;
    THauptfenster hauptfenster(sitzung);
    int befehle = 0;
    // Every top-level entry must own a menu, as menu() is used unchecked. Only one level is
    // walked, so a submenu is checked by its own title.
    for (QAction* menue : hauptfenster.menuBar()->actions())
        for (QAction* aktion : menue->menu()->actions()) {
            if (aktion->isSeparator()) continue;
            QString name = aktion->text().remove(QLatin1Char('&'));
            // Drops a trailing ellipsis, as three dots or one character: "&Print..." has already
            // lost its "&" and ends as "Print".
            name.remove(QRegularExpression(QStringLiteral("\\s*(\\.\\.\\.|\u2026)$")));
            EXPECT_TRUE(tabelle.contains(name)) << name.toStdString();
            ++befehle;
        }
    // Without this count the test would pass on empty menus, because the loop would check nothing.
    EXPECT_GT(befehle, 20);
}

TEST_F(HilfefensterTest, UnknownKeywordOpensTheSearchWithIt) {
    fenster.Inhalt();
    fenster.Stichwort("Suction pad");
    ASSERT_TRUE(fenster.Suche()->isVisible());
    EXPECT_EQ(Suchbegriff()->text(), "Suction pad");
    EXPECT_TRUE(SichtbareStichwoerter().isEmpty());
    // With no keyword left in the list there is nothing to go to.
    EXPECT_FALSE(fenster.Suche()->findChild<QPushButton*>("ButtonGeheZu")->isEnabled());
    EXPECT_EQ(fenster.AktuelleSeite(), "contents");
}

TEST_F(HilfefensterTest, BeendenClosesTheWindowWhichOpensAgainOnRequest) {
    fenster.Suchen(" ");
    ASSERT_TRUE(fenster.isVisible());
    fenster.Beenden();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_FALSE(fenster.Suche()->isVisible());
    // Beenden only hides the window; the same object serves the next request.
    fenster.Stichwort("Options");
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.AktuelleSeite(), "options");
}

// Help asked for from a modal dialog must be usable while that dialog runs.
TEST_F(HilfefensterTest, UsableWhileAModalDialogRuns) {
    auto* dialog = new QDialog;
    QString waehrendDesDialogs;
    // A zero timer fires only once exec() runs its event loop, so the body executes while the
    // dialog is modal. Capturing by reference is fine because exec() blocks until then.
    QTimer::singleShot(0, dialog, [&] {
        fenster.Stichwort("Mass");
        // If modality swallowed this click, the page would stay "mass" and the check after the
        // dialog would fail.
        Klicken(Aktion("ButtonInhalt"));
        waehrendDesDialogs = fenster.AktuelleSeite();
        // Ends exec(); without it the test would hang.
        dialog->accept();
    });
    dialog->exec();
    delete dialog;
    EXPECT_EQ(waehrendDesDialogs, "contents");

    // The window must still take clicks after the dialog has gone; back leads from contents to
    // "mass".
    Klicken(Aktion("ButtonZurueck"));
    EXPECT_EQ(fenster.AktuelleSeite(), "mass");
}

// Holds no window, so that each test can prepare the folder before creating one.
class FehlendeHilfedatei : public testing::Test {
protected:
    test::Aufzeichnung aufzeichnung;
    QTemporaryDir verzeichnis;
};

TEST_F(FehlendeHilfedatei, EveryRequestReportsTheFileAndShowsNothing) {
    // The folder list replaces the default place beside the program, where a good copy of the file
    // would be found.
    Hilfefenster fenster(HilfeDatei, {verzeichnis.path()});
    fenster.Inhalt();
    fenster.Stichwort("Mass");
    fenster.Suchen(" ");
    // One report for each of the three requests: a failure is neither swallowed nor reported
    // twice.
    ASSERT_EQ(aufzeichnung.meldungen.size(), 3u);
    for (const auto& m : aufzeichnung.meldungen) {
        EXPECT_EQ(m.art, "Fehler");
        EXPECT_TRUE(m.text.startsWith("The help file GREPTNGB.HLP cannot be found.")) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(verzeichnis.path())) << m.text.toStdString();
    }
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_FALSE(fenster.Suche()->isVisible());

    // Help on help is the viewer's own and needs no file; its links into the file report it.
    fenster.HilfeZurHilfe();
    EXPECT_EQ(fenster.AktuelleSeite(), "help-on-help");
    EXPECT_EQ(aufzeichnung.meldungen.size(), 3u);
    emit fenster.findChild<QTextBrowser*>("Seitenansicht")->anchorClicked(QUrl("#contents"));
    EXPECT_EQ(aufzeichnung.meldungen.size(), 4u);
    // A link that cannot be followed leaves the current page standing.
    EXPECT_EQ(fenster.AktuelleSeite(), "help-on-help");

    // Once the file is there, the next request finds it.
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + "/" + HilfeDatei, verzeichnis.filePath(HilfeDatei)));
    // The earlier failure must not be remembered: the same window looks for the file again and the
    // count of reports stays at four.
    fenster.Stichwort("Mass");
    EXPECT_EQ(fenster.AktuelleSeite(), "mass");
    EXPECT_EQ(aufzeichnung.meldungen.size(), 4u);
}

TEST_F(FehlendeHilfedatei, AFileWithoutPagesIsReportedByItsPath) {
    QFile datei(verzeichnis.filePath(HilfeDatei));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("?_ not a help document");
    // Closing flushes the buffered text, so the window reads the complete file.
    datei.close();
    Hilfefenster fenster(HilfeDatei, {verzeichnis.path()});
    fenster.Stichwort("Mass");
    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    // A file that exists but holds no pages gets a different message from a missing one, naming
    // its full path with the platform's separators.
    EXPECT_EQ(aufzeichnung.meldungen[0].text,
              "The help file " + QDir::toNativeSeparators(datei.fileName()) + " cannot be read.");
    EXPECT_FALSE(fenster.isVisible());
}

}  // namespace
}  // namespace grepton
