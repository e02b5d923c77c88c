// SPDX-License-Identifier: GPL-3.0-or-later
#include "Intedit1.h"

#include "Rueckmeldung.h"
#include "Texte.h"
#include "Zahltext.h"

namespace grepton {

// An edit for whole numbers: Einrichten takes over bounds and length, which Feld hands back for
// checks, while Number and setNumber convert between text and value.
TIntEdit::TIntEdit(QWidget* parent) : TZahlEdit(parent) {}

void TIntEdit::Einrichten(const IntFeld& feld) {
    mMinWert = feld.MinWert;
    mMaxWert = feld.MaxWert;
    setMaxLength(feld.MaxLength);
}

IntFeld TIntEdit::Feld() const { return {mMinWert, mMaxWert, maxLength(), {}}; }

qint32 TIntEdit::Number() const {
    // The lower bound goes along into the conversion, which also reports whether to beep.
    const Ganzzahlwert zahl = grepton::Number(StdText(text()), mMinWert);
    if (zahl.piep) Rueckmeldung::aktuell().Piep();
    return zahl.wert;
}

void TIntEdit::setNumber(qint32 wert) { setText(QText(GanzzahlText(wert))); }

bool TIntEdit::ZeichenZulaessig(QChar key) const {
    const char16_t c = key.unicode();
    // Control characters such as backspace (8) pass, but carriage return (13) does not.
    return c == '+' || c == '-' || (c >= '0' && c <= '9') || (c < 32 && c != '\r');
}

bool TIntEdit::ImZulBereich(qint32 value) const { return grepton::ImZulBereich(Feld(), value); }

}  // namespace grepton

// The meta-object code lies with the class, not with the dialogs' (see Eingabedialog.cpp).
#include "moc_Intedit1.cpp"
