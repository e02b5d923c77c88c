// SPDX-License-Identifier: GPL-3.0-or-later
// The printer and PDF entry points, checked on real PDF files with poppler.
#include "Drucken.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Berichtssitzung.h"
#include "QtZeichenflaeche.h"

namespace grepton::test {
namespace {

// Output of a poppler tool, or a null string when it is not installed.
QString Poppler(const QString& programm, const QStringList& argumente) {
    if (QStandardPaths::findExecutable(programm).isEmpty()) return {};
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished() || p.exitCode() != 0) return QStringLiteral("failed: ") + p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Feld(const QString& info, const QString& name) {
    const auto m = QRegularExpression("^" + name + ":\\s*(.*)$", QRegularExpression::MultilineOption).match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

class Drucken : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils missing";
    }
    QString Pfad(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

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

    const QString text = Poppler("pdftotext", {"-layout", pdf, "-"});
    for (const char* t : {"Calculation with Grepton", "Order 4711: sheet metal, 400 x 200 mm", "Handling Object",
                          "R/94310/01", "R/94102/10", "All results without guarantee !"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // The title's left edge 1.5 cm from the page's, the top of its cell 5 cm down (1 cm = 72 / 2.54 pt).
    const QString boxen = Poppler("pdftotext", {"-bbox", pdf, "-"});
    const auto m = QRegularExpression(R"re(xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Calculation<)re").match(boxen);
    ASSERT_TRUE(m.hasMatch()) << boxen.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble() * 2.54 / 72, 1.5, 0.05);
    EXPECT_NEAR(m.captured(2).toDouble() * 2.54 / 72, 5.0, 0.05);
}

TEST_F(Drucken, PdfDateiNichtBeschreibbar) {
    const QString pdf = Pfad("fehlt/bericht.pdf");
    try {
        BerichtAlsPdf(pdf, sitzung);
        ADD_FAILURE() << "no failure reported";
    } catch (const Druckfehler& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(pdf)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Drucken, DruckerVersagtUndDruecktBeimNaechstenAuftrag) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(Pfad("fehlt/auftrag.pdf"));
    EXPECT_THROW(BerichtDrucken(drucker, sitzung), Druckfehler);

    const QString pdf = Pfad("auftrag.pdf");
    drucker.setOutputFileName(pdf);
    BerichtDrucken(drucker, sitzung);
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
        QtZeichenflaeche f(drucker);
        f.DokumentBeginnen("Grepton");
        EXPECT_THROW(f.BildGestreckt(0, 0, 10, 10, "Logo99"), Druckfehler);
    }
    const QString pdf = Pfad("danach.pdf");
    drucker.setOutputFileName(pdf);
    BerichtDrucken(drucker, sitzung);
    EXPECT_EQ(Feld(Poppler("pdfinfo", {pdf}), "Pages"), "1");
}

}  // namespace
}  // namespace grepton::test
