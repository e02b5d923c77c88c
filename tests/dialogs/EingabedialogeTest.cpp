// SPDX-License-Identifier: GPL-3.0-or-later
// What the four input dialogs share: the sequence flags of OK, Quit and the
// window frame, no reaction to Escape, focus and Tab order, Enter for OK, the
// help keyword, and a layout that grows with the font instead of clipping.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>

#include "Dlgleck.h"
#include "Dlgmasse.h"
#include "Eingabedialogtest.h"
#include "ModalAusfuehren.h"

namespace grepton {
namespace {

using test::Control;
using test::ModalAusfuehren;
using test::Offen;
using test::Taste;

// Sequence flags: Neuberechnen, KomplettModus.
using Flags = std::pair<bool, bool>;
// The state in the middle of the chain: the mode is on and no calculation has been asked for yet.
constexpr Flags ImKomplettlauf{false, true};
// Neuberechnen starts out true here, so the expected false after Quit shows that Quit clears it
// rather than merely leaving it alone.
constexpr Flags Einzeln{true, false};

// One row drives all the parameterized tests below. An empty gueltig means that the values the
// dialog opens with already pass OK. The size in client is a lower bound, not an exact size.
struct DialogFall {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Sitzung&)> erzeugen;
    test::Texte gueltig;   // makes OK pass
    QStringList tabfolge;  // from the field focused at opening, once round
    QString stichwort;
    QSize client;
    Flags okImKomplettlauf, okEinzeln, quitImKomplettlauf, quitEinzeln;
};
void PrintTo(const DialogFall& f, std::ostream* os) { *os << f.name; }

// Gives the differing dialog classes one signature, so that the table can hold them as plain
// functions. The caller owns the dialog, which has no parent and refers to the session, so the
// session must outlive it.
template <typename D>
std::unique_ptr<QDialog> Erzeugen(Sitzung& s) {
    return std::make_unique<D>(s, nullptr);
}

// The flags tell the dialogs' places in the chain apart. OK in the first two keeps the mode on
// without asking for a calculation; OK in the technical data asks for one and ends the mode. The
// vacuum line, outside that sequence, asks for one and leaves the mode as it was. Quit ends the
// mode in the first three and keeps it in the other three. A radio group counts as one Tab stop,
// so just its checked button is listed.
const DialogFall Faelle[] = {
    {"HandlingObject",
     Erzeugen<TDlgWerkstueck>,
     {{"efMasse", "10"}, {"efAbmessung", "200"}},
     {"efMasse", "efTemperatur", "rbEben", "efAbmessung", "ButtonOK", "ButtonAbbrechen", "ButtonHilfe"},
     "Mass",
     {385, 316},
     {false, true},
     {true, false},
     {false, false},
     {false, false}},
    {"SuctionCup",
     Erzeugen<TDlgSaugnapf>,
     {},
     {"efMinAnzahlSauger", "rbNBR", "cbHorizontal", "cbVertikal", "efMinHub", "ButtonOK", "ButtonAbbrechen",
      "ButtonHilfe"},
     "Material",
     {394, 319},
     {false, true},
     {true, false},
     {false, false},
     {false, false}},
    {"TechnicalData",
     Erzeugen<TDlgTechnischeDaten>,
     {},
     {"efVakuum", "efBetriebsdruck", "efLuftdruck", "efSFaktor", "efAx", "efAy", "ButtonOK", "ButtonAbbrechen",
      "ButtonHilfe"},
     "Atmospheric pressure",
     {395, 267},
     {true, false},
     {true, false},
     {false, false},
     {false, false}},
    {"VacuumLine",
     Erzeugen<TDlgLeitungen>,
     {},
     {"efLeitungsdurchmesser", "efLeitungslaenge", "efBehaeltervolumen", "ButtonOK", "ButtonAbbrechen", "ButtonHilfe"},
     "Reservoir",
     {462, 217},
     {true, true},
     {true, false},
     {false, true},
     {false, false}},
    // Writes as the handling-object dialog does.
    {"MassFromDimensions",
     Erzeugen<TDlgMasseAusAbmessungen>,
     {{"efLaenge", "1000"}, {"efBreite", "600"}, {"efDicke", "2"}},
     {"rbPlatte", "efLaenge", "efBreite", "efDicke", "cbWerkstoff", "cbMindestmass", "ButtonOK", "ButtonAbbrechen",
      "ButtonHilfe"},
     "Mass from dimensions",
     {360, 330},
     {false, true},
     {true, false},
     {false, true},
     {false, false}},
    // Writes as the vacuum-line dialog does.
    {"Leakage",
     Erzeugen<TDlgLeckage>,
     {},
     {"rbKeine", "ButtonOK", "ButtonAbbrechen", "ButtonHilfe"},
     "Leakage",
     {340, 220},
     {true, true},
     {true, false},
     {false, true},
     {false, false}},
};

class Eingabedialoge : public test::Eingabedialog, public testing::WithParamInterface<DialogFall> {
protected:
    // The pair's order is fixed: Neuberechnen first, KomplettModus second. Gesetzt reads it back
    // the same way, so the two can be compared directly.
    void Setzen(const Flags& f) {
        sitzung.calc.Neuberechnen = f.first;
        sitzung.calc.KomplettModus = f.second;
    }
    Flags Gesetzt() const { return {sitzung.calc.Neuberechnen, sitzung.calc.KomplettModus}; }
};

TEST_P(Eingabedialoge, OkAndQuitSetTheSequenceFlagsAndTheFrameLeavesThem) {
    const DialogFall& f = GetParam();
    enum Ende { Ok, Quit, Rahmen };
    const struct {
        const char* name;
        Ende ende;
        ::grepton::Flags vorher, nachher;
    } faelle[] = {
        {"OK in the chain", Ok, ImKomplettlauf, f.okImKomplettlauf},       {"OK alone", Ok, Einzeln, f.okEinzeln},
        {"Quit in the chain", Quit, ImKomplettlauf, f.quitImKomplettlauf}, {"Quit alone", Quit, Einzeln, f.quitEinzeln},
        {"frame in the chain", Rahmen, ImKomplettlauf, ImKomplettlauf},    {"frame alone", Rahmen, Einzeln, Einzeln}};
    // The six rounds share one session, and values accepted by an earlier OK stay in it. Flags and
    // panel copy are therefore taken anew in each round.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Setzen(fall.vorher);
        const Eingabepanels panels = sitzung.anzeige.eingabe;
        auto d = f.erzeugen(sitzung);
        // The texts go in before Quit and the window frame too, so those rounds also show that
        // entered values are dropped.
        Eintragen(*d, f.gueltig);
        // The spy has to be connected before the click, since the signal comes during it. The
        // dialog is shown without exec(), so no event loop is needed.
        QSignalSpy beendet(d.get(), &QDialog::finished);
        d->show();
        if (fall.ende == Ok) Control<QPushButton>(*d, "ButtonOK").click();
        if (fall.ende == Quit) Control<QPushButton>(*d, "ButtonAbbrechen").click();
        if (fall.ende == Rahmen) d->close();
        EXPECT_TRUE(Geschlossen(beendet));
        EXPECT_EQ(Gesetzt(), fall.nachher);
        // OK may write the panels, so they are compared just for the two other ways out.
        if (fall.ende != Ok) {
            EXPECT_EQ(sitzung.anzeige.eingabe.kfMasse, panels.kfMasse);
            EXPECT_EQ(sitzung.anzeige.eingabe.kfVakuum, panels.kfVakuum);
        }
    }
    EXPECT_TRUE(rec.meldungen.empty());
}

