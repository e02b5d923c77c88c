// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash: shown at start-up, on top of every window, for three seconds.
#include <QWidget>

class QTimer;

namespace grepton {

class TDlgAnfang : public QWidget {
    Q_OBJECT

public:
    // Shows itself at once and starts Timer1.
    explicit TDlgAnfang(QWidget* parent = nullptr);

    QTimer* Timer1 = nullptr;

signals:
    // The start-help step of the main window (ButtonStarthilfeClick) is due.
    void StarthilfeAufrufen();

public slots:
    // First tick of Timer1: stop it, hide, ask once for the start-help step.
    void Timer1Timer();
};

}  // namespace grepton
