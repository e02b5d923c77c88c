// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgwerk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Rueckmeldung.h"
#include "Texte.h"
#include "Uebernahme.h"

namespace grepton {

// puffer_ is bound to the buffer in the session, so what the handlers write there outlives the
// dialog. The groups are built first, then the tab order, fonts and signals, and FormCreate fills
// in the values last.
TDlgWerkstueck::TDlgWerkstueck(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgWerkstueck", QStringLiteral("Handling object"), QStringLiteral("Mass")),
      puffer_(s.puffer.werkstueck) {
    auto* oben = new QHBoxLayout;
    oben->addWidget(GewichtGruppeAnlegen(), 1);
    oben->addWidget(TemperaturGruppeAnlegen(), 1);
    auto* form = new QVBoxLayout(this);
    form->addLayout(oben);
    form->addWidget(OberflaecheGruppeAnlegen());
    form->addWidget(AbmessungGruppeAnlegen());
    form->addStretch();
    form->addLayout(Knopfleiste(Qt::Horizontal));
    Tabfolge(
        {efMasse, efTemperatur, rbEben, rbGekruemmt, efRadius, efAbmessung, ButtonOK, ButtonAbbrechen, ButtonHilfe});
    // Works on the group boxes and contents that exist at this moment, so it has to follow the
    // four calls that build them.
    GruppenFett(*this);

    // Connected only after the groups are built, so the initial check of rbEben does not write to
    // the session's buffer, but before FormCreate, which needs the handler for a curved surface.
    connect(rbEben, &QRadioButton::toggled, this, [this](bool an) {
        if (an) rbEbenClick();
    });
    connect(rbGekruemmt, &QRadioButton::toggled, this, [this](bool an) {
        if (an) rbGekruemmtClick();
    });

    DialograhmenEinrichten(*this, QSize(385, 316));
    FormCreate();
}

// Builds the group with an empty field; the value comes later from FormCreate. The other groups
// work the same way.
QGroupBox* TDlgWerkstueck::GewichtGruppeAnlegen() {
    auto* GroupBoxGewicht = Benannt<QGroupBox>(this, "GroupBoxGewicht", QStringLiteral("Weight"));
    auto* Label1 = Benannt<QLabel>(GroupBoxGewicht, "Label1", QStringLiteral("Mass  [m] ="));
    efMasse = RealEdit(GroupBoxGewicht, "efMasse", Felder::Masse, QString());
    efMasse->setAccessibleName(QStringLiteral("Mass (kg)"));
    auto* Label2 = Benannt<QLabel>(GroupBoxGewicht, "Label2", QStringLiteral("kg"));
    GroupBoxGewicht->setLayout(Reihe({Label1, efMasse, Label2}));
    return GroupBoxGewicht;
}

QGroupBox* TDlgWerkstueck::TemperaturGruppeAnlegen() {
    auto* GroupBoxTemperatur = Benannt<QGroupBox>(this, "GroupBoxTemperatur", QStringLiteral("Surface temperature"));
    auto* Label3 = Benannt<QLabel>(GroupBoxTemperatur, "Label3", QStringLiteral("T = "));
    efTemperatur = IntEdit(GroupBoxTemperatur, "efTemperatur", Felder::Temperatur, QString());
    efTemperatur->setAccessibleName(QStringLiteral("T (°C)"));
    efTemperatur->setAccessibleDescription(QStringLiteral("Surface temperature"));
    auto* Label4 = Benannt<QLabel>(GroupBoxTemperatur, "Label4", QStringLiteral("°C"));
    GroupBoxTemperatur->setLayout(Reihe({Label3, efTemperatur, Label4}));
    return GroupBoxTemperatur;
}

QGroupBox* TDlgWerkstueck::OberflaecheGruppeAnlegen() {
    auto* GroupBoxOberflaeche = Benannt<QGroupBox>(this, "GroupBoxOberflaeche", QStringLiteral("Surface"));
    auto* bmpEben = Bild(GroupBoxOberflaeche, "bmpEben", QStringLiteral(":/dialoge/eben.svg"), {64, 40});
    auto* bmpGekruemmt = Bild(GroupBoxOberflaeche, "bmpGekruemmt", QStringLiteral(":/dialoge/gekruemmt.svg"), {64, 40});
    bmpEben->setAccessibleName(QStringLiteral("Even surface"));
    bmpGekruemmt->setAccessibleName(QStringLiteral("Curved surface"));
    // The two buttons have no button group. They exclude each other because they share a parent,
    // so both must stay direct children of this box.
    rbEben = Benannt<QRadioButton>(GroupBoxOberflaeche, "rbEben", QStringLiteral("even"));
    rbGekruemmt = Benannt<QRadioButton>(GroupBoxOberflaeche, "rbGekruemmt", QStringLiteral("curved"));
    // Agrees with the radius field, which starts disabled a few lines below.
    rbEben->setChecked(true);
    LabelRadius = Benannt<QLabel>(GroupBoxOberflaeche, "LabelRadius", QStringLiteral("Radius [R] ="));
    efRadius = RealEdit(GroupBoxOberflaeche, "efRadius", Felder::Radius, QString());
    efRadius->setAccessibleName(QStringLiteral("Radius (mm)"));
    efRadius->setEnabled(false);
    LabelMM = Benannt<QLabel>(GroupBoxOberflaeche, "LabelMM", QStringLiteral("mm"));
    auto* flaeche = new QGridLayout(GroupBoxOberflaeche);
    flaeche->addWidget(bmpEben, 0, 0, Qt::AlignHCenter);
    flaeche->addWidget(bmpGekruemmt, 0, 1, Qt::AlignHCenter);
    flaeche->addWidget(rbEben, 1, 0, Qt::AlignHCenter);
    flaeche->addWidget(rbGekruemmt, 1, 1, Qt::AlignHCenter);
    flaeche->setColumnMinimumWidth(2, 8);
    // The radius row spans both grid rows, beside picture and button, with column 2 as an 8 pixel
    // gap.
    flaeche->addLayout(Reihe({LabelRadius, efRadius, LabelMM}), 0, 3, 2, 1);
    flaeche->setColumnStretch(3, 1);
    return GroupBoxOberflaeche;
}

QGroupBox* TDlgWerkstueck::AbmessungGruppeAnlegen() {
    auto* GroupBoxAbmessung = Benannt<QGroupBox>(this, "GroupBoxAbmessung", QStringLiteral("Minimum dimension"));
    auto* bmpAbmessung = Bild(GroupBoxAbmessung, "bmpAbmessung", QStringLiteral(":/dialoge/abmessung.svg"), {90, 44});
    bmpAbmessung->setAccessibleName(QStringLiteral("Minimum dimension of the handling object"));
    auto* Label7 = Benannt<QLabel>(GroupBoxAbmessung, "Label7", QStringLiteral("x        ="));
    auto* Label8 = Benannt<QLabel>(GroupBoxAbmessung, "Label8", QStringLiteral("min"));
    // Label8 becomes a child of Label7 and is placed after its first character, so it reads as an
    // index to the x. The spaces in Label7 leave room for it, and it is therefore missing from the
    // row below.
    Tiefgestellt(*Label7, *Label8, 1);
    efAbmessung = RealEdit(GroupBoxAbmessung, "efAbmessung", Felder::Abmessung, QString());
    efAbmessung->setAccessibleName(QStringLiteral("xmin (mm)"));
    efAbmessung->setAccessibleDescription(QStringLiteral("Minimum dimension"));
    auto* Label9 = Benannt<QLabel>(GroupBoxAbmessung, "Label9", QStringLiteral("mm"));
    auto* abmessung = Reihe({bmpAbmessung, Label7, efAbmessung, Label9});
    // Position 1 lies between the picture and Label7.
    abmessung->insertSpacing(1, 16);
    GroupBoxAbmessung->setLayout(abmessung);
    return GroupBoxAbmessung;
}

void TDlgWerkstueck::FormCreate() {
    // puffer_ is a reference, so this overwrites the session's buffer with the freshly opened
    // values and does not bind it to another one.
    puffer_ = WerkstueckOeffnen(sitzung_);
    const CalcState& c = sitzung_.calc;
    const Eingabepanels& p = sitzung_.anzeige.eingabe;
    efMasse->setText(QText(p.kfMasse));
    efTemperatur->setText(QText(p.kfTemperatur));
    if (c.OberflaecheEben) {
        // Called directly because rbEben is already checked from the construction, so setChecked
        // below emits no signal and rbEbenClick does not run.
        RadiusSchalten(false);
        rbEben->setChecked(true);
        efRadius->setText(QString());
    } else {
        RadiusSchalten(true);
        // This does change the choice, so rbGekruemmtClick runs as well: it sets puffer_.Eben to
        // false and repeats the switch, which does no harm.
        rbGekruemmt->setChecked(true);
        efRadius->setText(QText(p.kfRadius));
    }
    // When the dimension is not taken into account the field is disabled and shows 0.0. Ok does
    // not pass that text on.
    efAbmessung->setEnabled(c.AbmessungBeruecksichtigen);
    if (c.AbmessungBeruecksichtigen) {
        efAbmessung->setText(QText(p.kfAbmessung));
    } else {
        efAbmessung->setText(QStringLiteral("0.0"));
    }
    efMasse->setFocus();
}

// The labels are only greyed, while the edit is disabled. Its text is left alone, so a radius
// typed before comes back into use when the user returns to curved.
void TDlgWerkstueck::RadiusSchalten(bool ein) {
    Grau(*LabelRadius, !ein);
    Grau(*LabelMM, !ein);
    efRadius->setEnabled(ein);
}

// Keeps the buffer in step with the buttons, as Ok reads puffer_.Eben and not the buttons.
void TDlgWerkstueck::rbEbenClick() {
    RadiusSchalten(false);
    puffer_.Eben = true;
}

void TDlgWerkstueck::rbGekruemmtClick() {
    RadiusSchalten(true);
    puffer_.Eben = false;
}

void TDlgWerkstueck::Ok() {
    // Named copies are needed because the optional string views below point into them and must
    // stay valid during the check.
    const std::string masse = StdText(efMasse->text()), temperatur = StdText(efTemperatur->text()),
                      radius = StdText(efRadius->text()), abmessung = StdText(efAbmessung->text());
    const bool mitAbmessung = sitzung_.calc.AbmessungBeruecksichtigen;
    // An entry that does not apply is passed as nullopt and not as its text. With an even surface
    // and 50 left in the radius field, the check receives no radius at all.
    const Pruefergebnis e = WerkstueckBestaetigen(
        sitzung_, puffer_,
        {masse, temperatur, puffer_.Eben, puffer_.Eben ? std::nullopt : std::optional<std::string_view>(radius),
         mitAbmessung ? std::optional<std::string_view>(abmessung) : std::nullopt, mitAbmessung});
    // Each edit is paired with its text in the buffer, which OkZeigen puts back after a range
    // refusal. On any refusal the dialog stays open.
    if (!OkZeigen(e, {{Feld::Masse, efMasse, &puffer_.Masse.Text},
                      {Feld::Temperatur, efTemperatur, &puffer_.Temperatur.Text},
                      {Feld::Radius, efRadius, &puffer_.Radius.Text},
                      {Feld::Abmessung, efAbmessung, &puffer_.Abmessung.Text}}))
        return;
    // Shown only once the entry has been accepted, and before accept() closes the dialog that is
    // the parent of the message.
    if (e.silikonHinweis) ZeigeHinweis(this, QText(MeldungSilikon));
    accept();
}

// Only the calculation state is informed here; the texts in the fields are dropped with the
// dialog.
void TDlgWerkstueck::Abbrechen() {
    EingabeAbbrechen(sitzung_.calc);
    reject();
}

}  // namespace grepton
