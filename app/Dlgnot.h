// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three note lines printed on the report.
#include "Eingabedialog.h"

class QLineEdit;

namespace grepton {

class TDlgNotiz final : public TEingabedialog {
    Q_OBJECT

public:
    // Fills the edits from the note lines of the state.
    TDlgNotiz(Sitzung& sitzung, QWidget* owner);

    QLineEdit* EditNotiz1 = nullptr;
    QLineEdit* EditNotiz2 = nullptr;
    QLineEdit* EditNotiz3 = nullptr;
    using TEingabedialog::ButtonAbbrechen;
    using TEingabedialog::ButtonOK;

public slots:
    // Stores the three edit texts and closes; sets neither sequence flag.
    void ButtonOKClick();

private:
    void Ok() override { ButtonOKClick(); }
};

}  // namespace grepton
