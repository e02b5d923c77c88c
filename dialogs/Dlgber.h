// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation options: whether the pump's evacuation times are calculated,
// whether the handling object's dimension counts, and which cup types the
// automatic choice may use.

#include "Eingabedialog.h"
#include "Sitzung.h"

class QCheckBox;

namespace grepton {

class TDlgBerechnung final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgBerechnung(Sitzung& sitzung, QWidget* owner);

private:
    void Ok() override;
    void FormCreate();

    QCheckBox* cbVakuumpumpe;
    QCheckBox* cbWerkstueckabmessung;
    QCheckBox* cbFlachsaugnapf;
    QCheckBox* cbBalgsaugnapf;
};

}  // namespace grepton
