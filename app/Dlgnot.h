// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three note lines printed on the report.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace grepton {

struct Sitzung;

class TDlgNotiz : public QDialog {
    Q_OBJECT

public:
    // Fills the edits from the note lines of the state.
    TDlgNotiz(Sitzung& sitzung, QWidget* owner);

    QLineEdit* EditNotiz1 = nullptr;
    QLineEdit* EditNotiz2 = nullptr;
    QLineEdit* EditNotiz3 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

public slots:
    // Stores the three edit texts and closes; sets neither sequence flag.
    void ButtonOKClick();

private:
    Sitzung& sitzung_;
};

}  // namespace grepton
