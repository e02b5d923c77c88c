// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fokusrueckgabe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace grepton {

Fokusrueckgabe::Fokusrueckgabe(QWidget& hauptfenster) : QObject(&hauptfenster), hauptfenster_(hauptfenster) {
    qApp->installEventFilter(this);
}

bool Fokusrueckgabe::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Hide && ziel->isWidgetType()) {
        const auto* fenster = static_cast<QWidget*>(ziel);
        // Queued: the window is fully closed by then, and a dialog that closes
        // right after its message box has gone as well.
        if (fenster->isWindow() && fenster->isModal() && fenster != &hauptfenster_)
            QMetaObject::invokeMethod(this, &Fokusrueckgabe::Aktivieren, Qt::QueuedConnection);
    }
    return QObject::eventFilter(ziel, ereignis);
}

void Fokusrueckgabe::Aktivieren() {
    QWidget* ziel = QApplication::activeModalWidget();
    if (!ziel) ziel = &hauptfenster_;
    if (ziel->isVisible() && !ziel->isMinimized()) ziel->activateWindow();
}

}  // namespace grepton
