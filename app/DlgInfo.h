// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box, with a hidden line behind a double click.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace grepton {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);

    QLabel* ProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    // Beside the panel, where users look for the licence.
    QLabel* LabelLizenz = nullptr;

public slots:
    // Shows Label4 until the box closes.
    void Label5DblClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The raised panel with the logo and the product lines.
    QFrame* PanelAnlegen();
    void LizenzAnlegen();
};

}  // namespace grepton
