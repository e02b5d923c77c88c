// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Information boxes that are real windows, for tests of which window has the
// keyboard: each box recorded is shown over its owner and closed with Enter
// once it is active.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Aufzeichnung.h"

namespace grepton::test {

inline void EchteHinweise(Aufzeichnung& rueckmeldung) {
    rueckmeldung.beiHinweis = [&rueckmeldung] {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QMessageBox::information(rueckmeldung.meldungen.back().owner, QStringLiteral("Information"),
                                 rueckmeldung.meldungen.back().text);
    };
}

}  // namespace grepton::test
