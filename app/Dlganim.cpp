// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlganim.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Animate1.h"
#include "Dialograhmen.h"
#include "Hilfsfenster.h"
#include "Zugang.h"

namespace grepton {

// Shows a looping picture strip that starts playing as soon as the dialog is built, beside the
// logo and product name. AnimationAnlegen and MarkeAnlegen build the two halves, and the
// constructor places them in a grid above the buttons. The direction buttons only flip the reverse
// flag of the TAnimated control, whose own timer does the stepping once the event loop runs.
TDlgAnimation::TDlgAnimation(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("DlgAnimation"));
    setWindowTitle(QStringLiteral("Animation"));
    QFrame* panel = AnimationAnlegen();
    QVBoxLayout* marke = MarkeAnlegen();
    Button2 = Benannt<QPushButton>(this, "Button2", QStringLiteral("<<"));
    Button1 = Benannt<QPushButton>(this, "Button1", QStringLiteral(">>"));
    Button3 = Benannt<QPushButton>(this, "Button3", QStringLiteral("Close"));
    Button3->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TDlgAnimation::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDlgAnimation::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
    auto* richtung = new QHBoxLayout;
    richtung->addWidget(Button2);
    richtung->addWidget(Button1);

    auto* raster = new QGridLayout(this);
    raster->addWidget(panel, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    raster->addLayout(marke, 0, 1);
    raster->addLayout(richtung, 1, 0);
    raster->addWidget(Button3, 1, 1, Qt::AlignRight);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(0, 1);
    // 469 × 204 with a resizable frame and title bar around it.
    resize(461, 177);
    Einpassen(this, true);
}

QFrame* TDlgAnimation::AnimationAnlegen() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    Animated1 = new TAnimated(panel);
    Animated1->setObjectName(QStringLiteral("Animated1"));
    Animated1->setAccessibleName(QStringLiteral("Animation of a vacuum application"));
    RolleGeben(*Animated1, QAccessible::Animation);
    Animated1->setInterval(200);
    Animated1->setFrameCount(8);
    // Needs the frame count set first: setFrame wraps by it, and with the initial count of 1 the
    // result would be 3 % 1 = 0.
    Animated1->setFrame(3);
    Animated1->setBitMap(
        HilfsBild(QStringLiteral("animation"), QSize(1200, 100), Animated1->devicePixelRatioF(), Qt::transparent));
    // The control's width is also the frame width, so it must match the strip: 1200 / 8 = 150.
    // Frame 3 then starts at x = 3 × 150 = 450. The height repeats what setBitMap derives from the
    // strip.
    Animated1->setFixedSize(150, 100);
    Animated1->setTransparentColor(0xFFFFFF);
    Animated1->setLoop(true);
    Animated1->setReverse(false);
    Animated1->setPlay(true);
    auto* rahmen = new QVBoxLayout(panel);
    rahmen->setContentsMargins(4, 4, 4, 4);
    rahmen->addWidget(Animated1);
    return panel;
}

QVBoxLayout* TDlgAnimation::MarkeAnlegen() {
    auto* marke = new QVBoxLayout;
    marke->addStretch();
    marke->addWidget(LogoBild(this), 0, Qt::AlignHCenter);
    marke->addWidget(ProduktSchrift(this, true));
    marke->addStretch();
    return marke;
}

// The timer keeps running, so the next tick goes on from the frame on display.
void TDlgAnimation::Button1Click() { Animated1->setReverse(false); }

// Stepping back from frame 0 asks for frame -1, which setFrame turns into the last one, 7.
void TDlgAnimation::Button2Click() { Animated1->setReverse(true); }

}  // namespace grepton
