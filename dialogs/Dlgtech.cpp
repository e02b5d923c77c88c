// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgtech.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Spinbutton.h"
#include "Texte.h"
#include "Uebernahme.h"

namespace grepton {

namespace {

// The grid of a group whose rows end in a spin button.
QGridLayout* Feldraster(QGroupBox* gruppe) {
    // A full row of label, "=", edit, spin button and unit fills columns 0 to 4. The empty column
    // 5 takes the spare width, which keeps the cells together on the left.
    auto* raster = new QGridLayout(gruppe);
    raster->setHorizontalSpacing(3);
    raster->setColumnStretch(5, 1);
    return raster;
}

}  // namespace

// Sets up three groups on the left and the acceleration on the right, then connects the signals
// and loads the values. That order matters: the pressure text set in FormCreate must reach
// efBetriebsdruckChange, which fits the maximum of the vacuum field to the pressure. puffer_
// refers to the buffer in the session, so the handlers write there directly and not into a copy
// held by the dialog.
TDlgTechnischeDaten::TDlgTechnischeDaten(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgTechnischeDaten", QStringLiteral("Technical Data"),
                     QStringLiteral("Atmospheric pressure")),
      puffer_(s.puffer.technik) {
    auto* links = new QVBoxLayout;
    // A braced list is evaluated from left to right, so this is both the order of creation and the
    // order from top to bottom.
    for (QGroupBox* gruppe : {VakuumGruppeAnlegen(), DruckGruppeAnlegen(), SFaktorGruppeAnlegen()})
        links->addWidget(gruppe);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addWidget(BeschleunigungGruppeAnlegen());
    auto* form = new QVBoxLayout(this);
    form->addLayout(spalten);
    form->addStretch();
    form->addLayout(Knopfleiste(Qt::Horizontal));
    // The spin buttons are not in this list; the tab order runs through the edits and then the
    // buttons.
    Tabfolge({efVakuum, efBetriebsdruck, efLuftdruck, efSFaktor, efAx, efAy, ButtonOK, ButtonAbbrechen, ButtonHilfe});
    GruppenFett(*this);
    SignaleVerbinden();
    DialograhmenEinrichten(*this, QSize(395, 267));
    FormCreate();
}

QGroupBox* TDlgTechnischeDaten::VakuumGruppeAnlegen() {
    auto* GroupBoxVakuum = Benannt<QGroupBox>(this, "GroupBoxVakuum", QStringLiteral("Vacuum level"));
    auto* Label1 = Benannt<QLabel>(GroupBoxVakuum, "Label1", QStringLiteral("Vacuum"));
    auto* Label3 = Benannt<QLabel>(GroupBoxVakuum, "Label3", QStringLiteral("="));
    efVakuum = IntEdit(GroupBoxVakuum, "efVakuum", Felder::Vakuum, QStringLiteral("60"));
    efVakuum->setAccessibleName(QStringLiteral("Vacuum (%)"));
    auto* Label2 = Benannt<QLabel>(GroupBoxVakuum, "Label2", QStringLiteral("%"));
    sbVakuum = Spin(GroupBoxVakuum, "sbVakuum", *efVakuum);
    Feldzeile(*Feldraster(GroupBoxVakuum), 0, {Label1, Label3, efVakuum, sbVakuum, Label2});
    return GroupBoxVakuum;
}

QGroupBox* TDlgTechnischeDaten::DruckGruppeAnlegen() {
    auto* GroupBoxDruck = Benannt<QGroupBox>(this, "GroupBoxDruck", QStringLiteral("Pressure"));
    auto* Label4 = Benannt<QLabel>(GroupBoxDruck, "Label4", QStringLiteral("Operating pressure p"));
    auto* Label6 = Benannt<QLabel>(GroupBoxDruck, "Label6", QStringLiteral("B"));
    // "Operating pressure p" has 20 characters, so the "B" follows the "p". The 15 for "Atm.
    // pressure p" below is counted the same way and must change with the wording.
    Tiefgestellt(*Label4, *Label6, 20);
    auto* Label5 = Benannt<QLabel>(GroupBoxDruck, "Label5", QStringLiteral("="));
    efBetriebsdruck = RealEdit(GroupBoxDruck, "efBetriebsdruck", Felder::Betriebsdruck, QStringLiteral("6.0"));
    efBetriebsdruck->setAccessibleName(QStringLiteral("Operating pressure pB (bar)"));
    auto* Label7 = Benannt<QLabel>(GroupBoxDruck, "Label7", QStringLiteral("bar"));
    sbBetriebsdruck = Spin(GroupBoxDruck, "sbBetriebsdruck", *efBetriebsdruck);
    auto* Label11 = Benannt<QLabel>(GroupBoxDruck, "Label11", QStringLiteral("Atm. pressure p"));
    auto* Label14 = Benannt<QLabel>(GroupBoxDruck, "Label14", QStringLiteral("atm"));
    Tiefgestellt(*Label11, *Label14, 15);
    auto* Label12 = Benannt<QLabel>(GroupBoxDruck, "Label12", QStringLiteral("="));
    efLuftdruck = IntEdit(GroupBoxDruck, "efLuftdruck", Felder::Luftdruck, QStringLiteral("1013"));
    efLuftdruck->setAccessibleName(QStringLiteral("Atm. pressure patm (mbar)"));
    efLuftdruck->setAccessibleDescription(QStringLiteral("Atmospheric pressure"));
    auto* Label13 = Benannt<QLabel>(GroupBoxDruck, "Label13", QStringLiteral("mbar"));
    sbLuftdruck = Spin(GroupBoxDruck, "sbLuftdruck", *efLuftdruck);
    // Both rows share one grid, so their "=" signs, edits and units line up although the labels
    // differ in length.
    QGridLayout* druck = Feldraster(GroupBoxDruck);
    Feldzeile(*druck, 0, {Label4, Label5, efBetriebsdruck, sbBetriebsdruck, Label7});
    Feldzeile(*druck, 1, {Label11, Label12, efLuftdruck, sbLuftdruck, Label13});
    return GroupBoxDruck;
}

QGroupBox* TDlgTechnischeDaten::SFaktorGruppeAnlegen() {
    auto* GroupBoxSFaktor = Benannt<QGroupBox>(this, "GroupBoxSFaktor", QStringLiteral("Safety factor"));
    auto* Label20 = Benannt<QLabel>(GroupBoxSFaktor, "Label20", QStringLiteral("S-Factor"));
    auto* Label22 = Benannt<QLabel>(GroupBoxSFaktor, "Label22", QStringLiteral("="));
    efSFaktor = RealEdit(GroupBoxSFaktor, "efSFaktor", Felder::SFaktor, QStringLiteral("1.5"));
    efSFaktor->setAccessibleName(QStringLiteral("S-Factor"));
    efSFaktor->setAccessibleDescription(QStringLiteral("Safety factor"));
    sbSFaktor = Spin(GroupBoxSFaktor, "sbSFaktor", *efSFaktor);
    // The factor has no unit, so column 4 stays empty here.
    Feldzeile(*Feldraster(GroupBoxSFaktor), 0, {Label20, Label22, efSFaktor, sbSFaktor});
    return GroupBoxSFaktor;
}

QGroupBox* TDlgTechnischeDaten::BeschleunigungGruppeAnlegen() {
    auto* GroupBoxBeschleunigung = Benannt<QGroupBox>(this, "GroupBoxBeschleunigung", QStringLiteral("Acceleration"));
    const QSize bildgroesse(36, 34);
    auto* Image1 = Bild(GroupBoxBeschleunigung, "Image1", QStringLiteral(":/dialoge/ax_horizontal.svg"), bildgroesse);
    auto* Image2 = Bild(GroupBoxBeschleunigung, "Image2", QStringLiteral(":/dialoge/ax_vertikal.svg"), bildgroesse);
    auto* Image3 = Bild(GroupBoxBeschleunigung, "Image3", QStringLiteral(":/dialoge/ay_horizontal.svg"), bildgroesse);
    auto* Image4 = Bild(GroupBoxBeschleunigung, "Image4", QStringLiteral(":/dialoge/ay_vertikal.svg"), bildgroesse);
    Image1->setAccessibleName(QStringLiteral("Acceleration ax, horizontal lifting"));
    Image2->setAccessibleName(QStringLiteral("Acceleration ax, vertical lifting"));
    Image3->setAccessibleName(QStringLiteral("Acceleration ay, horizontal lifting"));
    Image4->setAccessibleName(QStringLiteral("Acceleration ay, vertical lifting"));
    auto* Label8 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label8", QStringLiteral("a"));
    auto* Label9 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label9", QStringLiteral("x"));
    Tiefgestellt(*Label8, *Label9, 1);
    auto* Label16 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label16", QStringLiteral("="));
    efAx = RealEdit(GroupBoxBeschleunigung, "efAx", Felder::Ax, QStringLiteral("0.0"));
    efAx->setAccessibleName(QStringLiteral("ax (m/s²)"));
    efAx->setAccessibleDescription(QStringLiteral("Acceleration in x"));
    auto* Label18 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label18", QStringLiteral("m/s²"));
    auto* Label10 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label10", QStringLiteral("a"));
    auto* Label15 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label15", QStringLiteral("y"));
    Tiefgestellt(*Label10, *Label15, 1);
    auto* Label17 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label17", QStringLiteral("="));
    efAy = RealEdit(GroupBoxBeschleunigung, "efAy", Felder::Ay, QStringLiteral("0.0"));
    efAy->setAccessibleName(QStringLiteral("ay (m/s²)"));
    efAy->setAccessibleDescription(QStringLiteral("Acceleration in y"));
    auto* Label19 = Benannt<QLabel>(GroupBoxBeschleunigung, "Label19", QStringLiteral("m/s²"));

    // The rows here have four cells and no spin button, so the group has a grid of its own instead
    // of Feldraster. Rows 0 and 2 hold the pictures across all four columns, each above its field
    // in row 1 or 3.
    auto* beschleunigung = new QGridLayout(GroupBoxBeschleunigung);
    beschleunigung->addLayout(Reihe({Image1, Image2}), 0, 0, 1, 4);
    Feldzeile(*beschleunigung, 1, {Label8, Label16, efAx, Label18});
    beschleunigung->addLayout(Reihe({Image3, Image4}), 2, 0, 1, 4);
    Feldzeile(*beschleunigung, 3, {Label10, Label17, efAy, Label19});
    beschleunigung->setHorizontalSpacing(3);
    // The empty row 4 takes the spare height when the three groups on the left are taller
    // together.
    beschleunigung->setRowStretch(4, 1);
    return GroupBoxBeschleunigung;
}

void TDlgTechnischeDaten::SignaleVerbinden() {
    // textChanged also fires when code sets the text, so typing, spin steps and loading all run
    // the pressure rule.
    connect(efBetriebsdruck, &QLineEdit::textChanged, this, &TDlgTechnischeDaten::efBetriebsdruckChange);
    // textEdited fires only for input by the user. A number put in by the pressure rule therefore
    // leaves the flag alone, while a typed one clears it and counts as the user's own at the next
    // run of VakuumNachDruck.
    connect(efVakuum, &QLineEdit::textEdited, this, [this] { puffer_.VakuumGekuerzt = false; });
    // The filter sees the focus-out before the field does, which lets eventFilter place the check
    // after the field's own handling.
    efVakuum->installEventFilter(this);
    connect(sbVakuum, &TSpinButton::UpClick, this, &TDlgTechnischeDaten::sbVakuumUpClick);
    connect(sbVakuum, &TSpinButton::DownClick, this, &TDlgTechnischeDaten::sbVakuumDownClick);
    connect(sbBetriebsdruck, &TSpinButton::UpClick, this, &TDlgTechnischeDaten::sbBetriebsdruckUpClick);
    connect(sbBetriebsdruck, &TSpinButton::DownClick, this, &TDlgTechnischeDaten::sbBetriebsdruckDownClick);
    connect(sbLuftdruck, &TSpinButton::UpClick, this, &TDlgTechnischeDaten::sbLuftdruckUpClick);
    connect(sbLuftdruck, &TSpinButton::DownClick, this, &TDlgTechnischeDaten::sbLuftdruckDownClick);
    connect(sbSFaktor, &TSpinButton::UpClick, this, &TDlgTechnischeDaten::sbSFaktorUpClick);
    connect(sbSFaktor, &TSpinButton::DownClick, this, &TDlgTechnischeDaten::sbSFaktorDownClick);
}

void TDlgTechnischeDaten::FormCreate() {
    // Must precede the texts: setting the pressure can run the rule, which reads Vakuum.Wert and
    // VakuumGekuerzt from this buffer.
    puffer_ = TechnikOeffnen(sitzung_);
    efVakuum->setText(QText(puffer_.Vakuum.Text));
    // Comes after the vacuum text, since the rule may replace the number in that field and a later
    // setText would undo it. A text equal to the one already in the field emits no signal, so the
    // rule does not run then; the message is therefore set separately below.
    efBetriebsdruck->setText(QText(puffer_.Betriebsdruck.Text));  // a changed text runs the pressure rule
    efLuftdruck->setText(QText(puffer_.Luftdruck.Text));
    efSFaktor->setText(QText(puffer_.SFaktor.Text));
    efAx->setText(QText(puffer_.Ax.Text));
    efAy->setText(QText(puffer_.Ay.Text));
    // The message names the maximum in force now, also when an earlier
    // opening ended with Quit after a change of the pressure.
    sitzung_.calc.VakuumMeldung = VakuumMeldungFuer(static_cast<std::int16_t>(efVakuum->MaxWert()));
    efVakuum->setFocus();
}

// Runs on each change of the text, so also on half-typed input: on the way to 5.5 it sees "5" and
// "5." as well. Only Wert is stored here, not the buffer's Text, which is handed to OkZeigen in
// Ok.
void TDlgTechnischeDaten::efBetriebsdruckChange() {
    const double p = efBetriebsdruck->StrToReal(efBetriebsdruck->text());
    puffer_.Betriebsdruck.Wert = p;
    // The rule works from the vacuum stored in the buffer, not from the number in the field.
    // Nothing here assigns that stored value, so while the pressure is being typed each run starts
    // from the same vacuum and not from one already cut.
    const Vakuumfeld feld = VakuumNachDruck(p, puffer_.Vakuum.Wert, puffer_.VakuumGekuerzt);
    // Without a number from the rule the field keeps its text, even a half-typed one.
    if (feld.zahl) efVakuum->setNumber(*feld.zahl);
    puffer_.VakuumGekuerzt = feld.gekuerzt;
    // Limit and message change together, so that a failed check or step names the maximum that
    // applies.
    efVakuum->setMaxWert(feld.maximum);
    sitzung_.calc.VakuumMeldung = VakuumMeldungFuer(feld.maximum);
}

// Leaving the vacuum field for another control of the dialog checks it,
// unless the user is on the way to Quit or Help. The field first takes its
// own leave, so that the check can hand the focus back.
bool TDlgTechnischeDaten::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Everything but the focus-out of the vacuum field takes the normal path.
    if (ziel != efVakuum || ereignis->type() != QEvent::FocusOut) return QDialog::eventFilter(ziel, ereignis);
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // Qt has already moved the focus when it sends the focus-out, so this is the control being
    // entered, or null if none is.
    const QWidget* neu = QApplication::focusWidget();
    // Switching to another window or opening a popup, such as the field's context menu, does not
    // count as leaving: the user comes back to the same entry.
    const bool verlassen = neu && neu != efVakuum && neu->window() == this && grund != Qt::ActiveWindowFocusReason &&
                           grund != Qt::PopupFocusReason;
    if (!verlassen || neu == ButtonAbbrechen || neu == ButtonHilfe) return QDialog::eventFilter(ziel, ereignis);
    // Calls the handler directly, because sending the event again would come back into this
    // filter.
    ziel->event(ereignis);
    efVakuumExit();
    // The field has had its event; returning false would deliver it a second time.
    return true;
}

