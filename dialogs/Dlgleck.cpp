// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgleck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabefeld.h"
#include "Eingabeformular.h"
#include "Intedit1.h"
#include "Realed1.h"
#include "Texte.h"
#include "Uebernahme.h"

namespace grepton {

// Lets the user choose a kind of leak and type its figures. The constructor builds the controls
// first, then connects them, and fills them from the session last, because each step uses what the
// one before created. The radio buttons decide which fields are enabled. OK hands the kind and the
// texts to LeckageBestaetigen and closes the dialog only if OkZeigen agrees. puffer_ refers to the
// session's own buffer, so what is written there outlives the dialog.
TDlgLeckage::TDlgLeckage(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgLeckage", QStringLiteral("Leakage"), QLatin1String(StichwortLeckage)),
      puffer_(s.puffer.leck) {
    auto* form = new QVBoxLayout(this);
    form->addWidget(LeckGruppeAnlegen());
    form->addStretch();
    form->addLayout(Knopfleiste(Qt::Horizontal));
    Tabfolge({rbKeine, rbOeffnung, efLeckdurchmesser, rbGemessen, efLeckstrom, efLeckvakuum, ButtonOK, ButtonAbbrechen,
              ButtonHilfe});
    GruppenFett(*this);
    // Changing the choice toggles two buttons, the one released and the one set, so ArtSchalten
    // runs twice. It reads the buttons' state and not the signal's argument, so the last run
    // settles the fields.
    for (QRadioButton* rb : {rbKeine, rbOeffnung, rbGemessen})
        connect(rb, &QRadioButton::toggled, this, &TDlgLeckage::ArtSchalten);

    DialograhmenEinrichten(*this, QSize(340, 220));
    // Comes last: it needs every control, and its setChecked already reaches ArtSchalten through
    // the connections above.
    FormCreate();
}

QGroupBox* TDlgLeckage::LeckGruppeAnlegen() {
    auto* GroupBoxLeck = Benannt<QGroupBox>(this, "GroupBoxLeck", QStringLiteral("Leak of each suction cup"));
    // The three buttons exclude one another because they share the group box as parent.
    rbKeine = Benannt<QRadioButton>(GroupBoxLeck, "rbKeine", QStringLiteral("&None (sealed workpiece)"));
    rbOeffnung = Benannt<QRadioButton>(GroupBoxLeck, "rbOeffnung", QStringLiteral("Equivalent &opening"));
    rbGemessen = Benannt<QRadioButton>(GroupBoxLeck, "rbGemessen", QStringLiteral("&Measured leakage flow"));
    efLeckdurchmesser = RealEdit(GroupBoxLeck, "efLeckdurchmesser", Felder::Leckdurchmesser, QString());
    efLeckstrom = RealEdit(GroupBoxLeck, "efLeckstrom", Felder::Leckstrom, QString());
    efLeckvakuum = IntEdit(GroupBoxLeck, "efLeckvakuum", Felder::Leckvakuum, QString());
    // Caption, field and unit, indented under their choice; the caption's
    // mnemonic reaches the field, which is named by caption and unit.
    const auto zeile = [GroupBoxLeck](const char* name, const QString& text, QWidget* edit, const QString& einheit,
                                      QLabel*& label, QLabel*& einheitLabel) {
        // label and einheitLabel are references to the member pointers, so each call of zeile also
        // sets the two members that ArtSchalten greys later.
        label = Benannt<QLabel>(GroupBoxLeck, name, text);
        label->setBuddy(edit);
        label->setIndent(20);
        // The name is built from the caption's: LabelStrom gives LabelStromEinheit. For the
        // diameter the object is therefore named LabelDurchmesserEinheit, although the member is
        // LabelDurchmesserMM.
        einheitLabel = Benannt<QLabel>(GroupBoxLeck, (std::string(name) + "Einheit").c_str(), einheit);
        // remove changes the string in place, hence the copy. "&Flow per cup L" with "l/min"
        // becomes "Flow per cup L (l/min)".
        edit->setAccessibleName(QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')), einheit));
    };
    zeile("LabelDurchmesser", QStringLiteral("&Diameter d"), efLeckdurchmesser, QStringLiteral("mm"), LabelDurchmesser,
          LabelDurchmesserMM);
    zeile("LabelStrom", QStringLiteral("&Flow per cup L"), efLeckstrom, QStringLiteral("l/min"), LabelStrom,
          LabelStromEinheit);
    zeile("LabelVakuum", QStringLiteral("at a &vacuum of"), efLeckvakuum, QStringLiteral("%"), LabelVakuum,
          LabelVakuumProzent);
    auto* raster = new QGridLayout(GroupBoxLeck);
    raster->setHorizontalSpacing(4);
    raster->addWidget(rbKeine, 0, 0, 1, 4);
    raster->addWidget(rbOeffnung, 1, 0, 1, 4);
    Feldzeile(*raster, 2, {LabelDurchmesser, efLeckdurchmesser, LabelDurchmesserMM});
    raster->addWidget(rbGemessen, 3, 0, 1, 4);
    Feldzeile(*raster, 4, {LabelStrom, efLeckstrom, LabelStromEinheit});
    Feldzeile(*raster, 5, {LabelVakuum, efLeckvakuum, LabelVakuumProzent});
    // The last column takes the spare width, so that fields and units stay beside their captions
    // when the dialog grows.
    raster->setColumnStretch(3, 1);
    return GroupBoxLeck;
}

void TDlgLeckage::FormCreate() {
    // puffer_ is a reference: this writes into the session's buffer and does not rebind it.
    puffer_ = LeckOeffnen(sitzung_);
    efLeckdurchmesser->setText(QText(puffer_.Leckdurchmesser.Text));
    efLeckstrom->setText(QText(puffer_.Leckstrom.Text));
    efLeckvakuum->setText(QText(puffer_.Leckvakuum.Text));
    // Any kind other than an opening or a measured flow selects "None".
    QRadioButton* gewaehlt = puffer_.Art == Leckart::Oeffnung   ? rbOeffnung
                             : puffer_.Art == Leckart::Gemessen ? rbGemessen
                                                                : rbKeine;
    gewaehlt->setChecked(true);
    // Called directly so that the fields are right whether or not setChecked has emitted toggled;
    // a repeated run changes nothing.
    ArtSchalten();
    gewaehlt->setFocus();
}

// "None" is the fallback when neither of the other two buttons is checked.
Leckart TDlgLeckage::Art() const {
    if (rbOeffnung->isChecked()) return Leckart::Oeffnung;
    return rbGemessen->isChecked() ? Leckart::Gemessen : Leckart::Keine;
}

// Only the enabled state changes; the texts stay in the greyed fields and come back into use when
// their kind is chosen again.
void TDlgLeckage::ArtSchalten() {
    const bool oeffnung = rbOeffnung->isChecked();
    const bool gemessen = rbGemessen->isChecked();
    efLeckdurchmesser->setEnabled(oeffnung);
    for (QLabel* l : {LabelDurchmesser, LabelDurchmesserMM}) Grau(*l, !oeffnung);
    efLeckstrom->setEnabled(gemessen);
    efLeckvakuum->setEnabled(gemessen);
    for (QLabel* l : {LabelStrom, LabelStromEinheit, LabelVakuum, LabelVakuumProzent}) Grau(*l, !gemessen);
}

void TDlgLeckage::Ok() {
    const std::string durchmesser = StdText(efLeckdurchmesser->text()), strom = StdText(efLeckstrom->text()),
                      vakuum = StdText(efLeckvakuum->text());
    // All three texts are passed along with the kind, those of greyed fields too.
    const Pruefergebnis e = LeckageBestaetigen(sitzung_, puffer_, {Art(), durchmesser, strom, vakuum});
    // Each entry ties a checked field to its control and to its text in the buffer. On false the
    // dialog stays open for a correction.
    if (OkZeigen(e, {{Feld::Leckdurchmesser, efLeckdurchmesser, &puffer_.Leckdurchmesser.Text},
                     {Feld::Leckstrom, efLeckstrom, &puffer_.Leckstrom.Text},
                     {Feld::Leckvakuum, efLeckvakuum, &puffer_.Leckvakuum.Text}}))
        accept();
}

// The typed texts are dropped, since only Ok passes them on.
void TDlgLeckage::Abbrechen() {
    OhneNeuberechnungAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
