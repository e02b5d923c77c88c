// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation file (*.grepton): the inputs of one application as JSON,
// under the field names of grepton-calc's options. Results are never stored;
// opening a file takes its inputs over and recalculates.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Anwendungseingabe.h"
#include "Sitzung.h"

namespace grepton {

inline constexpr std::string_view DateiFormat = "grepton-calculation";
// The version read up to. A calculation without a leak or a mass from
// dimensions is written as version 1, as before them; with one, as 2.
inline constexpr int DateiVersion = 2;
// Far above any file Grepton writes; larger input is refused unparsed.
inline constexpr std::size_t DateiGroesseMax = 64 * 1024;

// The inputs of a file as the texts of an application: a number as its
// shortest text, a flag as "1" or "0", a preset as "flat:20". A null or a
// key left out is no text.
struct Rechenangaben {
    std::array<std::optional<std::string>, FeldAnzahl> texte{};  // Feld::Notiz is in notizen
    std::array<std::optional<std::string>, NotizZeilen> notizen{};

    // Views of the texts, valid while this object lives unchanged.
    Anwendungstexte Texte() const;
};

// Reads the text of a file: its form, keys and types. A refusal names the
// file, the key when one is at fault, and the reason: "FILE: KEY: reason".
// The field ranges and the dialogs' rules are checked where the inputs are
// taken over.
std::variant<Rechenangaben, std::string> RechendateiLesen(std::string_view inhalt, std::string_view dateiname);

// The same read by nlohmann-json alone, as a text that simdjson refuses is
// read: the reading that simdjson's, where it accepts a text, gives again.
std::variant<Rechenangaben, std::string> RechendateiNlohmannLesen(std::string_view inhalt, std::string_view dateiname);

// Reads the file at pfad as above (Dateipuffer::Lesen, with `rohr` a pipe too). A
// refusal tells whether the file could not be read at all or its content was
// refused.
struct Ladefehler {
    std::string meldung;
    bool inhalt;
};
std::variant<Rechenangaben, Ladefehler> RechendateiLaden(const std::string& pfad, bool rohr = false);

// Takes the inputs over into the session through the dialogs' checks and
// recalculates nothing. Returns the first refusal as "FILE: KEY: message"
// ("\r" its line break); the session is then only partly written.
std::optional<std::string> RechendateiUebernehmen(Sitzung& sitzung, const Rechenangaben& angaben,
                                                  std::string_view dateiname);

// The inputs of the session as a file's text, ending with a line break.
std::string RechendateiText(const Sitzung& sitzung);

// "FILE: KEY: reason", the form of every refusal of a file.
std::string DateiMeldung(std::string_view dateiname, std::string_view schluessel, std::string_view grund);

}  // namespace grepton
