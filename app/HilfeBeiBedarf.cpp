// SPDX-License-Identifier: GPL-3.0-or-later
#include "HilfeBeiBedarf.h"

#include "Hilfefenster.h"

namespace grepton {

HilfeBeiBedarf::HilfeBeiBedarf(QString dateiname, QStringList verzeichnisse)
    : dateiname_(std::move(dateiname)), verzeichnisse_(std::move(verzeichnisse)) {}

HilfeBeiBedarf::~HilfeBeiBedarf() = default;

Hilfefenster& HilfeBeiBedarf::Fenster() {
    if (!fenster_) {
        fenster_ = verzeichnisse_.isEmpty() ? std::make_unique<Hilfefenster>(dateiname_)
                                            : std::make_unique<Hilfefenster>(dateiname_, verzeichnisse_);
    }
    return *fenster_;
}

void HilfeBeiBedarf::Inhalt() { Fenster().Inhalt(); }
void HilfeBeiBedarf::HilfeZurHilfe() { Fenster().HilfeZurHilfe(); }
void HilfeBeiBedarf::Suchen(const QString& schluessel) { Fenster().Suchen(schluessel); }
void HilfeBeiBedarf::Stichwort(const QString& stichwort) { Fenster().Stichwort(stichwort); }

void HilfeBeiBedarf::Beenden() {
    if (fenster_) fenster_->Beenden();
}

}  // namespace grepton
