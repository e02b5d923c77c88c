// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vacuum line: internal diameter and total length of the tubes, and the
// volume of a reservoir; with the smallest tube diameter recommended for the
// pump chosen in the main window.
#include <QDialog>
#include <cstdint>

#include "Feldpruefung.h"
#include "Sitzung.h"

class QLabel;
class QPushButton;

namespace grepton {

class TDlgLeitungen final : public QDialog {
    Q_OBJECT

public:
    TDlgLeitungen(Sitzung& sitzung, QWidget* owner);

private:
    void FormCreate();
    void ButtonOKClick();
    void ButtonAbbrechenClick();
    void ButtonHilfeClick();

    Sitzung& sitzung;
    LeitungPuffer& puffer;  // kept with the session
    bool fehler = false;    // the last field check failed
    TRealEdit* efLeitungsdurchmesser;
    QLabel* lEmpfehlungId;
    TIntEdit* efLeitungslaenge;
    TRealEdit* efBehaeltervolumen;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
};

}  // namespace grepton
