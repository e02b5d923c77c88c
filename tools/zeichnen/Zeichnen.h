// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sub-commands of grepton_zeichnen, the tool that draws pictures at build
// time (see main.cpp). Each takes the arguments after its name.
#include <QFont>
#include <QStringList>
#include <stdexcept>

namespace grepton::zeichnen {

// A failure, reported with the sub-command's name; the exit status is 1.
struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Wrong arguments; the text is the usage after the tool's name, the exit status 2.
struct Aufruffehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws Fehler unless `schrift` is drawn in one of the families it names:
// another typeface would change the pictures without a word.
void SchriftPruefen(const QFont& schrift);

void Vorzeichnen(const QStringList& argumente);
void Produktname(const QStringList& argumente);
void Schriftumrisse(const QStringList& argumente);
void Berichtsbilder(const QStringList& argumente);

}  // namespace grepton::zeichnen
