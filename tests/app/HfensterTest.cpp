// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "Animate1.h"
#include "Anwendung.h"
#include "Aufzeichnung.h"
#include "Berechnung.h"
#include "Dlgwerk.h"
#include "EchteHinweise.h"
#include "Eingaberegeln.h"
#include "Einstellungen.h"
#include "Evakuierung.h"
#include "Hfenster.h"
#include "Rechendatei.h"
#include "Uebernahme.h"
#include "Umgebung.h"

namespace {

using grepton::TAnimated;
using grepton::THauptfenster;

using grepton::test::Aufzeichnung;
using grepton::test::HilfeAufzeichnung;

// Runs the real main window on a session whose dialogs, printing and hand-over are replaced by
// functions that log their names, and checks what the window shows, asks and calls. A test
// installs what a dialog would enter, issues a command, then reads the panels, the log and the
// recorded messages. The session links these steps: the replaced dialogs write input and flags
// into it, and the window acts on the flags when the dialog returns. Later tests use real files,
// pipes and dialogs to cover saving, recent files, window placement and keyboard focus.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The colour expected of the input panels. Output panels take the palette's own text colour
// instead, so they follow the system's scheme.
const QColor Navy(0, 0, 128);

// The two lists name the output panels that are empty without a result. ErwarteLeereAusgabe walks
// them, so a panel added to the window is checked only once it is entered here.
const std::vector<const char*> CupPanels = {"afArt",       "afDurchmesser", "afHub",   "afVolumen",
                                            "afWerkstoff", "afType",        "afAnzahl"};
// The last entry is the time to the chosen vacuum, not to a fixed step: with 60 % chosen, afZeitVx
// shows 2.58 when afZeitV60 does.
const std::vector<const char*> ZeitPanels = {"afZeitV10", "afZeitV20", "afZeitV30", "afZeitV40", "afZeitV50",
                                             "afZeitV60", "afZeitV70", "afZeitV80", "afZeitVx"};

class HauptfensterTest : public ::testing::Test {
protected:
    HauptfensterTest() {
        // Every command's dialog is a stand-in that records that it ran.
        auto& a = fenster.anschluss_;
        a.dlgWerkstueck = Lauf("Werkstueck");
        a.dlgSaugnapf = Lauf("Saugnapf");
        a.dlgTechnischeDaten = Lauf("TechnischeDaten");
        a.dlgLeitungen = Lauf("Leitungen");
        a.dlgBerechnung = Lauf("Berechnung");
        a.dlgVorgabeSaugnapf = Lauf("VorgabeSaugnapf");
        a.dlgNotiz = Lauf("Notiz");
        a.aboutBox = Lauf("AboutBox");
        a.dlgAnimation = Lauf("Animation");
        a.drucken = [this](bool druckdialog) { aufrufe << (druckdialog ? "Drucken:Dialog" : "Drucken:sofort"); };
        // Logs how many messages had been recorded when the hand-over ran. "Uebergabe:1" therefore
        // proves that the quit question came before it, which a plain name could not.
        a.uebergabe = [this] { aufrufe << QStringLiteral("Uebergabe:%1").arg(rueckmeldung.meldungen.size()); };
        a.starthilfe = Lauf("Starthilfe");
    }

    // The name is logged before the optional body runs, so a command started from inside another
    // one appears after it in the log. Only the pointer to the name is kept, so pass a string
    // literal.
    std::function<void()> Lauf(const char* name, std::function<void()> dialog = {}) {
        return [this, name, dialog] {
            aufrufe << QLatin1String(name);
            if (dialog) dialog();
        };
    }

