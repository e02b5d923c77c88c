// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beschriftungsplatz.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace grepton {

namespace {

// A label this close to its point needs no leader.
constexpr double OhneFuehrung = 2 * Beschriftungsrand + 1;

// Clamps each coordinate to the box: for a box from x 10 to 50 and y 20 to 30, the point (60, 25)
// gives (50, 25). A point inside gives itself, so its distance is 0.
QPointF NaechsterPunkt(QPointF punkt, const QRectF& kasten) {
    return {std::clamp(punkt.x(), kasten.left(), kasten.right()), std::clamp(punkt.y(), kasten.top(), kasten.bottom())};
}

// Rules out segments whose bounds miss the box before the costlier edge tests.
bool Schneidet(const QLineF& strecke, const QRectF& kasten) {
    if (std::max(strecke.x1(), strecke.x2()) < kasten.left() || std::min(strecke.x1(), strecke.x2()) > kasten.right() ||
        std::max(strecke.y1(), strecke.y2()) < kasten.top() || std::min(strecke.y1(), strecke.y2()) > kasten.bottom())
        return false;
    // A segment wholly inside the box meets no edge, so its ends are tested first; the edges then
    // find one that passes through with both ends outside.
    if (kasten.contains(strecke.p1()) || kasten.contains(strecke.p2())) return true;
    const QLineF kanten[] = {{kasten.topLeft(), kasten.topRight()},
                             {kasten.topRight(), kasten.bottomRight()},
                             {kasten.bottomRight(), kasten.bottomLeft()},
                             {kasten.bottomLeft(), kasten.topLeft()}};
    return std::any_of(std::begin(kanten), std::end(kanten),
                       [&](const QLineF& k) { return strecke.intersects(k) == QLineF::BoundedIntersection; });
}

bool Kreuzt(const QPolygonF& linie, const QLineF& strecke) {
    for (qsizetype i = 1; i < linie.size(); ++i)
        if (QLineF(linie[i - 1], linie[i]).intersects(strecke) == QLineF::BoundedIntersection) return true;
    return false;
}

// The box with its margin must miss every area and line in either mode. ueberLinien only lets the
// leader cross lines; it must still miss the areas.
bool Frei(QPointF punkt, const QRectF& kasten, const Hindernisse& h, bool ueberLinien) {
    const QRectF mitRand =
        kasten.adjusted(-Beschriftungsrand, -Beschriftungsrand, Beschriftungsrand, Beschriftungsrand);
    if (std::any_of(h.flaechen.begin(), h.flaechen.end(), [&](const QRectF& f) { return f.intersects(mitRand); }))
        return false;
    if (std::any_of(h.linien.begin(), h.linien.end(), [&](const QPolygonF& l) { return Durchquert(l, mitRand); }))
        return false;
    const auto fuehrung = Fuehrungslinie(punkt, kasten);
    if (!fuehrung) return true;
    // From just outside the point's marker, which its own line passes through.
    QLineF strecke = *fuehrung;
    // The start moves 8 pixels towards the box, so a leader of 20 pixels is tested from 0.4 of its
    // length. Leaders are longer than 9 pixels here, so the division is never by zero.
    strecke.setP1(strecke.pointAt(std::min(1.0, Beschriftungsrand * 2 / strecke.length())));
    // An area that contains the point itself, such as its own marker, does not block the leader.
    return (ueberLinien ||
            std::none_of(h.linien.begin(), h.linien.end(), [&](const QPolygonF& l) { return Kreuzt(l, strecke); })) &&
           std::none_of(h.flaechen.begin(), h.flaechen.end(),
                        [&](const QRectF& f) { return !f.contains(punkt) && Schneidet(strecke, f); });
}

}  // namespace

bool Durchquert(const QPolygonF& linie, const QRectF& kasten) {
    // The bounds are widened because a level or upright line has bounds without height or width,
    // and QRectF::intersects() is false for those.
    if (!linie.boundingRect().adjusted(-1, -1, 1, 1).intersects(kasten)) return false;
    if (linie.size() == 1) return kasten.contains(linie.front());
    for (qsizetype i = 1; i < linie.size(); ++i)
        if (Schneidet(QLineF(linie[i - 1], linie[i]), kasten)) return true;
    return false;
}

std::optional<QLineF> Fuehrungslinie(QPointF punkt, const QRectF& kasten) {
    const QLineF linie(punkt, NaechsterPunkt(punkt, kasten));
    if (linie.length() <= OhneFuehrung) return std::nullopt;
    return linie;
}

