// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the keyboard back when a modal window closes: to the modal window
// still open beneath it, else to the window that was active when it opened
// (the curve window, say), else to the main window. A window manager may
// otherwise leave no window active, for instance when a message box and the
// dialog that owns it close one right after the other, or activate the
// modal window's owner instead of the window it was opened from.
#include <QObject>
#include <QPointer>
#include <map>

class QWidget;

namespace grepton {

class Fokusrueckgabe final : public QObject {
public:
    // Watches every window of the application while `hauptfenster` lives.
    explicit Fokusrueckgabe(QWidget& hauptfenster);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Aktivieren(QPointer<QWidget> vorher);

    QWidget& hauptfenster_;
    // Each open modal window and the window that was active when it opened.
    std::map<const QObject*, QPointer<QWidget>> vorher_;
};

}  // namespace grepton
