// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the main window and the curve window: the
// accessibility tree as Qt hands it to AT-SPI.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "Anschluesse.h"
#include "Aufzeichnung.h"
#include "DlgInfo.h"
#include "Dlganf.h"
#include "Dlganim.h"
#include "Dlgnot.h"
#include "Dlgstart.h"
#include "Hfenster.h"
#include "Hilfefenster.h"
#include "Uebernahme.h"
#include "Zusatzdienstleister.h"

namespace {

using grepton::THauptfenster;

// UTF-8 bytes of a Qt text, so that it compares byte for byte with the plain literals of the
// tables, signs such as °, ø and ² included, and prints readably in a failure.
std::string S(const QString& text) { return text.toStdString(); }

// Null goes in and null comes out, so a failed findChild can be passed straight on and is caught
// by the caller's check. The cast is needed because Qt takes a non-const object. Qt keeps and owns
// the interface; the caller must not delete it, and it is valid only while its object lives.
QAccessibleInterface* Schnittstelle(const QObject* objekt) {
    return objekt ? QAccessible::queryAccessibleInterface(const_cast<QObject*>(objekt)) : nullptr;
}

// Every visible node under a node, with the path of names that leads to it.
void Knoten(QAccessibleInterface* i, const std::string& pfad,
            std::vector<std::pair<QAccessibleInterface*, std::string>>& liste) {
    // An invisible node ends the descent, so its whole subtree is left out, not just the node
    // itself. A window therefore has to be shown before it is walked.
    if (!i || i->state().invisible) return;
    // A nameless node adds an empty step: one below "/A" gives "/A/", and its child "B" gives
    // "/A//B", which shows in a failure where the name is missing.
    const std::string hier = pfad + "/" + S(i->text(QAccessible::Name));
    liste.emplace_back(i, hier);
    for (int k = 0; k < i->childCount(); ++k) Knoten(i->child(k), hier, liste);
}

// Builds the main window anew for each test and brings it to a calculated state without any
// dialog: the two input callbacks are replaced by ones that enter fixed values at once, and the
// menu actions are then triggered as a user would. The results expected in the tests, such as a
// diameter of 80, belong to these inputs; whoever changes the inputs has to adjust the
// expectations.
class ZugangTest : public ::testing::Test {
protected:
    ZugangTest() {
        grepton::ZusatzAnschliessen(fenster, sitzung, zusatz);
        // Set after ZusatzAnschliessen, so these callbacks are in force whatever that call
        // connects, and before the commands below, which are to find them. Numbers go in together
        // with their text, as 10.0 with "10.00"; change both together.
        fenster.anschluss_.dlgWerkstueck = [this] {
            grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                           {10.0, "10.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
        };
        fenster.anschluss_.dlgLeitungen = [this] {
            grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {6, "6.0", 2000, "2000", 1, "1.0"});
        };
        fenster.show();
        Befehl("Werkstck1");
        Befehl("Leitungen1");
    }

    // The name must be the object name of an action below the window, as the result of the search
    // is used unchecked.
    void Befehl(const char* name) { fenster.findChild<QAction*>(QLatin1String(name))->trigger(); }
    // findChild looks only at descendants, so the window itself needs a case of its own; the table
    // row "Hauptfenster" relies on it. An unknown name gives null.
    QWidget* Widget(const char* name) {
        return fenster.objectName() == QLatin1String(name) ? &fenster
                                                           : fenster.findChild<QWidget*>(QLatin1String(name));
    }
    QAccessibleInterface* Zugang(const char* name) { return Schnittstelle(Widget(name)); }
    // The window is looked up after the command has run, as a child of the main window; null means
    // that the command left no such child.
    QWidget* Kurvenfenster() {
        Befehl("Evakuierungskurve1");
        return fenster.findChild<QWidget*>(QStringLiteral("Kurvenfenster"));
    }

