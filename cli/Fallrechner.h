// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One application from its option texts: the texts go through the dialogs'
// checks and writes in the window's order, then the recalculation runs with a
// user that collects the messages and opens nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Optionen.h"
#include "SaugerAuslegen.h"
#include "Sitzung.h"
#include "Uebernahme.h"

namespace grepton::cli {

// The messages the window would show, in order; "\r" is their line break.
// Kept in one buffer so that a reused instance does not allocate per case.
class Meldungen {
public:
    void Leeren();
    void Anfuegen(std::string_view text);
    std::size_t Anzahl() const { return enden_.size(); }
    std::string_view operator[](std::size_t i) const;

private:
    std::string text_;
    std::vector<std::size_t> enden_;
};

// Invalid input: the field or option that is blamed (none for a malformed batch row)
// and the message, with "\r" as line break like the dialogs' messages.
struct Fehler {
    std::optional<Option> option;
    std::string meldung;
};

// "--mass: Invalid input !\nPlease ..." (line breaks as "\n").
std::string FehlerText(const Fehler& fehler);

enum Status : int { SaugerGefunden = 0, Ungueltig = 2, Abgelehnt = 3 };

struct Fall {
    Sitzung sitzung;  // the display state holds every text shown
    std::optional<Fehler> fehler;
    std::optional<SaugerErgebnis> sauger;
    Meldungen meldungen;
    // The invocation gives a mass from dimensions or a leak somewhere: the
    // outputs then carry their typed values too, null where a case has none.
    bool zusaetze = false;

    Status Ergebnisstatus() const;
};

class Fallrechner {
public:
    // A batch prints no input text: nurWerte takes the inputs over on values
    // alone and leaves the input summary as it was at start-up.
    // zusaetze: see Fall.
    explicit Fallrechner(bool nurWerte = false, bool zusaetze = false)
        : pruefspeicher_(nurWerte ? Pruefspeicher(vorlage_.anzeige.eingabe) : Pruefspeicher()) {
        fall_.zusaetze = zusaetze;
    }

    // Each case starts from the state after start-up.
    const Fall& Berechnen(const Auftrag& auftrag);

private:
    const Sitzung vorlage_;
    Fall fall_;  // its session starts as a copy of vorlage_
    // Batches repeat values: each distinct text of a real field is converted
    // and formatted once.
    Pruefspeicher pruefspeicher_;
};

}  // namespace grepton::cli
