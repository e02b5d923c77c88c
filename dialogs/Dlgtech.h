// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technical data: vacuum level, operating and atmospheric pressure, safety
// factor and the accelerations in x and y. The highest vacuum level follows
// the operating pressure.
#include <cstdint>

#include "Eingabedialog.h"
#include "Feldpruefung.h"
#include "Sitzung.h"

class QGroupBox;

namespace grepton {

class TSpinButton;

class TDlgTechnischeDaten final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgTechnischeDaten(Sitzung& sitzung, QWidget* owner);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QGroupBox* VakuumGruppeAnlegen();
    QGroupBox* DruckGruppeAnlegen();
    QGroupBox* SFaktorGruppeAnlegen();
    QGroupBox* BeschleunigungGruppeAnlegen();
    void SignaleVerbinden();
    void Ok() override;
    void Abbrechen() override;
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
    void VakuumSchritt(int richtung);
    void BetriebsdruckSchritt(double schritt);

    TechnikPuffer& puffer_;  // kept with the session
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
};

}  // namespace grepton
