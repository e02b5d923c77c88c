// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over to the selection program, against real local sockets.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "Aufzeichnung.h"
#include "Auswahlprogramm.h"
#include "Berechnung.h"
#include "Sitzung.h"
#include "Umgebung.h"

namespace {

using grepton::Sitzung;

// The bytes expected on the socket: the topic "System" and the command, each closed by a zero
// byte. The zeros are appended as single characters because a literal given to QByteArray would
// end at the first one.
QByteArray Nachricht(const QByteArray& befehl) { return QByteArray("System") + '\0' + befehl + '\0'; }

// The selection program's socket, served in this process: one message per connection.
class Horcher {
public:
    // Handles each connection by signals, so nothing arrives unless this thread's event loop runs,
    // as it does in Empfangen.
    explicit Horcher(const QString& pfad) {
        server.listen(pfad);
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            QLocalSocket* socket = server.nextPendingConnection();
            // The index is kept instead of a reference, because a later connection can make the
            // list grow and move its elements.
            const std::size_t nummer = offen.size();
            offen.emplace_back();
            QObject::connect(socket, &QLocalSocket::readyRead,
                             [this, socket, nummer] { offen[nummer] += socket->readAll(); });
            QObject::connect(socket, &QLocalSocket::disconnected, [this, socket, nummer] {
                // Takes what is still unread at the close before the message counts as complete.
                // `nachrichten` is thus in the order of closing, `offen` in the order of
                // connecting.
                offen[nummer] += socket->readAll();
                nachrichten.push_back(offen[nummer]);
            });
        });
    }
    bool Empfangen(std::size_t anzahl) {
        // Waits up to five seconds for the total since construction, not for a number of new
        // messages.
        return QTest::qWaitFor([&] { return nachrichten.size() >= anzahl; }, 5000);
    }

    std::vector<QByteArray> offen;        // per connection, as it arrives
    std::vector<QByteArray> nachrichten;  // per closed connection
    QLocalServer server;                  // last, so that its sockets go before the lists they fill
};

// Answers nothing and shows nothing, so that a calculation can run in a test without a user.
struct OhneFragen final : grepton::Benutzer {
    void ZeigeHinweis(std::string_view) override {}
    void Leitungen1Click() override {}
};

