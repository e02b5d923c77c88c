// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of Zusatzdienste themselves: the dialogs, the help viewer, the
// print commands, the curve window and the hand-over. Built into the program's module, and into the
// tests directly.
#include <QPointer>

#include "Detailfenster.h"
#include "Druckbefehl.h"
#include "Kurvenfenster.h"
#include "Zusatzdienste.h"

namespace grepton {

class Zusatzdienstleister final : public Zusatzdienste {
public:
    void DialogZeigen(Dialog dialog, QWidget* owner, Sitzung& sitzung) override;
    std::unique_ptr<Hilfe> HilfefensterBauen(const QString& dateiname) override;
    void Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) override;
    void PdfExportieren(QWidget* owner, const Sitzung& sitzung) override;
    void PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) override;
    void KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                             std::function<void(int position)> pumpeGewaehlt) override;
    void KurvenfensterAktualisieren() override;
    void DetailfensterZeigen(QWidget* owner, const Sitzung& sitzung) override;
    void DetailfensterAktualisieren() override;
    void Uebergeben(const Sitzung& sitzung) override;

private:
    Druckbefehl druckbefehl_;
    // Owned by its owner window, which may go first.
    QPointer<TKurvenfenster> kurvenfenster_;
    QPointer<TDetailfenster> detailfenster_;
};

}  // namespace grepton