    // Members are built in this order and destroyed in reverse. The window is initialised from
    // sitzung, so it has to stand after it, and it is gone before the session and the helpers
    // declared above it.
    grepton::test::Aufzeichnung rueckmeldung;
    grepton::Sitzung sitzung;
    grepton::Zusatzdienstleister zusatz;
    THauptfenster fenster{sitzung};
};

// A panel is named by its own caption and unit and labelled by that caption,
// not by its group; a symbol caption is explained; the shown text is the value.
TEST_F(ZugangTest, EveryValuePanelIsNamedByItsOwnCaptionAndUnit) {
    // One row per panel. An empty beschreibung is an expectation too: the panel must then have no
    // description.
    struct Fall {
        const char* panel;
        const char* name;
        const char* beschriftung;  // the caption's own name
        const char* beschreibung;
    };
    // The name is usually the caption with the unit in brackets: "ID (ø)" and "mm" give "ID (ø)
    // (mm)". Two panels, afVakuum and afZeitVx, share the caption "reach a vacuum of :" and so
    // need names of their own. The comparison is exact: the caption "Stroke of cup " ends in a
    // blank, while the name has just one blank before "(mm)".
    const std::vector<Fall> faelle = {
        {"kfMasse", "m (kg)", "m", "Mass of the handling object"},
        {"kfTemperatur", "Temp. (°C)", "Temp.", "Surface temperature"},
        {"kfOberflaeche", "Surface", "Surface", ""},
        {"kfRadius", "R (mm)", "R", "Radius of the curved surface"},
        {"kfAbmessung", "xmin (mm)", "xmin", "Minimum dimension of the handling object"},
        {"kfMinAnzahlSauger", "nmin", "nmin", "Minimum number of cups"},
        {"kfWerkstoff", "Material", "Material", ""},
        {"kfLastangriff", "Direction", "Direction", ""},
        {"kfReibungsfaktor", "µ", "µ", "Friction factor"},
        {"kfMinHub", "smin (mm)", "smin", "Minimum stroke of cup"},
        {"kfVakuum", "Vacuum (%)", "Vacuum", ""},
        {"kfBetriebsdruck", "pB (bar)", "pB", "Operating pressure"},
        {"kfLuftdruck", "patm (mbar)", "patm", "Atmospheric pressure"},
        {"kfSFaktor", "S-Factor", "S-Factor", "Safety factor"},
        {"kfAx", "ax (m/s²)", "ax", "Acceleration in x"},
        {"kfAy", "ay (m/s²)", "ay", "Acceleration in y"},
        {"kfLeitungsdurchmesser", "ID (ø) (mm)", "ID (ø)", "Inner diameter of the tube"},
        {"kfLeitungslaenge", "Length (mm)", "Length", "Length of the tube"},
        {"kfBehaeltervolumen", "VRes. (Litre)", "VRes.", "Volume of the reservoir"},
        {"afArt", "Type", "Type", ""},
        {"afDurchmesser", "Diameter (mm)", "Diameter", ""},
        {"afHub", "Stroke of cup (mm)", "Stroke of cup ", ""},
        {"afVolumen", "Volume of cup (cm ³)", "Volume of cup", ""},
        {"afWerkstoff", "Material", "Material", ""},
        {"afType", "Model", "Model", ""},
        {"afAnzahl", "Quantity", "Quantity", ""},
        {"afVakuum", "Vacuum (%)", "reach a vacuum of :", "The vacuum the evacuation time is to reach"},
        {"afZeitVx", "Evacuation time (sec.)",
         "reach a vacuum of :", "Evacuation time to reach the vacuum with the chosen pump"},
        {"afZeitV10", "10% (sec.)", "10%", "Evacuation time to reach a vacuum of 10 %"},
        {"afZeitV60", "60% (sec.)", "60%", "Evacuation time to reach a vacuum of 60 %"},
        // Empty until a higher level is chosen: named all the same.
        {"afZeitV70", "70% (sec.)", "70%", "Evacuation time to reach a vacuum of 70 %"},
        {"afZeitV80", "80% (sec.)", "80%", "Evacuation time to reach a vacuum of 80 %"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.panel);
        // A missing panel, or one that is no QLabel, gives null here and a null interface from it;
        // the ASSERT below then ends the test before panel is dereferenced.
        auto* panel = fenster.findChild<QLabel*>(QLatin1String(f.panel));
        QAccessibleInterface* i = Schnittstelle(panel);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), QAccessible::StaticText);
        EXPECT_EQ(S(i->text(QAccessible::Name)), f.name);
        EXPECT_EQ(S(i->text(QAccessible::Description)), f.beschreibung);
        EXPECT_EQ(i->text(QAccessible::Value), panel->text());
        ASSERT_NE(i->textInterface(), nullptr);
        // Reads the text from 0 to its full length, as a screen reader may do instead of asking
        // for the value. For an empty panel this is the range 0 to 0, which has to give an empty
        // text.
        EXPECT_EQ(i->textInterface()->text(0, i->textInterface()->characterCount()), panel->text());
        const auto beschriftungen = i->relations(QAccessible::Label);
        // Exactly one label, and checked before the entry at 0 is used. A second one, such as the
        // surrounding group, would already fail here.
        ASSERT_EQ(beschriftungen.size(), 1);
        EXPECT_EQ(S(beschriftungen[0].first->text(QAccessible::Name)), f.beschriftung);
        EXPECT_EQ(qobject_cast<QGroupBox*>(beschriftungen[0].first->object()), nullptr);
    }
    // The loop compares each panel with its own text and would also pass if all were empty; these
    // two lines pin one filled and one empty value.
    EXPECT_EQ(S(Zugang("afDurchmesser")->text(QAccessible::Value)), "80");
    EXPECT_EQ(S(Zugang("afZeitV70")->text(QAccessible::Value)), "");
    // A symbol caption drawn by hand reads as a label.
    EXPECT_EQ(Schnittstelle(Zugang("kfBetriebsdruck")->relations(QAccessible::Label)[0].first->object())->role(),
              QAccessible::StaticText);
}

