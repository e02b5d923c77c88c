// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zusatzdienste from their module, loaded with the first request, so that
// the start of the program does not load Qt's printing, charts and network.
#include <QString>
#include <memory>

#include "Zusatzdienste.h"

// The module's one exported function; it returns new services.
#define GREPTON_ZUSATZ_EINSTIEG grepton_zusatzdienste_erzeugen

namespace grepton {

class Zusatzmodul final : public Zusatzdienste {
public:
    // `datei`: the module, relative to the folder of the running program.
    explicit Zusatzmodul(QString datei);
    ~Zusatzmodul() override;

    void Drucken(QWidget* owner, const Sitzung& sitzung, bool druckdialog) override;
    void PdfExportieren(QWidget* owner, const Sitzung& sitzung) override;
    void PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung) override;
    void KurvenfensterZeigen(QWidget* owner, const Sitzung& sitzung,
                             std::function<void(int position)> pumpeGewaehlt) override;
    void KurvenfensterAktualisieren() override;
    void Uebergeben(const Sitzung& sitzung) override;

private:
    // The services, loaded now if need be; none when the module cannot be loaded.
    Zusatzdienste* Laden();
    // The same, or std::runtime_error with the reason.
    Zusatzdienste& Dienste();

    QString datei_;
    QString fehler_;
    std::unique_ptr<Zusatzdienste> dienste_;
};

}  // namespace grepton
