// SPDX-License-Identifier: GPL-3.0-or-later
// A second window beside or below the main window, moving the main window
// aside where that makes room, else cascaded so that the main window's title
// bar stays in sight.
#include <gtest/gtest.h>

#include "Fensterplatz.h"

namespace grepton {
namespace {

TEST(Fensterplatz, BesideOrBelowTheMainWindowMovingItAsideWhereThatMakesRoomElseBelowItsTitleBar) {
    constexpr int Titel = 24;
    const QSize kurve(770, 655);
    const QSize schmal(600, 600);   // narrower than the window, but not lower
    const QSize niedrig(700, 400);  // lower, but not narrower
    struct Fall {
        const char* name;
        QRect flaeche;
        QRect haupt;
        QSize mindestens;
        QRect hauptDanach;
        QRect erwartet;
        bool ueberdeckt;  // the main window is covered in part
    };
    const QRect mitte1280(315, 208, 650, 485);
    const Fall faelle[] = {
        {"right of it", QRect(0, 0, 1920, 1080), QRect(100, 100, 650, 485), schmal, QRect(100, 100, 650, 485),
         QRect(QPoint(750, 100), kurve), false},
        {"left of it", QRect(0, 0, 1920, 1080), QRect(1200, 100, 650, 485), schmal, QRect(1200, 100, 650, 485),
         QRect(QPoint(430, 100), kurve), false},
        {"right of it, moved up to fit", QRect(0, 0, 1920, 1080), QRect(100, 600, 650, 485), schmal,
         QRect(100, 600, 650, 485), QRect(QPoint(750, 425), kurve), false},
        {"on a second screen", QRect(1920, 0, 1920, 1080), QRect(2020, 100, 650, 485), schmal,
         QRect(2020, 100, 650, 485), QRect(QPoint(2670, 100), kurve), false},
        {"the main window moved left as far as needed", QRect(0, 0, 1440, 900), QRect(395, 208, 650, 485), schmal,
         QRect(20, 208, 650, 485), QRect(QPoint(670, 208), kurve), false},
        // 1280x900 with the main window in the middle: both fit side by side only with the window narrower.
        {"the main window at the left edge, the window narrower", QRect(0, 0, 1280, 900), mitte1280, schmal,
         QRect(0, 208, 650, 485), QRect(650, 208, 630, 655), false},
        {"below it", QRect(0, 0, 1280, 1400), QRect(315, 100, 650, 485), niedrig, QRect(315, 100, 650, 485),
         QRect(QPoint(315, 585), kurve), false},
        {"below it, the main window moved up, the window lower", QRect(0, 0, 1280, 1024), QRect(315, 270, 650, 485),
         niedrig, QRect(315, 0, 650, 485), QRect(315, 485, 770, 539), false},
        // 1024x768 with the main window in the middle: no room beside or below it.
        {"cascaded, lower to fit", QRect(0, 0, 1024, 768), QRect(187, 141, 650, 485), schmal, QRect(187, 141, 650, 485),
         QRect(211, 165, 770, 603), true},
        {"cascaded, moved left to fit", QRect(0, 0, 1024, 768), QRect(370, 0, 650, 485), schmal,
         QRect(370, 0, 650, 485), QRect(254, 24, 770, 655), true},
        // No lower than the window can be: then the main window's title is covered.
        {"cascaded, as low as it can be", QRect(0, 0, 800, 600), QRect(75, 57, 650, 485), schmal,
         QRect(75, 57, 650, 485), QRect(30, 0, 770, 600), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Fensterplaetze platz = PlatzNeben(fall.haupt, Titel, kurve, fall.mindestens, fall.flaeche);
        EXPECT_EQ(platz.haupt, fall.hauptDanach);
        EXPECT_EQ(platz.fenster, fall.erwartet);
        EXPECT_TRUE(fall.flaeche.contains(platz.fenster));
        if (platz.haupt != fall.haupt) {
            EXPECT_TRUE(fall.flaeche.contains(platz.haupt));
        }
        EXPECT_EQ(platz.fenster.intersects(platz.haupt), fall.ueberdeckt);
    }
}

}  // namespace
}  // namespace grepton
