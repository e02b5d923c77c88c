// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a second window so that the main window stays in sight.
#include <QRect>

class QWidget;

namespace grepton {

// Frames of the main window and of the second window.
struct Fensterplaetze {
    QRect haupt;
    QRect fenster;
};

// Where a window whose frame is `groesse` goes, all frames included, so that
// it covers nothing of the main window's frame `haupt`: beside it where the
// area has room, right of it before left; else beside it with the main window
// moved aside, made narrower down to `mindestens` where it must; else below
// it, made lower down to `mindestens`, with the main window moved up where it
// must. Only where none of that fits is it cascaded just below the main
// window's title bar, `titel` pixels high, and made lower to fit the area.
Fensterplaetze PlatzNeben(const QRect& haupt, int titel, QSize groesse, QSize mindestens, const QRect& flaeche);

// The same for a window not yet shown beside `haupt` on its screen, moving
// `haupt` where that needs it; the window's frame is taken to be like the
// main window's.
void NebenFensterStellen(QWidget& fenster, QWidget& haupt);

}  // namespace grepton
