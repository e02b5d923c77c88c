// SPDX-License-Identifier: GPL-3.0-or-later
#include "Realed1.h"

#include "Rueckmeldung.h"
#include "Texte.h"

namespace grepton {

// Holds the limits of a decimal field and leaves parsing, formatting and range checks to the
// calculation core. Feld() packs the current members for each of these calls, and texts pass as
// UTF-8 in both directions. The core reports a text it cannot read through a flag, which becomes a
// beep here.
TRealEdit::TRealEdit(QWidget* parent) : TZahlEdit(parent) {}

void TRealEdit::Einrichten(const RealFeld& feld) {
    mMinWert = feld.MinWert;
    mMaxWert = feld.MaxWert;
    mStellen = feld.Stellen;
    mNachKomma = feld.NachKomma;
    setMaxLength(feld.MaxLength);
}

RealFeld TRealEdit::Feld() const { return {mMinWert, mMaxWert, mStellen, mNachKomma, maxLength(), {}}; }

QString TRealEdit::MinWert() const { return QText(mMinWert); }
void TRealEdit::setMinWert(const QString& wert) { mMinWert = StdText(wert); }
QString TRealEdit::MaxWert() const { return QText(mMaxWert); }
void TRealEdit::setMaxWert(const QString& wert) { mMaxWert = StdText(wert); }

bool TRealEdit::ZeichenZulaessig(QChar key) const {
    const char16_t c = key.unicode();
    // Control characters such as Backspace (8) have to pass, because the base class sends them
    // through this test too.
    return c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c < 32 && c != '\r');
}

// Runs after ZeichenZulaessig, which therefore has to admit the comma as well.
QChar TRealEdit::Eingabezeichen(QChar key) const { return key == QLatin1Char(',') ? QLatin1Char('.') : key; }

bool TRealEdit::ImZulBereich(const QString& s) const {
    bool piep = false;
    // Without the qualifier the name would find this method, which hides the core's function.
    const bool drin = grepton::ImZulBereich(Feld(), StdText(s), piep);
    if (piep) Rueckmeldung::aktuell().Piep();
    return drin;
}

double TRealEdit::StrToReal(const QString& s) const {
    bool piep = false;
    const double wert = grepton::StrToReal(Feld(), StdText(s), piep);
    if (piep) Rueckmeldung::aktuell().Piep();
    return wert;
}

QString TRealEdit::RealToStr(double value) const { return QText(grepton::RealToStr(Feld(), value)); }

}  // namespace grepton

// The meta-object code lies with the class, not with the dialogs' (see Eingabedialog.cpp).
#include "moc_Realed1.cpp"
