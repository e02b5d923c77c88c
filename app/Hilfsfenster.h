// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared by the auxiliary windows: their pictures, the logo, the
// product name and placing a window in the middle of its screen.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace grepton {

// "logo", "starthilfe" or "animation", drawn at the given size on `grund` for
// the device pixel ratio of the window that shows it.
QPixmap HilfsBild(const QString& name, QSize groesse, qreal pixelverhaeltnis, const QColor& grund = Qt::white);

// The logo picture, 256 × 50.
QLabel* LogoBild(QWidget* parent);

// "Grepton" in the 32-pixel display typeface.
QLabel* ProduktSchrift(QWidget* parent, bool kursiv);

// Gives the window at least the room its layout needs, fixes that size unless
// the window is resizable, and centres it on its screen.
void Einpassen(QWidget* fenster, bool veraenderlich = false);

}  // namespace grepton