    QLabel* Label(const char* name) {
        // EXPECT reports a wrong name but lets the test go on, and Text and Farbe use the result
        // at once, so the name has to exist.
        auto* label = fenster.findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    QString Text(const char* name) { return Label(name)->text(); }
    QColor Farbe(const char* name) { return Label(name)->palette().color(QPalette::WindowText); }
    QComboBox* Pumpe() { return fenster.findChild<QComboBox*>(QStringLiteral("CBoxPumpe")); }
    QProgressBar* Gauge() { return fenster.findChild<QProgressBar*>(QStringLiteral("GaugeAuslastung")); }
    TAnimated* Bild() { return fenster.findChild<TAnimated*>(QStringLiteral("bmpArt")); }
    QColor Fenstertext() { return fenster.palette().color(QPalette::WindowText); }
    QColor Schatten() { return fenster.palette().color(QPalette::Dark); }

    // The handling-object dialog accepts a mass and the minimum dimension 200 mm.
    void WerkstueckOK(double masse, const char* text) {
        // Only installs the dialog; nothing is entered until the command runs, and it stays
        // installed until another one replaces it. Number and text are separate values: the
        // calculation uses 10.0 while the panel shows "10.00" as typed.
        fenster.anschluss_.dlgWerkstueck = Lauf("Werkstueck", [this, masse, text] {
            grepton::WerkstueckUebernehmen(sitzung.calc, sitzung.anzeige.eingabe,
                                           {masse, text, 20, "20", true, 380.0, "", 200.0, "200.0"});
        });
    }
    // The vacuum-line dialog accepts a tube and a reservoir.
    void LeitungenOK(double d, const char* dText, std::int32_t laenge, const char* lText, double v, const char* vText) {
        // Copies the values into the function but takes the fixture as a pointer, so the session
        // is written when the command runs. Like WerkstueckOK, it does not run the command itself.
        fenster.anschluss_.dlgLeitungen = Lauf("Leitungen", [=, this] {
            grepton::LeitungenUebernehmen(sitzung.calc, sitzung.anzeige.eingabe, {d, dText, laenge, lText, v, vText});
        });
    }
    // Goes the whole way a user would: the dialog accepts the mass, and the command then
    // recalculates and fills the panels. The default of 10 kg gives the flat cup used as the
    // example result throughout.
    void Berechnen(double masse = 10.0, const char* text = "10.00") {
        WerkstueckOK(masse, text);
        fenster.Werkstck1Click();
    }
    // Counts recalculations indirectly. Without a mass, a run ends in one message asking for it,
    // so the number of those messages is the number of runs. This holds only while no test step
    // has entered a mass.
    int Neuberechnungen() const { return rueckmeldung.texte().count(Q(grepton::MeldungMasseFehlt)); }

    // The state before a result and after a refusal. The chosen vacuum is the exception among the
    // panels: it shows "x" instead of nothing.
    void ErwarteLeereAusgabe() {
        for (const char* name : CupPanels) EXPECT_EQ(Text(name), QString()) << name;
        for (const char* name : ZeitPanels) EXPECT_EQ(Text(name), QString()) << name;
        EXPECT_EQ(Text("afVakuum"), QStringLiteral("x"));
        EXPECT_EQ(Bild()->Frame(), 0);
        EXPECT_EQ(Gauge()->value(), 0);
    }

    Aufzeichnung rueckmeldung;
    HilfeAufzeichnung hilfe;
    grepton::Sitzung sitzung;
    // Built after the recorders and the session it refers to, and destroyed before them.
    THauptfenster fenster{sitzung};
    QStringList aufrufe;
};

TEST_F(HauptfensterTest, StartsWithTheDefaultsAndAnEmptyOutput) {
    const std::vector<std::pair<const char*, const char*>> eingabe = {
        {"kfMasse", "0.00"},
        {"kfTemperatur", "20"},
        {"kfOberflaeche", "even"},
        {"kfRadius", ">=380"},
        {"kfAbmessung", "0.0"},
        {"kfMinAnzahlSauger", "1"},
        {"kfLastangriff", "horizontal"},
        {"kfReibungsfaktor", ""},
        {"kfMinHub", "0.0"},
        {"kfWerkstoff", "Nitrile"},
        {"kfVakuum", "60"},
        {"kfBetriebsdruck", "6.0"},
        {"kfLuftdruck", "1013"},
        {"kfSFaktor", "2.0"},
        {"kfAx", "0.0"},
        {"kfAy", "0.0"},
        {"kfLeitungsdurchmesser", "0.0"},
        {"kfLeitungslaenge", "0"},
        {"kfBehaeltervolumen", "0.0"},
    };
    for (const auto& [name, text] : eingabe) {
        EXPECT_EQ(Text(name), QLatin1String(text)) << name;
        EXPECT_EQ(Farbe(name), Navy) << name;
    }
    std::vector<const char*> panels = CupPanels;
    panels.insert(panels.end(), ZeitPanels.begin(), ZeitPanels.end());
    // Adds the input panels, so that the format checks below cover them together with both output
    // groups.
    for (const auto& [name, text] : eingabe) panels.push_back(name);
    for (const char* name : panels) {
        // alignment() also carries the vertical flags; the mask leaves just the horizontal part to
        // compare.
        EXPECT_EQ(Label(name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
        EXPECT_EQ(Label(name)->frameShadow(), QFrame::Sunken) << name;
        // A label left on automatic format guesses whether its text is markup. Plain text keeps a
        // value such as "<0.05" literal.
        EXPECT_EQ(Label(name)->textFormat(), Qt::PlainText) << name;
    }
    for (const char* name : ZeitPanels) EXPECT_EQ(Farbe(name), Fenstertext()) << name;
    ErwarteLeereAusgabe();
    EXPECT_EQ(Bild()->FrameCount(), 3);
    EXPECT_EQ(Bild()->size(), QSize(80, 70));
    EXPECT_EQ(Bild()->TransparentColor(), 0xFFFFFF);
    EXPECT_FALSE(Bild()->Play());
    EXPECT_EQ(Gauge()->minimum(), 0);
    EXPECT_EQ(Gauge()->maximum(), 100);
    for (const char* name : {"StatusDim", "StatusVP", "StatusAutom"}) EXPECT_EQ(Farbe(name), QColor(Qt::black)) << name;
    EXPECT_EQ(Text("StatusDim"), QStringLiteral("DIM"));
    EXPECT_EQ(Text("StatusVP"), QStringLiteral("VP"));
    EXPECT_EQ(Text("StatusAutom"), QStringLiteral("Autom."));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Vacuum Calculation Program"));
    EXPECT_TRUE(rueckmeldung.meldungen.empty()) << "no recalculation at start-up";
}

TEST_F(HauptfensterTest, ThePumpListHoldsTheSixPumpsWithTheFirstSelected) {
    QComboBox* pumpe = Pumpe();
    ASSERT_NE(pumpe, nullptr);
    QStringList namen;
    for (int i = 0; i < pumpe->count(); ++i) namen << pumpe->itemText(i);
    EXPECT_EQ(namen,
              (QStringList{"R/94102/10", "R/94102/20", "R/94102/30", "R/94102/60", "R/94102/90", "R/94102/120"}));
    EXPECT_EQ(pumpe->currentIndex(), 0);
    EXPECT_EQ(pumpe->maxVisibleItems(), 6);
    // The session keeps the list index, not the pump's name, so the order of the names above is
    // part of what the calculation relies on.
    EXPECT_EQ(sitzung.anzeige.CBoxPumpe, 0);
}

// An output panel's text can be selected from the first touch on, before any
// result: the vacuum's "x" is there from the start.
TEST_F(HauptfensterTest, AnOutputPanelIsSelectableFromItsFirstTouch) {
    const std::vector<std::pair<const char*, std::function<void(QLabel*)>>> beruehrungen = {
        {"the pointer enters",
         [](QLabel* panel) {
             QEnterEvent eintritt(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
             // sendEvent delivers at once and does not take ownership, so an event on the stack is
             // right here; postEvent would need one on the heap.
             QApplication::sendEvent(panel, &eintritt);
         }},
        {"a click", [](QLabel* panel) { QTest::mousePress(panel, Qt::LeftButton); }},
        {"the focus",
         [](QLabel* panel) {
             QFocusEvent fokus(QEvent::FocusIn, Qt::OtherFocusReason);
             QApplication::sendEvent(panel, &fokus);
         }},
    };
    for (const auto& [name, beruehren] : beruehrungen) {
        // A new window for each touch. The first touch leaves the panel selectable, so on a shared
        // window the other two would pass without doing anything.
        grepton::Sitzung eigene;
        THauptfenster neu(eigene);
        auto* vakuum = neu.findChild<QLabel*>(QStringLiteral("afVakuum"));
        beruehren(vakuum);
        EXPECT_TRUE(vakuum->textInteractionFlags() & Qt::TextSelectableByKeyboard) << name;
        EXPECT_EQ(vakuum->focusPolicy(), Qt::ClickFocus) << name;
        vakuum->setSelection(0, 1);
        EXPECT_EQ(vakuum->selectedText(), QStringLiteral("x")) << name;
    }
}

// The pop-up list is built when first opened; font changes after the start
// reach the list and its pop-up as before.
TEST_F(HauptfensterTest, ThePumpListsPopUpHasThePumpsAndFollowsTheListsFont) {
    QComboBox* pumpe = Pumpe();
    EXPECT_FALSE(pumpe->font().bold()) << "the bold group caption reached the list";
    QAbstractItemView* liste = pumpe->view();
    EXPECT_EQ(liste->model()->rowCount(), 6);
    EXPECT_EQ(liste->font(), QApplication::font());
    // The width is taken before the font grows, to compare with afterwards. The size hint can be
    // cached, so a list that missed the font change would still report this value.
    const int breite = pumpe->sizeHint().width();
    QFont gross = pumpe->font();
    // pointSize is -1 for a font set in pixels, so this step needs a font that is set in points.
    gross.setPointSize(gross.pointSize() + 7);
    pumpe->setFont(gross);
    EXPECT_EQ(liste->font().pointSize(), gross.pointSize());
    EXPECT_GT(pumpe->sizeHint().width(), breite) << "the list kept the size of its old font";
}

TEST_F(HauptfensterTest, APumpChangeWithoutAMassOnlyReportsIt) {
    // The signal comes only when the index really changes, from 0 to 2 here. The choice is kept in
    // the box and in the session although there is nothing to calculate yet.
    Pumpe()->setCurrentIndex(2);
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(rueckmeldung.meldungen[0].text, Q(grepton::MeldungMasseFehlt));
    EXPECT_EQ(rueckmeldung.meldungen[0].titel, QStringLiteral("Information"));
    EXPECT_EQ(rueckmeldung.meldungen[0].owner, &fenster);
    EXPECT_EQ(sitzung.anzeige.CBoxPumpe, 2);
    EXPECT_EQ(Pumpe()->currentIndex(), 2);
    ErwarteLeereAusgabe();
}

TEST_F(HauptfensterTest, ShowsTheResultOfTheExampleApplication) {
    Berechnen();
    EXPECT_TRUE(rueckmeldung.meldungen.empty()) << rueckmeldung.texte().join('|').toStdString();
    const std::vector<std::pair<const char*, const char*>> erwartet = {
        {"kfMasse", "10.00"}, {"kfAbmessung", "200.0"}, {"afArt", "Flat"},          {"afDurchmesser", "80"},
        {"afHub", "6.0"},     {"afVolumen", "21.0"},    {"afWerkstoff", "Nitrile"}, {"afType", "R/94310/01"},
        {"afAnzahl", "1"},    {"afVakuum", "60"},
    };
    for (const auto& [name, text] : erwartet) EXPECT_EQ(Text(name), QLatin1String(text)) << name;
    // 10 kg needs 98.10 N and the one cup may carry 131.69 N, which is 74 % of its load.
    EXPECT_EQ(Gauge()->value(), 74);
    EXPECT_EQ(Bild()->Frame(), 1);
    // The cup pictures are drawn for the first result: the flat cup's navy base,
    // at the point (40, 51) of the control in pixels of any scale.
    const QImage napf = Bild()->grab().toImage();
    // grab paints the control into an image even though the window is not shown in this test. The
    // image is in device pixels, so the point is multiplied by the ratio: at a ratio of 2, (40,
    // 51) becomes (80, 102).
    EXPECT_EQ(napf.pixelColor((QPointF(40, 51) * napf.devicePixelRatio()).toPoint()), QColor(0x00, 0x00, 0x80));
    EXPECT_FALSE(Text("afZeitVx").isEmpty());
}

TEST_F(HauptfensterTest, APumpChangeAfterAResultRecalculatesAndGreysTheoreticalTimes) {
    LeitungenOK(6.0, "6.0", 2000, "2000", 1.0, "1.0");
    // The tube is entered before any mass, so this run only reports the missing mass. That message
    // is cleared next, so the checks below count from zero.
    fenster.Leitungen1Click();
    rueckmeldung.meldungen.clear();
    Berechnen();
    EXPECT_EQ(Text("afZeitV10"), QStringLiteral("    0.15"));
    EXPECT_EQ(Text("afZeitV60"), QStringLiteral("    2.58"));
    EXPECT_EQ(Text("afZeitVx"), QStringLiteral("2.58"));

    // The tube that was wide enough for the first pump is too narrow for this one. The results
    // still appear, but with one warning and in grey.
    Pumpe()->setCurrentIndex(3);
    EXPECT_EQ(rueckmeldung.texte(), QStringList{Q(grepton::MeldungLeitungZuEng)});
    // The larger pump takes roughly a sixth of the time: 0.15 falls to about 0.03, which lies
    // under the smallest value shown and becomes "<0.05".
    EXPECT_EQ(Text("afZeitV10"), QStringLiteral("<0.05"));
    EXPECT_EQ(Text("afZeitVx"), QStringLiteral("0.46"));
    EXPECT_EQ(Text("afArt"), QStringLiteral("Flat"));
    for (const char* name : ZeitPanels) EXPECT_EQ(Farbe(name), Schatten()) << name;

    Pumpe()->setCurrentIndex(0);
    // Still the one warning from before: going back to the first pump adds none, and the times
    // lose their grey.
    EXPECT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(Text("afZeitVx"), QStringLiteral("2.58"));
    for (const char* name : ZeitPanels) EXPECT_EQ(Farbe(name), Fenstertext()) << name;
}

TEST_F(HauptfensterTest, ARefusalAfterAResultEmptiesTheOutput) {
    Berechnen();
    ASSERT_EQ(Text("afArt"), QStringLiteral("Flat"));
    // A mass that no cup can take. The input panel keeps the refused value so the user can correct
    // it, while the output of the earlier result must not stay beside it.
    Berechnen(5000.0, "5000.00");
    EXPECT_EQ(rueckmeldung.texte(), QStringList{Q(grepton::Ablehnungstext(grepton::Ablehnung::C))});
    EXPECT_EQ(Text("kfMasse"), QStringLiteral("5000.00"));
    ErwarteLeereAusgabe();
}

TEST_F(HauptfensterTest, AMessageOfTheRecalculationShowsOverTheOutputAsItStandsThen) {
    Berechnen();
    QString artWaehrendHinweis;
    // The hook runs while the message is up. Had the window refreshed its panels only after the
    // calculation returned, it would still read "Flat" here.
    rueckmeldung.beiHinweis = [&] { artWaehrendHinweis = Text("afArt"); };
    Berechnen(5000.0, "5000.00");
    EXPECT_EQ(artWaehrendHinweis, QString()) << "the refusal shows over the emptied output";
}

TEST_F(HauptfensterTest, TheVacuumLineCommandInsideARecalculationLeavesTheOutputToItsOwnRun) {
    Pumpe()->setCurrentIndex(3);  // k = 6: a tube is needed
    rueckmeldung.meldungen.clear();
    LeitungenOK(6.0, "6.0", 2000, "2000", 1.0, "1.0");
    // The calculation finds no tube, reports that and starts the vacuum-line command from inside
    // itself. That command stores the tube and calculates anew, so two runs are nested at this
    // point. If the outer one went on, it would repeat the warning and write over the inner
    // result.
    Berechnen();
    // The outer run stops after the command: the too-narrow warning comes once, from the inner run.
    EXPECT_EQ(rueckmeldung.texte(), (QStringList{Q(grepton::MeldungLeitungFehlt), Q(grepton::MeldungLeitungZuEng)}));
    // Lauf logs on entry, so the order shows the vacuum-line dialog running inside the workpiece
    // command.
    EXPECT_EQ(aufrufe, (QStringList{"Werkstueck", "Leitungen"}));
    EXPECT_EQ(Text("kfLeitungsdurchmesser"), QStringLiteral("6.0"));
    EXPECT_EQ(Text("afArt"), QStringLiteral("Flat"));
    EXPECT_EQ(Text("afZeitV10"), QStringLiteral("<0.05"));
    EXPECT_EQ(Text("afZeitVx"), QStringLiteral("0.46"));
    for (const char* name : ZeitPanels) EXPECT_EQ(Farbe(name), Schatten()) << name;
}

TEST_F(HauptfensterTest, TheVacuumLineOfferedByTheRecalculationCanBeLeftWithQuit) {
    Pumpe()->setCurrentIndex(3);
    rueckmeldung.meldungen.clear();
    // Leaving with Quit is played by clearing Neuberechnen, so no inner run follows. The cup had
    // been found before the question and stays, but without a tube there are no times and the
    // vacuum remains "x".
    fenster.anschluss_.dlgLeitungen = Lauf("Leitungen", [this] { sitzung.calc.Neuberechnen = false; });
    Berechnen();
    EXPECT_EQ(rueckmeldung.texte(), QStringList{Q(grepton::MeldungLeitungFehlt)});
    EXPECT_EQ(Text("afArt"), QStringLiteral("Flat"));
    for (const char* name : ZeitPanels) EXPECT_EQ(Text(name), QString()) << name;
    EXPECT_EQ(Text("afVakuum"), QStringLiteral("x"));
}

// How a stand-in dialog of the Complete chain leaves: the flags as the real dialogs set them.
enum class Ende { OK, Quit, Rahmen };

// One way through the chain: how each of the three dialogs is left, which of them should have
// opened, and how many recalculations should follow.
struct KettenFall {
    const char* name;
    Ende werkstueck, saugnapf, technik;
    QStringList dialoge;
    int neuberechnungen;
};

TEST_F(HauptfensterTest, CompleteChainsTheThreeInputDialogsAndRecalculatesOnceAtTheEnd) {
    // A closed frame changes no flag. In the first dialog the chain mode therefore stays on, the
    // others open, and the last one asks for the calculation. In the last dialog Neuberechnen is
    // still false from the accepted suction-cup dialog, so nothing is calculated.
    const std::vector<KettenFall> faelle = {
        {"all accepted", Ende::OK, Ende::OK, Ende::OK, {"Werkstueck", "Saugnapf", "TechnischeDaten"}, 1},
        {"quit in the suction-cup dialog", Ende::OK, Ende::Quit, Ende::OK, {"Werkstueck", "Saugnapf"}, 0},
        {"quit in the first dialog", Ende::Quit, Ende::OK, Ende::OK, {"Werkstueck"}, 0},
        {"quit in the technical-data dialog",
         Ende::OK,
         Ende::OK,
         Ende::Quit,
         {"Werkstueck", "Saugnapf", "TechnischeDaten"},
         0},
        {"a window frame closes the first dialog",
         Ende::Rahmen,
         Ende::OK,
         Ende::OK,
         {"Werkstueck", "Saugnapf", "TechnischeDaten"},
         1},
        {"a window frame closes the last dialog",
         Ende::OK,
         Ende::OK,
         Ende::Rahmen,
         {"Werkstueck", "Saugnapf", "TechnischeDaten"},
         0},
    };
    auto dialog = [this](const char* name, Ende ende, bool technik) {
        return Lauf(name, [this, ende, technik] {
            grepton::CalcState& s = sitzung.calc;
            if (ende == Ende::Quit) grepton::EingabeAbbrechen(s);
            if (ende != Ende::OK) return;
            // The technical data come last, so accepting them ends the chain mode. The earlier
            // dialogs ask for a recalculation only outside the chain; otherwise an accepted chain
            // would calculate three times.
            if (technik) s.KomplettModus = false;
            s.Neuberechnen = technik || !s.KomplettModus;
        });
    };
    for (const KettenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A dialog closed by its frame leaves this flag as it finds it, so a value left over from
        // the case before would change the result.
        sitzung.calc.Neuberechnen = false;
        aufrufe.clear();
        rueckmeldung.meldungen.clear();
        fenster.anschluss_.dlgWerkstueck = dialog("Werkstueck", f.werkstueck, false);
        fenster.anschluss_.dlgSaugnapf = dialog("Saugnapf", f.saugnapf, false);
        fenster.anschluss_.dlgTechnischeDaten = dialog("TechnischeDaten", f.technik, true);
        fenster.Komplett1Click();
        EXPECT_EQ(aufrufe, f.dialoge);
        EXPECT_EQ(Neuberechnungen(), f.neuberechnungen);
        // The chain mode has to be off however the chain ended, because a later single dialog
        // would otherwise hold back its recalculation.
        EXPECT_FALSE(sitzung.calc.KomplettModus);
    }
}

// Ties a menu command, as a pointer to member, to the dialog it should open.
struct BefehlsFall {
    const char* dialog;
    void (THauptfenster::*befehl)();
    bool rechnet;  // recalculates when the dialog leaves Neuberechnen set
};

TEST_F(HauptfensterTest, SingleCommandsRecalculateOnlyWhenTheirDialogAsksForIt) {
    // The last three commands change no input of the calculation, so they have to ignore a flag
    // that is set.
    const std::vector<BefehlsFall> faelle = {
        {"Werkstueck", &THauptfenster::Werkstck1Click, true},
        {"Saugnapf", &THauptfenster::Saugnapf1Click, true},
        {"TechnischeDaten", &THauptfenster::TechnischeDaten1Click, true},
        {"Leitungen", &THauptfenster::Leitungen1Click, true},
        {"Berechnung", &THauptfenster::Berechnung1Click, true},
        {"VorgabeSaugnapf", &THauptfenster::VorgabeSaugnapf1Click, true},
        {"Notiz", &THauptfenster::Bemerkungen1Click, false},
        {"AboutBox", &THauptfenster::Info1Click, false},
        {"Animation", &THauptfenster::Animation1Click, false},
    };
    for (const BefehlsFall& f : faelle) {
        for (bool neuberechnen : {false, true}) {
            SCOPED_TRACE(std::string(f.dialog) + (neuberechnen ? ", Neuberechnen" : ""));
            // The replaced dialogs only log and do not touch the flag, so the command finds
            // exactly this value when its dialog has returned.
            sitzung.calc.Neuberechnen = neuberechnen;
            aufrufe.clear();
            rueckmeldung.meldungen.clear();
            (fenster.*f.befehl)();
            EXPECT_EQ(aufrufe, QStringList{QLatin1String(f.dialog)});
            // && binds more tightly than ?:, so one run is expected only when the flag is set and
            // the command is one that calculates.
            EXPECT_EQ(Neuberechnungen(), neuberechnen && f.rechnet ? 1 : 0);
        }
    }
}

TEST_F(HauptfensterTest, MenuItemsAndToolButtonsRunTheirCommands) {
    // The menu's print command asks for the print dialog while the tool button prints at once; the
    // other buttons do the same as their menu items.
    const std::vector<std::pair<const char*, QStringList>> faelle = {
        {"Info1", {"AboutBox"}},
        {"Animation1", {"Animation"}},
        {"Komplett1", {"Werkstueck", "Saugnapf", "TechnischeDaten"}},
        {"Werkstck1", {"Werkstueck"}},
        {"Saugnapf1", {"Saugnapf"}},
        {"TechnischeDaten1", {"TechnischeDaten"}},
        {"Leitungen1", {"Leitungen"}},
        {"Bemerkungen1", {"Notiz"}},
        {"Drucken2", {"Drucken:Dialog"}},
        {"Berechnung1", {"Berechnung"}},
        {"VorgabeSaugnapf1", {"VorgabeSaugnapf"}},
        {"Index1", {"Inhalt"}},
        {"Hilfeverwenden1", {"HilfeZurHilfe"}},
        {"Suche1", {"Suchen: "}},
        {"Info2", {"AboutBox"}},
        {"ButtonSumme", {"Werkstueck", "Saugnapf", "TechnischeDaten"}},
        {"ButtonWerkstueck", {"Werkstueck"}},
        {"ButtonSaugnapf", {"Saugnapf"}},
        {"ButtonTechDaten", {"TechnischeDaten"}},
        {"ButtonLeitung", {"Leitungen"}},
        {"sbNotiz", {"Notiz"}},
        {"ButtonDrucken", {"Drucken:sofort"}},
        {"ButtonBerechnung", {"Berechnung"}},
        {"ButtonVorgabe", {"VorgabeSaugnapf"}},
        {"ButtonHilfe", {"Inhalt"}},
        {"ButtonStarthilfe", {"Starthilfe"}},
    };
    for (const auto& [name, erwartet] : faelle) {
        aufrufe.clear();
        hilfe.aufrufe.clear();
        // The table mixes menu actions and buttons, whose nearest common type is QObject, so the
        // kind is found out by a cast below.
        QObject* steuerung = fenster.findChild<QObject*>(QLatin1String(name));
        ASSERT_NE(steuerung, nullptr) << name;
        if (auto* aktion = qobject_cast<QAction*>(steuerung))
            aktion->trigger();
        else
            qobject_cast<QAbstractButton*>(steuerung)->click();
        // A command writes to one of the two logs, and joining them lets one expected list serve
        // for dialogs and for help calls. An extra entry in either log fails the row.
        EXPECT_EQ(aufrufe + hilfe.aufrufe, erwartet) << name;
    }
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
    // The button was clicked above all the same: click() needs an enabled button, not a visible
    // one.
    EXPECT_FALSE(fenster.findChild<QAbstractButton*>(QStringLiteral("ButtonStarthilfe"))->isVisibleTo(&fenster));
}

// Alt and a letter reaches one item only: in the menu bar, and in every menu
// and submenu, the underlined letters differ (the items of every engineer
// who adds one are checked too).
TEST_F(HauptfensterTest, EveryMenuHasUniqueMnemonics) {
    // Kept as QWidget pointers, because the menu bar and the menus have that type in common and
    // actions() belongs to it.
    std::vector<QWidget*> menues{fenster.menuBar()};
    for (QMenu* menue : fenster.findChildren<QMenu*>()) menues.push_back(menue);
    for (QWidget* menue : menues) {
        // A new map for each menu, since the same letter may be used again in another one.
        std::map<QKeySequence, QString> vergeben;
        for (QAction* aktion : menue->actions()) {
            if (aktion->isSeparator() || !aktion->isVisible()) continue;
            // Text without an underlined letter gives an empty sequence. Such items are skipped,
            // or the second of them would count as a clash.
            const QKeySequence taste = QKeySequence::mnemonic(aktion->text());
            if (taste.isEmpty()) continue;
            // emplace keeps an existing entry and returns it, so on a clash ort still names the
            // item that took the letter first.
            const auto [ort, neu] = vergeben.emplace(taste, aktion->text());
            EXPECT_TRUE(neu) << menue->objectName().toStdString() << ": \"" << aktion->text().toStdString()
                             << "\" and \"" << ort->second.toStdString() << "\" share "
                             << taste.toString().toStdString();
        }
    }
    // Guards the search itself: if no menus were found, the loop would pass without having checked
    // anything.
    EXPECT_GT(menues.size(), 5u);
}

TEST_F(HauptfensterTest, DoubleClickOnTheMassPanelOpensTheHandlingObjectDialog) {
    fenster.show();
    QTest::mouseDClick(Label("kfMasse"), Qt::LeftButton);
    EXPECT_EQ(aufrufe, QStringList{"Werkstueck"});
    aufrufe.clear();
    // The counter-check: a double click on another input panel must not open the workpiece dialog.
    QTest::mouseDClick(Label("kfTemperatur"), Qt::LeftButton);
    EXPECT_TRUE(aufrufe.isEmpty());
}

TEST_F(HauptfensterTest, HintsOfMenuItemsAndButtonsShowInTheStatusLine) {
    auto* knopf = fenster.findChild<QAbstractButton*>(QStringLiteral("ButtonVorgabe"));
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Choose suction cup"));
    QStatusTipEvent knopfHinweis(knopf->statusTip());
    // An unhandled status tip is passed from a widget to its parent, so sending it to the button
    // tests the way up to the window's status line.
    QApplication::sendEvent(knopf, &knopfHinweis);
    EXPECT_EQ(Text("Statuszeile"), QStringLiteral("Choose suction cup"));

    // The action sends its tip to the menu bar, as it does when the pointer rests on the item, and
    // it reaches the same label from there.
    fenster.findChild<QAction*>(QStringLiteral("Leitungen1"))->showStatusText(fenster.menuBar());
    EXPECT_EQ(Text("Statuszeile"), QStringLiteral("Input tube dimensions and volume of reservoir"));
    fenster.findChild<QAction*>(QStringLiteral("Optionen1"))->showStatusText(fenster.menuBar());
    EXPECT_EQ(Text("Statuszeile"),
              QStringLiteral("Used for options regarding the calculation and choice of a suction cup"));
}

TEST_F(HauptfensterTest, ADialogThatFailsIsReportedAndEndsItsCommand) {
    fenster.anschluss_.dlgSaugnapf = [] { throw std::runtime_error("Out of system resources"); };
    fenster.anschluss_.dlgTechnischeDaten = Lauf("TechnischeDaten");
    // Set beforehand so that the check means something: the failed dialog has to suppress a
    // recalculation that was already asked for.
    sitzung.calc.Neuberechnen = true;
    fenster.Komplett1Click();
    // The chain stops at the failing suction-cup dialog, which throws without logging, and the
    // technical data are not asked for.
    EXPECT_EQ(aufrufe, QStringList{"Werkstueck"});
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u) << "the error only, no recalculation";
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Fehler"));
    EXPECT_EQ(rueckmeldung.meldungen[0].text, QStringLiteral("Out of system resources"));
    EXPECT_FALSE(sitzung.calc.KomplettModus) << "a later single command must not resume the chain";
    aufrufe.clear();
    fenster.Werkstck1Click();
    EXPECT_EQ(aufrufe, QStringList{"Werkstueck"});
}

TEST_F(HauptfensterTest, ClosesOnlyAfterYesAndHandsOverAfterTheQuestionEitherWay) {
    fenster.show();
    // The answers are used up in order: No for the first attempt to close, Yes for the second.
    rueckmeldung.antworten = {false, true};
    EXPECT_FALSE(fenster.close());
    EXPECT_TRUE(fenster.isVisible());
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Frage"));
    EXPECT_EQ(rueckmeldung.meldungen[0].text, QStringLiteral("Do you really want to quit ?"));
    EXPECT_EQ(rueckmeldung.meldungen[0].titel, QStringLiteral("Confirmation"));
    EXPECT_EQ(rueckmeldung.meldungen[0].owner, &fenster);
    // The hand-over runs even when the user then stays, and the count of 1 shows it came after the
    // question.
    EXPECT_EQ(aufrufe, QStringList{"Uebergabe:1"}) << "handed over after the question";
    EXPECT_TRUE(hilfe.aufrufe.isEmpty());

    fenster.findChild<QAction*>(QStringLiteral("Beenden1"))->trigger();
    EXPECT_FALSE(fenster.isVisible());
    // The messages were not cleared in between, so the second hand-over counts two questions.
    EXPECT_EQ(aufrufe, (QStringList{"Uebergabe:1", "Uebergabe:2"}));
    // Help is told to close only when the window really closes; after the No this list was still
    // empty.
    EXPECT_EQ(hilfe.aufrufe, QStringList{"Beenden"});
}

TEST_F(HauptfensterTest, ToolButtonsNeverTakeTheKeyboardFocus) {
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    // An inactive window gives focusWidget() nothing to report, and the loop below would then pass
    // without testing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    for (auto* knopf : fenster.findChildren<QToolButton*>()) EXPECT_EQ(knopf->focusPolicy(), Qt::NoFocus);
    // The focus is checked before each Tab, so the control that has it at the start is covered
    // too.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(qobject_cast<QToolButton*>(QApplication::focusWidget()), nullptr) << "after " << i << " Tabs";
        QTest::keyClick(&fenster, Qt::Key_Tab);
    }
}

TEST_F(HauptfensterTest, PanelsKeepTheirHeightWhenTheWindowGrows) {
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // From the designed size: a test screen smaller than the window at a
    // high scale would otherwise show it squeezed below its minimum.
    fenster.resize(648, 460);
    // Layout requests are posted events. They are delivered and the layout activated before
    // measuring, as the panels could otherwise still have their old heights.
    QApplication::sendPostedEvents();
    fenster.layout()->activate();
    const auto hoehen = [this] {
        std::vector<int> h;
        for (const auto* liste : {&CupPanels, &ZeitPanels})
            for (const char* name : *liste) h.push_back(Label(name)->height());
        h.push_back(Label("kfMasse")->height());
        return h;
    };
    const std::vector<int> vorher = hoehen();
    // The last size is narrower than the designed 648 but taller than 460, so it covers a smaller
    // width as well as extra height.
    for (const QSize groesse : {QSize(1000, 700), QSize(1920, 1080), QSize(640, 480)}) {
        fenster.resize(groesse);
        QApplication::sendPostedEvents();
        fenster.layout()->activate();
        EXPECT_EQ(hoehen(), vorher) << groesse.width() << " x " << groesse.height();
    }
}

// Unsaved changes are asked about before quitting and New; Cancel keeps
// everything, and the quit question and hand-over follow unchanged.
TEST_F(HauptfensterTest, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    using Antwort = grepton::Rueckmeldung::Antwort;
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel);
    Berechnen();
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unresolved, so the
    // text stays the same whether or not the mark is shown; isWindowModified tells that.
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + "[*]");
    EXPECT_TRUE(fenster.isWindowModified());
    rueckmeldung.meldungen.clear();

