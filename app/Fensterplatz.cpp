// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterplatz.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace grepton {

namespace {

// The start of a span of `laenge` from `von`, moved into [anfang, ende) as far as it fits.
int Eingepasst(int von, int laenge, int anfang, int ende) { return std::max(anfang, std::min(von, ende - laenge)); }

}  // namespace

QRect PlatzNeben(const QRect& haupt, int titel, QSize groesse, int mindesthoehe, const QRect& flaeche) {
    const int oben = Eingepasst(haupt.top(), groesse.height(), flaeche.top(), flaeche.bottom() + 1);
    // QRect::right() is the last pixel inside the rectangle, so the new frame starts at right() +
    // 1 and ends at right() + width. With a main frame from 0 to 647, a width of 500 and an area
    // ending at 1279 it covers 648 to 1147 and fits.
    if (haupt.right() + groesse.width() <= flaeche.right()) return {QPoint(haupt.right() + 1, oben), groesse};
    if (haupt.left() - groesse.width() >= flaeche.left())
        return {QPoint(haupt.left() - groesse.width(), oben), groesse};
    const int links = Eingepasst(haupt.left() + titel, groesse.width(), flaeche.left(), flaeche.right() + 1);
    const int unterTitel = haupt.top() + titel;
    // The minimum wins over the room left below the title bar. With 300 pixels free, a wish of 400
    // and a minimum of 350 the height is 350, and Eingepasst then moves the window up by 50, where
    // the area allows it.
    const int hoehe = std::max(mindesthoehe, std::min(groesse.height(), flaeche.bottom() + 1 - unterTitel));
    return {QPoint(links, Eingepasst(unterTitel, hoehe, flaeche.top(), flaeche.bottom() + 1)),
            QSize(groesse.width(), hoehe)};
}

void NebenFensterStellen(QWidget& fenster, const QWidget& haupt) {
    const QScreen* bildschirm = haupt.screen();
    if (!bildschirm) return;
    const QRect rahmen = haupt.frameGeometry();
    const QRect innen = haupt.geometry();
    const QMargins rand(innen.left() - rahmen.left(), innen.top() - rahmen.top(), rahmen.right() - innen.right(),
                        rahmen.bottom() - innen.bottom());
    const int mindesthoehe = fenster.minimumSizeHint().height() + rand.top() + rand.bottom();
    const QRect platz =
        PlatzNeben(rahmen, rand.top(), fenster.size().grownBy(rand), mindesthoehe, bildschirm->availableGeometry());
    // resize() takes the size without the frame, so the margins added for the placement come off
    // again.
    fenster.resize(platz.size().shrunkBy(rand));
    fenster.move(platz.topLeft());  // a top-level window's position is its frame's
}

}  // namespace grepton
