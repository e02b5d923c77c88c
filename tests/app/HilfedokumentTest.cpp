// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfedokument.h"

#include "QtDruck.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace grepton {
namespace {

const QString Beispiel = QStringLiteral(R"(<html><head><style>h1 { color: navy; }</style></head><body>
<!-- A page is written <section id="name"><h1>Title</h1>...</section>. -->
<section id="contents"><h1>Grepton &amp; <em>Help</em></h1><p><a href="#mass">Mass</a></p></section>
<section class="page" id="mass">
  <h1>Handling object</h1>
  <h2 id="temperature">Surface temperature</h2><p>−10 &#8230; 70 &#xB0;C</p>
</section>
<section id="index"><h1>Index</h1>
<dl class="keywords">
<dt>Mass</dt><dd><a href="#mass">Handling object</a></dd>
<dt>Temperature</dt>
  <dd><a href="#temperature">Handling object: temperature</a></dd>
  <dd><a href="#nowhere">a page that does not exist</a></dd>
  <dd><a href="#contents">Contents</a></dd>
<dt>Broken</dt><dd><a href="#nowhere">leads nowhere</a></dd>
<dt>Silicone &amp; heat</dt><dd><a href="#temperature">Heat</a></dd>
</dl></section>
</body></html>)");

TEST(Hilfedokument, PagesTitlesAndPlaces) {
    const auto d = Hilfedokument::Lesen(Beispiel);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ErsteSeite(), "contents");
    EXPECT_EQ(d->Titel("contents"), "Grepton & Help");
    EXPECT_EQ(d->Titel("mass"), "Handling object");
    EXPECT_EQ(d->SeiteZu("mass"), "mass");
    EXPECT_EQ(d->SeiteZu("temperature"), "mass");
    EXPECT_EQ(d->SeiteZu("nowhere"), "");

    // A page is served alone, with the document's style and its title.
    const QString html = d->Html("mass");
    EXPECT_TRUE(html.contains("<title>Handling object</title>"));
    EXPECT_TRUE(html.contains("h1 { color: navy; }"));
    EXPECT_TRUE(html.contains("Surface temperature"));
    EXPECT_FALSE(html.contains("Grepton &amp; <em>Help</em>"));
    EXPECT_EQ(d->Html("nowhere"), "");
}

TEST(Hilfedokument, KeywordIndex) {
    const auto d = Hilfedokument::Lesen(Beispiel);
    ASSERT_TRUE(d);
    // Entries that lead nowhere are dropped, and a keyword without any topic with them.
    EXPECT_EQ(d->Stichwoerter(), QStringList({"Mass", "Silicone & heat", "Temperature"}));

    const auto themen = d->Themen("  tEmPeRaTuRe ");
    ASSERT_EQ(themen.size(), 2u);
    EXPECT_EQ(themen[0].ziel, "temperature");
    EXPECT_EQ(themen[0].titel, "Handling object: temperature");
    EXPECT_EQ(themen[1].ziel, "contents");
    EXPECT_TRUE(d->Themen("Broken").empty());
    EXPECT_TRUE(d->Themen("Mas").empty());
}

TEST(Hilfedokument, TextsWithoutPagesAreNoDocument) {
    for (const char* text : {"", "<html><body><p>Just text.</p></body></html>", "<section><h1>No id</h1></section>",
                             "<section id=\"open\"><h1>Never closed</h1>"}) {
        EXPECT_FALSE(Hilfedokument::Lesen(QString::fromUtf8(text))) << text;
    }
    EXPECT_FALSE(Hilfedokument::Laden(QDir::temp().filePath("grepton-no-such-help-file.html")));
}

// The help file the programs use: the copy beside them in the build tree.
class GreptonHilfedatei : public testing::Test {
protected:
    static QString Pfad() { return QDir(QCoreApplication::applicationDirPath()).filePath("GREPTNGB.HLP"); }
};

TEST_F(GreptonHilfedatei, EveryLinkAndIndexEntryLeadsToAPlace) {
    QFile datei(Pfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << Pfad().toStdString();
    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromUtf8(datei.readAll()).remove(kommentar);
    const auto d = Hilfedokument::Lesen(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Titel("contents"), "Grepton Help");
    EXPECT_FALSE(d->Titel("index").isEmpty());

    static const QRegularExpression verweis(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = verweis.globalMatch(text); it.hasNext();) {
        const QString ziel = it.next().captured(1);
        EXPECT_FALSE(d->SeiteZu(ziel).isEmpty()) << "broken link #" << ziel.toStdString();
    }
    // Every keyword written into the index survived, so none of its entries was broken.
    static const QRegularExpression stichwort(QStringLiteral("<dt>([^<]+)</dt>"));
    for (auto it = stichwort.globalMatch(text); it.hasNext();) {
        const QString wort = it.next().captured(1);
        EXPECT_FALSE(d->Themen(wort).empty()) << wort.toStdString();
    }
}

}  // namespace
}  // namespace grepton
