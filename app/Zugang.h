// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of the windows where Qt's own guesses fall
// short: a value panel is named by its own caption and unit rather than by
// its group and still offers its shown text; a widget says what it is (a
// tool bar, a group, a label drawn by hand, a chart); a window of this
// program built on a plain widget is a window.
#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

namespace grepton {

// The accessible name of a value by its caption and unit: "Diameter (mm)".
QString WertName(const QString& beschriftung, const QString& einheit);

// Names a value panel, labelled by its caption widget if it has one; the
// description says what a symbol caption stands for. Its shown text stays
// readable as its value.
void WertBenennen(QLabel& panel, QWidget* beschriftung, const QString& name, const QString& beschreibung = {});

// A widget's role where Qt cannot know it: a tool bar, a status bar, a group.
void RolleGeben(QWidget& widget, QAccessible::Role rolle);

// Installs the interfaces above; once per program is enough, more is harmless.
void ZugangEinrichten();

}  // namespace grepton
