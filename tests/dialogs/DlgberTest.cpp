// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <array>
#include <tuple>

#include "Aufzeichnung.h"
#include "Dlgber.h"
#include "Eingaberegeln.h"
#include "ModalAusfuehren.h"

namespace grepton {
namespace {

using test::Aufzeichnung;
using test::ModalAusfuehren;
using test::Offen;
using test::Taste;

// Order of the boxes: pump, dimension, flat, bellows.
using Haken = std::array<bool, 4>;
// Object names used to find the boxes in the dialog. Their order must match Haken, since all
// helpers below pair the two by index.
constexpr std::array<const char*, 4> Boxen = {"cbVakuumpumpe", "cbWerkstueckabmessung", "cbFlachsaugnapf",
                                              "cbBalgsaugnapf"};

QCheckBox* Box(QDialog& d, int i) { return d.findChild<QCheckBox*>(Boxen[static_cast<std::size_t>(i)]); }

Haken Angezeigt(QDialog& d) {
    Haken h{};
    for (int i = 0; i < 4; ++i) h[static_cast<std::size_t>(i)] = Box(d, i)->isChecked();
    return h;
}

void Ankreuzen(QDialog& d, const Haken& h) {
    for (int i = 0; i < 4; ++i) Box(d, i)->setChecked(h[static_cast<std::size_t>(i)]);
}

Haken Gespeichert(const Sitzung& s) {
    const CalcState& c = s.calc;
    return {c.PumpeBerechnen, c.AbmessungBeruecksichtigen, c.FlachsaugerZulassen, c.BalgsaugerZulassen};
}

// Pump and dimension are held twice, in the calculation and in the display status, so both copies
// are set here to start from a consistent session.
void Speichern(Sitzung& s, const Haken& h) {
    s.calc.PumpeBerechnen = h[0];
    s.calc.AbmessungBeruecksichtigen = h[1];
    s.calc.FlachsaugerZulassen = h[2];
    s.calc.BalgsaugerZulassen = h[3];
    s.anzeige.StatusVP = h[0];
    s.anzeige.StatusDim = h[1];
}

// The tuple holds copies, so a snapshot taken before the dialog runs can be compared with the
// session afterwards.
auto Alles(const Sitzung& s) {
    return std::tuple(Gespeichert(s), s.anzeige.StatusVP, s.anzeige.StatusDim, s.calc.Neuberechnen,
                      s.calc.KomplettModus);
}

TEST(DlgBerechnung, OpeningTicksEachBoxFromItsOwnField) {
    // The two patterns are complements with alternating ticks: each box is seen both set and
    // clear, and one reading its neighbour's field would show the wrong state.
    for (const Haken& h : {Haken{true, false, true, false}, Haken{false, true, false, true}}) {
        Sitzung s;
        Speichern(s, h);
        TDlgBerechnung d(s, nullptr);
        EXPECT_EQ(Angezeigt(d), h);
    }
}

struct OkFall {
    const char* name;
    Haken haken;
    bool angenommen;
};

TEST(DlgBerechnung, OkWritesOptionsAndStatusUnlessBothCupTypesAreOff) {
    // Only the first case clears both cup types. The others leave at least one ticked, which is
    // all that OK requires; pump and dimension may be off in any combination.
    const OkFall faelle[] = {
        {"both cup types off", {true, true, false, false}, false},
        {"everything off but one type", {false, false, false, true}, true},
        {"flat off", {true, true, false, true}, true},
        {"bellows off", {true, true, true, false}, true},
        {"dimension off", {true, false, true, true}, true},
        {"pump off", {false, true, true, true}, true},
    };
    for (const OkFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung rec;
        Sitzung s;
        // Taken before the dialog exists, so changes made by its constructor would be noticed too.
        const auto vorher = Alles(s);
        TDlgBerechnung d(s, nullptr);
        const int ergebnis = ModalAusfuehren(d, [&](QDialog& dlg) {
            Ankreuzen(dlg, f.haken);
            dlg.findChild<QPushButton*>("ButtonOK")->click();
        });
        if (!f.angenommen) {
            // A refused OK leaves the dialog open, shows exactly one message owned by it, and
            // changes nothing in the session, not even the pump and dimension ticks that were
            // valid.
            EXPECT_EQ(ergebnis, Offen);
            ASSERT_EQ(rec.meldungen.size(), 1u);
            EXPECT_EQ(rec.meldungen[0].text.toStdString(), MeldungBeideTypen);
            EXPECT_EQ(rec.meldungen[0].titel, "Information");
            EXPECT_EQ(rec.meldungen[0].owner, &d);
            EXPECT_EQ(Alles(s), vorher);
            continue;
        }
        EXPECT_EQ(ergebnis, QDialog::Accepted);
        EXPECT_TRUE(rec.meldungen.empty());
        EXPECT_EQ(Gespeichert(s), f.haken);
        // An accepted OK must keep the display status in step with the calculation options.
        EXPECT_EQ(s.anzeige.StatusVP, f.haken[0]);
        EXPECT_EQ(s.anzeige.StatusDim, f.haken[1]);
        EXPECT_TRUE(s.calc.Neuberechnen);
        EXPECT_FALSE(s.calc.KomplettModus);
    }
}

// One way of leaving the dialog, the result expected from it, and whether the ticks must reach the
// session.
struct VerlassenFall {
    const char* name;
    std::function<void(QDialog&)> verlassen;
    int ergebnis;
    bool geschrieben;
};

// A previous dialog's OK has asked for a recalculation; leaving this one
// without OK keeps that request and writes none of the changed ticks.
TEST(DlgBerechnung, OnlyOkOrEnterWrites) {
    // Escape does not close this dialog: it stays open and writes nothing, whereas Quit and
    // closing the frame reject it. Enter acts like OK.
    const VerlassenFall faelle[] = {
        {"Quit", [](QDialog& d) { d.findChild<QPushButton*>("ButtonAbbrechen")->click(); }, QDialog::Rejected, false},
        {"frame close", [](QDialog& d) { d.close(); }, QDialog::Rejected, false},
        {"Escape", [](QDialog&) { Taste(Qt::Key_Escape); }, Offen, false},
        {"Enter", [](QDialog&) { Taste(Qt::Key_Return); }, QDialog::Accepted, true},
    };
    // One cup type stays ticked, as Enter would otherwise be refused and the writing case could
    // not be tested.
    const Haken neu{false, false, true, false};
    for (const VerlassenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung rec;
        Sitzung s;
        // Set before the snapshot, so the pending request is part of what leaving without OK must
        // preserve.
        s.calc.Neuberechnen = true;
        const auto vorher = Alles(s);
        TDlgBerechnung d(s, nullptr);
        const int ergebnis = ModalAusfuehren(d, [&](QDialog& dlg) {
            Ankreuzen(dlg, neu);
            f.verlassen(dlg);
        });
        EXPECT_EQ(ergebnis, f.ergebnis);
        if (f.geschrieben)
            EXPECT_EQ(Gespeichert(s), neu);
        else
            EXPECT_EQ(Alles(s), vorher);
        // Holds on every path: Enter requests the recalculation itself, and the other ways keep
        // the earlier request.
        EXPECT_TRUE(s.calc.Neuberechnen);
        EXPECT_TRUE(rec.meldungen.empty());
    }
}

}  // namespace
}  // namespace grepton
