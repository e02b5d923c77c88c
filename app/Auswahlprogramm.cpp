// SPDX-License-Identifier: GPL-3.0-or-later
#include "Auswahlprogramm.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "Sitzung.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace grepton {

namespace {

constexpr int BefehlLaenge = 255;
constexpr int WarteGrenzeMs = 1000;  // quitting never waits longer for the server
constexpr int SchreibGrenzeMs = 500;

const QString Dienst = QStringLiteral("Tarvik");
const QString Thema = QStringLiteral("System");

uint Nutzer() {
#ifdef Q_OS_UNIX
    return ::getuid();
#else
    return 0;
#endif
}

// A socket in a shared directory could belong to someone else: talk only to
// the user's own, never through a link another user may have planted.
bool EigenerSocket(const QString& pfad) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::lstat(QFile::encodeName(pfad).constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == Nutzer();
#else
    Q_UNUSED(pfad);
    return true;
#endif
}

// The path may have been swapped after the check: what counts is who serves
// the connected socket itself.
bool EigenerServer(const QLocalSocket& socket) {
#ifdef Q_OS_LINUX
    ucred gegenueber{};
    socklen_t laenge = sizeof gegenueber;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &gegenueber, &laenge) ==
               0 &&
           gegenueber.uid == Nutzer();
#else
    Q_UNUSED(socket);
    return true;
#endif
}

bool Verbinden(QLocalSocket& socket, const QString& pfad, int grenzeMs) {
    if (!EigenerSocket(pfad)) return false;
    socket.connectToServer(pfad, QIODevice::WriteOnly);
    if (socket.waitForConnected(grenzeMs) && EigenerServer(socket)) return true;
    socket.abort();
    return false;
}

// The freshly started server needs a moment before its socket exists.
bool NachStartVerbinden(QLocalSocket& socket, const QString& pfad) {
    const QDeadlineTimer frist(WarteGrenzeMs);
    while (!frist.hasExpired()) {
        if (Verbinden(socket, pfad, static_cast<int>(frist.remainingTime()))) return true;
        QThread::msleep(10);
    }
    return false;
}

bool ServerStarten() {
    const QString programm = QStandardPaths::findExecutable(Dienst);
    return !programm.isEmpty() && QProcess::startDetached(programm, {Thema});
}

// One execute transaction: the topic, NUL, the command, NUL.
QByteArray UebergabeNachricht(const QString& befehl) {
    QByteArray nachricht = Thema.toLatin1();
    nachricht.append('\0');
    nachricht.append(befehl.toLatin1());
    nachricht.append('\0');
    return nachricht;
}

}  // namespace

QString UebergabeBefehl(const Sitzung& sitzung) {
    const QString befehl = QStringLiteral("VACPUMP:") + QString::fromStdString(sitzung.PumpenText()) +
                           QStringLiteral(";VACCUP:") + QString::fromStdString(sitzung.anzeige.ausgabe.afType);
    return befehl.left(BefehlLaenge);
}

QString TarvikSocket() {
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty()) return QDir(laufzeit).filePath(Dienst);
    // The documented place, whatever TMPDIR says, so that the selection program finds it.
    return QStringLiteral("/tmp/%1-%2").arg(Dienst).arg(Nutzer());
}

void Uebergeben(const Sitzung& sitzung) {
    const QString pfad = TarvikSocket();
    QLocalSocket socket;
    if (!Verbinden(socket, pfad, WarteGrenzeMs) && !(ServerStarten() && NachStartVerbinden(socket, pfad))) return;
    socket.write(UebergabeNachricht(UebergabeBefehl(sitzung)));
    socket.waitForBytesWritten(SchreibGrenzeMs);
    socket.disconnectFromServer();
}

}  // namespace grepton
