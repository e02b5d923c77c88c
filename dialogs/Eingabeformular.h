// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of the input dialogs' forms: named numeric edits sized for
// their text, pictures, bold group captions, greyed captions, subscripts and
// labels set into the gap of another label.
#include <QSize>
#include <QString>
#include <initializer_list>

#include "Eingabefeld.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace grepton {

class TIntEdit;
class TRealEdit;
class TSpinButton;

// A numeric edit set up from its field, showing `text`, wide enough for the
// field's longest typed text.
TRealEdit* RealEdit(QWidget* eltern, const char* name, const RealFeld& feld, const QString& text);
TIntEdit* IntEdit(QWidget* eltern, const char* name, const IntFeld& feld, const QString& text);

// A spin button as high as the field beside it.
TSpinButton* Spin(QWidget* eltern, const char* name, const QWidget& feld);

// A picture drawn for the dialogs (an SVG in the dialogs' resources).
QLabel* Bild(QWidget* eltern, const char* name, const QString& datei, QSize groesse);

// Bold captions on every group box of the form; their contents keep the
// form's font. Call once the form is built.
void GruppenFett(QWidget& formular);

// A caption in the button-shadow colour (grau) or the normal text colour.
void Grau(QWidget& w, bool grau);
// Keeps a caption in the normal colour whatever its container shows.
void FarbeFesthalten(QWidget& w);

// Shows `teil` inside the text of `basis`, after its first `nachZeichen`
// characters: lowered and smaller as a subscript, or on the same line to fill
// a gap left in the text.
void Tiefgestellt(QLabel& basis, QLabel& teil, int nachZeichen);
void Eingesetzt(QLabel& basis, QLabel& teil, int nachZeichen);

// A row of controls, left-aligned.
QHBoxLayout* Reihe(std::initializer_list<QWidget*> controls);

// Caption, "=", field, unit and the like in the columns of one grid row, so
// that the fields of a group line up; a null control leaves its column empty.
void Feldzeile(QGridLayout& raster, int zeile, std::initializer_list<QWidget*> controls);

// The Tab order, in the order given.
void Tabfolge(std::initializer_list<QWidget*> folge);

}  // namespace grepton
