// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace grepton {

namespace {

// Builds a narrow column of two arrow buttons and passes their clicks on as UpClick and DownClick.
// The widget holds no number itself; whoever connects to the signals does the stepping.
QToolButton* Pfeil(QWidget* eltern, const QString& name, const QString& zugang, Qt::ArrowType richtung) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setAccessibleName(zugang);
    knopf->setArrowType(richtung);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setMinimumSize(0, 0);
    // With Ignored, the buttons' size hints don't count and the layout divides the space evenly:
    // at a height of 22 without margins or spacing, each arrow gets 11 pixels.
    knopf->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return knopf;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
    mHoch = Pfeil(this, QStringLiteral("Up"), QStringLiteral("Increase"), Qt::UpArrow);
    mRunter = Pfeil(this, QStringLiteral("Down"), QStringLiteral("Decrease"), Qt::DownArrow);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(mHoch);
    spalte->addWidget(mRunter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A later setFixedSize may change the height; the arrows then share the new one.
    setFixedSize(16, 22);
    connect(mHoch, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(mRunter, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

}  // namespace grepton

// The meta-object code lies with the class, not with the dialogs' (see Eingabedialog.cpp).
#include "moc_Spinbutton.cpp"
