// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin button: a small up arrow above a small down arrow, beside its field.
// It takes no focus, so pressing it leaves the focus where it was.
#include <QWidget>

class QToolButton;

namespace grepton {

class TSpinButton final : public QWidget {
    Q_OBJECT

public:
    explicit TSpinButton(QWidget* parent = nullptr);
    QToolButton* Hoch() const { return mHoch; }
    QToolButton* Runter() const { return mRunter; }

signals:
    void UpClick();
    void DownClick();

private:
    QToolButton* mHoch;
    QToolButton* mRunter;
};

}  // namespace grepton
