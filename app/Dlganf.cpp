// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlganf.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "Hilfsfenster.h"

namespace grepton {

TDlgAnfang::TDlgAnfang(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("DlgAnfang"));
    // The splash has no title to name it by.
    setAccessibleName(QStringLiteral("Grepton"));
    // The three seconds count from creation; a precise timer never ends them early.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TDlgAnfang::Timer1Timer);
    Timer1->start();

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* inhalt = new QVBoxLayout(panel);
    inhalt->addWidget(LogoBild(panel), 0, Qt::AlignHCenter);
    inhalt->addWidget(ProduktSchrift(panel, false));
    auto* rand = new QVBoxLayout(this);
    rand->setContentsMargins(0, 0, 0, 0);
    rand->addWidget(panel);
    resize(330, 146);
    Einpassen(this);

    show();
}

void TDlgAnfang::Timer1Timer() {
    // After a real tick the single-shot timer is already inactive; the stop matters when this slot
    // is called early, as a later tick would emit the signal again.
    Timer1->stop();
    hide();
    emit StarthilfeAufrufen();
}

}  // namespace grepton
