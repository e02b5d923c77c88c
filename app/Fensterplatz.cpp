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

Fensterplaetze PlatzNeben(const QRect& haupt, int titel, QSize groesse, QSize mindestens, const QRect& flaeche) {
    // QRect counts its last pixel as inside, so one is added to get exclusive ends: an area 1920
    // wide from 0 has right() 1919 and `ende` 1920.
    const int ende = flaeche.right() + 1;
    const int unten = flaeche.bottom() + 1;
    const int hoehe = std::min(groesse.height(), flaeche.height());
    // Beside the main window the top edges are level, unless the new frame would run past the
    // bottom: top 300 and height 600 in an area from 0 to 800 give 200.
    const auto daneben = [&](const QRect& h, int links, int breite) {
        return QRect(QPoint(links, Eingepasst(h.top(), hoehe, flaeche.top(), unten)), QSize(breite, hoehe));
    };
    if (haupt.right() + groesse.width() <= flaeche.right())
        return {haupt, daneben(haupt, haupt.right() + 1, groesse.width())};
    if (haupt.left() - groesse.width() >= flaeche.left())
        return {haupt, daneben(haupt, haupt.left() - groesse.width(), groesse.width())};
    const int breite = std::min(groesse.width(), flaeche.width() - haupt.width());
    if (breite >= mindestens.width()) {
        // Both frames together end flush with the area's right edge: with `ende` 1000, `breite`
        // 300 and a main window 650 wide, its left edge goes to 50.
        const QRect verschoben = haupt.translated(ende - breite - haupt.width() - haupt.left(), 0);
        return {verschoben, daneben(verschoben, verschoben.right() + 1, breite)};
    }
    const int tiefe = std::min(groesse.height(), flaeche.height() - haupt.height());
    if (tiefe >= mindestens.height()) {
        // The inner minimum lets the main window move up but not down: with `unten` 1000 and
        // `tiefe` 300, a bottom() of 799 gives -100, one of 599 gives 0.
        const QRect verschoben = haupt.translated(0, std::min(0, unten - tiefe - haupt.bottom() - 1));
        const int links = Eingepasst(verschoben.left(), groesse.width(), flaeche.left(), ende);
        return {verschoben, QRect(QPoint(links, verschoben.bottom() + 1), QSize(groesse.width(), tiefe))};
    }
    const int links = Eingepasst(haupt.left() + titel, groesse.width(), flaeche.left(), ende);
    const int unterTitel = haupt.top() + titel;
    // The outer maximum comes last, so `mindestens` wins over the room that is left below the
    // title bar.
    const int gestuft = std::max(mindestens.height(), std::min(groesse.height(), unten - unterTitel));
    return {haupt, QRect(QPoint(links, Eingepasst(unterTitel, gestuft, flaeche.top(), unten)),
                         QSize(groesse.width(), gestuft))};
}

void NebenFensterStellen(QWidget& fenster, QWidget& haupt) {
    const QScreen* bildschirm = haupt.screen();
    if (!bildschirm) return;
    const QRect rahmen = haupt.frameGeometry();
    const QRect innen = haupt.geometry();
    const QMargins rand(innen.left() - rahmen.left(), innen.top() - rahmen.top(), rahmen.right() - innen.right(),
                        rahmen.bottom() - innen.bottom());
    // PlatzNeben works in frames, so the sizes grow by the margins here and shrink again before
    // resize(), which takes a size without the frame.
    const QSize mindestens = fenster.minimumSizeHint().grownBy(rand);
    const Fensterplaetze platz =
        PlatzNeben(rahmen, rand.top(), fenster.size().grownBy(rand), mindestens, bildschirm->availableGeometry());
    // A top-level window's position is its frame's.
    if (platz.haupt != rahmen) haupt.move(platz.haupt.topLeft());
    fenster.resize(platz.fenster.size().shrunkBy(rand));
    fenster.move(platz.fenster.topLeft());
}

}  // namespace grepton
