// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handling object: mass, surface temperature, even or curved surface with
// its radius, and the minimum dimension.
#include <cstdint>

#include "Eingabedialog.h"
#include "Feldpruefung.h"
#include "Sitzung.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace grepton {

class TDlgWerkstueck final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgWerkstueck(Sitzung& sitzung, QWidget* owner);

private:
    QGroupBox* GewichtGruppeAnlegen();
    QGroupBox* TemperaturGruppeAnlegen();
    QGroupBox* OberflaecheGruppeAnlegen();
    QGroupBox* AbmessungGruppeAnlegen();
    void Ok() override;
    void Abbrechen() override;
    void FormCreate();
    void rbEbenClick();
    void rbGekruemmtClick();
    void RadiusSchalten(bool ein);

    WerkstueckPuffer& puffer_;  // kept with the session
    TRealEdit* efMasse;
    TIntEdit* efTemperatur;
    QRadioButton* rbEben;
    QRadioButton* rbGekruemmt;
    QLabel* LabelRadius;
    TRealEdit* efRadius;
    QLabel* LabelMM;
    TRealEdit* efAbmessung;
};

}  // namespace grepton
