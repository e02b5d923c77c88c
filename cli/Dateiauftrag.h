// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculation file as the texts of an application, so that it goes through
// the same checks as options typed on the command line.
#include <optional>
#include <string>
#include <string_view>

#include "Fallrechner.h"
#include "Optionen.h"
#include "Rechendatei.h"

namespace grepton::cli {

struct Dateiauftrag {
    std::string dateiname;
    Rechenangaben angaben;
};

// Reads the file at pfad into ziel; returns the refusal (RechendateiLaden,
// with `rohr` a pipe too).
std::optional<Ladefehler> DateiauftragLesen(const std::string& pfad, Dateiauftrag& ziel, bool rohr = false);

// The file's texts with the typed ones over them, as if typed afterwards;
// typed note lines replace all of the file's. Refers to the texts of both.
Auftrag Ueberlagern(const Dateiauftrag& datei, const Auftrag& eingetippt);

// A refusal of the merged application: blamed on the file when the field's
// text did not come from the typed options, else as a typed option's.
std::string FehlerText(const Fehler& fehler, const Dateiauftrag& datei, const Auftrag& eingetippt);

}  // namespace grepton::cli
