// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The persistent settings: whether the start help appears after the splash
// (key Starthlp) and the recent calculation files (keys Datei1 to Datei4),
// in "Greptn12.ini", section [Options].
#include <QString>
#include <QStringList>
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

// The recent calculation files, newest first.
QStringList ZuletztGeoeffnet();
// Puts the file first in the list (at most four) and keeps every other
// section and key. Raises EinstellungsFehler when the file cannot be written.
void ZuletztGeoeffnetMerken(const QString& pfad);
// Takes the file out of the list, the same way.
void ZuletztGeoeffnetVergessen(const QString& pfad);

}  // namespace grepton
