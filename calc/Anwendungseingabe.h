// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole application given as texts by field name (grepton-calc's options,
// a batch row, a saved calculation), taken over through the dialogs' checked
// entries in the window's order.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Eingaberegeln.h"
#include "Feld.h"
#include "Sitzung.h"
#include "Uebernahme.h"

namespace grepton {

// The texts exactly as given; a field left out is none. A flag (ignore-
// dimension, no-pump, no-flat, no-bellows) is given as "1"; "0" means not
// given. The texts are read only during the call that takes them over.
struct Anwendungstexte {
    std::array<std::optional<std::string_view>, FeldAnzahl> texte{};  // Feld::Notiz is in notizen
    std::array<std::optional<std::string_view>, NotizZeilen> notizen{};

    std::optional<std::string_view>& operator[](Feld f) { return texte[static_cast<std::size_t>(f)]; }
    const std::optional<std::string_view>& operator[](Feld f) const { return texte[static_cast<std::size_t>(f)]; }
};

// Whether any field of a mass from dimensions or of a leak is given.
bool Zusaetze(const Anwendungstexte& texte);

// Whether a field of one application (a calculation file's) gives way to
// another's (typed over it) that gives none of it: the mass and a mass from
// dimensions replace one another, and so do the two ways of giving a leak.
bool Ersetzt(Feld feld, const Anwendungstexte& darueber);

// The value a field's dialog opens with in a new session, as the shortest
// number text ("6", "1013"); empty for a choice or a flag.
std::string Starttext(Feld feld);

// Takes the application over into a session: the handling-object,
// suction-cup and technical-data dialogs as Complete chains them, then the
// vacuum line, the calculation options, the cup preset, the pump and the
// notes. A field left out keeps the text its dialog opens with. Every text
// given is checked, also where the choices make the calculation ignore it,
// and a text longer than its field can hold is refused with the field's
// message. Returns the first refusal; the steps before it stay written, as
// in the window. Does not recalculate.
// A caller that takes over many applications passes one speicher for all.
Pruefergebnis AnwendungUebernehmen(Sitzung& sitzung, const Anwendungstexte& texte, Pruefspeicher* speicher = nullptr);

}  // namespace grepton
