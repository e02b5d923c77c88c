// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a dialog modally, as the main window does, and acts on it from inside
// its event loop once it is the active modal window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace grepton::test {

// exec() results: Rejected, Accepted, or still open when the actions ended.
inline constexpr int Offen = 2;

inline int ModalAusfuehren(QDialog& dialog, const std::function<void(QDialog&)>& handeln) {
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        handeln(dialog);
        if (dialog.isVisible()) dialog.done(Offen);
    });
    return dialog.exec();
}

// A key as the user types it: to the widget that has the focus.
inline void Taste(Qt::Key taste) { QTest::keyClick(QApplication::focusWidget(), taste); }

// Text as the user types it.
inline void Tippen(const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); }

// A mnemonic; a button it reaches clicks itself a moment later, as on a screen.
inline void Alt(Qt::Key taste) {
    QTest::keyClick(QApplication::focusWidget(), taste, Qt::AltModifier);
    if (auto* knopf = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        EXPECT_TRUE(QTest::qWaitFor([knopf] { return !knopf->isDown(); }));
    }
}

}  // namespace grepton::test
