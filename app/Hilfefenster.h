// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grepton's help viewer: one non-modal window, reused for every request,
// that shows the pages of the help file GREPTNGB.HLP and its own page on
// using help. It stays usable while a modal dialog is open, so that a
// dialog's Help button shows something the user can read and follow.
#include <QMainWindow>
#include <QStringList>
#include <optional>

#include "Hilfe.h"
#include "Hilfedokument.h"

class QAction;

namespace grepton {

class Hilfesuche;
class Seitenansicht;

class Hilfefenster final : public QMainWindow, public Hilfe {
    Q_OBJECT
public:
    // `dateiname`: the help file, a name without a path; `verzeichnisse`:
    // where it is looked for, the first hit wins.
    explicit Hilfefenster(QString dateiname, QStringList verzeichnisse = Suchorte());
    ~Hilfefenster() override;

    // Beside the executable, then the installed data directory.
    static QStringList Suchorte();

    void Inhalt() override;
    void HilfeZurHilfe() override;
    void Suchen(const QString& schluessel) override;
    void Stichwort(const QString& stichwort) override;
    void Beenden() override;

    // The id of the page on display; empty before the first one.
    QString AktuelleSeite() const;
    Hilfesuche* Suche() const { return suche_; }

private:
    // The help file, read on first use; reports a missing one each time.
    const Hilfedokument* Datei();
    // The page and its document for a page id or a place id.
    void ZeigeZiel(const QString& ziel);
    void Vorzeigen();
    void TitelSetzen();

    QString dateiname_;
    QStringList verzeichnisse_;
    std::optional<Hilfedokument> datei_;
    Hilfedokument eigene_;  // the page on using help, built in
    Seitenansicht* ansicht_;
    Hilfesuche* suche_;
    QAction* zurueck_;
    QAction* vor_;
};

}  // namespace grepton
