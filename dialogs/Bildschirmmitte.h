// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing a top-level window in the middle of a screen area with its frame,
// title bar and borders included.
#include <QRect>

class QWidget;

namespace grepton {

// The window manager adds the frame only when the window is shown; until then
// the frame is taken as the bare window, and the window is placed again once
// its frame is known.
void InBildschirmmitte(QWidget& fenster, const QRect& flaeche);

// The same on the available area of the window's screen.
void InBildschirmmitte(QWidget& fenster);

}  // namespace grepton
