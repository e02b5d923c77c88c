// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the integer and the real edit control share: the keystroke filter, a
// length limit that holds for typed text only, and the range message that
// returns to the field.
#include <QLineEdit>

namespace grepton {

class TZahlEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TZahlEdit(QWidget* parent = nullptr);

    // Unlike QLineEdit's, the limit holds for typed and pasted text only, as in
    // a Windows edit: a text set by the program is never cut, and a longer text
    // only refuses further typing.
    void setText(const QString& text);
    void setMaxLength(int laenge);
    int maxLength() const { return mMaxLength; }

    // The keystroke test: true for the characters that may be typed.
    virtual bool ZeichenZulaessig(QChar key) const = 0;

    // Message box owned by `owner`, then the focus back on this field with its
    // whole text selected, so that typing replaces it.
    void MessageWithHint(QWidget* owner, const QString& text, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // What an accepted character becomes before it reaches the edit.
    virtual QChar Eingabezeichen(QChar key) const { return key; }

private:
    bool DialogNimmtEnter(const QKeyEvent* event) const;
    void GrenzeNachfuehren();

    int mMaxLength = 32767;
};

}  // namespace grepton
