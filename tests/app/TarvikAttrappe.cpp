// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-in for the selection program in the tests: listens on the
// conversation's socket, writes its arguments (one line) and the first
// message it receives to the file named by TARVIK_PROTOKOLL, then ends.
// TARVIK_FRIST_MS sets how long it waits for that message (default 10 s).
#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSaveFile>
#include <QTimer>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString pfad = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("Tarvik"));
    QLocalServer::removeServer(pfad);
    QLocalServer server;
    if (!server.listen(pfad)) return 1;

    QByteArray protokoll = app.arguments().mid(1).join(QLatin1Char(' ')).toUtf8() + '\n';
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [&, socket] { protokoll += socket->readAll(); });
        QObject::connect(socket, &QLocalSocket::disconnected, [&, socket] {
            protokoll += socket->readAll();
            QSaveFile datei(qEnvironmentVariable("TARVIK_PROTOKOLL"));
            if (datei.open(QIODevice::WriteOnly)) {
                datei.write(protokoll);
                datei.commit();
            }
            app.quit();
        });
    });
    // Never outlive a test that sends nothing.
    const int frist = qEnvironmentVariableIntValue("TARVIK_FRIST_MS");
    QTimer::singleShot(frist > 0 ? frist : 10000, &app, &QCoreApplication::quit);
    return app.exec();
}