namespace {

struct Platz {
    QRectF kasten;
    bool ueberLinien;  // its leader crosses a line
};

std::optional<Platz> FreierPlatz(QPointF punkt, QSizeF groesse, const QRectF& flaeche, const Hindernisse& hindernisse) {
    // A label larger than the plot has no place in it, and the caller then falls back to a box
    // above the point.
    if (groesse.width() > flaeche.width() || groesse.height() > flaeche.height()) return std::nullopt;
    // Every place on a grid of a third of the label's height, nearest first;
    // one above its point before one of the same distance below.
    const double schritt = std::max(2.0, groesse.height() / 3);
    struct Ort {
        double abstand;
        QRectF kasten;
    };
    std::vector<Ort> orte;
    for (double y = flaeche.top(); y + groesse.height() <= flaeche.bottom(); y += schritt)
        for (double x = flaeche.left(); x + groesse.width() <= flaeche.right(); x += schritt) {
            const QRectF kasten(QPointF(x, y), groesse);
            const QPointF naechster = NaechsterPunkt(punkt, kasten);
            // Half a pixel breaks ties: a box 10 pixels below counts as 10.5 and loses to one 10
            // above, yet still beats one 11 above.
            const double unterhalb = kasten.top() > punkt.y() ? 0.5 : 0;
            orte.push_back({QLineF(punkt, naechster).length() + unterhalb, kasten});
        }
    // Stable, so that places of equal distance keep the grid's order, rows from the top and each
    // from the left, and the same input gives the same layout.
    std::stable_sort(orte.begin(), orte.end(), [](const Ort& a, const Ort& b) { return a.abstand < b.abstand; });
    // All places are tried with a clear leader first, so a distant one of these wins over a nearer
    // one whose leader crosses a line. A place found in the second round therefore does have a
    // crossing leader.
    for (const bool ueberLinien : {false, true})
        for (const Ort& ort : orte)
            if (Frei(punkt, ort.kasten, hindernisse, ueberLinien)) return Platz{ort.kasten, ueberLinien};
    return std::nullopt;
}

// Places the labels in the order of `reihe`; returns their boxes and how many leaders cross lines.
std::pair<std::vector<QRectF>, int> Anordnen(const std::vector<Schildwunsch>& schilder,
                                             const std::vector<std::size_t>& reihe, const QRectF& flaeche,
                                             Hindernisse hindernisse) {
    std::vector<QRectF> kaesten(schilder.size());
    int notfaelle = 0;
    for (const std::size_t i : reihe) {
        const auto [punkt, groesse] = schilder[i];
        const auto platz = FreierPlatz(punkt, groesse, flaeche, hindernisse);
        // The fallback box is centred over the point with its lower edge 4 pixels above it; it is
        // not tested against anything and may cover other things.
        kaesten[i] =
            platz ? platz->kasten : QRectF(punkt - QPointF(groesse.width() / 2, groesse.height() + 4), groesse);
        notfaelle += !platz || platz->ueberLinien;
        // The box and its leader become obstacles for the labels still to come, which is why the
        // order matters. hindernisse is a copy, so the next order starts again from the caller's
        // obstacles.
        hindernisse.flaechen.push_back(kaesten[i]);
        if (const auto fuehrung = Fuehrungslinie(punkt, kaesten[i]))
            hindernisse.linien.push_back(QPolygonF{fuehrung->p1(), fuehrung->p2()});
    }
    return {kaesten, notfaelle};
}

}  // namespace

std::vector<QRectF> SchilderAnordnen(const std::vector<Schildwunsch>& schilder,
                                     const std::vector<std::vector<std::size_t>>& reihen, const QRectF& flaeche,
                                     const Hindernisse& hindernisse) {
    // The highest count as a start lets the first order replace it; without any order the result
    // is an empty list.
    std::pair<std::vector<QRectF>, int> beste{{}, std::numeric_limits<int>::max()};
    for (const auto& reihe : reihen) {
        auto lage = Anordnen(schilder, reihe, flaeche, hindernisse);
        // Only a strictly lower count replaces the best, so among equal arrangements the earlier
        // order in reihen wins.
        if (lage.second < beste.second) beste = std::move(lage);
        if (beste.second == 0) break;
    }
    return beste.first;
}

}  // namespace grepton
