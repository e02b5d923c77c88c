// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zusatzdienstleister.h"

#include "Auswahlprogramm.h"
#include "Dlgber.h"
#include "Dlgleck.h"
#include "Dlgleit.h"
#include "Dlgmasse.h"
#include "Dlgsaug.h"
#include "Dlgtech.h"
#include "Dlgvorg.h"
#include "Dlgwerk.h"
#include "Fensterplatz.h"
#include "Hilfefenster.h"
#include "ModalerDialog.h"

namespace grepton {

namespace {

// A non-modal window shown in front, with the focus.
void Vorholen(QWidget& fenster) {
    // activateWindow() has no effect on a hidden window, so show() comes first. On a window
    // already open show() changes nothing, and the other two calls fetch it from behind.
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

}  // namespace

void Zusatzdienstleister::DialogZeigen(Dialog dialog, QWidget* owner, Sitzung& sitzung) {
    // Without a default, a new Dialog value needs its own case here; until it has one, the call
    // leaves the switch and shows nothing.
    switch (dialog) {
    case Dialog::Werkstueck:
        return ModalerDialog<TDlgWerkstueck>(sitzung, owner)();
    case Dialog::Saugnapf:
        return ModalerDialog<TDlgSaugnapf>(sitzung, owner)();
    case Dialog::TechnischeDaten:
        return ModalerDialog<TDlgTechnischeDaten>(sitzung, owner)();
    case Dialog::Leitungen:
        return ModalerDialog<TDlgLeitungen>(sitzung, owner)();
    case Dialog::Berechnung:
        return ModalerDialog<TDlgBerechnung>(sitzung, owner)();
    case Dialog::VorgabeSaugnapf:
        return ModalerDialog<TDlgVorgabeSaugnapf>(sitzung, owner)();
    case Dialog::MasseAusAbmessungen:
        return ModalerDialog<TDlgMasseAusAbmessungen>(sitzung, owner)();
    case Dialog::Leckage:
        return ModalerDialog<TDlgLeckage>(sitzung, owner)();
    }
}

std::unique_ptr<Hilfe> Zusatzdienstleister::HilfefensterBauen(const QString& dateiname) {
    return std::make_unique<Hilfefenster>(dateiname);
}

void Zusatzdienstleister::Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) {
    druckbefehl_.Drucken(owner, sitzung, druckdialog);
}

void Zusatzdienstleister::PdfExportieren(QWidget* owner, const Sitzung& sitzung) {
    druckbefehl_.PdfExportieren(owner, sitzung);
}

void Zusatzdienstleister::PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) {
    // The qualified name reaches the free function; a plain PdfMitKurveExportieren would find this
    // member again and recurse without end.
    grepton::PdfMitKurveExportieren(owner, sitzung);
}

void Zusatzdienstleister::KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                                              std::function<void(int position)> pumpeGewaehlt) {
    // A new window shows the session from the start.
    if (!kurvenfenster_) {
        // The QPointer does not own the window, but turns null when the window is destroyed; the
        // next call then builds a new one. While the window lives, later calls use neither their
        // `sitzung` nor their `pumpeGewaehlt`.
        kurvenfenster_ = new TKurvenfenster(sitzung, owner);
        // Placed before it is shown, and only with an owner, because owner->window() is
        // dereferenced.
        if (owner) NebenFensterStellen(*kurvenfenster_, *owner->window());
        // The window is also the context object, so the connection and the moved callback end with
        // it. Connecting only in this branch keeps one choice of a pump from being reported twice.
        QObject::connect(kurvenfenster_, &TKurvenfenster::PumpeGewaehlt, kurvenfenster_, std::move(pumpeGewaehlt));
    } else {
        kurvenfenster_->Aktualisieren();
    }
    Vorholen(*kurvenfenster_);
}

void Zusatzdienstleister::KurvenfensterAktualisieren() {
    if (kurvenfenster_) kurvenfenster_->Aktualisieren();
}

void Zusatzdienstleister::DetailfensterZeigen(QWidget* owner, const Sitzung& sitzung) {
    if (!detailfenster_) {
        detailfenster_ = new TDetailfenster(sitzung, owner);
        if (owner) NebenFensterStellen(*detailfenster_, *owner->window());
    } else {
        // An open window may still show an earlier calculation, so it is refreshed before it comes
        // to the front.
        detailfenster_->Aktualisieren();
    }
    Vorholen(*detailfenster_);
}

void Zusatzdienstleister::DetailfensterAktualisieren() {
    if (detailfenster_) detailfenster_->Aktualisieren();
}

// Qualified for the same reason as the PDF export: the member hides the free function of that
// name.
void Zusatzdienstleister::Uebergeben(const Sitzung& sitzung) { grepton::Uebergeben(sitzung); }

}  // namespace grepton
