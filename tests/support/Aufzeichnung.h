// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test double for the feedback hook and the help system: records every
// message, question, error and beep, answers questions as programmed, and
// installs itself for the lifetime of the object.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

#include "Hilfe.h"
#include "Rueckmeldung.h"

namespace grepton::test {

struct Meldung {
    QString text;
    QString titel;
    QPointer<QWidget> owner;
    QString art;  // "Hinweis", "Warnung", "Frage", "Fehler" or "Aenderungen"
};

class Aufzeichnung final : public Rueckmeldung {
public:
    Aufzeichnung() { Rueckmeldung::setzen(this); }
    ~Aufzeichnung() override { Rueckmeldung::setzen(nullptr); }

    void Hinweis(QWidget* owner, const QString& text, const QString& titel) override {
        meldungen.push_back({text, titel, owner, QStringLiteral("Hinweis")});
        if (beiHinweis) beiHinweis();
    }
    void Warnung(QWidget* owner, const QString& text, const QString& titel) override {
        meldungen.push_back({text, titel, owner, QStringLiteral("Warnung")});
    }
    bool Frage(QWidget* owner, const QString& text, const QString& titel) override {
        meldungen.push_back({text, titel, owner, QStringLiteral("Frage")});
        if (antworten.empty()) return false;
        const bool ja = antworten.front();
        antworten.pop_front();
        return ja;
    }
    void Fehler(QWidget* owner, const QString& text) override {
        meldungen.push_back({text, QString(), owner, QStringLiteral("Fehler")});
    }
    void Piep() override { ++pieps; }
    Antwort Aenderungen(QWidget* owner, const QString& text, const QString& titel) override {
        meldungen.push_back({text, titel, owner, QStringLiteral("Aenderungen")});
        if (sicherungen.empty()) return Antwort::Verwerfen;
        const Antwort antwort = sicherungen.front();
        sicherungen.pop_front();
        return antwort;
    }

    QStringList texte() const {
        QStringList t;
        for (const auto& m : meldungen) t << m.text;
        return t;
    }

    std::vector<Meldung> meldungen;
    int pieps = 0;
    std::deque<bool> antworten;        // answers to Frage, in order; No when empty
    std::deque<Antwort> sicherungen;   // answers to Aenderungen, in order; Discard when empty
    std::function<void()> beiHinweis;  // runs inside each information box
};

class HilfeAufzeichnung final : public Hilfe {
public:
    HilfeAufzeichnung() { Hilfe::setzen(this); }
    ~HilfeAufzeichnung() override { Hilfe::setzen(nullptr); }
    void Inhalt() override { aufrufe << QStringLiteral("Inhalt"); }
    void HilfeZurHilfe() override { aufrufe << QStringLiteral("HilfeZurHilfe"); }
    void Suchen(const QString& s) override { aufrufe << QStringLiteral("Suchen:") + s; }
    void Stichwort(const QString& s) override { aufrufe << QStringLiteral("Stichwort:") + s; }
    void Beenden() override { aufrufe << QStringLiteral("Beenden"); }
    QStringList aufrufe;
};

}  // namespace grepton::test