// Takes the message from the session and not a fixed one from Felder, since the maximum it names
// moves with the pressure.
void TDlgTechnischeDaten::efVakuumExit() {
    PruefeIntEdit(*efVakuum, sitzung_.calc.VakuumMeldung, puffer_.Vakuum, fehler_);
}

// A step is no typing and emits no textEdited. After a successful step the new number is put into
// Wert here, so that the next change of the pressure starts from it.
void TDlgTechnischeDaten::VakuumSchritt(int richtung) {
    if (SchrittIntEdit(*efVakuum, sitzung_.calc.VakuumMeldung, puffer_.Vakuum, fehler_, richtung))
        puffer_.Vakuum.Wert = static_cast<std::int16_t>(efVakuum->Number());
}

void TDlgTechnischeDaten::sbVakuumUpClick() { VakuumSchritt(+1); }
void TDlgTechnischeDaten::sbVakuumDownClick() { VakuumSchritt(-1); }

void TDlgTechnischeDaten::BetriebsdruckSchritt(double schritt) {
    // If the cursor was in the vacuum field, this sends its focus-out at once, and efVakuumExit
    // checks the entry against the old maximum before the step can change the pressure and with it
    // the limit.
    efBetriebsdruck->setFocus();
    SchrittRealEdit(*efBetriebsdruck, Felder::Betriebsdruck.Meldung, puffer_.Betriebsdruck, fehler_, schritt);
}

