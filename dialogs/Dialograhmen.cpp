// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialograhmen.h"

#include <QDialog>
#include <QKeyEvent>

#include "Bildschirmmitte.h"

namespace grepton {

namespace {

// Gives a dialog its fixed border, size and place, and keeps the Escape key from it. The filter is
// a child of the dialog and so lives as long as it does.
class EscapeSperre final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
            ereignis->accept();
            // True ends the delivery: QDialog's own key handling, which rejects on Escape, never
            // sees the key.
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace

void DialograhmenEinrichten(QDialog& dialog, QSize client) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The larger of each dimension: 322 by 201 with a hint of 340 by 180 gives 340 by 201. Set
    // before centring, which depends on the size.
    dialog.setFixedSize(client.expandedTo(dialog.minimumSizeHint()));
    InBildschirmmitte(dialog);
    dialog.installEventFilter(new EscapeSperre(&dialog));
}

}  // namespace grepton
