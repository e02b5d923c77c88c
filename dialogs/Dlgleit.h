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

    // What the dialog keeps for the whole run of the program.
    struct Dialogvariablen {
        Feldpuffer<double> Leitungsdurchmesser;
        Feldpuffer<std::int32_t> Leitungslaenge;
        Feldpuffer<double> Behaeltervolumen;
        bool Fehler = false;
    };
    static Dialogvariablen& Variablen();
    // Back to the state at program start (for tests).
    static void VariablenZuruecksetzen();

private:
    void FormCreate();
    void ButtonOKClick();
    void ButtonAbbrechenClick();
    void ButtonHilfeClick();

    Sitzung& sitzung;
    TRealEdit* efLeitungsdurchmesser;
    QLabel* lEmpfehlungId;
    TIntEdit* efLeitungslaenge;
    TRealEdit* efBehaeltervolumen;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
};

}  // namespace grepton
