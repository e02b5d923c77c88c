// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the keyboard back when a modal window closes: to the modal window
// still open beneath it, else to the main window. A window manager may
// otherwise leave no window active, for instance when a message box and the
// dialog that owns it close one right after the other.
#include <QObject>

class QWidget;

namespace grepton {

class Fokusrueckgabe final : public QObject {
public:
    // Watches every window of the application while `hauptfenster` lives.
    explicit Fokusrueckgabe(QWidget& hauptfenster);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Aktivieren();

    QWidget& hauptfenster_;
};

}  // namespace grepton
