// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The non-modal evacuation-curve window: the plot of the selected pump or of
// all six, and the comparison table. It shows what the session holds; the
// main window asks it to follow every recalculation.
#include <QWidget>

#include "Druckbefehl.h"
#include "Sitzung.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QChartView;

namespace grepton {

// The help document's keyword for the window, which F1 looks up.
inline constexpr char HilfeStichwort[] = "Evacuation curve";

class TKurvenfenster : public QWidget {
    Q_OBJECT

public:
    // 760 × 620 at the font it was designed for, larger with a larger font.
    explicit TKurvenfenster(const Sitzung& sitzung, QWidget* parent = nullptr);

    // The first size at the window's font.
    QSize Grundgroesse() const;

    // Rebuilds plot and table from the session.
    void Aktualisieren();

    // The curve page on a printer; a failure goes to the standard error box.
    void DruckenClick();
    void ExportierenClick();

signals:
    // A pump was chosen in the table by a click or Enter (its position in the pump list).
    void PumpeGewaehlt(int position);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The desktop font's pixel size (9 points at 96 dpi) at which the sizes were designed.
    static constexpr int EntwurfsSchrift = 12;
    double Schriftfaktor() const;
    void GroesseAnpassen();
    void TabelleEinpassen();

    const Sitzung& sitzung_;
    Druckbefehl druckbefehl_;
    QChartView* diagramm_ = nullptr;
    QCheckBox* cbAllePumpen_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QTableWidget* tabelle_ = nullptr;
};

// Asks for a file name and writes the report with the curve page as a PDF;
// the second page names the calculation file of owner's window.
void PdfMitKurveExportieren(QWidget* owner, const Sitzung& sitzung);

}  // namespace grepton
