// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help system of the program: knows the help file from the start, but
// builds the help viewer window only for the first request, so that starting
// the program does not pay for a window that may never be shown.
#include <QString>
#include <QStringList>
#include <memory>

#include "Hilfe.h"

namespace grepton {

class Hilfefenster;

class HilfeBeiBedarf final : public Hilfe {
public:
    explicit HilfeBeiBedarf(QString dateiname, QStringList verzeichnisse = {});
    ~HilfeBeiBedarf() override;

    void Inhalt() override;
    void HilfeZurHilfe() override;
    void Suchen(const QString& schluessel) override;
    void Stichwort(const QString& stichwort) override;
    // Closes a viewer that was built; builds none.
    void Beenden() override;

    // The viewer, built on first use.
    Hilfefenster& Fenster();
    bool Gebaut() const { return fenster_ != nullptr; }

private:
    QString dateiname_;
    QStringList verzeichnisse_;  // empty: the viewer's own places
    std::unique_ptr<Hilfefenster> fenster_;
};

}  // namespace grepton
