// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfe.h"

namespace grepton {

namespace {

// Sends help requests to the function in umgeleitet if one is set, else to the object in
// eingesetzt, else to keineHilfe, whose methods do nothing.
class KeineHilfe final : public Hilfe {
public:
    void Inhalt() override {}
    void HilfeZurHilfe() override {}
    void Suchen(const QString&) override {}
    void Stichwort(const QString&) override {}
    void Beenden() override {}
};

KeineHilfe keineHilfe;
Hilfe* eingesetzt = nullptr;
Hilfe& (*umgeleitet)() = nullptr;

}  // namespace

Hilfe& Hilfe::aktuell() {
    if (umgeleitet) return umgeleitet();
    return eingesetzt ? *eingesetzt : keineHilfe;
}

Hilfe& Hilfe::keine() { return keineHilfe; }

// Keeps only the pointer, so the object must outlive its use here.
void Hilfe::setzen(Hilfe* hilfe) { eingesetzt = hilfe; }

void Hilfe::umleiten(Hilfe& (*programm)()) { umgeleitet = programm; }

}  // namespace grepton
