// SPDX-License-Identifier: GPL-3.0-or-later
// The start-help setting in the settings file and the start-help dialog.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "Aufzeichnung.h"
#include "Dlgstart.h"
#include "Einstellungen.h"
#include "Umgebung.h"

namespace {

using grepton::TDlgStarthilfe;

// Checks how the start-help setting is read from and written to an INI file, and how the dialog
// and the start step use it. The fixture points XDG_CONFIG_HOME at a temporary folder, so each
// test begins without a settings file. Schreiben prepares the file, Schliessen works the dialog
// like a user, and Lesen returns the bytes left on disk. Messages about failed writes are
// collected in rueckmeldung. Two tests need rights to create a device node or to mount a file
// system and skip themselves otherwise.
class StarthilfeTest : public ::testing::Test {
protected:
    // The file is closed when `f` goes out of scope, so the content is complete on disk before the
    // caller goes on.
    void Schreiben(const QByteArray& inhalt) {
        QFile f(grepton::EinstellungsDatei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray Lesen() {
        QFile f(grepton::EinstellungsDatei());
        // The substitute text keeps a missing file apart from an empty one in a failed comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
    // Presses "Close" with the box ticked or not, as a user would.
    void Schliessen(bool anzeigen) {
        TDlgStarthilfe dialog(nullptr);
        dialog.show();
        // Clicks only when the box differs from the wanted state, whatever state the dialog opened
        // with.
        if (dialog.cbStart->isChecked() != anzeigen) QTest::mouseClick(dialog.cbStart, Qt::LeftButton);
        QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
        // The dialog has to close as accepted in every use, including the tests where storing the
        // setting fails.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }

    // Must come before xdgConfig, which takes its path.
    QTemporaryDir konfiguration;
    grepton::test::Umgebung xdgConfig{"XDG_CONFIG_HOME", QFile::encodeName(konfiguration.path())};
    grepton::test::Aufzeichnung rueckmeldung;
};

TEST_F(StarthilfeTest, FileLivesInTheConfigurationFolder) {
    EXPECT_EQ(grepton::EinstellungsDatei(), konfiguration.filePath(QStringLiteral("Greptn12.ini")));
}

TEST_F(StarthilfeTest, ReadsTheSettingLikeAProfileInteger) {
    struct Fall {
        QByteArray inhalt;
        bool an;
    };
    // Only a number equal to zero switches the help off, in decimal, in hex or as a long row of
    // zeros. Text, an empty value and -7 leave it on. Section and key ignore case and surrounding
    // spaces, the key counts only inside [Options], and the first of two equal keys wins.
    const std::vector<Fall> faelle = {
        {"[Options]\nStarthlp=0\n", false},
        {"[Options]\nStarthlp=1\n", true},
        {"[Options]\nStarthlp=0x0\n", false},
        {"[Options]\nStarthlp=0x1F\n", true},
        {"[Options]\nStarthlp=abc\n", true},
        {"[Options]\nStarthlp=\n", true},
        {"[Options]\nStarthlp=-7\n", true},
        {"[Options]\nStarthlp=000000000000000000000000\n", false},
        {"[Options]\r\n Starthlp = 0 \r\n", false},
        {"[options]\nSTARTHLP=0\n", false},
        {"[Window]\nStarthlp=0\n[Options]\nOther=0\n", true},
        {"[Options]\nStarthlp=0\nStarthlp=1\n", false},
        {"Starthlp=0\n", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.inhalt.toStdString());
        Schreiben(fall.inhalt);
        EXPECT_EQ(grepton::StarthilfeAn(), fall.an);
    }
}

TEST_F(StarthilfeTest, WithoutAFileTheStartHelpIsShown) { EXPECT_TRUE(grepton::StarthilfeAn()); }

TEST_F(StarthilfeTest, UntickingAndCloseCreatesTheFile) {
    Schliessen(false);
    EXPECT_EQ(Lesen(), "[Options]\nStarthlp=0\n");
    EXPECT_FALSE(grepton::StarthilfeAn());
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

TEST_F(StarthilfeTest, WritingKeepsEveryOtherSectionAndKey) {
    struct Fall {
        QByteArray vorher, nachher;
    };
    // An existing key is replaced where it stands. A missing one goes behind the section's last
    // key, before the blank line, and the heading keeps its spelling. Without the section, a blank
    // line and the section are appended with the file's own line ends, after completing a last
    // line that lacks one.
    const std::vector<Fall> faelle = {
        {"[Window]\nLeft=10\n\n[Options]\nStarthlp=1\nColour=blue\n\n[Last]\nA=b\n",
         "[Window]\nLeft=10\n\n[Options]\nStarthlp=0\nColour=blue\n\n[Last]\nA=b\n"},
        {"[OPTIONS]\nColour=blue\n\n[Last]\nA=b\n", "[OPTIONS]\nColour=blue\nStarthlp=0\n\n[Last]\nA=b\n"},
        {"[Window]\r\nLeft=10\r\n", "[Window]\r\nLeft=10\r\n\r\n[Options]\r\nStarthlp=0\r\n"},
        {"; no sections yet", "; no sections yet\n\n[Options]\nStarthlp=0\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.vorher.toStdString());
        Schreiben(fall.vorher);
        Schliessen(false);
        EXPECT_EQ(Lesen(), fall.nachher);
    }
}

TEST_F(StarthilfeTest, ATickedBoxOrTheWindowFrameWritesNothing) {
    // The help is on without a file, so confirming the ticked box has nothing to store.
    Schliessen(true);
    EXPECT_FALSE(QFile::exists(grepton::EinstellungsDatei()));

    TDlgStarthilfe dialog(nullptr);
    dialog.show();
    dialog.cbStart->setChecked(false);
    // Closing by the window frame drops the change; unticking the box is stored only through the
    // button.
    dialog.close();
    EXPECT_FALSE(QFile::exists(grepton::EinstellungsDatei()));
}

TEST_F(StarthilfeTest, AFileThatCannotBeWrittenIsReportedAndTheDialogClosesAnyway) {
    // A folder in the file's place cannot be written, whoever runs the test.
    ASSERT_TRUE(QDir(konfiguration.path()).mkdir(QStringLiteral("Greptn12.ini")));
    Schliessen(false);
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Fehler"));
    // The message has to name the file, so that the user knows which path to look at.
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(grepton::EinstellungsDatei()));
}

// A device node in the file's place stays as it is; replacing it would break whatever uses it.
TEST_F(StarthilfeTest, ADeviceNodeInTheFilesPlaceIsReportedAndKept) {
    const QByteArray pfad = QFile::encodeName(grepton::EinstellungsDatei());
    // Character device 1,3 is the Linux null device. It accepts writes and discards them, so a
    // plain write would appear to succeed without storing anything.
    if (::mknod(pfad.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    Schliessen(false);
    struct stat danach {};
    ASSERT_EQ(::stat(pfad.constData(), &danach), 0);
    // Type and device number together show that the node is the same kind as before and was not
    // replaced by a regular file.
    EXPECT_TRUE(S_ISCHR(danach.st_mode));
    EXPECT_EQ(danach.st_rdev, makedev(1, 3));
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Fehler"));
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(QLatin1String("it is not a regular file")))
        << rueckmeldung.meldungen[0].text.toStdString();
}

// On a disk that fills while the file is written, the old file stays whole and the error names it.
TEST_F(StarthilfeTest, AFullDiskKeepsTheOldFile) {
    // The old content is 31898 bytes: 8 for the heading and 31890 for the thousand entries.
    QByteArray alt = "[Other]\n";
    for (int i = 0; i < 1000; ++i) alt += "Eintrag" + QByteArray::number(i) + "=" + QByteArray(20, 'x') + "\n";
    const QString ordner = konfiguration.filePath(QStringLiteral("voll"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    if (::mount("tmpfs", QFile::encodeName(ordner).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    // Set only after the mount, so the settings file is looked for on the small file system from
    // here on.
    grepton::test::Umgebung voll{"XDG_CONFIG_HOME", QFile::encodeName(ordner)};
    Schreiben(alt);
    QFile fueller(ordner + QStringLiteral("/fueller"));
    ASSERT_TRUE(fueller.open(QIODevice::WriteOnly));
    // Fills the 65536 bytes up to a rest of 12288: 21350 bytes of filler beside the 31898 of the
    // old file. A second copy of the settings no longer fits, while the old one is complete.
    fueller.write(QByteArray(64 * 1024 - alt.size() - 12 * 1024, 'x'));
    fueller.close();
    Schliessen(false);
    // Read before the unmount, because the content of a tmpfs disappears with it.
    const QByteArray danach = Lesen();
    ::umount2(QFile::encodeName(ordner).constData(), MNT_DETACH);
    EXPECT_EQ(danach, alt);
    ASSERT_EQ(rueckmeldung.meldungen.size(), 1u);
    EXPECT_EQ(rueckmeldung.meldungen[0].art, QStringLiteral("Fehler"));
    EXPECT_TRUE(rueckmeldung.meldungen[0].text.contains(ordner + QStringLiteral("/Greptn12.ini")))
        << rueckmeldung.meldungen[0].text.toStdString();
}

// What the main window's start-help step opens: nothing, or the start help, modal over it.
QString StarthilfeSchrittZeigt(QWidget* hauptfenster) {
    // Stays empty when no start help opens, which is the answer for a step that shows nothing.
    QString gezeigt;
    QTimer zeitgeber;  // dies with this function, so a timer left unfired cannot reach `gezeigt`
    zeitgeber.setSingleShot(true);
    QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<TDlgStarthilfe*>(QApplication::activeModalWidget())) {
            gezeigt = modal->windowTitle();
            if (modal->parentWidget() != hauptfenster) gezeigt += QStringLiteral(" (wrong owner)");
            // Lets the blocked step return, and does so without storing the setting.
            modal->reject();
        }
    });
    // Started before the step, since an opened dialog blocks it; the timer then fires in the
    // dialog's event loop.
    zeitgeber.start(0);
    grepton::StarthilfeSchritt(hauptfenster);
    return gezeigt;
}

TEST_F(StarthilfeTest, TheStartHelpStepFollowsTheSetting) {
    QWidget hauptfenster;
    hauptfenster.show();
    // No settings file exists yet, so the help appears. The rejected dialog leaves none behind
    // either, and the file written next is what turns the second call silent.
    EXPECT_EQ(StarthilfeSchrittZeigt(&hauptfenster), QStringLiteral("Start Grepton"));
    Schreiben("[Options]\nStarthlp=0\n");
    EXPECT_EQ(StarthilfeSchrittZeigt(&hauptfenster), QString());
}

}  // namespace
