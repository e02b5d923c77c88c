// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zusatzdienstleister.h"

#include "Auswahlprogramm.h"
#include "Fensterplatz.h"

namespace grepton {

void Zusatzdienstleister::Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) {
    druckbefehl_.Drucken(owner, sitzung, druckdialog);
}

void Zusatzdienstleister::PdfExportieren(QWidget* owner, const Sitzung& sitzung) {
    druckbefehl_.PdfExportieren(owner, sitzung);
}

void Zusatzdienstleister::PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) {
    grepton::PdfMitKurveExportieren(owner, sitzung);
}

void Zusatzdienstleister::KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                                              std::function<void(int position)> pumpeGewaehlt) {
    // A new window shows the session from the start.
    if (!kurvenfenster_) {
        kurvenfenster_ = new TKurvenfenster(sitzung, owner);
        if (owner) NebenFensterStellen(*kurvenfenster_, *owner->window());
        QObject::connect(kurvenfenster_, &TKurvenfenster::PumpeGewaehlt, kurvenfenster_, std::move(pumpeGewaehlt));
    } else {
        kurvenfenster_->Aktualisieren();
    }
    kurvenfenster_->show();
    kurvenfenster_->raise();
    kurvenfenster_->activateWindow();
}

void Zusatzdienstleister::KurvenfensterAktualisieren() {
    if (kurvenfenster_) kurvenfenster_->Aktualisieren();
}

void Zusatzdienstleister::Uebergeben(const Sitzung& sitzung) { grepton::Uebergeben(sitzung); }

}  // namespace grepton
