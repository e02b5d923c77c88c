// SPDX-License-Identifier: GPL-3.0-or-later
// The printer and PDF entry points, checked on real PDF files with poppler.
#include "Drucken.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "Berichtssitzung.h"
#include "Detailblock.h"
#include "QtZeichenflaeche.h"

namespace grepton::test {
namespace {

// Output of a poppler tool, or a null string when it is not installed.
QString Poppler(const QString& programm, const QStringList& argumente) {
    // A missing tool gives a null string rather than a test failure. SetUp looks for pdfinfo only,
    // so in a test body a null result from pdftotext makes the text checks fail.
    if (QStandardPaths::findExecutable(programm).isEmpty()) return {};
    QProcess p;
    p.start(programm, argumente);
    // The error text takes the place of the output. It matches none of the expected values, so the
    // caller's check fails, and those that print the output show the reason.
    if (!p.waitForFinished() || p.exitCode() != 0) return QStringLiteral("failed: ") + p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Feld(const QString& info, const QString& name) {
    // With MultilineOption ^ and $ match at each line, so "Pages:   1" yields "1" for the name
    // "Pages". The name goes into the pattern unescaped and must hold no special characters.
    const auto m = QRegularExpression("^" + name + ":\\s*(.*)$", QRegularExpression::MultilineOption).match(info);
    // An absent field gives a null string, which differs from each value the tests expect.
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

class Drucken : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure or a skip in SetUp keeps the test body from running.
        ASSERT_TRUE(dir.isValid());
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    }
    QString Pfad(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // GoogleTest builds a new fixture for each test, so neither the files nor changes to the
    // session carry over. The folder is removed with its contents at the end.
    QTemporaryDir dir;
    Sitzung sitzung = Gerechnet();
};

TEST_F(Drucken, PdfEineSeiteA4MitTitelUndDenTextenAnIhremPlatz) {
    const QString pdf = Pfad("bericht.pdf");
    BerichtAlsPdf(pdf, sitzung);
    const QString info = Poppler("pdfinfo", {pdf});
    EXPECT_EQ(Feld(info, "Pages"), "1");
    EXPECT_EQ(Feld(info, "Title"), "Grepton");
    EXPECT_TRUE(Feld(info, "Page size").endsWith("(A4)")) << info.toStdString();

    // The "-" sends the text to standard output, where Poppler reads it.
    const QString text = Poppler("pdftotext", {"-layout", pdf, "-"});
    for (const char* t : {"Calculation with Grepton", "Order 4711: sheet metal, 400 x 200 mm", "Handling Object",
                          "R/94310/01", "R/94102/10", "All results without guarantee !"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // The title's left edge 1.5 cm from the page's, the top of its cell 5 cm down (1 cm = 72 / 2.54 pt).
    const QString boxen = Poppler("pdftotext", {"-bbox", pdf, "-"});
    // With -bbox pdftotext writes one element per word, its corners in points from the page's top
    // left. The [^>]* keeps the match inside one tag, so the numbers belong to the word
    // "Calculation" itself.
    const auto m = QRegularExpression(R"re(xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Calculation<)re").match(boxen);
    ASSERT_TRUE(m.hasMatch()) << boxen.toStdString();
    // 1.5 cm is 42.52 pt, and the tolerance of 0.05 cm is about 1.4 pt.
    EXPECT_NEAR(m.captured(1).toDouble() * 2.54 / 72, 1.5, 0.05);
    EXPECT_NEAR(m.captured(2).toDouble() * 2.54 / 72, 5.0, 0.05);
}

// The details window prints its lines on a page of their own, as a PDF printer shows.
TEST_F(Drucken, DetailseiteMitUeberschriftUndDenZeilen) {
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = Pfad("details.pdf");
    drucker.setOutputFileName(pdf);
    SeiteDrucken(drucker, Detailseite(sitzung));
    EXPECT_EQ(Feld(Poppler("pdfinfo", {pdf}), "Pages"), "1");
    const QString text = Poppler("pdftotext", {"-layout", pdf, "-"});
    for (const char* t : {"Calculation Details", "Forces", "Decisive load case", "horizontal",
                          "Required force in total", "98.10", "Vacuum Pump R/94102/10", "Effective volume"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << '\n' << text.toStdString();
}

TEST_F(Drucken, PdfDateiNichtBeschreibbar) {
    // Nothing creates the folder "fehlt", so the file cannot be opened there.
    const QString pdf = Pfad("fehlt/bericht.pdf");
    // EXPECT_THROW would not give access to the message, which has to name the path.
    try {
        BerichtAlsPdf(pdf, sitzung);
        ADD_FAILURE() << "no failure reported";
    } catch (const Druckfehler& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(pdf)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

// A folder on a tmpfs of 64 KiB holding the given file, with 16 KiB left: less than a
// report takes, more than one write. Empty when mounting is not allowed here.
QString VollerOrdner(const QString& ordner, const QString& name, const QByteArray& inhalt) {
    // The folder has to exist before it can serve as a mount point. Mounting needs privileges, so
    // an ordinary user gets the empty path and the case is skipped.
    if (!QDir().mkpath(ordner) || ::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0, "size=64k") != 0)
        return {};
    // The old report goes in first, while there is still room for it.
    QFile alt(ordner + "/" + name);
    alt.open(QIODevice::WriteOnly);
    alt.write(inhalt);
    alt.close();
    QFile fueller(ordner + "/fueller");
    fueller.open(QIODevice::WriteOnly);
    // With pages of 4 KiB the short report takes one and the filler eleven: 64 - 4 - 44 leaves 16
    // KiB. The destructor flushes and closes the filler on return.
    fueller.write(QByteArray(44 * 1024, 'x'));
    return ordner + "/" + name;
}

// What is at the path stays as it was and the error names the file and the reason.
TEST_F(Drucken, PdfErsetztNurVollstaendigUndNurRegulaereDateien) {
    struct Fall {
        const char* name;
        std::function<QString(const QString& ordner)> vorbereiten;  // the target; empty to skip
        const char* grund;
    };
    // The full-disk case writes these bytes, and the loop compares the file with them afterwards.
    const QByteArray alt = "the previous report";
    const std::vector<Fall> faelle = {
        {"disk full", [&](const QString& o) { return VollerOrdner(o + "/voll", "bericht.pdf", alt); },
         "No space left on device"},
        {"named pipe",
         [](const QString& o) {
             // An ordinary open of a pipe for writing waits for a reader, so a target of this kind
             // could hang the test instead of reporting an error.
             const QString p = o + "/fifo";
             return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? p : QString();
         },
         "it is not a regular file"},
        {"device node",
         [](const QString& o) {
             // Creating a device node needs privileges; without them the empty path skips this
             // case.
             const QString p = o + "/null";
             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? p : QString();
         },
         "it is not a regular file"},
        {"folder",
         [](const QString& o) {
             QDir(o).mkdir("ordner");
             return o + "/ordner";
         },
         "it is not a regular file"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets its own folder, removed at the end of the pass.
        QTemporaryDir ordner;
        const QString pfad = fall.vorbereiten(ordner.path());
        // GTEST_SKIP would return from the whole test and drop the remaining cases, hence the
        // printed note and the continue.
        if (pfad.isEmpty()) {
            std::printf("[  SKIPPED ] %s: needs root\n", fall.name);
            continue;
        }
        struct stat vorher {};
        ::stat(QFile::encodeName(pfad).constData(), &vorher);
        try {
            BerichtAlsPdf(pfad, sitzung);
            ADD_FAILURE() << "no failure reported";
        } catch (const Druckfehler& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("\"" + pfad + "\" could not be written: " + fall.grund))
                << e.what();
        }
        struct stat nachher {};
        ::stat(QFile::encodeName(pfad).constData(), &nachher);
        // The mode includes the file type, so a pipe turned into a regular file shows here. The
        // inode number shows whether another file was moved over the path, even one with equal
        // content.
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        // Only the full-disk case has a regular file. Its tmpfs must be detached before the
        // temporary folder can be removed, and MNT_DETACH does so even though f still has the file
        // open.
        if (S_ISREG(vorher.st_mode)) {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), alt);
            ::umount2(QFile::encodeName(QFileInfo(pfad).path()).constData(), MNT_DETACH);
        }
    }
}

TEST_F(Drucken, DruckerVersagtUndDruecktBeimNaechstenAuftrag) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(Pfad("fehlt/auftrag.pdf"));
    // The same QPrinter is used again below, so this also checks that a failed job leaves nothing
    // behind that stops the next one.
    EXPECT_THROW(BerichtDrucken(drucker, sitzung), Druckfehler);

    const QString pdf = Pfad("auftrag.pdf");
    drucker.setOutputFileName(pdf);
    BerichtDrucken(drucker, sitzung);
    // The test sets no document name itself; it comes from BerichtDrucken and shows up again as
    // the PDF's title.
    EXPECT_EQ(drucker.docName(), "Grepton");
    const QString info = Poppler("pdfinfo", {pdf});
    EXPECT_EQ(Feld(info, "Pages"), "1");
    EXPECT_EQ(Feld(info, "Title"), "Grepton");
}

TEST_F(Drucken, AbgebrochenerAuftragHindertDenNaechstenNicht) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(Pfad("abgebrochen.pdf"));
    {
        // The inner block destroys the drawing surface before the printer gets its next job.
        auto f = Druckerflaeche(drucker);
        f.DokumentBeginnen("Grepton");
        // The failure comes after the document has begun, and nothing here ends it explicitly. The
        // clean-up is left to the destructor of f.
        EXPECT_THROW(f.BildGestreckt(0, 0, 10, 10, "Logo99"), Druckfehler);
    }
    const QString pdf = Pfad("danach.pdf");
    drucker.setOutputFileName(pdf);
    BerichtDrucken(drucker, sitzung);
    // One page means that nothing of the aborted job ran into this one.
    EXPECT_EQ(Feld(Poppler("pdfinfo", {pdf}), "Pages"), "1");
}

}  // namespace
}  // namespace grepton::test
