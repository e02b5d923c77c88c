// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed page of the curve: a heading, the chart of the six pumps and
// the comparison table, black on white.
#include <QRectF>
#include <QStringList>
#include <vector>

#include "Sitzung.h"

class QPainter;

namespace grepton {

// Header and rows of the comparison table, as the window and the page show
// them; with a leak (leck) a column more.
QStringList VergleichsKopf(int vakuum, bool leck = false);
std::vector<QStringList> VergleichsZeilen(const Sitzung& sitzung);

// Draws the page into `seite` (device units of the painter's device).
void KurvenseiteZeichnen(QPainter& painter, const QRectF& seite, const Sitzung& sitzung);

}  // namespace grepton
