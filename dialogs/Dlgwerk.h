// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handling object: mass, surface temperature, even or curved surface with
// its radius, and the minimum dimension.
#include <QDialog>
#include <cstdint>

#include "Feldpruefung.h"
#include "Sitzung.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace grepton {

class TDlgWerkstueck final : public QDialog {
    Q_OBJECT

public:
    TDlgWerkstueck(Sitzung& sitzung, QWidget* owner);

private:
    void FormCreate();
    void rbEbenClick();
    void rbGekruemmtClick();
    void ButtonOKClick();
    void ButtonAbbrechenClick();
    void ButtonHilfeClick();
    void RadiusSchalten(bool ein);

    Sitzung& sitzung;
    WerkstueckPuffer& puffer;  // kept with the session
    bool fehler = false;       // the last field check failed
    TRealEdit* efMasse;
    TIntEdit* efTemperatur;
    QRadioButton* rbEben;
    QRadioButton* rbGekruemmt;
    QLabel* LabelRadius;
    TRealEdit* efRadius;
    QLabel* LabelMM;
    TRealEdit* efAbmessung;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
};

}  // namespace grepton
