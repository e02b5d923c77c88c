// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner of a command's dialog, shared by the program and the module that
// holds the input dialogs.
#include <QKeySequence>
#include <functional>
#include <type_traits>

#include "Sitzung.h"

class QWidget;

namespace grepton {

// The key for help, in the main window and in every dialog with a Help button.
inline constexpr Qt::Key HilfeTaste = Qt::Key_F1;

// F1 in a dialog with a Help button does what that button does.
void HilfetasteVerbinden(QWidget& dialog);

// Creates the dialog with `owner` as owner, shows it modally and releases it
// when it closes. Dialogs of the input and option commands take the session;
// the others may take the owner alone.
template <class Dialog>
std::function<void()> ModalerDialog(Sitzung& sitzung, QWidget* owner) {
    return [&sitzung, owner] {
        if constexpr (std::is_constructible_v<Dialog, Sitzung&, QWidget*>) {
            Dialog dialog(sitzung, owner);
            HilfetasteVerbinden(dialog);
            dialog.exec();
        } else {
            Dialog dialog(owner);
            HilfetasteVerbinden(dialog);
            dialog.exec();
        }
    };
}

}  // namespace grepton