TEST_F(ZugangTest, ControlsFramesAndIndicatorsSayWhatTheyAre) {
    struct Fall {
        const char* objekt;
        QAccessible::Role rolle;
        const char* name;
        const char* beschreibung;
    };
    // The rows are asked for by object name and not by walking the tree, so closed menus such as
    // Programm1 can be checked as well. The indicators are expected as ": on" here, so this loop
    // has to run before StatusVP is switched off below.
    const std::vector<Fall> faelle = {
        {"Hauptfenster", QAccessible::Window, "Vacuum Calculation Program*", ""},
        {"UntergrungButton", QAccessible::ToolBar, "Tool bar", ""},
        {"ButtonSumme", QAccessible::Button, "Input complete", "Input complete"},
        {"ButtonWerkstueck", QAccessible::Button, "Handling Object", "Handling Object"},
        {"ButtonSaugnapf", QAccessible::Button, "Suction Cup", "Suction Cup"},
        {"ButtonTechDaten", QAccessible::Button, "Technical Data", "Technical Data"},
        {"ButtonLeitung", QAccessible::Button, "Vacuum Line", "Vacuum Line"},
        {"sbNotiz", QAccessible::Button, "Notes", "Notes"},
        {"ButtonDrucken", QAccessible::Button, "Print", "Print"},
        {"ButtonBerechnung", QAccessible::Button, "Calculation", "Calculation"},
        {"ButtonVorgabe", QAccessible::Button, "Choose suction cup", "Choose suction cup"},
        {"ButtonHilfe", QAccessible::Button, "Help", "Help"},
        {"ButtonStarthilfe", QAccessible::Button, "Start help", ""},
        {"KastrelLogo", QAccessible::Graphic, "Grepton, vacuum handling", ""},
        {"Trennstrich", QAccessible::Separator, "", ""},
        {"UntergrundEingabe", QAccessible::Grouping, "INPUT CONTROL", ""},
        {"GroupBox1", QAccessible::Grouping, "Handling Object", ""},
        {"UntergrundAusgabe", QAccessible::Grouping, "OUTPUT", ""},
        {"GroupBox7", QAccessible::Grouping, "Values between", ""},
        {"bmpArt", QAccessible::Graphic, "Picture of the cup type", ""},
        {"GaugeAuslastung", QAccessible::ProgressBar, "Rate of load for cup", ""},
        {"UntergrundStatuszeile", QAccessible::StatusBar, "Status line", ""},
        {"Statuszeile", QAccessible::StaticText, "Hint", ""},
        {"StatusDim", QAccessible::StaticText, "DIM", "Consider dimension of the handling object: on"},
        {"StatusVP", QAccessible::StaticText, "VP", "Calculate vacuum pump: on"},
        {"StatusAutom", QAccessible::StaticText, "Autom.", "Suction cup chosen automatically: on"},
        {"Hauptmenue", QAccessible::MenuBar, "Menu bar", ""},
        {"Programm1", QAccessible::PopupMenu, "Program", ""},
        {"Zuletzt1", QAccessible::PopupMenu, "Recent Files", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.objekt);
        QAccessibleInterface* i = Zugang(f.objekt);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), f.rolle);
        EXPECT_EQ(S(i->text(QAccessible::Name)), f.name);
        EXPECT_EQ(S(i->text(QAccessible::Description)), f.beschreibung);
    }
    EXPECT_EQ(S(Zugang("GaugeAuslastung")->text(QAccessible::Value)), "74");
    // The three note lines of one group each have a name of their own.
    grepton::TDlgNotiz notiz(sitzung, &fenster);
    // "EditNotiz" has nine letters, so index 9 is the digit: "EditNotiz2" has to be called "Note
    // 2".
    for (const char* zeile : {"EditNotiz1", "EditNotiz2", "EditNotiz3"})
        EXPECT_EQ(S(Schnittstelle(notiz.findChild<QWidget*>(QLatin1String(zeile)))->text(QAccessible::Name)),
                  std::string("Note ") + zeile[9]);
    // The pump list reads its pump and is labelled by its group.
    QAccessibleInterface* pumpe = Zugang("CBoxPumpe");
    EXPECT_EQ(S(pumpe->text(QAccessible::Value)), "R/94102/10");
    // Unlike the value panels, the list may have its group as label. The check for an empty list
    // has to come before the entry at 0 is read.
    ASSERT_FALSE(pumpe->relations(QAccessible::Label).isEmpty());
    EXPECT_EQ(S(pumpe->relations(QAccessible::Label)[0].first->text(QAccessible::Name)), "Vacuum Pump");

    // An indicator shows its option by colour alone; it says it in words.
    sitzung.anzeige.StatusVP = false;
    // Setting the field alone does not touch the window; this call carries the state over to the
    // indicator, whose description is then read afresh.
    fenster.AnzeigeAktualisieren();
    EXPECT_EQ(S(Zugang("StatusVP")->text(QAccessible::Description)), "Calculate vacuum pump: off");
}

