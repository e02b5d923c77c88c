// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference of a pump change: a plain widget with the group boxes and
// labels of a window (where they lie, their titles, texts, frames and whether
// their text can be selected), which recalculates with a stand-in arithmetic
// of about the size of the evacuation times and sets every label's text
// again, as a window refreshing its panels does.
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

struct Referenzgruppe {
    QRect platz;  // in the window
    QString titel;
};

struct Referenzlabel {
    QRect platz;  // in its group, or in the window
    QString text;
    int rahmen;  // QFrame's frame style
    Qt::Alignment ausrichtung;
    Qt::TextInteractionFlags auswahl;
    int gruppe;     // index into the groups; -1 for none
    bool wechselt;  // shows a time, which another pump changes
};

class Panelreferenz : public QWidget {
public:
    Panelreferenz(QSize groesse, const std::vector<Referenzgruppe>& gruppen, const std::vector<Referenzlabel>& labels);
    // Recalculates for `pumpe` and sets every label's text.
    void Wechseln(int pumpe);

private:
    std::vector<QLabel*> labels_;
    std::vector<QString> texte_;
    std::vector<std::size_t> zeiten_;  // the labels showing times
};