    // One Cancel for New and one for closing the window.
    rueckmeldung.sicherungen = {Antwort::Abbrechen, Antwort::Abbrechen};
    fenster.findChild<QAction*>(QStringLiteral("Neu1"))->trigger();
    EXPECT_FALSE(fenster.close());
    ASSERT_EQ(rueckmeldung.meldungen.size(), 2u) << "no quit question after Cancel";
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Aenderungen"));
    EXPECT_EQ(rueckmeldung.meldungen[0].titel, QStringLiteral("Save changes"));
    EXPECT_EQ(rueckmeldung.meldungen[0].owner, &fenster);
    EXPECT_EQ(Text("afType"), QStringLiteral("R/94310/01"));
    // Two messages had been recorded by then, so a hand-over during the cancelled close would have
    // been logged with a 2.
    EXPECT_FALSE(aufrufe.contains(QStringLiteral("Uebergabe:2")));

    // Discard: New goes back to the defaults with nothing calculated.
    rueckmeldung.meldungen.clear();
    rueckmeldung.sicherungen = {Antwort::Verwerfen};
    fenster.Neu1Click();
    // A new session supplies the default text, so the expectation follows if the default is
    // changed.
    EXPECT_EQ(Text("kfMasse"), Q(grepton::Sitzung().anzeige.eingabe.kfMasse));
    ErwarteLeereAusgabe();
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel);
    // Nothing changed since: quitting asks only the quit question.
    rueckmeldung.antworten = {true};
    EXPECT_TRUE(fenster.close());
    // The save question of New and the quit question. A third entry would mean that closing asked
    // about changes after New had dropped them.
    ASSERT_EQ(rueckmeldung.meldungen.size(), 2u);
    EXPECT_EQ(rueckmeldung.meldungen[1].art, QStringLiteral("Frage"));
}

