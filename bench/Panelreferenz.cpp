// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panelreferenz.h"

#include <array>
#include <cmath>

namespace {

// The time to each level from 10 % to 90 %, integrated in steps of 0.5 %
// over a flow that falls with the pressure: a stand-in of the evacuation
// times of about their size, not their arithmetic.
std::array<double, 9> Zeiten(int pumpe) {
    const double volumen = 1.06;              // litres
    const double saugleistung = 0.5 + pumpe;  // litres per second at atmospheric pressure
    std::array<double, 9> zeiten{};
    double druck = 100;  // % of atmospheric
    double t = 0;
    for (int schritt = 1; schritt <= 180; ++schritt) {
        const double danach = druck - 0.5;
        t += volumen / (saugleistung * (druck - 5) / 95) * std::log(druck / danach);
        druck = danach;
        if (schritt % 20 == 0) zeiten[static_cast<std::size_t>(schritt / 20 - 1)] = t;
    }
    return zeiten;
}

}  // namespace

Panelreferenz::Panelreferenz(QSize groesse, const std::vector<Referenzgruppe>& gruppen,
                             const std::vector<Referenzlabel>& labels) {
    resize(groesse);
    std::vector<QWidget*> eltern;
    for (const Referenzgruppe& g : gruppen) {
        auto* gruppe = new QGroupBox(g.titel, this);
        gruppe->setGeometry(g.platz);
        eltern.push_back(gruppe);
    }
    for (const Referenzlabel& l : labels) {
        auto* label = new QLabel(l.text, l.gruppe < 0 ? this : eltern[static_cast<std::size_t>(l.gruppe)]);
        label->setGeometry(l.platz);
        label->setFrameStyle(l.rahmen);
        label->setAlignment(l.ausrichtung);
        label->setTextInteractionFlags(l.auswahl);
        if (l.wechselt) zeiten_.push_back(labels_.size());
        labels_.push_back(label);
        texte_.push_back(l.text);
    }
}

void Panelreferenz::Wechseln(int pumpe) {
    const std::array<double, 9> zeiten = Zeiten(pumpe);
    for (std::size_t i = 0; i < zeiten_.size(); ++i)
        texte_[zeiten_[i]] = QString::number(zeiten[i % zeiten.size()], 'f', 2);
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(texte_[i]);
}
