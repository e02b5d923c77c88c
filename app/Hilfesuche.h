// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer's search dialog: every keyword of the index, filtered by
// what the user types, with the topics of the selected keyword below.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace grepton {

class Hilfedokument;

class Hilfesuche final : public QDialog {
    Q_OBJECT
public:
    explicit Hilfesuche(QWidget* parent);

    // Shows the dialog over the keywords of `dokument`, which must outlive
    // it, with `schluessel` (blanks trimmed) in the filter field.
    void Oeffnen(const Hilfedokument& dokument, const QString& schluessel);

signals:
    void ThemaGewaehlt(const QString& ziel);

private:
    void Filtern();
    void ThemenZeigen();
    void GeheZu();

    const Hilfedokument* dokument_ = nullptr;
    QLineEdit* efSuchbegriff_;
    QListWidget* lbStichwoerter_;
    QListWidget* lbThemen_;
    QPushButton* buttonGeheZu_;
};

}  // namespace grepton
