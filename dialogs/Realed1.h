// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit control for decimal numbers: typed characters are filtered (a
// comma becomes a point), texts convert with NachKomma decimals, and the range
// test takes the text, its bounds being texts too.
#include <cstdint>
#include <string>

#include "Eingabefeld.h"
#include "Zahledit.h"

namespace grepton {

class TRealEdit : public TZahlEdit {
    Q_OBJECT
    Q_PROPERTY(QString MinWert READ MinWert WRITE setMinWert)
    Q_PROPERTY(QString MaxWert READ MaxWert WRITE setMaxWert)
    Q_PROPERTY(qint16 Stellen READ Stellen WRITE setStellen)
    Q_PROPERTY(qint16 NachKomma READ NachKomma WRITE setNachKomma)

public:
    explicit TRealEdit(QWidget* parent = nullptr);

    // Bounds, decimals and length of a field of the calculation core.
    void Einrichten(const RealFeld& feld);
    // The field as the calculation core checks it; it refers to this edit's
    // bounds and lives no longer than the edit.
    RealFeld Feld() const;

    QString MinWert() const;
    void setMinWert(const QString& wert);
    QString MaxWert() const;
    void setMaxWert(const QString& wert);
    qint16 Stellen() const { return mStellen; }
    void setStellen(qint16 wert) { mStellen = wert; }
    qint16 NachKomma() const { return mNachKomma; }
    void setNachKomma(qint16 wert) { mNachKomma = wert; }

    bool ZeichenZulaessig(QChar key) const override;
    // Both ends accepted; a text that is no number beeps and is refused.
    bool ImZulBereich(const QString& s) const;
    // The value rounded to NachKomma decimals; no number beeps and gives a
    // value below MinWert.
    double StrToReal(const QString& s) const;
    QString RealToStr(double value) const;

protected:
    QChar Eingabezeichen(QChar key) const override;

private:
    std::string mMinWert;
    std::string mMaxWert;
    qint16 mStellen = 0;
    qint16 mNachKomma = 0;
};

}  // namespace grepton
