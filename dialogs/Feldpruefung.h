// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field checks that every input dialog runs on its numeric edits, and the
// step of a spin button beside such a field.
#include <string>
#include <string_view>

#include "Eingabepuffer.h"
#include "Intedit1.h"
#include "Realed1.h"
#include "Uebernahme.h"

namespace grepton {

// On success the accepted value and text replace the buffer's and the field
// shows that text (canonical for reals, as typed for integers). On failure the
// field gets the buffer's text back, a text that was no number beeps, and the
// message appears with the field's window as owner; the focus returns to the
// field with its text selected. Returns whether the text was accepted; fehler
// is its negation.
bool PruefeRealEdit(TRealEdit& edit, std::string_view meldung, Feldpuffer<double>& feld, bool& fehler);
template <typename Ganzzahl>
bool PruefeIntEdit(TIntEdit& edit, std::string_view meldung, Feldpuffer<Ganzzahl>& feld, bool& fehler);

// A spin button: the field's check, then one step (richtung +1 or -1) while
// the number stays within the bounds. Returns whether it stepped.
template <typename Ganzzahl>
bool SchrittIntEdit(TIntEdit& edit, std::string_view meldung, Feldpuffer<Ganzzahl>& feld, bool& fehler, int richtung);
// The same for a real field: the buffer's value moves by schritt and the
// field shows its text.
bool SchrittRealEdit(TRealEdit& edit, std::string_view meldung, Feldpuffer<double>& feld, bool& fehler, double schritt);

// What an OK shows of a checked entry's result: a beep for each text that
// was no number; for a refusal on `edit`, its last accepted text back (range
// refusals only) and the message with the focus on the field, text selected.
// Returns whether the entry accepted.
bool ErgebnisZeigen(const Pruefergebnis& ergebnis, TZahlEdit* edit, std::string_view puffertext);

}  // namespace grepton
