// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vacuum line: internal diameter and total length of the tubes, and the
// volume of a reservoir; with the smallest tube diameter recommended for the
// pump chosen in the main window.
#include <cstdint>

#include "Eingabedialog.h"
#include "Feldpruefung.h"
#include "Sitzung.h"

class QGroupBox;
class QLabel;

namespace grepton {

class TDlgLeitungen final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgLeitungen(Sitzung& sitzung, QWidget* owner);

private:
    QGroupBox* LeitungGruppeAnlegen();
    QGroupBox* BehaelterGruppeAnlegen();
    QGroupBox* BildGruppeAnlegen();
    void Ok() override;
    void Abbrechen() override;
    void FormCreate();

    LeitungPuffer& puffer_;  // kept with the session
    TRealEdit* efLeitungsdurchmesser;
    QLabel* lEmpfehlungId;
    TIntEdit* efLeitungslaenge;
    TRealEdit* efBehaeltervolumen;
};

}  // namespace grepton
