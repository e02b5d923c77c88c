// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalerDialog.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidget>

namespace grepton {

// Finds the dialog's child button named ButtonHilfe and clicks it on F1; the dialog owns the
// shortcut, and without such a button nothing happens.
void HilfetasteVerbinden(QWidget& dialog) {
    auto* hilfe = dialog.findChild<QAbstractButton*>(QStringLiteral("ButtonHilfe"));
    if (!hilfe) return;
    auto* taste = new QShortcut(QKeySequence(HilfeTaste), &dialog);
    QObject::connect(taste, &QShortcut::activated, hilfe, &QAbstractButton::click);
}

}  // namespace grepton
