// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help system of the program: knows the help file from the start, but
// builds the help viewer window only for the first request, so that starting
// the program does not pay for a window that may never be shown.
#include <functional>
#include <memory>

#include "Hilfe.h"

namespace grepton {

class HilfeBeiBedarf final : public Hilfe {
public:
    // `bauen` makes the viewer; it may give none, and is then asked again next time.
    explicit HilfeBeiBedarf(std::function<std::unique_ptr<Hilfe>()> bauen);
    ~HilfeBeiBedarf() override;

    void Inhalt() override;
    void HilfeZurHilfe() override;
    void Suchen(const QString& schluessel) override;
    void Stichwort(const QString& stichwort) override;
    // Closes a viewer that was built; builds none.
    void Beenden() override;

    // The viewer, built on first use; requests go nowhere while there is none.
    Hilfe& Fenster();
    bool Gebaut() const { return fenster_ != nullptr; }

private:
    std::function<std::unique_ptr<Hilfe>()> bauen_;
    std::unique_ptr<Hilfe> fenster_;
};

}  // namespace grepton
