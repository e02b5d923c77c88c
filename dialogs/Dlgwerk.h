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

    // What the dialog keeps for the whole run of the program.
    struct Dialogvariablen {
        Feldpuffer<double> Masse;
        Feldpuffer<std::int16_t> Temperatur;
        Feldpuffer<double> Radius;
        Feldpuffer<double> Abmessung;
        bool Eben = false;  // "even" is selected
        bool Fehler = false;
    };
    static Dialogvariablen& Variablen();
    // Back to the state at program start (for tests).
    static void VariablenZuruecksetzen();

private:
    void FormCreate();
    void rbEbenClick();
    void rbGekruemmtClick();
    void ButtonOKClick();
    void ButtonAbbrechenClick();
    void ButtonHilfeClick();
    void RadiusSchalten(bool ein);

    Sitzung& sitzung;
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
