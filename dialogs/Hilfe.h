// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help system as the program uses it: contents, help on help, the
// keyword search dialog, keyword lookups, and quitting.
#include <QString>

namespace grepton {

class Hilfe {
public:
    virtual ~Hilfe() = default;
    virtual void Inhalt() = 0;
    virtual void HilfeZurHilfe() = 0;
    // The keyword search dialog, opened with a starting key.
    virtual void Suchen(const QString& schluessel) = 0;
    virtual void Stichwort(const QString& stichwort) = 0;
    // The program no longer needs help: the viewer may close.
    virtual void Beenden() = 0;

    // The installed help system; until one is installed, requests go nowhere.
    static Hilfe& aktuell();
    // Help where requests go nowhere.
    static Hilfe& keine();
    static void setzen(Hilfe* hilfe);
    // In a module, which holds a copy of these hooks of its own: aktuell()
    // asks the program's, so that the module's windows use its help system.
    static void umleiten(Hilfe& (*programm)());
};

}  // namespace grepton
