// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zahledit.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "Rueckmeldung.h"

namespace grepton {

TZahlEdit::TZahlEdit(QWidget* parent) : QLineEdit(parent) {
    // Composed input would bypass the keystroke filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &TZahlEdit::GrenzeNachfuehren);
}

void TZahlEdit::setText(const QString& text) {
    QLineEdit::setMaxLength(std::max(mMaxLength, static_cast<int>(text.size())));
    QLineEdit::setText(text);
}

void TZahlEdit::setMaxLength(int laenge) {
    mMaxLength = laenge;
    GrenzeNachfuehren();
}

// Qt's own limit stays at the text's length while the text is longer, so
// that nothing is cut. Changing it resets the cursor, which is kept.
void TZahlEdit::GrenzeNachfuehren() {
    const int grenze = std::max(mMaxLength, static_cast<int>(text().size()));
    if (QLineEdit::maxLength() == grenze) return;
    const int cursor = cursorPosition();
    const int anfang = selectionStart();
    const int laenge = static_cast<int>(selectedText().size());
    QLineEdit::setMaxLength(grenze);
    if (anfang >= 0)
        setSelection(anfang, laenge);
    else
        setCursorPosition(cursor);
}

// QDialog presses its default button on a plain Enter; only then does the
// key belong to the dialog rather than to the field.
bool TZahlEdit::DialogNimmtEnter(const QKeyEvent* event) const {
    const bool schlicht = event->modifiers() == Qt::NoModifier ||
                          (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (!schlicht || !qobject_cast<const QDialog*>(window())) return false;
    const auto knoepfe = window()->findChildren<QPushButton*>();
    return std::any_of(knoepfe.begin(), knoepfe.end(),
                       [](const QPushButton* b) { return b->isDefault() && b->isVisible(); });
}

void TZahlEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Ctrl and Meta keys are shortcuts; a character typed with Alt or AltGr is typing and is filtered.
    const bool alt = event->modifiers() & Qt::AltModifier;
    const bool kuerzel = !alt && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    const bool druckbar = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
    // Shortcuts, Alt keys without a printable character, keys without a
    // character and the Delete key are no typing.
    if (kuerzel || (alt && !druckbar) || text.isEmpty() || text == QChar(0x7f)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && DialogNimmtEnter(event)) {
        event->ignore();
        return;
    }
    QString eingabe;
    for (QChar c : text) {
        if (enter || !ZeichenZulaessig(c)) {
            Rueckmeldung::aktuell().Piep();
            event->accept();
            return;
        }
        eingabe += Eingabezeichen(c);
    }
    if (eingabe == text) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent ersetzt(event->type(), event->key(), event->modifiers(), eingabe, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&ersetzt);
    event->setAccepted(ersetzt.isAccepted());
}

void TZahlEdit::MessageWithHint(QWidget* owner, const QString& text, const QString& caption) {
    Rueckmeldung::aktuell().Hinweis(owner, text, caption);
    if (window()->isVisible()) window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

}  // namespace grepton

// The meta-object code lies with the class, not with the dialogs' (see Eingabedialog.cpp).
#include "moc_Zahledit.cpp"
