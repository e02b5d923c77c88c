// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the small input dialogs share: a fixed dialog border of at least the
// designed client size, centred on the screen, with no reaction to Escape
// (the dialogs have no cancel key, only their Quit button); and controls that
// carry their control name.
#include <QSize>
#include <QString>

class QDialog;
class QWidget;

namespace grepton {

// Call after the dialog's layout is complete. The dialog grows beyond
// `client` when its contents need more room in the desktop font.
void DialograhmenEinrichten(QDialog& dialog, QSize client);

// A control of kind W with its caption, named for tests and accessibility.
template <typename W>
W* Benannt(QWidget* eltern, const char* name, const QString& text) {
    auto* w = new W(text, eltern);
    w->setObjectName(QLatin1String(name));
    return w;
}

}  // namespace grepton
