// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technical data: vacuum level, operating and atmospheric pressure, safety
// factor and the accelerations in x and y. The highest vacuum level follows
// the operating pressure.
#include <QDialog>
#include <cstdint>

#include "Feldpruefung.h"
#include "Sitzung.h"

class QPushButton;

namespace grepton {

class TSpinButton;

class TDlgTechnischeDaten final : public QDialog {
    Q_OBJECT

public:
    TDlgTechnischeDaten(Sitzung& sitzung, QWidget* owner);

    // What the dialog keeps for the whole run of the program.
    struct Dialogvariablen {
        Feldpuffer<std::int16_t> Vakuum;
        Feldpuffer<double> Betriebsdruck;
        Feldpuffer<std::int16_t> Luftdruck;
        Feldpuffer<double> SFaktor;
        Feldpuffer<double> Ax;
        Feldpuffer<double> Ay;
        bool Fehler = false;
    };
    static Dialogvariablen& Variablen();
    // Back to the state at program start (for tests).
    static void VariablenZuruecksetzen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void FormCreate();
    void efBetriebsdruckChange();
    void efVakuumExit();
    void sbVakuumUpClick();
    void sbVakuumDownClick();
    void sbBetriebsdruckUpClick();
    void sbBetriebsdruckDownClick();
    void sbLuftdruckUpClick();
    void sbLuftdruckDownClick();
    void sbSFaktorUpClick();
    void sbSFaktorDownClick();
    void ButtonOKClick();
    void ButtonAbbrechenClick();
    void ButtonHilfeClick();
    void VakuumSchritt(int richtung);
    void BetriebsdruckSchritt(double schritt);

    Sitzung& sitzung;
    // The vacuum field shows a maximum that the pressure rule cut it to, not
    // what the user entered.
    bool vakuumGekuerzt = false;
    TIntEdit* efVakuum;
    TSpinButton* sbVakuum;
    TRealEdit* efBetriebsdruck;
    TSpinButton* sbBetriebsdruck;
    TIntEdit* efLuftdruck;
    TSpinButton* sbLuftdruck;
    TRealEdit* efSFaktor;
    TSpinButton* sbSFaktor;
    TRealEdit* efAx;
    TRealEdit* efAy;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
};

}  // namespace grepton
