// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgber.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingaberegeln.h"
#include "Hilfe.h"
#include "Rueckmeldung.h"
#include "Texte.h"
#include "Uebernahme.h"

namespace grepton {

TDlgBerechnung::TDlgBerechnung(Sitzung& s, QWidget* owner) : QDialog(owner), sitzung(s) {
    setObjectName(QStringLiteral("DlgBerechnung"));
    setWindowTitle(QStringLiteral("Calculation"));

    auto* GroupBox1 = Benannt<QGroupBox>(this, "GroupBox1", QStringLiteral("Options"));
    cbVakuumpumpe = Benannt<QCheckBox>(GroupBox1, "cbVakuumpumpe", QStringLiteral("Calculate vacuum pump"));
    cbWerkstueckabmessung = Benannt<QCheckBox>(GroupBox1, "cbWerkstueckabmessung",
                                               QStringLiteral("Consider dimension of the handling object"));
    cbFlachsaugnapf =
        Benannt<QCheckBox>(GroupBox1, "cbFlachsaugnapf", QStringLiteral("Determine flat type suction cup"));
    cbBalgsaugnapf =
        Benannt<QCheckBox>(GroupBox1, "cbBalgsaugnapf", QStringLiteral("Determine bellows type suction cup"));
    ButtonOK = Benannt<QPushButton>(this, "ButtonOK", QStringLiteral("OK"));
    ButtonAbbrechen = Benannt<QPushButton>(this, "ButtonAbbrechen", QStringLiteral("Quit"));
    ButtonHilfe = Benannt<QPushButton>(this, "ButtonHilfe", QStringLiteral("Help"));
    ButtonOK->setDefault(true);

    auto* optionen = new QVBoxLayout(GroupBox1);
    for (QCheckBox* cb : {cbVakuumpumpe, cbWerkstueckabmessung, cbFlachsaugnapf, cbBalgsaugnapf})
        optionen->addWidget(cb);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* b : {ButtonOK, ButtonAbbrechen, ButtonHilfe}) knoepfe->addWidget(b);
    auto* form = new QVBoxLayout(this);
    form->addWidget(GroupBox1, 1);
    form->addLayout(knoepfe);

    connect(ButtonOK, &QPushButton::clicked, this, &TDlgBerechnung::ButtonOKClick);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TDlgBerechnung::ButtonHilfeClick);

    DialograhmenEinrichten(*this, QSize(322, 201));
    FormCreate();
}

void TDlgBerechnung::FormCreate() {
    const CalcState& c = sitzung.calc;
    cbVakuumpumpe->setChecked(c.PumpeBerechnen);
    cbWerkstueckabmessung->setChecked(c.AbmessungBeruecksichtigen);
    cbFlachsaugnapf->setChecked(c.FlachsaugerZulassen);
    cbBalgsaugnapf->setChecked(c.BalgsaugerZulassen);
    cbVakuumpumpe->setFocus();
}

void TDlgBerechnung::ButtonOKClick() {
    const Pruefergebnis e =
        OptionenBestaetigen(sitzung, {cbVakuumpumpe->isChecked(), cbWerkstueckabmessung->isChecked(),
                                      cbFlachsaugnapf->isChecked(), cbBalgsaugnapf->isChecked()});
    if (e.ablehnung) {
        ZeigeHinweis(this, QText(e.ablehnung->meldung));
        return;
    }
    accept();
}

void TDlgBerechnung::ButtonHilfeClick() { Hilfe::aktuell().Stichwort(QStringLiteral("Options")); }

}  // namespace grepton
