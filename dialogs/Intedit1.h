// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit control for whole numbers: typed characters are filtered, the text
// reads as a 32-bit integer, and the range test takes a number.
#include <cstdint>

#include "Eingabefeld.h"
#include "Zahledit.h"

namespace grepton {

class TIntEdit : public TZahlEdit {
    Q_OBJECT
    Q_PROPERTY(qint32 Number READ Number WRITE setNumber)
    Q_PROPERTY(qint32 MinWert READ MinWert WRITE setMinWert)
    Q_PROPERTY(qint32 MaxWert READ MaxWert WRITE setMaxWert)

public:
    explicit TIntEdit(QWidget* parent = nullptr);

    // Bounds and length of a field of the calculation core.
    void Einrichten(const IntFeld& feld);
    IntFeld Feld() const;

    // The text as an integer; no number beeps and gives MinWert - 1.
    qint32 Number() const;
    void setNumber(qint32 wert);
    qint32 MinWert() const { return mMinWert; }
    void setMinWert(qint32 wert) { mMinWert = wert; }
    qint32 MaxWert() const { return mMaxWert; }
    void setMaxWert(qint32 wert) { mMaxWert = wert; }

    bool ZeichenZulaessig(QChar key) const override;
    bool ImZulBereich(qint32 value) const;

private:
    qint32 mMinWert = 0;
    qint32 mMaxWert = 0;
};

}  // namespace grepton
