// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer window is built by the first request, not at start, and
// then serves every later one.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "Aufzeichnung.h"
#include "HilfeBeiBedarf.h"
#include "Hilfefenster.h"
#include "QtDruck.h"

namespace grepton {
namespace {

// Hands HilfeBeiBedarf two factories, one that yields a real help window and one that yields null,
// and checks when a factory runs and what becomes of its result. Hilfefenster_ counts the
// top-level widgets that bear the viewer's object name, so a window built too early or twice shows
// up whatever Gebaut() says.
int Hilfefenster_() {
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Hilfefenster")) ++anzahl;
    return anzahl;
}

TEST(HilfeBeiBedarf, BuildsTheViewerOnTheFirstRequestOnly) {
    test::Aufzeichnung aufzeichnung;
    HilfeBeiBedarf hilfe([] {  // the help file is found beside the test program
        return std::make_unique<Hilfefenster>(QStringLiteral("GREPTNGB.HLP"));
    });
    hilfe.Beenden();
    EXPECT_FALSE(hilfe.Gebaut()) << "quitting needs no viewer";
    EXPECT_EQ(Hilfefenster_(), 0);

    hilfe.Stichwort(QStringLiteral("Mass"));
    ASSERT_TRUE(hilfe.Gebaut());
    auto* fenster = dynamic_cast<Hilfefenster*>(&hilfe.Fenster());
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->AktuelleSeite().isEmpty());
    // The page reached by keyword is kept for comparison, because Inhalt() must lead somewhere
    // else in the same window.
    const QString seite = fenster->AktuelleSeite();

    hilfe.Inhalt();
    EXPECT_EQ(&hilfe.Fenster(), fenster);
    EXPECT_EQ(Hilfefenster_(), 1);
    EXPECT_NE(fenster->AktuelleSeite(), seite);
    hilfe.Beenden();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(aufzeichnung.texte(), QStringList()) << "the help file was found";
}

TEST(HilfeBeiBedarf, AsksAgainWhenNoViewerCouldBeBuilt) {
    int versuche = 0;
    // The counter is taken by reference and declared before hilfe, so it outlives the factory that
    // increments it.
    HilfeBeiBedarf hilfe([&versuche] {
        ++versuche;
        return std::unique_ptr<Hilfe>();
    });
    hilfe.Inhalt();
    hilfe.Stichwort(QStringLiteral("Mass"));
    EXPECT_FALSE(hilfe.Gebaut());
    // A null result is not remembered: Inhalt() makes the first attempt and Stichwort() the
    // second.
    EXPECT_EQ(versuche, 2);
    hilfe.Beenden();
    EXPECT_EQ(versuche, 2) << "quitting builds nothing";
}

}  // namespace
}  // namespace grepton
