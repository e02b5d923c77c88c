// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfedokument.h"

#include "QtDruck.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include <sys/stat.h>

namespace grepton {
namespace {

// Checks how Hilfedokument turns one HTML text into pages, titles, link targets and a keyword
// index. Lesen takes the text itself and Laden a file path, and both give an empty result when
// there is no page to serve. The first tests share this small sample, which mixes good entries
// with a commented-out section, character references and links to nowhere. Later ones feed it
// damaged texts and unusual kinds of file, and the last one checks the help file beside the test
// program.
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
    // The comment at the top of the sample holds a complete section with the id name. If comments
    // were read as content, that section would be the first page instead.
    EXPECT_EQ(d->ErsteSeite(), "contents");
    // The heading is written with a character reference and an em element; the title is plain
    // text, with the reference decoded and the tags gone.
    EXPECT_EQ(d->Titel("contents"), "Grepton & Help");
    EXPECT_EQ(d->Titel("mass"), "Handling object");
    EXPECT_EQ(d->SeiteZu("mass"), "mass");
    // This id belongs to a heading inside the mass section, so the answer is the page around it
    // and not the id itself.
    EXPECT_EQ(d->SeiteZu("temperature"), "mass");
    // An unknown id gives an empty string, which the other tests use as the sign that a link is
    // broken.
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

