// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CUPS scheduler of the test's own: its own configuration, spool and socket
// in a temporary directory, with one raw queue that writes its jobs to a file.
// The process's CUPS client is pointed at it through CUPS_SERVER, so it must
// start before anything in the process talks to CUPS.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace grepton::test {

class PrivaterDruckdienst {
public:
    static constexpr const char* Warteschlange = "Grepton-Test";

    // Empty when the scheduler runs and its queue accepts jobs, else the reason.
    QString Starten() {
        const QStringList sbin = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")};
        cupsd_ = QStandardPaths::findExecutable(QStringLiteral("cupsd"), sbin);
        lpadmin_ = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), sbin);
        if (cupsd_.isEmpty() || lpadmin_.isEmpty()) return QStringLiteral("cupsd or lpadmin not installed");
        if (!dir_.isValid()) return QStringLiteral("no temporary directory");
        // The scheduler's filters and backends run as another user and must reach the spool.
        QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"spool", "cache", "state", "log", "ausgabe"}) {
            QDir(dir_.path()).mkdir(QLatin1String(sub));
            QFile::setPermissions(dir_.filePath(QLatin1String(sub)), QFile::Permissions(0x7777));
        }
        Schreiben("cupsd.conf", "Listen " + Socket() +
                                    "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                    "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
        const QString d = dir_.path();
        Schreiben("cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nTempDir " + d +
                                         "/spool\nCacheDir " + d + "/cache\nStateDir " + d + "/state\nErrorLog " + d +
                                         "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                                         "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                         "FileDevice Yes\n" +
                                         (getuid() == 0 ? "SystemGroup root\n" : ""));
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        cupsd_prozess_.start(cupsd_, {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath("cupsd.conf"),
                                      QStringLiteral("-s"), dir_.filePath("cups-files.conf")});
        if (!cupsd_prozess_.waitForStarted()) return QStringLiteral("cupsd did not start");
        if (!QTest::qWaitFor(
                [&] {
                    return Lauf(lpadmin_, {"-p", Warteschlange, "-E", "-v", "file:" + Ausgabe(), "-m", "raw"}) == 0 ||
                           cupsd_prozess_.state() == QProcess::NotRunning;
                },
                20000) ||
            cupsd_prozess_.state() == QProcess::NotRunning)
            return QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(cupsd_prozess_.readAll());
        return {};
    }

    ~PrivaterDruckdienst() {
        if (cupsd_prozess_.state() == QProcess::NotRunning) return;
        cupsd_prozess_.terminate();
        cupsd_prozess_.waitForFinished();
    }

    // The queue stops or starts accepting jobs (cupsreject, cupsaccept).
    bool Annehmen(bool an) {
        const QString programm =
            QStandardPaths::findExecutable(an ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        return !programm.isEmpty() && Lauf(programm, {Warteschlange}) == 0;
    }

private:
    QString Ausgabe() const { return dir_.filePath(QStringLiteral("ausgabe/auftrag.pdf")); }
    QString Socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    void Schreiben(const char* name, const QString& text) {
        QFile datei(dir_.filePath(QLatin1String(name)));
        if (datei.open(QIODevice::WriteOnly)) datei.write(text.toUtf8());
    }
    static int Lauf(const QString& programm, const QStringList& argumente) {
        QProcess p;
        p.start(programm, argumente);
        if (!p.waitForFinished()) return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir dir_;
    QString cupsd_, lpadmin_;
    QProcess cupsd_prozess_;
};

}  // namespace grepton::test
