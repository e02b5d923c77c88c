// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cup preset: leave the choice of the cup to the calculation, or fix a cup
// type and diameter from the catalogue.
#include <optional>

#include "Eingabedialog.h"
#include "Sitzung.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace grepton {

class TDlgVorgabeSaugnapf final : public TEingabedialog {
    Q_OBJECT

public:
    TDlgVorgabeSaugnapf(Sitzung& sitzung, QWidget* owner);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QGroupBox* WahlGruppeAnlegen();
    void Ok() override;
    void Abbrechen() override;
    void FormCreate();
    void rbAutomatischClick();
    void rbBenutzerdefiniertClick();
    void rbFlachClick();
    void rbBalgClick();
    void ComboBoxDurchmesserEnter();

    void TypwahlSchalten(bool an);
    void DurchmesserFuellen(SaugerArt art);
    std::optional<SaugerArt> GewaehlteArt() const;

    QRadioButton* rbAutomatisch;
    QRadioButton* rbBenutzerdefiniert;
    QLabel* LabelArt;
    QRadioButton* rbFlach;
    QRadioButton* rbBalg;
    QLabel* LabelDurchmesser;
    QComboBox* ComboBoxDurchmesser;
};

}  // namespace grepton
