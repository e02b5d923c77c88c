// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation options: whether the pump's evacuation times are calculated,
// whether the handling object's dimension counts, and which cup types the
// automatic choice may use.
#include <QDialog>

#include "Sitzung.h"

class QCheckBox;
class QPushButton;

namespace grepton {

class TDlgBerechnung final : public QDialog {
    Q_OBJECT

public:
    TDlgBerechnung(Sitzung& sitzung, QWidget* owner);

private:
    void FormCreate();
    void ButtonOKClick();
    void ButtonHilfeClick();

    Sitzung& sitzung;
    QCheckBox* cbVakuumpumpe;
    QCheckBox* cbWerkstueckabmessung;
    QCheckBox* cbFlachsaugnapf;
    QCheckBox* cbBalgsaugnapf;
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
};

}  // namespace grepton
