// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zusatzdienste from their module, loaded with the first request, so that
// the start of the program neither maps the dialogs' and help viewer's code
// nor loads Qt's printing, charts and network.
#include <QString>
#include <memory>

#include "Modul.h"
#include "Zusatzdienste.h"

namespace grepton {

class Zusatzmodul final : public Zusatzdienste {
public:
    // `datei`: the module, relative to the folder of the running program.
    explicit Zusatzmodul(const QString& datei);
    ~Zusatzmodul() override;

    // When the module cannot be loaded, the error is raised to the command
    // that shows the dialog.
    void DialogZeigen(Dialog dialog, QWidget* owner, Sitzung& sitzung) override;
    // Reports a module that cannot be loaded, and gives no viewer.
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
    // The services, loaded now if need be; none when the module cannot be loaded.
    Zusatzdienste* Laden();
    // The same, or std::runtime_error with the reason.
    Zusatzdienste& Dienste();
    QString Fehler() const;

    Modul modul_;
    std::unique_ptr<Zusatzdienste> dienste_;
};

}  // namespace grepton