// Both folders are declared before the variables that take their paths, since members are
// initialised in this order. PATH names an empty folder, so no installed selection program can be
// started by a test.
class AuswahlprogrammTest : public ::testing::Test {
protected:
    QTemporaryDir laufzeit;
    QTemporaryDir programme;  // the only folder on PATH
    grepton::test::Umgebung xdgRuntime{"XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path())};
    grepton::test::Umgebung suchpfad{"PATH", QFile::encodeName(programme.path())};
    grepton::test::Aufzeichnung rueckmeldung;
};

TEST_F(AuswahlprogrammTest, SendsPumpAndCupAsOneMessage) {
    // `vorbereiten` changes a fresh session, and `befehl` is the command expected from it.
    struct Fall {
        const char* name;
        std::function<void(Sitzung&)> vorbereiten;
        QByteArray befehl;
    };
    // The limit of 255 applies to the whole command: the fixed part "VACPUMP:R/94102/10;VACCUP:"
    // takes 26 characters, so 229 of the 300 nines remain. Before a calculation the cup is left
    // empty, but its key is still sent.
    const std::vector<Fall> faelle = {
        {"before any recalculation", [](Sitzung&) {}, "VACPUMP:R/94102/10;VACCUP:"},
        {"after a calculation",
         [](Sitzung& s) {
             s.calc.Masse = 5.0;
             s.calc.Abmessung = 200.0;
             s.calc.Leitungsdurchmesser = 6.0;
             s.calc.Leitungslaenge = 1000;
             OhneFragen benutzer;
             grepton::BerechnungAusfuehren(s, benutzer);
         },
         "VACPUMP:R/94102/10;VACCUP:R/94310/01"},
        {"another pump selected", [](Sitzung& s) { s.anzeige.CBoxPumpe = 5; }, "VACPUMP:R/94102/120;VACCUP:"},
        {"an over-long caption is cut at 255 characters",
         [](Sitzung& s) { s.anzeige.ausgabe.afType = std::string(300, '9'); },
         "VACPUMP:R/94102/10;VACCUP:" + QByteArray(255 - 26, '9')},
    };
    Horcher tarvik(grepton::TarvikSocket());
    ASSERT_TRUE(tarvik.server.isListening());
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Sitzung sitzung;
        fall.vorbereiten(sitzung);
        // One server serves all cases, so each waits for one message more than there were before
        // its own hand-over.
        const std::size_t vorher = tarvik.nachrichten.size();
        grepton::Uebergeben(sitzung);
        ASSERT_TRUE(tarvik.Empfangen(vorher + 1));
        EXPECT_EQ(tarvik.nachrichten.back(), Nachricht(fall.befehl));
    }
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

TEST_F(AuswahlprogrammTest, EachHandOverOpensItsOwnConversation) {
    Horcher tarvik(grepton::TarvikSocket());
    const Sitzung sitzung;
    grepton::Uebergeben(sitzung);  // quit question answered No
    grepton::Uebergeben(sitzung);  // then Yes
    ASSERT_TRUE(tarvik.Empfangen(2));
    // `offen` has one entry per connection, so two messages sent over a single connection would
    // not pass.
    EXPECT_EQ(tarvik.offen.size(), 2u);
    EXPECT_EQ(tarvik.nachrichten[0], Nachricht("VACPUMP:R/94102/10;VACCUP:"));
    EXPECT_EQ(tarvik.nachrichten[1], tarvik.nachrichten[0]);
}

TEST_F(AuswahlprogrammTest, StartsTheServerFromPathWhenNoneAnswers) {
    const QString protokoll = laufzeit.filePath(QStringLiteral("empfangen"));
    // The script carries the name that is looked up on PATH. It hands the record's path to the
    // test program through the environment and replaces itself with that program, passing on its
    // arguments.
    QFile skript(programme.filePath(QStringLiteral("Tarvik")));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("#!/bin/sh\nTARVIK_PROTOKOLL='" + QFile::encodeName(protokoll) +
                 "' exec '" TARVIK_ATTRAPPE "' \"$@\"\n");
    // Closing writes out the text and ends the write access before the script is run.
    skript.close();
    skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    grepton::Uebergeben(Sitzung());

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(protokoll); }, 5000));
    QFile empfangen(protokoll);
    ASSERT_TRUE(empfangen.open(QIODevice::ReadOnly));
    // The record is expected to start with the line "System", followed by the same bytes a running
    // server would receive.
    EXPECT_EQ(empfangen.readAll(), "System\n" + Nachricht("VACPUMP:R/94102/10;VACCUP:"));
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

// No socket exists and PATH holds no program, so the hand-over has nobody to reach; it must
// neither show a message nor leave a socket file behind.
TEST_F(AuswahlprogrammTest, WithoutAnyServerEndsSilently) {
    grepton::Uebergeben(Sitzung());
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
    EXPECT_FALSE(QFile::exists(grepton::TarvikSocket()));
}