void TDlgTechnischeDaten::sbBetriebsdruckUpClick() { BetriebsdruckSchritt(+0.1); }
void TDlgTechnischeDaten::sbBetriebsdruckDownClick() { BetriebsdruckSchritt(-0.1); }

// The air pressure moves in whole mbar and has a fixed message; no other field depends on it here.
void TDlgTechnischeDaten::sbLuftdruckUpClick() {
    SchrittIntEdit(*efLuftdruck, Felder::Luftdruck.Meldung, puffer_.Luftdruck, fehler_, +1);
}

void TDlgTechnischeDaten::sbLuftdruckDownClick() {
    SchrittIntEdit(*efLuftdruck, Felder::Luftdruck.Meldung, puffer_.Luftdruck, fehler_, -1);
}

// Steps by a tenth like the operating pressure, but without moving the focus first, as no limit
// hangs on this value.
void TDlgTechnischeDaten::sbSFaktorUpClick() {
    SchrittRealEdit(*efSFaktor, Felder::SFaktor.Meldung, puffer_.SFaktor, fehler_, +0.1);
}

void TDlgTechnischeDaten::sbSFaktorDownClick() {
    SchrittRealEdit(*efSFaktor, Felder::SFaktor.Meldung, puffer_.SFaktor, fehler_, -0.1);
}