// Save in the box saves to the file that was opened or saved last; the
// recent files are kept beside the start-help key, every other entry stays.
TEST_F(HauptfensterTest, SavingRemembersTheFileBesideTheOtherSettings) {
    using Antwort = grepton::Rueckmeldung::Antwort;
    QTemporaryDir ordner;
    // Sends the settings to the temporary folder. This has to come before the first save, which
    // writes the list of recent files.
    const grepton::test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    const QString ini = ordner.filePath(QStringLiteral("Greptn12.ini"));
    {
        // The inner block closes the file, and so writes it out, before the window reads it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Datei1 stands on purpose in a foreign section too: a search by key alone would overwrite
        // it, while the entry belongs under [Options].
        f.write("[Options]\nStarthlp=0\nFarbe=blau\n\n[Andere]\nDatei1=bleibt\n");
    }
    Berechnen();
    const QString datei = ordner.filePath(QStringLiteral("a.grepton"));
    ASSERT_TRUE(fenster.Speichern(datei));
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + " - a.grepton[*]");
    Berechnen(12.0, "12.00");
    EXPECT_TRUE(fenster.isWindowModified());
    rueckmeldung.sicherungen = {Antwort::Sichern};
    rueckmeldung.antworten = {false};
    // Two questions are passed here. The changes are saved to the known file, then the quit
    // question is answered with No, so close() returns false although the save succeeded.
    EXPECT_FALSE(fenster.close());
    EXPECT_FALSE(fenster.isWindowModified());
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    // 12.0 shows that the second state was written over the 10 kg saved first.
    EXPECT_TRUE(gespeichert.readAll().contains("\"mass\": 12.0,"));

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte: the new key goes to the end of its own section, before the blank
    // line, and the rest keeps its order.
    EXPECT_EQ(f.readAll(),
              "[Options]\nStarthlp=0\nFarbe=blau\nDatei1=" + datei.toUtf8() + "\n\n[Andere]\nDatei1=bleibt\n");
    const auto zuletzt = fenster.findChild<QMenu*>(QStringLiteral("Zuletzt1"))->actions();
    // The file was saved twice but is listed once.
    ASSERT_EQ(zuletzt.size(), 1);
    EXPECT_EQ(zuletzt[0]->text(), QStringLiteral("&1 a.grepton"));
}

