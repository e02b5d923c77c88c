// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leakage of each suction cup: none (a sealed workpiece), an equivalent
// opening, or a leakage flow measured at a vacuum level.
#include "Eingabedialog.h"
#include "Feldpruefung.h"
#include "Sitzung.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace grepton {

inline constexpr const char* StichwortLeckage = "Leakage";

class TDlgLeckage final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgLeckage(Sitzung& sitzung, QWidget* owner);

private:
    QGroupBox* LeckGruppeAnlegen();
    void Ok() override;
    void Abbrechen() override;
    void FormCreate();
    // The fields of the kind of leak chosen enabled, the others greyed.
    void ArtSchalten();
    Leckart Art() const;

    LeckPuffer& puffer_;  // kept with the session
    QRadioButton* rbKeine;
    QRadioButton* rbOeffnung;
    QRadioButton* rbGemessen;
    QLabel* LabelDurchmesser;
    TRealEdit* efLeckdurchmesser;
    QLabel* LabelDurchmesserMM;
    QLabel* LabelStrom;
    TRealEdit* efLeckstrom;
    QLabel* LabelStromEinheit;
    QLabel* LabelVakuum;
    TIntEdit* efLeckvakuum;
    QLabel* LabelVakuumProzent;
};

}  // namespace grepton