// The curve window is a window; its chart has a name and, as its text, the
// comparison table, or why it is empty; both follow the state.
TEST_F(ZugangTest, TheCurveWindowIsAWindowAndItsChartReadsAsTheComparison) {
    QWidget* kurve = Kurvenfenster();
    ASSERT_NE(kurve, nullptr);
    QAccessibleInterface* fensterzugang = Schnittstelle(kurve);
    EXPECT_EQ(fensterzugang->role(), QAccessible::Window);
    EXPECT_EQ(S(fensterzugang->text(QAccessible::Name)), "Evacuation Curve");
    QAccessibleInterface* tabelle = Schnittstelle(kurve->findChild<QTableWidget*>(QStringLiteral("Pumpenvergleich")));
    EXPECT_EQ(S(tabelle->text(QAccessible::Name)), "Comparison of the vacuum pumps");

    QAccessibleInterface* diagramm = Schnittstelle(kurve->findChild<QWidget*>(QStringLiteral("Kurvendiagramm")));
    EXPECT_EQ(diagramm->role(), QAccessible::Chart);
    EXPECT_EQ(S(diagramm->text(QAccessible::Name)), "Evacuation curve");
    // A copy of the text as it is with one pump selected; the chart's description changes further
    // down.
    const std::string eine = S(diagramm->text(QAccessible::Description));
    // rfind with position 0 can match only at the very start, so 0 means "begins with this" and
    // anything else gives npos. The rest of the table is left open here; one later row is looked
    // for by itself below.
    EXPECT_EQ(
        eine.rfind("Vacuum (%) over time (s) of the selected pump R/94102/10. Pump: R/94102/10, Time to 60 %: 2.58 s, "
                   "Theoretical: no, Min. tube ID: 5 mm; Pump: R/94102/20, Time to 60 %: 1.30 s, ",
                   0),
        0u)
        << eine;
    EXPECT_NE(eine.find("Pump: R/94102/120, Time to 60 %: 0.24 s, Theoretical: yes, Min. tube ID: 20 mm"),
              std::string::npos)
        << eine;

    // The same interface is asked again without being fetched anew, which shows that the
    // description follows the check box and is not fixed when the window opens.
    kurve->findChild<QCheckBox*>(QStringLiteral("cbAllePumpen"))->setChecked(true);
    EXPECT_EQ(S(diagramm->text(QAccessible::Description)).rfind("Vacuum (%) over time (s) of all six pumps. ", 0), 0u);

    // Without a result it says why it is empty, as the window does.
    fenster.anschluss_.dlgWerkstueck = [this] {
        // The first value is 5000 instead of 10, an input for which no result is found. The
        // callback has to be exchanged before the command that uses it; the curve window stays
        // open meanwhile.
        grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                       {5000.0, "5000.00", 20, "20", true, 380.0, "", 200.0, "200.0"});
    };
    Befehl("Werkstck1");
    const QString grund = kurve->findChild<QLabel*>(QStringLiteral("KurveHinweis"))->text();
    // The expected text is taken from the window's own hint, so its wording is not fixed here.
    // Without this check two empty texts would count as equal.
    ASSERT_FALSE(grund.isEmpty());
    EXPECT_EQ(diagramm->text(QAccessible::Description), grund);
}