// A failed save says so in a warning box and leaves the previous file and the modified mark.
TEST_F(HauptfensterTest, AFailedSaveIsReportedAndKeepsTheChanges) {
    QTemporaryDir ordner;
    const grepton::test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    Berechnen();
    // The folder "fehlt" does not exist, so the file cannot be created there.
    const QString datei = ordner.filePath(QStringLiteral("fehlt/a.grepton"));
    rueckmeldung.meldungen.clear();
    EXPECT_FALSE(fenster.Speichern(datei));
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    // Only the start and the end are compared, because the reason between them may depend on the
    // system.
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.startsWith(datei + ": cannot be saved: "))
        << rueckmeldung.meldungen[0].text.toStdString();
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.endsWith(". The previous file is unchanged."));
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Warnung"));
    EXPECT_TRUE(fenster.isWindowModified());
    // The title gains no file name: a path that could not be written does not become the current
    // file.
    EXPECT_EQ(fenster.windowTitle(), grepton::Anwendungstitel + "[*]");
}

// Saving never puts a regular file in place of a pipe that something reads.
TEST_F(HauptfensterTest, SavingOverAPipeIsRefusedAndLeavesThePipe) {
    QTemporaryDir ordner;
    const grepton::test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    Berechnen();
    const QString rohr = ordner.filePath(QStringLiteral("rohr.grepton"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    rueckmeldung.meldungen.clear();
    // Nothing reads this pipe, so an ordinary open for writing would wait for a reader and the
    // test would hang. The refusal has to come before such an open.
    EXPECT_FALSE(fenster.Speichern(rohr));
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(rueckmeldung.meldungen[0].text,
              rohr + ": cannot be saved: it is not a regular file. The previous file is unchanged.");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(rohr).constData(), &info), 0);
    // Writing a new file and renaming it over the path would leave a regular file here.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(fenster.isWindowModified());
}

