// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requirements on the suction cups: minimum number, material, lifting
// direction with the friction coefficient, and minimum stroke.
#include <QDialog>
#include <cstdint>

#include "Feldpruefung.h"
#include "Sitzung.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace grepton {

class TSpinButton;

class TDlgSaugnapf final : public QDialog {
    Q_OBJECT

public:
    TDlgSaugnapf(Sitzung& sitzung, QWidget* owner);

private:
    void FormCreate();
    void rbNBRClick();
    void rbSilikonClick();
    void cbHorizontalClick();
    void cbVertikalClick();
    void sbMinAnzahlSaugerUpClick();
    void sbMinAnzahlSaugerDownClick();
    void ButtonOKClick();
    void ButtonAbbrechenClick();
    void ButtonHilfeClick();
    void ReibungSchalten(bool ein);

    Sitzung& sitzung;
    SaugnapfPuffer& puffer;  // kept with the session
    bool fehler = false;     // the last field check failed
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
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
};

}  // namespace grepton
