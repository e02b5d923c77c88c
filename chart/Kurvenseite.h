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

// Header and rows of the comparison table, as the window and the page show them.
// With a leak set they have a column more: each pump's achievable vacuum.
QStringList VergleichsKopf(const Sitzung& sitzung);
std::vector<QStringList> VergleichsZeilen(const Sitzung& sitzung);

// Draws the page into `seite` (device units of the painter's device); returns
// where its contents end, for what follows on the same page.
double KurvenseiteZeichnen(QPainter& painter, const QRectF& seite, const Sitzung& sitzung);

}  // namespace grepton