TEST_P(Eingabedialoge, EscapeDoesNothing) {
    const DialogFall& f = GetParam();
    Setzen(ImKomplettlauf);
    auto d = f.erzeugen(sitzung);
    // Offen comes from the helper after the key has been handled. Had Escape closed the dialog,
    // the result would be Rejected instead.
    EXPECT_EQ(ModalAusfuehren(*d, [](QDialog&) { Taste(Qt::Key_Escape); }), Offen);
    EXPECT_EQ(Gesetzt(), ImKomplettlauf);
}

TEST_P(Eingabedialoge, FocusStartsOnTheFirstFieldAndTabRunsTopToBottom) {
    const DialogFall& f = GetParam();
    auto d = f.erzeugen(sitzung);
    QStringList folge;
    ModalAusfuehren(*d, [&](QDialog&) {
        // Runs one step more than there are stops, noting the focus before each Tab. For the seven
        // stops of the handling object that gives eight names: the opening focus, six more, and
        // efMasse again to prove that the circle closes.
        for (int i = 0; i <= f.tabfolge.size(); ++i) {
            folge << QApplication::focusWidget()->objectName();
            Taste(Qt::Key_Tab);
        }
    });
    // Joined into one string, so that a failure prints both orders whole.
    EXPECT_EQ(folge.join(" "), (f.tabfolge + QStringList{f.tabfolge.front()}).join(" "));
    EXPECT_TRUE(rec.meldungen.empty());
}

TEST_P(Eingabedialoge, EnterInAFieldIsOk) {
    const DialogFall& f = GetParam();
    auto d = f.erzeugen(sitzung);
    Eintragen(*d, f.gueltig);
    const int ergebnis = ModalAusfuehren(*d, [](QDialog&) { Taste(Qt::Key_Return); });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    // The flags are left as at program start. In the chain, OK in some of these dialogs would
    // leave Neuberechnen false.
    EXPECT_TRUE(sitzung.calc.Neuberechnen);
    EXPECT_EQ(rec.pieps, 0);
}

