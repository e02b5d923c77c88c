// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dlgstart.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Einstellungen.h"
#include "Hilfsfenster.h"
#include "Rueckmeldung.h"

namespace grepton {

// Shows a hint on how to begin a calculation, with a check box to stop it from appearing again.
// StarthilfeSchritt is the entry point: it asks the stored setting first and opens the dialog only
// if the help is still on. ButtonOKClick stores the choice, so closing the window in another way
// leaves the setting as it was.
TDlgStarthilfe::TDlgStarthilfe(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("DlgStarthilfe"));
    setWindowTitle(QStringLiteral("Start Grepton"));

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* zeilen = new QVBoxLayout(panel);
    zeilen->addWidget(new QLabel(QStringLiteral("To start the calculation select \"Complete\" from the"), panel));
    zeilen->addWidget(new QLabel(QStringLiteral("\"Input\" menu."), panel));

    auto* bild = new QLabel(this);
    bild->setAccessibleName(QStringLiteral("The Input menu with Complete ... at its top"));
    bild->setFrameStyle(QFrame::Box | QFrame::Plain);
    bild->setLineWidth(1);
    // The frame line takes one pixel on each side, so 2 is added to both dimensions to show the
    // 215 × 100 picture uncut.
    bild->setFixedSize(215 + 2, 100 + 2);
    bild->setPixmap(HilfsBild(QStringLiteral("starthilfe"), QSize(215, 100), bild->devicePixelRatioF()));

    cbStart = new QCheckBox(QStringLiteral("Show this dialog box whenever Grepton starts"), this);
    cbStart->setObjectName(QStringLiteral("cbStart"));
    // Starts checked without reading the setting, since StarthilfeSchritt opens the dialog only
    // while the help is on.
    cbStart->setChecked(true);

    ButtonOK = new QPushButton(QStringLiteral("Close"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TDlgStarthilfe::ButtonOKClick);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOK);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(panel);
    spalte->addWidget(bild, 0, Qt::AlignHCenter);
    spalte->addWidget(cbStart);
    spalte->addStretch();
    spalte->addLayout(knoepfe);
    resize(357, 275);
    Einpassen(this);
    cbStart->setFocus();
}

void TDlgStarthilfe::ButtonOKClick() {
    // Only an unchecked box writes anything.
    if (!cbStart->isChecked()) {
        try {
            StarthilfeAusschalten();
        } catch (const EinstellungsFehler& fehler) {
            Rueckmeldung::aktuell().Fehler(this, QString::fromStdString(fehler.what()));
        }
    }
    // Also reached after a failed save: the error is shown and the dialog still closes.
    accept();
}

void StarthilfeSchritt(QWidget* hauptfenster) {
    if (!StarthilfeAn()) return;
    TDlgStarthilfe starthilfe(hauptfenster);
    starthilfe.exec();
}

}  // namespace grepton
