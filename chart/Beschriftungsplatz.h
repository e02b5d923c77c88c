// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a label goes in a plot: a box near its point that no line passes
// through, that covers no other box, and that a straight leader from the
// point reaches without crossing a line. In the plot's pixels.
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace grepton {

struct Hindernisse {
    std::vector<QPolygonF> linien;  // the plotted lines
    std::vector<QRectF> flaechen;   // markers and labels already placed
};

// Pixels kept free around a label, and between a point and its leader's start.
inline constexpr double Beschriftungsrand = 4;

// A label to place: its point and its size.
struct Schildwunsch {
    QPointF punkt;
    QSizeF groesse;
};

// The boxes of the labels, in their order: each in the free place nearest its
// point, which a straight leader reaches without crossing a line or another
// label; where there is none, the nearest free place with a leader over
// lines; where no place is free at all (a tiny plot), above its point. The
// labels take their places one after the other in each order of `reihen`
// (indices into `schilder`) until one leaves no label without a clear leader;
// else the arrangement with the fewest such labels counts.
std::vector<QRectF> SchilderAnordnen(const std::vector<Schildwunsch>& schilder,
                                     const std::vector<std::vector<std::size_t>>& reihen, const QRectF& flaeche,
                                     const Hindernisse& hindernisse);

// The leader from `punkt` to the nearest point of `kasten`; none when the box
// lies next to its point.
std::optional<QLineF> Fuehrungslinie(QPointF punkt, const QRectF& kasten);

// Whether the line enters the box.
bool Durchquert(const QPolygonF& linie, const QRectF& kasten);

}  // namespace grepton
