// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every input dialog shares: the session, the OK, Quit and Help
// buttons with their wiring, and what an OK shows of the result
// of a checked entry. A dialog adds its fields, its layout and its calls into
// calc. The notes dialog uses it too, without Help.
#include <QDialog>
#include <QString>
#include <initializer_list>
#include <string>

#include "Feld.h"
#include "Sitzung.h"
#include "Uebernahme.h"

class QBoxLayout;
class QPushButton;

namespace grepton {

class TEingabedialog : public QDialog {
    Q_OBJECT

protected:
    // Without a help keyword the dialog has no Help button.
    TEingabedialog(Sitzung& sitzung, QWidget* owner, const char* name, const QString& titel, QString stichwort = {});

    // OK (the default button), Quit and Help if there is one, right-aligned in
    // a row or at the bottom of a column.
    QBoxLayout* Knopfleiste(Qt::Orientation richtung);

    // One field an OK's result may name: the control that takes the focus,
    // and for a numeric edit the buffer text a range refusal puts back. An
    // edit without one answers for a check of what it gave (a mass worked out
    // from it) and keeps its own text.
    struct Feldziel {
        Feld feld;
        QWidget* control;
        const std::string* text = nullptr;
    };
    // The accepted texts and the beeps of the result, and for a refusal its
    // message with the focus on the field it names. Returns whether the
    // entry accepted.
    bool OkZeigen(const Pruefergebnis& ergebnis, std::initializer_list<Feldziel> felder);

    virtual void Ok() = 0;
    virtual void Abbrechen() { reject(); }

    Sitzung& sitzung_;
    bool fehler_ = false;  // the last field check failed
    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe = nullptr;

private:
    QString stichwort_;
};

}  // namespace grepton