    // The lookup ignores case and blanks around the word. Temperature has three links, the one to
    // nowhere falls out, and the other two keep their order from the document.
    const auto themen = d->Themen("  tEmPeRaTuRe ");
    ASSERT_EQ(themen.size(), 2u);
    EXPECT_EQ(themen[0].ziel, "temperature");
    EXPECT_EQ(themen[0].titel, "Handling object: temperature");
    EXPECT_EQ(themen[1].ziel, "contents");
    EXPECT_TRUE(d->Themen("Broken").empty());
    // Only a whole keyword counts here; the beginning of one finds no topics.
    EXPECT_TRUE(d->Themen("Mas").empty());
}

TEST(Hilfedokument, TextsWithoutPagesAreNoDocument) {
    // In turn: nothing at all, no section, a section without an id, and a section without its end
    // tag. None of them makes a page.
    for (const char* text : {"", "<html><body><p>Just text.</p></body></html>", "<section><h1>No id</h1></section>",
                             "<section id=\"open\"><h1>Never closed</h1>"}) {
        EXPECT_FALSE(Hilfedokument::Lesen(QString::fromUtf8(text))) << text;
    }
    EXPECT_FALSE(Hilfedokument::Laden(QDir::temp().filePath("grepton-no-such-help-file.html")));
}

// Unclosed pieces leave the rest of the document as a lazy pattern reads it.
TEST(Hilfedokument, UnclosedPiecesSpoilNothingAfterThem) {
    struct Fall {
        const char* was;
        QString html;
        QStringList seiten;  // the titles in order
        QStringList stichwoerter;
    };
    const QString seite = QStringLiteral("<section id=\"a\"><h1>A</h1></section>");
    const QString index = QStringLiteral(
        "<section id=\"index\"><h1>Index</h1><dl class=\"keywords\"><dt>Key</dt><dd><a href=\"#a\">A</a></dd>"
        "</dl></section>");
    // Searching to the end again from each of 20000 openings would mean about 20000 × 20000 / 2 =
    // 200 million visits to a tag, so these cases also show whether reading stays quick. In the
    // comment case the missing end mark means that nothing is commented out, and section b counts
    // as a page.
    const std::vector<Fall> faelle = {
        {"many unclosed sections after the pages",
         seite + index + QStringLiteral("<section id=\"x\">").repeated(20000),
         {"A", "Index"},
         {"Key"}},
        {"an unclosed comment", seite + QStringLiteral("<!-- <section id=\"b\"><h1>B</h1></section>"), {"A", "B"}, {}},
        {"unclosed tags in a title",
         QStringLiteral("<section id=\"a\"><h1>A") + QStringLiteral("<").repeated(20000) + "</h1></section>",
         {"A" + QStringLiteral("<").repeated(20000)},
         {}},
        {"unclosed entries in the index",
         seite + QStringLiteral("<section id=\"index\"><h1>Index</h1><dl class=\"keywords\">") +
             QStringLiteral("<dt>").repeated(20000) + QStringLiteral("<dd>").repeated(20000) +
             "<dt>Key</dt><dd><a href=\"#a\">A</a></dd></dl></section>",
         {"A", "Index"},
         {"Key"}},
        {"a section without id holds one with",
         QStringLiteral("<section><section id=\"a\"><h1>A</h1></section>"),
         {"A"},
         {}},
        {"unclosed headings",
         QStringLiteral("<section id=\"a\">") + QStringLiteral("<h1>").repeated(20000) + "</section>" + index,
         {"", "Index"},
         {"Key"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const auto d = Hilfedokument::Lesen(fall.html);
        ASSERT_TRUE(d);
        QStringList titel;
        // Asks for the ids in a fixed order and lists a page when SeiteZu finds it, whatever its
        // title. The case with unclosed headings relies on this: its page a exists with an empty
        // title and adds an empty string before Index.
        for (const QString& id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("index")})
            if (!d->SeiteZu(id).isEmpty()) titel << d->Titel(id);
        EXPECT_EQ(titel, fall.seiten);
        EXPECT_EQ(d->Stichwoerter(), fall.stichwoerter);
    }
}

// Only a regular file of at most 16 MiB is read; nothing else may block or fill the memory.
TEST(Hilfedokument, LoadsOnlyRegularFilesOfASensibleSize) {
    QTemporaryDir ordner;
    const QByteArray gut = "<section id=\"a\"><h1>A</h1></section>";
    struct Fall {
        const char* was;
        std::function<QString()> anlegen;
        bool geladen;
    };
    // Writes a valid one-page document and pads it with blanks to exactly groesse bytes, so that
    // size alone decides whether it loads. The file is closed when f goes out of scope, which puts
    // all bytes on disk before Laden opens it.
    const auto datei = [&](const char* name, qint64 groesse) {
        QFile f(ordner.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(gut);
        f.write(QByteArray(groesse - gut.size(), ' '));
        return f.fileName();
    };
    // The first two cases sit on both sides of the limit: 16 MiB is 16777216 bytes and loads, one
    // byte more does not.
    const std::vector<Fall> faelle = {
        {"a file of 16 MiB", [&] { return datei("gross", Hilfedokument::GroessteDatei); }, true},
        {"a larger file", [&] { return datei("zu-gross", Hilfedokument::GroessteDatei + 1); }, false},
        {"a named pipe",
         [&] {
             // Opening a pipe for reading normally waits for a writer, and there is none here, so
             // a loader that opened it before checking its kind would hang the test.
             const QString p = ordner.filePath("fifo");
             ::mkfifo(QFile::encodeName(p).constData(), 0600);
             return p;
         },
         false},
        {"a link to a device",
         [&] {
             const QString p = ordner.filePath("null");
             // The link is called null but leads to /dev/zero, which can be read without ever
             // reaching an end. The kind of the target has to count, not that of the link.
             QFile::link(QStringLiteral("/dev/zero"), p);
             return p;
         },
         false},
        {"a folder", [&] { return ordner.path(); }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Each file is made only here, right before it is loaded, and stays in the temporary
        // folder until the test ends.
        EXPECT_EQ(Hilfedokument::Laden(fall.anlegen()).has_value(), fall.geladen);
    }
}

// The help file the programs use: the copy beside them in the build tree.
class GreptonHilfedatei : public testing::Test {
protected:
    // Goes by the program's own folder and not the working directory, so the test can be started
    // from anywhere.
    static QString Pfad() { return QDir(QCoreApplication::applicationDirPath()).filePath("GREPTNGB.HLP"); }
};

TEST_F(GreptonHilfedatei, EveryLinkAndIndexEntryLeadsToAPlace) {
    QFile datei(Pfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << Pfad().toStdString();
    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"),
                                              QRegularExpression::DotMatchesEverythingOption);
    // Comments are cut out first because the searches below run over the raw text and would take
    // links and keywords in a comment for real ones. The lazy pattern stops at the first end mark,
    // and the option lets it run across lines.
    const QString text = QString::fromUtf8(datei.readAll()).remove(kommentar);
    const auto d = Hilfedokument::Lesen(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Titel("contents"), "Grepton Help");
    EXPECT_FALSE(d->Titel("index").isEmpty());

    // Takes only links within the document, those that begin with #, and captures the id without
    // that sign.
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
