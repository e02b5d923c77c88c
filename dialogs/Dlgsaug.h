// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requirements on the suction cups: minimum number, material, lifting
// direction with the friction coefficient, and minimum stroke.
#include <cstdint>

#include "Eingabedialog.h"
#include "Feldpruefung.h"
#include "Sitzung.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace grepton {

class TSpinButton;

class TDlgSaugnapf final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgSaugnapf(Sitzung& sitzung, QWidget* owner);

private:
    QGroupBox* AnzahlGruppeAnlegen();
    QGroupBox* WerkstoffGruppeAnlegen();
    QGroupBox* LastangriffGruppeAnlegen();
    QGroupBox* ReibungGruppeAnlegen();
    QGroupBox* HubGruppeAnlegen();
    void SignaleVerbinden();
    void Ok() override;
    void Abbrechen() override;
    void FormCreate();
    void rbNBRClick();
    void rbSilikonClick();
    void cbHorizontalClick();
    void cbVertikalClick();
    void sbMinAnzahlSaugerUpClick();
    void sbMinAnzahlSaugerDownClick();
    void ReibungSchalten(bool ein);

    SaugnapfPuffer& puffer_;  // kept with the session
    TIntEdit* efMinAnzahlSauger;
    TSpinButton* sbMinAnzahlSauger;
    QRadioButton* rbNBR;
    QRadioButton* rbSilikon;
    QCheckBox* cbHorizontal;
    QCheckBox* cbVertikal;
    QGroupBox* GroupBoxReibungsfaktor;
    QLabel* LabelReibungsfaktor;
    TRealEdit* efReibungsfaktor;
    TRealEdit* efMinHub;
};

}  // namespace grepton