TEST_P(Eingabedialoge, HelpLooksUpTheKeywordAndTheDialogStaysOpen) {
    const DialogFall& f = GetParam();
    auto d = f.erzeugen(sitzung);
    QSignalSpy beendet(d.get(), &QDialog::finished);
    d->show();
    Control<QPushButton>(*d, "ButtonHilfe").click();
    EXPECT_EQ(hilfe.aufrufe, QStringList{"Stichwort:" + f.stichwort});
    // Geschlossen wants exactly one finished signal, so false here means that none has come.
    EXPECT_FALSE(Geschlossen(beendet));
    EXPECT_TRUE(d->isVisible());
}

// Every caption gets the room it asks for, at the designed size and when a
// larger font makes the dialog grow; labels set into other labels stay inside
// them.
TEST_P(Eingabedialoge, GrowsWithTheFontRatherThanClipping) {
    const DialogFall& f = GetParam();
    const QFont schrift = QApplication::font();
    for (const double faktor : {1.0, 1.6}) {
        SCOPED_TRACE(faktor);
        // Scaled from the saved font each time, so the factors do not multiply. The font is set
        // before the dialog is built, which lets its layout start from it.
        QFont gross = schrift;
        gross.setPointSizeF(schrift.pointSizeF() * faktor);
        QApplication::setFont(gross);
        auto d = f.erzeugen(sitzung);
        d->show();
        EXPECT_GE(d->width(), f.client.width());
        EXPECT_GE(d->height(), f.client.height());
        for (QWidget* w : d->findChildren<QWidget*>()) {
            // The spin arrows are drawn to the size they get.
            if (qobject_cast<QToolButton*>(w)) continue;
            // Check boxes, radio buttons and push buttons all count as QAbstractButton. So does
            // QToolButton, which is why the arrows have to be skipped before this test.
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) &&
                !qobject_cast<QLineEdit*>(w))
                continue;
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            EXPECT_GE(w->height(), w->minimumSizeHint().height());
            // A widget set into a label is measured against that label; one in a group box or
            // directly in the dialog is measured against the whole dialog. Both are ancestors, as
            // mapTo requires.
            QWidget* rahmen = qobject_cast<QLabel*>(w->parentWidget()) ? w->parentWidget() : d.get();
            EXPECT_TRUE(rahmen->rect().contains(QRect(w->mapTo(rahmen, QPoint(0, 0)), w->size())));
        }
    }
    // The application font is global and would otherwise carry over into later tests.
    QApplication::setFont(schrift);
}

INSTANTIATE_TEST_SUITE_P(Alle, Eingabedialoge, testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The Complete chain by keyboard alone: type over the selected texts, Tab on,
// Enter for OK.
class Komplettlauf : public test::Eingabedialog {};

// The three dialogs hand over through the session alone. Each is built after the previous one was
// accepted, so it opens on the state left by that OK.
TEST_F(Komplettlauf, RunsByKeyboardAlone) {
    auto tippen = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); };
    sitzung.calc.KomplettModus = true;
    TDlgWerkstueck werkstueck(sitzung, nullptr);
    EXPECT_EQ(ModalAusfuehren(werkstueck,
                              [&](QDialog&) {
                                  tippen("10");
                                  // From efMasse the three Tabs pass efTemperatur and the shape
                                  // buttons and land on efAbmessung.
                                  for (int i = 0; i < 3; ++i) Taste(Qt::Key_Tab);
                                  tippen("200");
                                  Taste(Qt::Key_Return);
                              }),
              QDialog::Accepted);
    EXPECT_DOUBLE_EQ(sitzung.calc.Masse, 10.0);
    EXPECT_DOUBLE_EQ(sitzung.calc.Abmessung, 200.0);
    EXPECT_EQ(sitzung.anzeige.eingabe.kfMasse, "10.00");
    EXPECT_FALSE(sitzung.calc.Neuberechnen);

    TDlgSaugnapf saugnapf(sitzung, nullptr);
    EXPECT_EQ(ModalAusfuehren(saugnapf, [&](QDialog&) { Taste(Qt::Key_Return); }), QDialog::Accepted);
    // Two dialogs are accepted and still no calculation is due; the mode stays on for the third.
    EXPECT_FALSE(sitzung.calc.Neuberechnen);
    EXPECT_TRUE(sitzung.calc.KomplettModus);

    TDlgTechnischeDaten technik(sitzung, nullptr);
    EXPECT_EQ(ModalAusfuehren(technik,
                              [&](QDialog&) {
                                  tippen("70");
                                  Taste(Qt::Key_Return);
                              }),
              QDialog::Accepted);
    EXPECT_EQ(sitzung.calc.Vakuum, 70);
    // The last OK turns both flags round: the calculation is now due and the chain is over.
    EXPECT_TRUE(sitzung.calc.Neuberechnen);
    EXPECT_FALSE(sitzung.calc.KomplettModus);
    EXPECT_TRUE(rec.meldungen.empty());
    EXPECT_EQ(rec.pieps, 0);
}

}  // namespace
}  // namespace grepton
