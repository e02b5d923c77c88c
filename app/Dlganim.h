// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animation of a vacuum application, with buttons for its direction.
#include <QDialog>

class QFrame;
class QPushButton;
class QVBoxLayout;

namespace grepton {

class TAnimated;

class TDlgAnimation : public QDialog {
    Q_OBJECT

public:
    explicit TDlgAnimation(QWidget* owner);

    TAnimated* Animated1 = nullptr;
    QPushButton* Button1 = nullptr;  // ">>"
    QPushButton* Button2 = nullptr;  // "<<"
    QPushButton* Button3 = nullptr;  // "Close"

public slots:
    void Button1Click();  // forwards
    void Button2Click();  // backwards

private:
    // The lowered panel around the animation, and the logo with the product name.
    QFrame* AnimationAnlegen();
    QVBoxLayout* MarkeAnlegen();
};

}  // namespace grepton