void TDlgTechnischeDaten::Ok() {
    // The array keeps the six strings alive for the check. They are passed on by position, so
    // vacuum, operating pressure, air pressure, safety factor, ax and ay must stay in this order.
    const std::string texte[] = {StdText(efVakuum->text()),    StdText(efBetriebsdruck->text()),
                                 StdText(efLuftdruck->text()), StdText(efSFaktor->text()),
                                 StdText(efAx->text()),        StdText(efAy->text())};
    const Pruefergebnis e =
        TechnikBestaetigen(sitzung_, puffer_, {texte[0], texte[1], texte[2], texte[3], texte[4], texte[5]});
    // Pairs each field with its edit and its buffer text, so that a finding can be shown at the
    // right place. The dialog closes only on true; otherwise the entries stay for correction.
    if (OkZeigen(e, {{Feld::Vakuum, efVakuum, &puffer_.Vakuum.Text},
                     {Feld::Betriebsdruck, efBetriebsdruck, &puffer_.Betriebsdruck.Text},
                     {Feld::Luftdruck, efLuftdruck, &puffer_.Luftdruck.Text},
                     {Feld::SFaktor, efSFaktor, &puffer_.SFaktor.Text},
                     {Feld::Ax, efAx, &puffer_.Ax.Text},
                     {Feld::Ay, efAy, &puffer_.Ay.Text}}))
        accept();
}

// Skips TechnikBestaetigen. Values that steps and the pressure rule left in puffer_ remain there
// until TechnikOeffnen supplies new ones at the next opening.
void TDlgTechnischeDaten::Abbrechen() {
    EingabeAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