// Nothing a screen reader reaches in any window is nameless, except what
// only lays out others; no value is labelled by the group around it.
TEST_F(ZugangTest, NoVisibleNodeOfAnyWindowIsNameless) {
    // These windows stay alive to the end of the test because the list below holds bare pointers
    // to interfaces of their widgets.
    grepton::TAboutBox info(&fenster);
    grepton::TDlgStarthilfe starthilfe(&fenster);
    grepton::TDlgAnimation animation(&fenster);
    grepton::TDlgNotiz notiz(sitzung, &fenster);
    grepton::TDlgAnfang splash;
    grepton::Hilfefenster hilfe{QStringLiteral("GREPTNGB.HLP")};
    std::vector<std::pair<QAccessibleInterface*, std::string>> knoten;
    Knoten(Schnittstelle(&fenster), "", knoten);
    Knoten(Schnittstelle(Kurvenfenster()), "", knoten);
    Befehl("Berechnungsdetails1");
    Knoten(Schnittstelle(fenster.findChild<QWidget*>(QStringLiteral("Detailfenster"))), "", knoten);
    for (QWidget* w : std::initializer_list<QWidget*>{&info, &starthilfe, &animation, &notiz, &splash, &hilfe}) {
        // Without being shown, the window would be invisible and Knoten would add nothing for it.
        w->show();
        Knoten(Schnittstelle(w), "", knoten);
    }
    // Guards the loop below, which would pass without checking anything if the walk found no
    // nodes.
    ASSERT_GT(knoten.size(), 100u);
    for (const auto& [i, pfad] : knoten) {
        const QAccessible::Role rolle = i->role();
        // Roles that frame, divide or scroll may be nameless; the Trennstrich row above even
        // expects an empty name for a separator.
        if (rolle == QAccessible::Client || rolle == QAccessible::Separator || rolle == QAccessible::Pane ||
            rolle == QAccessible::ScrollBar || rolle == QAccessible::Border)
            continue;
        // A label with nothing to read is passed over.
        if (auto* label = qobject_cast<QLabel*>(i->object());
            label && label->text().trimmed().isEmpty() && label->pixmap().isNull() && label->accessibleName().isEmpty())
            continue;
        // EXPECT and not ASSERT, so one run reports every nameless node with its path, role, class
        // and object name. A name made only of blanks counts as none. A picture label without a
        // name also ends up here, since only labels without text, picture and accessible name were
        // passed over.
        EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty())
            << pfad << " (role " << rolle << ", " << i->object()->metaObject()->className() << " "
            << S(i->object()->objectName()) << ")";
        // A value, readable as text (a caption's label is its own).
        if (rolle != QAccessible::StaticText || !i->textInterface()) continue;
        // Any number of labels is accepted here, none included; only a group box is refused. The
        // pump list, labelled by its group, does not get this far, because only static texts do.
        for (const auto& [beschriftung, art] : i->relations(QAccessible::Label)) {
            EXPECT_EQ(qobject_cast<QGroupBox*>(beschriftung->object()), nullptr) << pfad;
        }
    }
}

}  // namespace
