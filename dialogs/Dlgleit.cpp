// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgleit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "PumpenDaten.h"
#include "Texte.h"
#include "Uebernahme.h"
#include "Zahltext.h"

namespace grepton {

// Takes the tube's diameter and length and the reservoir's volume. The inputs stand on the left, a
// picture and the buttons on the right. Once all controls exist, FormCreate fills the fields from
// the main window's input panels and shows the diameter recommended for the chosen pump. OK passes
// the texts to LeitungBestaetigen and closes the dialog only if OkZeigen agrees. puffer_ refers to
// the session's buffer and so outlives the dialog.
TDlgLeitungen::TDlgLeitungen(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgLeitungen", QStringLiteral("Vacuum Line"), QStringLiteral("Reservoir")),
      puffer_(s.puffer.leitung) {
    auto* links = new QVBoxLayout;
    // The two group methods create the three fields, so they must run before Tabfolge and
    // FormCreate use them.
    links->addWidget(LeitungGruppeAnlegen());
    links->addWidget(BehaelterGruppeAnlegen());
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(BildGruppeAnlegen());
    rechts->addStretch();
    rechts->addLayout(Knopfleiste(Qt::Horizontal));
    // Only this layout is given the dialog as parent; the two columns get their owner when they
    // are added to it.
    auto* form = new QHBoxLayout(this);
    form->addLayout(links);
    form->addLayout(rechts);
    Tabfolge({efLeitungsdurchmesser, efLeitungslaenge, efBehaeltervolumen, ButtonOK, ButtonAbbrechen, ButtonHilfe});
    GruppenFett(*this);

    DialograhmenEinrichten(*this, QSize(462, 217));
    // Comes last, since it writes to the fields and to the recommendation's label.
    FormCreate();
}

QGroupBox* TDlgLeitungen::LeitungGruppeAnlegen() {
    auto* GroupBoxLeitung = Benannt<QGroupBox>(this, "GroupBoxLeitung", QStringLiteral("Tubing"));
    auto* Label4 = Benannt<QLabel>(GroupBoxLeitung, "Label4", QStringLiteral("Internal dia. of the tube"));
    auto* Label5 = Benannt<QLabel>(GroupBoxLeitung, "Label5", QStringLiteral("="));
    efLeitungsdurchmesser = RealEdit(GroupBoxLeitung, "efLeitungsdurchmesser", Felder::Leitungsdurchmesser, QString());
    efLeitungsdurchmesser->setAccessibleName(QStringLiteral("Internal dia. of the tube (mm)"));
    auto* Label7 = Benannt<QLabel>(GroupBoxLeitung, "Label7", QStringLiteral("mm"));
    // The run of spaces before the bracket is the gap in which the recommended diameter appears.
    auto* Label2 = Benannt<QLabel>(GroupBoxLeitung, "Label2", QStringLiteral("(recommended: ø >=       )"));
    lEmpfehlungId = Benannt<QLabel>(GroupBoxLeitung, "lEmpfehlungId", QString());
    // lEmpfehlungId is in no grid cell; it is placed relative to Label2. The caption's first 19
    // characters end just behind ">= ", where the gap begins, so a change of the caption's wording
    // needs a new count here.
    Eingesetzt(*Label2, *lEmpfehlungId, 19);
    auto* Label11 = Benannt<QLabel>(GroupBoxLeitung, "Label11", QStringLiteral("Total length of tubes"));
    auto* Label12 = Benannt<QLabel>(GroupBoxLeitung, "Label12", QStringLiteral("="));
    efLeitungslaenge = IntEdit(GroupBoxLeitung, "efLeitungslaenge", Felder::Leitungslaenge, QString());
    efLeitungslaenge->setAccessibleName(QStringLiteral("Total length of tubes (mm)"));
    auto* Label13 = Benannt<QLabel>(GroupBoxLeitung, "Label13", QStringLiteral("mm"));
    auto* leitung = new QGridLayout(GroupBoxLeitung);
    Feldzeile(*leitung, 0, {Label4, Label5, efLeitungsdurchmesser, Label7});
    // Spans four columns, so that the long caption does not widen the first column alone and push
    // the fields to the right.
    leitung->addWidget(Label2, 1, 0, 1, 4);
    Feldzeile(*leitung, 2, {Label11, Label12, efLeitungslaenge, Label13});
    leitung->setHorizontalSpacing(4);
    leitung->setColumnStretch(4, 1);
    return GroupBoxLeitung;
}

QGroupBox* TDlgLeitungen::BehaelterGruppeAnlegen() {
    auto* GroupBoxBehaelter = Benannt<QGroupBox>(this, "GroupBoxBehaelter", QStringLiteral("Reservoir"));
    auto* Label20 = Benannt<QLabel>(GroupBoxBehaelter, "Label20", QStringLiteral("Volume V"));
    auto* Label22 = Benannt<QLabel>(GroupBoxBehaelter, "Label22", QStringLiteral("="));
    efBehaeltervolumen = RealEdit(GroupBoxBehaelter, "efBehaeltervolumen", Felder::Behaeltervolumen, QString());
    efBehaeltervolumen->setAccessibleName(QStringLiteral("Volume V (Litre)"));
    // The visible caption says only "Volume V"; the description adds what it is the volume of.
    efBehaeltervolumen->setAccessibleDescription(QStringLiteral("Volume of the reservoir"));
    auto* Label1 = Benannt<QLabel>(GroupBoxBehaelter, "Label1", QStringLiteral("Litre"));
    auto* behaelter = Reihe({Label20, Label22, efBehaeltervolumen, Label1});
    behaelter->setSpacing(4);
    // Makes the row the group box's layout, which also takes over its ownership.
    GroupBoxBehaelter->setLayout(behaelter);
    return GroupBoxBehaelter;
}

QGroupBox* TDlgLeitungen::BildGruppeAnlegen() {
    auto* GroupBoxBild = Benannt<QGroupBox>(this, "GroupBoxBild", QString());
    // The group box has no title, so its accessible name has to say what it shows.
    GroupBoxBild->setAccessibleName(QStringLiteral("Vacuum line"));
    auto* Image1 = Bild(GroupBoxBild, "Image1", QStringLiteral(":/dialoge/leitung.svg"), {200, 80});
    Image1->setAccessibleName(QStringLiteral("Picture of the vacuum line"));
    auto* bild = new QVBoxLayout(GroupBoxBild);
    // With an alignment the picture keeps its own size instead of being stretched over the cell.
    bild->addWidget(Image1, 0, Qt::AlignCenter);
    return GroupBoxBild;
}

void TDlgLeitungen::FormCreate() {
    // Writes through the reference into the session's buffer.
    puffer_ = LeitungOeffnen(sitzung_);
    // The fields start with the texts of the main window's panels, not with those of puffer_.
    const Eingabepanels& p = sitzung_.anzeige.eingabe;
    efLeitungsdurchmesser->setText(QText(p.kfLeitungsdurchmesser));
    efLeitungslaenge->setText(QText(p.kfLeitungslaenge));
    efBehaeltervolumen->setText(QText(p.kfBehaeltervolumen));
    const PumpenDaten* pumpe = PumpeAnPosition(sitzung_.anzeige.CBoxPumpe);
    // Without a pump at the chosen position the pointer is null and the recommendation stays
    // empty. Otherwise the pump's smallest diameter is shown as a whole number.
    lEmpfehlungId->setText(pumpe ? QText(GanzzahlText(GanzzahlGerundet(pumpe->MinLeitungsdurchmesser))) : QString());
    // No layout manages this label, so it must be resized to its new text itself; it was created
    // with an empty one.
    lEmpfehlungId->adjustSize();
    efLeitungsdurchmesser->setFocus();
}

void TDlgLeitungen::Ok() {
    const std::string d = StdText(efLeitungsdurchmesser->text()), l = StdText(efLeitungslaenge->text()),
                      v = StdText(efBehaeltervolumen->text());
    const Pruefergebnis e = LeitungBestaetigen(sitzung_, puffer_, {d, l, v});
    // Each entry ties a checked field to its control and to its text in the buffer. On false the
    // dialog stays open and the user can correct the input.
    if (OkZeigen(e, {{Feld::Leitungsdurchmesser, efLeitungsdurchmesser, &puffer_.Leitungsdurchmesser.Text},
                     {Feld::Leitungslaenge, efLeitungslaenge, &puffer_.Leitungslaenge.Text},
                     {Feld::Behaeltervolumen, efBehaeltervolumen, &puffer_.Behaeltervolumen.Text}}))
        accept();
}

// Nothing typed is handed on here; only Ok passes the fields' texts to the session.
void TDlgLeitungen::Abbrechen() {
    OhneNeuberechnungAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
