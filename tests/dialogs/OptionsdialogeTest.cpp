// SPDX-License-Identifier: GPL-3.0-or-later
// What both option dialogs share: focus and Tab order, the help keyword, and a
// layout that grows with the desktop font instead of clipping.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "Aufzeichnung.h"
#include "Dlgber.h"
#include "Dlgvorg.h"
#include "ModalAusfuehren.h"

namespace grepton {
namespace {

using test::ModalAusfuehren;
using test::Taste;

struct DialogFall {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Sitzung&)> erzeugen;
    std::function<void(Sitzung&)> vorbereiten;
    QStringList tabfolge;  // from the control focused at opening, once round
    QString stichwort;
    QSize client;
};

// The preset opens on a fixed bellows cup, so that every control takes part.
void BalgVorgegeben(Sitzung& s) {
    s.calc.AutomatischeAuswahl = false;
    s.calc.VorgabeBalg = true;
    s.calc.VorgabeIndex = 3;
}

const DialogFall Faelle[] = {
    {"options",
     [](Sitzung& s) { return std::make_unique<TDlgBerechnung>(s, nullptr); },
     [](Sitzung&) {},
     {"cbVakuumpumpe", "cbWerkstueckabmessung", "cbFlachsaugnapf", "cbBalgsaugnapf", "ButtonOK", "ButtonAbbrechen",
      "ButtonHilfe"},
     "Options",
     {322, 201}},
    {"preset",
     [](Sitzung& s) { return std::make_unique<TDlgVorgabeSaugnapf>(s, nullptr); },
     BalgVorgegeben,
     {"rbBenutzerdefiniert", "rbBalg", "ComboBoxDurchmesser", "ButtonOK", "ButtonAbbrechen", "ButtonHilfe"},
     "Choose suction cup",
     {333, 316}},
};

TEST(Optionsdialoge, FocusStartsOnTheFirstControlAndTabRunsTopToBottom) {
    for (const DialogFall& f : Faelle) {
        SCOPED_TRACE(f.name);
        test::Aufzeichnung rec;
        Sitzung s;
        f.vorbereiten(s);
        auto d = f.erzeugen(s);
        QStringList folge;
        ModalAusfuehren(*d, [&](QDialog&) {
            for (int i = 0; i <= f.tabfolge.size(); ++i) {
                folge << QApplication::focusWidget()->objectName();
                Taste(Qt::Key_Tab);
            }
        });
        EXPECT_EQ(folge.join(" "), (f.tabfolge + QStringList{f.tabfolge.front()}).join(" "));
        EXPECT_TRUE(rec.meldungen.empty());
    }
}

TEST(Optionsdialoge, HelpLooksUpTheDialogsKeyword) {
    for (const DialogFall& f : Faelle) {
        test::HilfeAufzeichnung hilfe;
        Sitzung s;
        auto d = f.erzeugen(s);
        d->findChild<QPushButton*>("ButtonHilfe")->click();
        EXPECT_EQ(hilfe.aufrufe, QStringList{"Stichwort:" + f.stichwort});
    }
}

// Every caption gets at least the room it asks for, at the designed size and
// when a larger desktop font makes the dialog grow.
TEST(Optionsdialoge, GrowsWithTheFontRatherThanClipping) {
    const QFont schrift = QApplication::font();
    for (const double faktor : {1.0, 1.6}) {
        QFont gross = schrift;
        gross.setPointSizeF(schrift.pointSizeF() * faktor);
        QApplication::setFont(gross);
        for (const DialogFall& f : Faelle) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(faktor));
            Sitzung s;
            f.vorbereiten(s);
            auto d = f.erzeugen(s);
            d->show();
            EXPECT_GE(d->width(), f.client.width());
            EXPECT_GE(d->height(), f.client.height());
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) &&
                    !qobject_cast<QComboBox*>(w))
                    continue;
                SCOPED_TRACE(w->objectName().toStdString());
                EXPECT_GE(w->width(), w->minimumSizeHint().width());
                EXPECT_GE(w->height(), w->minimumSizeHint().height());
                const QRect imDialog(w->mapTo(d.get(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(d->rect().contains(imDialog));
            }
        }
    }
    QApplication::setFont(schrift);
}

}  // namespace
}  // namespace grepton
