// SPDX-License-Identifier: GPL-3.0-or-later
#include "HilfeBeiBedarf.h"

namespace grepton {

HilfeBeiBedarf::HilfeBeiBedarf(std::function<std::unique_ptr<Hilfe>()> bauen) : bauen_(std::move(bauen)) {}

HilfeBeiBedarf::~HilfeBeiBedarf() = default;

Hilfe& HilfeBeiBedarf::Fenster() {
    // A viewer once built serves all later requests; after a null result the pointer stays empty,
    // so the request goes to Hilfe::keine().
    if (!fenster_) fenster_ = bauen_();
    return fenster_ ? *fenster_ : Hilfe::keine();
}

void HilfeBeiBedarf::Inhalt() { Fenster().Inhalt(); }
void HilfeBeiBedarf::HilfeZurHilfe() { Fenster().HilfeZurHilfe(); }
void HilfeBeiBedarf::Suchen(const QString& schluessel) { Fenster().Suchen(schluessel); }
void HilfeBeiBedarf::Stichwort(const QString& stichwort) { Fenster().Stichwort(stichwort); }

void HilfeBeiBedarf::Beenden() {
    // Asks the pointer and not Fenster(), which would build a viewer just to close it.
    if (fenster_) fenster_->Beenden();
}

}  // namespace grepton
