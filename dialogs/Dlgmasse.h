// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mass of the handling object from its shape (a plate or a cylinder), its
// dimensions and its material; on OK the mass, and if asked the minimum
// dimension, go into the state as from the handling-object dialog.
#include "Eingabedialog.h"
#include "Feldpruefung.h"
#include "Sitzung.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace grepton {

inline constexpr const char* StichwortMasseAusAbmessungen = "Mass from dimensions";

class TDlgMasseAusAbmessungen final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgMasseAusAbmessungen(Sitzung& sitzung, QWidget* owner);

private:
    QGroupBox* FormGruppeAnlegen();
    QGroupBox* AbmessungenGruppeAnlegen();
    QGroupBox* WerkstoffGruppeAnlegen();
    void Ok() override;
    void Abbrechen() override;
    void FormCreate();
    // The fields of the shape chosen enabled, the others greyed.
    void FormSchalten();
    // The density typed for a material of its own, else the material's.
    void WerkstoffSchalten();

    AbmessungPuffer& puffer_;  // kept with the session
    QRadioButton* rbPlatte;
    QRadioButton* rbZylinder;
    TRealEdit* efLaenge;
    QLabel* LabelBreite;
    TRealEdit* efBreite;
    QLabel* LabelBreiteMM;
    QLabel* LabelDicke;
    TRealEdit* efDicke;
    QLabel* LabelDickeMM;
    QLabel* LabelDurchmesser;
    TRealEdit* efZylinderdurchmesser;
    QLabel* LabelDurchmesserMM;
    QComboBox* cbWerkstoff;
    QLabel* LabelDichte;
    TIntEdit* efDichte;
    QLabel* LabelDichteEinheit;
    QCheckBox* cbMindestmass;
};

}  // namespace grepton