// A file that cannot be opened is reported in a warning box at once, a pipe
// too (which a waiting open would give a calculation by its writer); one
// that is gone then leaves the recent files, and the others stay.
TEST_F(HauptfensterTest, AFileThatCannotBeOpenedIsAWarningAndAGoneOneLeavesTheRecentFiles) {
    QTemporaryDir ordner;
    const grepton::test::Umgebung einstellungen("XDG_CONFIG_HOME", ordner.path().toUtf8());
    Berechnen();
    const QString bleibt = ordner.filePath(QStringLiteral("bleibt.grepton"));
    const QString geht = ordner.filePath(QStringLiteral("geht.grepton"));
    const QString rohr = ordner.filePath(QStringLiteral("rohr.grepton"));
    ASSERT_TRUE(fenster.Speichern(bleibt));
    ASSERT_TRUE(fenster.Speichern(geht));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    // Writing to a pipe whose reader has gone raises SIGPIPE, which would end the test process by
    // default. Ignored, it becomes a failed write.
    std::signal(SIGPIPE, SIG_IGN);
    // Built before the thread starts, so the writer does not touch the session while the window
    // uses it. The text is a valid calculation, so opening would succeed if the pipe were read.
    const std::string inhalt = grepton::RechendateiText(sitzung);
    std::thread schreiber([&] {
        // Waits until someone opens the pipe to read.
        if (FILE* p = std::fopen(QFile::encodeName(rohr).constData(), "w")) {
            std::fputs(inhalt.c_str(), p);
            std::fclose(p);
        }
    });
    rueckmeldung.meldungen.clear();
    EXPECT_FALSE(fenster.Oeffnen(rohr));
    // Releases the writer, which waits in fopen until a reader appears. Without a reader join()
    // would wait forever, so this has to come first; O_NONBLOCK makes the open itself return at
    // once.
    const int frei = ::open(QFile::encodeName(rohr).constData(), O_RDONLY | O_NONBLOCK);
    schreiber.join();
    if (frei >= 0) ::close(frei);
    // Deleted only after it was saved, so the path is still among the recent files when opening it
    // fails.
    ASSERT_TRUE(QFile::remove(geht));
    EXPECT_FALSE(fenster.Oeffnen(geht));
    ASSERT_EQ(rueckmeldung.meldungen.size(), 2u);
    EXPECT_EQ(rueckmeldung.meldungen[0].text, rohr + ": cannot be read: it is not a regular file.");
    EXPECT_EQ(rueckmeldung.meldungen[1].text, geht + ": cannot be read: No such file or directory.");
    for (const auto& meldung : rueckmeldung.meldungen) {
        EXPECT_EQ(meldung.art, QStringLiteral("Warnung"));
        EXPECT_EQ(meldung.titel, QStringLiteral("Warning"));
        EXPECT_EQ(meldung.owner, &fenster);
    }
    const auto zuletzt = fenster.findChild<QMenu*>(QStringLiteral("Zuletzt1"))->actions();
    // The file saved last is dropped and the older one moves up to number 1. The pipe, which was
    // never opened, did not enter the list.
    ASSERT_EQ(zuletzt.size(), 1);
    EXPECT_EQ(zuletzt[0]->text(), QStringLiteral("&1 bleibt.grepton"));
    EXPECT_EQ(grepton::ZuletztGeoeffnet(), QStringList{bleibt});
}

