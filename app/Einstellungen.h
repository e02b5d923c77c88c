// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one persistent setting: whether the start help appears after the splash.
// It lives in "Greptn12.ini", section [Options], key Starthlp.
#include <QString>
#include <stdexcept>

namespace grepton {

// Raised when the settings file cannot be written; the text names the file.
class EinstellungsFehler : public std::runtime_error {
public:
    explicit EinstellungsFehler(const QString& text);
};

// "Greptn12.ini" in the user's configuration directory ($XDG_CONFIG_HOME, default ~/.config).
QString EinstellungsDatei();

// Starthlp of [Options]; on when the file, the key or a number is missing.
bool StarthilfeAn();

// Writes Starthlp=0 and keeps every other section and key of the file.
void StarthilfeAusschalten();

}  // namespace grepton
