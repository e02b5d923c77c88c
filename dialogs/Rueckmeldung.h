// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one hook through which every message box, the quit question, the
// standard error box and the beep reach the user. Tests install a recorder.
#include <QString>

class QWidget;

namespace grepton {

class Rueckmeldung {
public:
    virtual ~Rueckmeldung() = default;
    // Information icon, one OK button. "\r" in the text is a line break.
    virtual void Hinweis(QWidget* owner, const QString& text, const QString& titel) = 0;
    // Warning icon, one OK button: a file that cannot be opened or saved.
    virtual void Warnung(QWidget* owner, const QString& text, const QString& titel) = 0;
    // Question icon, Yes and No; true for Yes.
    virtual bool Frage(QWidget* owner, const QString& text, const QString& titel) = 0;
    // The application's standard error box.
    virtual void Fehler(QWidget* owner, const QString& text) = 0;
    // The system's default beep.
    virtual void Piep() = 0;
    // Warning icon, Save, Discard and Cancel (also Escape), for unsaved changes.
    enum class Antwort { Sichern, Verwerfen, Abbrechen };
    virtual Antwort Aenderungen(QWidget* owner, const QString& text, const QString& titel) = 0;

    static Rueckmeldung& aktuell();
    // nullptr restores the Qt implementation.
    static void setzen(Rueckmeldung* rueckmeldung);
    // In a module, which holds a copy of this hook of its own: aktuell() asks
    // the program's, so that the module's messages reach the user alike.
    static void umleiten(Rueckmeldung& (*programm)());
};

// The shared information box: titled "Information", owned by `owner`.
void ZeigeHinweis(QWidget* owner, const QString& text);
// The warning box of a file that cannot be opened or saved: titled "Warning".
void ZeigeWarnung(QWidget* owner, const QString& text);

}  // namespace grepton