TEST_F(HauptfensterTest, StartsCentredOnWideScreensAndMaximisedOnNarrowOnes) {
    fenster.FensterAnpassen(QRect(0, 0, 1024, 768));
    EXPECT_EQ(fenster.windowState(), Qt::WindowNoState);
    EXPECT_EQ(fenster.size(), QSize(648, 460));
    // Centred with its frame: (188, 154) for a frameless window; the test
    // platform gives it a border at twice the scale.
    EXPECT_EQ(fenster.frameGeometry().center(), QRect(0, 0, 1024, 768).center());

    // 640 is less than the designed width of 648. The state is tested with & because it is a set
    // of flags that may hold others besides.
    fenster.FensterAnpassen(QRect(0, 0, 640, 480));
    EXPECT_TRUE(fenster.windowState() & Qt::WindowMaximized);
}

// A dialog class as the commands' dialogs are built: session and owner.
class Probedialog : public QDialog {
public:
    // The zero timer fires once the dialog's event loop runs, so the dialog answers itself. The
    // flag is set before accept(), because the command looks at it as soon as the dialog has
    // returned.
    Probedialog(grepton::Sitzung& sitzung, QWidget* owner) : QDialog(owner) {
        QTimer::singleShot(0, this, [this, &sitzung] {
            besitzer = parentWidget();
            sitzung.calc.Neuberechnen = true;
            accept();
        });
    }
    // Static, because the dialog no longer exists when the test asks who owned it.
    static inline QWidget* besitzer = nullptr;
};

