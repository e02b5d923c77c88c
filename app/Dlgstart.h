// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start help shown after the splash, with the switch that turns it off.
#include <QDialog>

class QCheckBox;
class QPushButton;

namespace grepton {

class TDlgStarthilfe : public QDialog {
    Q_OBJECT

public:
    explicit TDlgStarthilfe(QWidget* owner);

    QCheckBox* cbStart = nullptr;
    QPushButton* ButtonOK = nullptr;

public slots:
    // "Close": an unticked box writes Starthlp=0; the dialog closes even when that fails.
    void ButtonOKClick();
};

// The start-help step: shows the start help modally over `hauptfenster` unless the setting is off.
void StarthilfeSchritt(QWidget* hauptfenster);

}  // namespace grepton
