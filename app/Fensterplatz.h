// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a second window so that the main window stays in sight.
#include <QRect>

class QWidget;

namespace grepton {

// Where a window whose frame is `groesse` goes, all frames included: beside the
// main window's frame `haupt` where the area has room, right of it before left;
// else cascaded just below its title bar, `titel` pixels high, and made lower
// to fit the area, but not lower than `mindesthoehe`.
QRect PlatzNeben(const QRect& haupt, int titel, QSize groesse, int mindesthoehe, const QRect& flaeche);

// The same for a window not yet shown beside `haupt` on its screen; its frame
// is taken to be like the main window's.
void NebenFensterStellen(QWidget& fenster, const QWidget& haupt);

}  // namespace grepton