TEST_F(AuswahlprogrammTest, IgnoresASocketOwnedBySomeoneElse) {
    QLocalServer fremd;
    ASSERT_TRUE(fremd.listen(grepton::TarvikSocket()));
    // The server still runs in this process, and only the owner of its socket file changes.
    if (::chown(QFile::encodeName(grepton::TarvikSocket()).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "changing the socket's owner needs root";
    grepton::Uebergeben(Sitzung());
    // A connection, had one been made, would be waiting already.
    EXPECT_FALSE(fremd.waitForNewConnection(0));
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

// A selection program run by another user (uid 65534) on the socket's path, in a child process:
// it reports how many bytes each connection brought. Only root can start it.
class FremderServer {
public:
    // Returns once the child is listening. Without root or a pipe, no child is started and
    // Gestartet() stays false, which lets the test skip.
    explicit FremderServer(const QString& pfad) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(pfad);
        // The terminating zero comes from the initialisation of `adresse`, so the path must be
        // shorter than `sun_path`.
        std::memcpy(adresse.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (::geteuid() != 0 || ::pipe(bericht_) != 0) return;
        kind_ = ::fork();
        if (kind_ == 0) Dienen(adresse);
        char bereit = 0;
        // The child sends 'r' only after listen() has succeeded, so from here on the socket file
        // exists and accepts connections.
        gestartet_ = kind_ > 0 && ::read(bericht_[0], &bereit, 1) == 1 && bereit == 'r';
    }
    ~FremderServer() {
        // The check matters beyond tidiness: kill() with -1 would signal every process this user
        // may reach.
        if (kind_ > 0) {
            ::kill(kind_, SIGTERM);
            ::waitpid(kind_, nullptr, 0);
        }
        ::close(bericht_[0]);
        ::close(bericht_[1]);
    }
    bool Gestartet() const { return gestartet_; }
    // Bytes received on the first connection; -1 when none came within a second.
    long Empfangen() {
        long anzahl = -1;
        pollfd warten{bericht_[0], POLLIN, 0};
        // The child waits one second for a connection and then reports, so three seconds leave it
        // time. -1 remains when no report comes, and -2 marks an incomplete one.
        if (::poll(&warten, 1, 3000) == 1 && ::read(bericht_[0], &anzahl, sizeof anzahl) != sizeof anzahl) anzahl = -2;
        return anzahl;
    }

private:
    // Only calls that are safe in a child of a threaded process.
    [[noreturn]] void Dienen(const sockaddr_un& adresse) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The group is changed first, because without root it could no longer be changed. Binding
        // comes after both, so that the socket file belongs to user 65534.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || s < 0 ||
            ::bind(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(s, 4) != 0)
            ::_exit(1);
        (void)!::write(bericht_[1], "r", 1);
        pollfd warten{s, POLLIN, 0};
        long anzahl = -1;
        if (::poll(&warten, 1, 1000) == 1) {
            const int v = ::accept(s, nullptr, nullptr);
            char puffer[512];
            // From here 0 means connected but nothing received, as opposed to -1 for no
            // connection.
            anzahl = 0;
            // Reads until the other side closes, adding up all pieces.
            for (ssize_t n; (n = ::read(v, puffer, sizeof puffer)) > 0;) anzahl += n;
        }
        (void)!::write(bericht_[1], &anzahl, sizeof anzahl);
        ::_exit(0);
    }

    // One pipe from child to parent carries first the ready sign and then the byte count.
    int bericht_[2] = {-1, -1};
    pid_t kind_ = -1;
    bool gestartet_ = false;
};

// Another user's server gets nothing: neither on the socket itself nor when
// the path was swapped after the owner check (simulated by giving the socket
// file to the user while the other user still serves it).
TEST_F(AuswahlprogrammTest, SendsNothingToAnotherUsersServer) {
    struct Fall {
        const char* name;
        bool pfadGehoertDemNutzer;
        long erwartet;  // bytes the other user's server receives; -1: it is not even connected
    };
    // A temporary folder is open to its owner only; the other user must be able to create the
    // socket in it.
    ASSERT_EQ(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0777), 0);
    for (const Fall& fall : {Fall{"socket of the other user", false, -1}, Fall{"swapped path", true, 0}}) {
        SCOPED_TRACE(fall.name);
        // The previous case leaves its socket file behind, and bind() fails on a path that exists.
        QFile::remove(grepton::TarvikSocket());
        FremderServer fremd(grepton::TarvikSocket());
        if (!fremd.Gestartet()) GTEST_SKIP() << "a server of another user needs root";
        if (fall.pfadGehoertDemNutzer) {
            // Now the file's owner looks right while the process behind it is still the other
            // user's. The hand-over may connect, but has to notice this before sending, hence 0
            // bytes and not -1.
            ASSERT_EQ(::lchown(QFile::encodeName(grepton::TarvikSocket()).constData(), ::getuid(), ::getgid()), 0);
        }
        grepton::Uebergeben(Sitzung());
        EXPECT_EQ(fremd.Empfangen(), fall.erwartet);
    }
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

TEST(TarvikSocket, LiesInTheRuntimeFolderOrElseInTempWithTheUserId) {
    {
        // Limited to this block, so that the fallback below is tested with its own value.
        grepton::test::Umgebung xdg("XDG_RUNTIME_DIR", "/run/user/1234");
        EXPECT_EQ(grepton::TarvikSocket(), QStringLiteral("/run/user/1234/Tarvik"));
    }
    // An empty variable counts as not set.
    grepton::test::Umgebung ohne("XDG_RUNTIME_DIR", "");
    // TMPDIR must not influence the path: even with /var/tmp the socket is expected in /tmp, with
    // the user id keeping the users' names apart.
    for (const char* tmpdir : {"/tmp", "/var/tmp", ""}) {
        grepton::test::Umgebung tmp("TMPDIR", tmpdir);
        EXPECT_EQ(grepton::TarvikSocket(), QStringLiteral("/tmp/Tarvik-%1").arg(::getuid())) << tmpdir;
    }
}

}  // namespace
