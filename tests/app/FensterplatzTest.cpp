// SPDX-License-Identifier: GPL-3.0-or-later
// A second window beside the main window, or cascaded so that the main
// window's title bar stays in sight.
#include <gtest/gtest.h>

#include "Fensterplatz.h"

namespace grepton {
namespace {

TEST(Fensterplatz, BesideTheMainWindowWhereThereIsRoomElseBelowItsTitleBar) {
    constexpr int Titel = 24;
    const QSize kurve(770, 655);
    struct Fall {
        const char* name;
        QRect flaeche;
        QRect haupt;
        QRect erwartet;
    };
    const Fall faelle[] = {
        {"right of it", QRect(0, 0, 1920, 1080), QRect(100, 100, 650, 485), QRect(QPoint(750, 100), kurve)},
        {"left of it", QRect(0, 0, 1920, 1080), QRect(1200, 100, 650, 485), QRect(QPoint(430, 100), kurve)},
        {"right of it, moved up to fit", QRect(0, 0, 1920, 1080), QRect(100, 600, 650, 485),
         QRect(QPoint(750, 425), kurve)},
        {"on a second screen", QRect(1920, 0, 1920, 1080), QRect(2020, 100, 650, 485), QRect(QPoint(2670, 100), kurve)},
        // 1024x768 with the main window in the middle: no room beside it.
        {"cascaded, lower to fit", QRect(0, 0, 1024, 768), QRect(187, 141, 650, 485), QRect(211, 165, 770, 603)},
        {"cascaded, moved left to fit", QRect(0, 0, 1024, 768), QRect(370, 0, 650, 485), QRect(254, 24, 770, 655)},
        // No lower than the window can be: then the main window's title is covered.
        {"cascaded, as low as it can be", QRect(0, 0, 800, 600), QRect(75, 57, 650, 485), QRect(30, 0, 770, 600)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QRect platz = PlatzNeben(fall.haupt, Titel, kurve, 600, fall.flaeche);
        EXPECT_EQ(platz, fall.erwartet);
        EXPECT_TRUE(fall.flaeche.contains(platz));
    }
}

}  // namespace
}  // namespace grepton