TEST_F(HauptfensterTest, AModalDialogRunnerShowsTheDialogOwnedByTheWindow) {
    fenster.anschluss_.dlgBerechnung = grepton::ModalerDialog<Probedialog>(sitzung, &fenster);
    fenster.Berechnung1Click();
    EXPECT_EQ(Probedialog::besitzer, &fenster);
    // No mass was entered, so the one message asking for it stands for the one recalculation.
    EXPECT_EQ(Neuberechnungen(), 1);
    EXPECT_TRUE(fenster.findChildren<QDialog*>().isEmpty()) << "released when it closes";
}

// The keyboard comes back to the main window whichever window closed last: a
// message box owned by the main window, a dialog, or a message box owned by a
// dialog that closes right after it. The test platform, like a window manager
// that loses that race, activates no window by itself when one closes.
TEST_F(HauptfensterTest, TheMainWindowIsActiveWithTheKeyboardAfterEveryDialogAndMessageBox) {
    grepton::test::EchteHinweise(rueckmeldung);
    fenster.anschluss_.dlgWerkstueck = grepton::ModalerDialog<grepton::TDlgWerkstueck>(sitzung, &fenster);
    // 80 °C: OK shows the silicone message, then the dialog closes.
    const auto werkstueck80 = [this] {
        // Queued before the command, which does not return until its dialog has closed.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            for (auto [feld, text] : {std::pair{"efMasse", "10"}, {"efTemperatur", "80"}, {"efAbmessung", "200"}})
                dialog->findChild<QLineEdit*>(QLatin1String(feld))->setText(QLatin1String(text));
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        });
        fenster.Werkstck1Click();
    };
    const struct {
        const char* was;
        std::function<void()> ablauf;
        QString meldung;  // the message box that closed last, if any
    } faelle[] = {
        {"a message box of the main window", [this] { fenster.CBoxPumpeChange(0); }, Q(grepton::MeldungMasseFehlt)},
        {"a dialog",
         [this] {
             fenster.anschluss_.dlgBerechnung = grepton::ModalerDialog<Probedialog>(sitzung, &fenster);
             fenster.Berechnung1Click();
         },
         {}},
        {"a message box, then its dialog", werkstueck80, Q(grepton::MeldungSilikon)},
    };
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    for (const auto& fall : faelle) {
        rueckmeldung.meldungen.clear();
        fall.ablauf();
        if (!fall.meldung.isEmpty()) {
            EXPECT_EQ(rueckmeldung.texte(), QStringList{fall.meldung}) << fall.was;
        }
        // Activation arrives through the event loop, so the test waits for it instead of asking
        // once.
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &fenster; })) << fall.was;
        // An assertion that ends the test, because the next line uses the pointer. Being active is
        // not enough: some control inside the window must hold the focus, or keys would go
        // nowhere.
        ASSERT_NE(QApplication::focusWidget(), nullptr) << fall.was;
        EXPECT_EQ(QApplication::focusWidget()->window(), &fenster) << fall.was;
    }
}

}  // namespace
