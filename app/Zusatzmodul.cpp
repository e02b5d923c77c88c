// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zusatzmodul.h"

#include <stdexcept>

namespace grepton {

// Forwards each service to an object that the module creates on the first request and that is kept
// from then on. Requests that need the module go through Laden(), most of them by way of
// Dienste(), which turns a failed load into an exception. The help viewer and the hand-over call
// Laden() themselves, because they must not throw for a missing module. The two refresh calls look
// only at dienste_.
Zusatzmodul::Zusatzmodul(const QString& datei) : modul_(datei.toStdString(), ZusatzdiensteVersion) {}

// Members are destroyed in reverse order of declaration: dienste_ goes before modul_, so the
// services' destructor, whose code lies in the module, runs while modul_ still exists.
Zusatzmodul::~Zusatzmodul() = default;

Zusatzdienste* Zusatzmodul::Laden() {
    // A failed load leaves dienste_ empty, so the next request asks modul_ again.
    if (!dienste_)
        if (auto* erzeugen = modul_.Laden<ZusatzEinstieg>())
            dienste_.reset(erzeugen(&Hilfe::aktuell, &Rueckmeldung::aktuell));
    return dienste_.get();
}

QString Zusatzmodul::Fehler() const {
    // One arg() call with both texts fills the places in a single pass, so a "%2" within the path
    // stays as it is.
    return QStringLiteral("The module %1 cannot be loaded: %2")
        .arg(QString::fromStdString(modul_.Pfad()), QString::fromStdString(modul_.Fehler()));
}

Zusatzdienste& Zusatzmodul::Dienste() {
    if (Zusatzdienste* dienste = Laden()) return *dienste;
    throw std::runtime_error(Fehler().toStdString());
}

void Zusatzmodul::DialogZeigen(Dialog dialog, QWidget* owner, Sitzung& sitzung) {
    Dienste().DialogZeigen(dialog, owner, sitzung);
}

std::unique_ptr<Hilfe> Zusatzmodul::HilfefensterBauen(const QString& dateiname) {
    if (Zusatzdienste* dienste = Laden()) return dienste->HilfefensterBauen(dateiname);
    Rueckmeldung::aktuell().Fehler(nullptr, Fehler());
    return nullptr;
}

void Zusatzmodul::Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) {
    Dienste().Drucken(owner, sitzung, druckdialog);
}

void Zusatzmodul::PdfExportieren(QWidget* owner, const Sitzung& sitzung) { Dienste().PdfExportieren(owner, sitzung); }

void Zusatzmodul::PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) {
    Dienste().PdfMitKurveExportieren(owner, sitzung);
}

void Zusatzmodul::KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                                      std::function<void(int position)> pumpeGewaehlt) {
    Dienste().KurvenfensterZeigen(owner, sitzung, std::move(pumpeGewaehlt));
}

void Zusatzmodul::KurvenfensterAktualisieren() {
    // A recalculation does not load the module: without it there is no curve window.
    if (dienste_) dienste_->KurvenfensterAktualisieren();
}

void Zusatzmodul::DetailfensterZeigen(QWidget* owner, const Sitzung& sitzung) {
    Dienste().DetailfensterZeigen(owner, sitzung);
}

void Zusatzmodul::DetailfensterAktualisieren() {
    // As for the curve window: no module, no details window.
    if (dienste_) dienste_->DetailfensterAktualisieren();
}

void Zusatzmodul::Uebergeben(const Sitzung& sitzung) {
    // The hand-over is silent on every failure, a missing module included.
    if (Zusatzdienste* dienste = Laden()) dienste->Uebergeben(sitzung);
}

}  // namespace grepton
