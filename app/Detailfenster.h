// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The non-modal calculation-details window: the forces and values behind the
// result on display, with Copy and Print. It shows what the session holds;
// the main window asks it to follow every recalculation.
#include <QWidget>

#include "Berechnungsdetails.h"
#include "Druckbefehl.h"
#include "Sitzung.h"

class QGridLayout;
class QLabel;

namespace grepton {

inline constexpr const char* StichwortDetails = "Calculation details";

class TDetailfenster : public QWidget {
    Q_OBJECT

public:
    explicit TDetailfenster(const Sitzung& sitzung, QWidget* parent = nullptr);

    // Rebuilds the lines from the session.
    void Aktualisieren();

    // The lines as text on the clipboard.
    void KopierenClick();
    // The details page on a printer; a failure goes to the standard error box.
    void DruckenClick();

private:
    // A heading, or caption, value panel and unit, in row `reihe`.
    void ZeileAnlegen(const Detailzeile& zeile, int reihe);

    const Sitzung& sitzung_;
    Druckbefehl druckbefehl_;
    QWidget* zeilen_ = nullptr;
    QGridLayout* raster_ = nullptr;
};

}  // namespace grepton
