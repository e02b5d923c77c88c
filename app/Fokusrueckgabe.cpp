// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fokusrueckgabe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace grepton {

Fokusrueckgabe::Fokusrueckgabe(QWidget& hauptfenster) : QObject(&hauptfenster), hauptfenster_(hauptfenster) {
    // A filter on the application sees the events of all its widgets, so new dialogs need no
    // registration; Qt drops it when this object is deleted with its parent.
    qApp->installEventFilter(this);
}

bool Fokusrueckgabe::eventFilter(QObject* ziel, QEvent* ereignis) {
    const auto typ = ereignis->type();
    if ((typ == QEvent::Show || typ == QEvent::Hide) && ziel->isWidgetType()) {
        const auto* fenster = static_cast<QWidget*>(ziel);
        if (fenster->isWindow() && fenster->isModal() && fenster != &hauptfenster_) {
            if (typ == QEvent::Show) {
                // The Show event comes before the new window is activated, so the active window is
                // still the one it was opened from.
                vorher_[ziel] = QApplication::activeWindow();
            } else {
                const auto eintrag = vorher_.find(ziel);
                QPointer<QWidget> vorher = eintrag == vorher_.end() ? nullptr : eintrag->second;
                // The entry goes at once, so that no key stays behind for a dialog that is deleted
                // afterwards.
                if (eintrag != vorher_.end()) vorher_.erase(eintrag);
                // Queued: the window is fully closed by then, and a dialog that closes
                // right after its message box has gone as well.
                QMetaObject::invokeMethod(
                    this, [this, vorher] { Aktivieren(vorher); }, Qt::QueuedConnection);
            }
        }
    }
    return QObject::eventFilter(ziel, ereignis);
}

void Fokusrueckgabe::Aktivieren(QPointer<QWidget> vorher) {
    // An open modal window blocks the others, so it comes first. `vorher` may have been deleted
    // while the call was queued; the QPointer is then null.
    QWidget* ziel = QApplication::activeModalWidget();
    if (!ziel && vorher && vorher->isVisible() && !vorher->isMinimized()) ziel = vorher;
    if (!ziel) ziel = &hauptfenster_;
    if (ziel->isVisible() && !ziel->isMinimized()) {
        ziel->raise();
        ziel->activateWindow();
    }
}

}  // namespace grepton
