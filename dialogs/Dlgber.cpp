// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgber.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "Dialograhmen.h"
#include "Eingabeformular.h"
#include "Eingaberegeln.h"
#include "Texte.h"
#include "Uebernahme.h"

namespace grepton {

// Shows four calculation options as check boxes and passes them to the session on OK. The
// constructor builds the boxes, their layout and the tab order, then fixes the frame, and
// FormCreate fills the boxes from the session's calculation state. Ticking a box changes nothing
// in the session by itself; only Ok reads the boxes and hands them on.
TDlgBerechnung::TDlgBerechnung(Sitzung& s, QWidget* owner)
    : TEingabedialog(s, owner, "DlgBerechnung", QStringLiteral("Calculation"), QStringLiteral("Options")) {
    auto* GroupBox1 = Benannt<QGroupBox>(this, "GroupBox1", QStringLiteral("Options"));
    cbVakuumpumpe = Benannt<QCheckBox>(GroupBox1, "cbVakuumpumpe", QStringLiteral("Calculate vacuum pump"));
    cbWerkstueckabmessung = Benannt<QCheckBox>(GroupBox1, "cbWerkstueckabmessung",
                                               QStringLiteral("Consider dimension of the handling object"));
    cbFlachsaugnapf =
        Benannt<QCheckBox>(GroupBox1, "cbFlachsaugnapf", QStringLiteral("Determine flat type suction cup"));
    cbBalgsaugnapf =
        Benannt<QCheckBox>(GroupBox1, "cbBalgsaugnapf", QStringLiteral("Determine bellows type suction cup"));

    auto* optionen = new QVBoxLayout(GroupBox1);
    for (QCheckBox* cb : {cbVakuumpumpe, cbWerkstueckabmessung, cbFlachsaugnapf, cbBalgsaugnapf})
        optionen->addWidget(cb);
    auto* knoepfe = Knopfleiste(Qt::Horizontal);
    auto* form = new QVBoxLayout(this);
    form->addWidget(GroupBox1, 1);
    form->addLayout(knoepfe);

    Tabfolge({cbVakuumpumpe, cbWerkstueckabmessung, cbFlachsaugnapf, cbBalgsaugnapf, ButtonOK, ButtonAbbrechen,
              ButtonHilfe});
    // Needs the finished layout, because the minimum size hint that may enlarge the dialog comes
    // from it.
    DialograhmenEinrichten(*this, QSize(322, 201));
    FormCreate();
}

// Called at the end of the constructor, since it uses all four boxes.
void TDlgBerechnung::FormCreate() {
    const CalcState& c = sitzung_.calc;
    cbVakuumpumpe->setChecked(c.PumpeBerechnen);
    cbWerkstueckabmessung->setChecked(c.AbmessungBeruecksichtigen);
    cbFlachsaugnapf->setChecked(c.FlachsaugerZulassen);
    cbBalgsaugnapf->setChecked(c.BalgsaugerZulassen);
    cbVakuumpumpe->setFocus();
}

void TDlgBerechnung::Ok() {
    // The four values go by position and are all bool, so two in the wrong order would still
    // compile; keep them in the order OptionenBestaetigen takes.
    const Pruefergebnis e =
        OptionenBestaetigen(sitzung_, {cbVakuumpumpe->isChecked(), cbWerkstueckabmessung->isChecked(),
                                       cbFlachsaugnapf->isChecked(), cbBalgsaugnapf->isChecked()});
    // The dialog stays open when OkZeigen returns false. The list is empty because there is no
    // text field to name for a result.
    if (OkZeigen(e, {})) accept();
}

}  // namespace grepton
