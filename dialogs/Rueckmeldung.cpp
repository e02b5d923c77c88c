// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rueckmeldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace grepton {

namespace {

// Shows messages, questions and beeps through Qt's message boxes unless another Rueckmeldung is in
// place. Callers go through aktuell(), which picks the receiver anew on every call, so setzen and
// umleiten take effect from the next message on. Texts pass through a helper that turns each "\r"
// into "\n", so "A\rB" shows as two lines, while "\r\n" would give two breaks.
QString Zeilen(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

class QtRueckmeldung final : public Rueckmeldung {
public:
    void Hinweis(QWidget* owner, const QString& text, const QString& titel) override {
        QMessageBox::information(owner, titel, Zeilen(text));
    }
    void Warnung(QWidget* owner, const QString& text, const QString& titel) override {
        QMessageBox::warning(owner, titel, Zeilen(text));
    }
    bool Frage(QWidget* owner, const QString& text, const QString& titel) override {
        // No is the default button, so a plain Enter declines; closing the box also counts as No
        // and gives false.
        return QMessageBox::question(owner, titel, Zeilen(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    }
    void Fehler(QWidget* owner, const QString& text) override {
        QMessageBox::critical(owner, QApplication::applicationName(), Zeilen(text));
    }
    void Piep() override { QApplication::beep(); }
    Antwort Aenderungen(QWidget* owner, const QString& text, const QString& titel) override {
        QMessageBox box(QMessageBox::Warning, titel, Zeilen(text),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
        box.setDefaultButton(QMessageBox::Save);
        // Closing the box by its window frame counts as this button too.
        box.setEscapeButton(QMessageBox::Cancel);
        // Mnemonics, so that the keyboard answers at once.
        box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancel"));
        switch (box.exec()) {
        case QMessageBox::Save:
            return Antwort::Sichern;
        case QMessageBox::Discard:
            return Antwort::Verwerfen;
        // Whatever is neither Save nor Discard ends here, so dismissing the box never drops the
        // changes.
        default:
            return Antwort::Abbrechen;
        }
    }
};

QtRueckmeldung qtRueckmeldung;
Rueckmeldung* eingesetzt = nullptr;
Rueckmeldung& (*umgeleitet)() = nullptr;

}  // namespace

// The redirect wins over an object given to setzen, which is then not consulted.
Rueckmeldung& Rueckmeldung::aktuell() {
    if (umgeleitet) return umgeleitet();
    return eingesetzt ? *eingesetzt : qtRueckmeldung;
}

void Rueckmeldung::setzen(Rueckmeldung* rueckmeldung) { eingesetzt = rueckmeldung; }

void Rueckmeldung::umleiten(Rueckmeldung& (*programm)()) { umgeleitet = programm; }

void ZeigeHinweis(QWidget* owner, const QString& text) {
    Rueckmeldung::aktuell().Hinweis(owner, text, QStringLiteral("Information"));
}

void ZeigeWarnung(QWidget* owner, const QString& text) {
    Rueckmeldung::aktuell().Warnung(owner, text, QStringLiteral("Warning"));
}

}  // namespace grepton
