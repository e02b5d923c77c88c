// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateiauftrag.h"

#include <variant>

namespace grepton::cli {

namespace {

// Turns a calculation file into option texts and lays the typed options over them, keeping both
// sources apart so that a refusal can be blamed on the one that supplied the text. Notes have an
// array of their own that fills from slot 0, so that slot alone tells whether any were typed.
bool Getippt(const Auftrag& eingetippt, Feld feld) {
    return feld == Feld::Notiz ? eingetippt.notizen[0].has_value() : eingetippt[feld].has_value();
}

}  // namespace

std::optional<Ladefehler> DateiauftragLesen(const std::string& pfad, Dateiauftrag& ziel, bool rohr) {
    ziel.dateiname = pfad;
    auto geladen = RechendateiLaden(pfad, rohr);
    if (auto* fehler = std::get_if<Ladefehler>(&geladen)) return std::move(*fehler);
    ziel.angaben = std::move(std::get<Rechenangaben>(geladen));
    return std::nullopt;
}

Auftrag Ueberlagern(const Dateiauftrag& datei, const Auftrag& eingetippt) {
    Auftrag zusammen = datei.angaben.Texte();
    // Where Ersetzt holds, the typed text is copied even when it is empty, which clears the file's
    // value.
    for (std::size_t i = 0; i < OptionAnzahl; ++i)
        if (eingetippt.texte[i] || Ersetzt(static_cast<Feld>(i), eingetippt)) zusammen.texte[i] = eingetippt.texte[i];
    if (Getippt(eingetippt, Feld::Notiz)) zusammen.notizen = eingetippt.notizen;
    return zusammen;
}

std::string FehlerText(const Fehler& fehler, const Dateiauftrag& datei, const Auftrag& eingetippt) {
    if (datei.dateiname.empty() || !fehler.option || Getippt(eingetippt, *fehler.option)) return FehlerText(fehler);
    std::string grund;
    for (char c : fehler.meldung) grund += c == '\r' ? '\n' : c;
    return DateiMeldung(datei.dateiname, FeldName(*fehler.option), grund);
}

}  // namespace grepton::cli
