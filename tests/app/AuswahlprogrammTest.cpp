// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over to the selection program, against real local sockets.
#include <gtest/gtest.h>
#include <unistd.h>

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

QByteArray Nachricht(const QByteArray& befehl) { return QByteArray("System") + '\0' + befehl + '\0'; }

// The selection program's socket, served in this process: one message per connection.
class Horcher {
public:
    explicit Horcher(const QString& pfad) {
        server.listen(pfad);
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            QLocalSocket* socket = server.nextPendingConnection();
            const std::size_t nummer = offen.size();
            offen.emplace_back();
            QObject::connect(socket, &QLocalSocket::readyRead,
                             [this, socket, nummer] { offen[nummer] += socket->readAll(); });
            QObject::connect(socket, &QLocalSocket::disconnected, [this, socket, nummer] {
                offen[nummer] += socket->readAll();
                nachrichten.push_back(offen[nummer]);
            });
        });
    }
    bool Empfangen(std::size_t anzahl) {
        return QTest::qWaitFor([&] { return nachrichten.size() >= anzahl; }, 5000);
    }

    std::vector<QByteArray> offen;        // per connection, as it arrives
    std::vector<QByteArray> nachrichten;  // per closed connection
    QLocalServer server;                  // last, so that its sockets go before the lists they fill
};

struct OhneFragen final : grepton::Benutzer {
    void ZeigeHinweis(std::string_view) override {}
    void Leitungen1Click() override {}
};

class AuswahlprogrammTest : public ::testing::Test {
protected:
    QTemporaryDir laufzeit;
    QTemporaryDir programme;  // the only folder on PATH
    grepton::test::Umgebung xdgRuntime{"XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path())};
    grepton::test::Umgebung suchpfad{"PATH", QFile::encodeName(programme.path())};
    grepton::test::Aufzeichnung rueckmeldung;
};

TEST_F(AuswahlprogrammTest, SendsPumpAndCupAsOneMessage) {
    struct Fall {
        const char* name;
        std::function<void(Sitzung&)> vorbereiten;
        QByteArray befehl;
    };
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
    EXPECT_EQ(tarvik.offen.size(), 2u);
    EXPECT_EQ(tarvik.nachrichten[0], Nachricht("VACPUMP:R/94102/10;VACCUP:"));
    EXPECT_EQ(tarvik.nachrichten[1], tarvik.nachrichten[0]);
}

TEST_F(AuswahlprogrammTest, StartsTheServerFromPathWhenNoneAnswers) {
    const QString protokoll = laufzeit.filePath(QStringLiteral("empfangen"));
    QFile skript(programme.filePath(QStringLiteral("Tarvik")));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write("#!/bin/sh\nTARVIK_PROTOKOLL='" + QFile::encodeName(protokoll) +
                 "' exec '" TARVIK_ATTRAPPE "' \"$@\"\n");
    skript.close();
    skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    grepton::Uebergeben(Sitzung());

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(protokoll); }, 5000));
    QFile empfangen(protokoll);
    ASSERT_TRUE(empfangen.open(QIODevice::ReadOnly));
    EXPECT_EQ(empfangen.readAll(), "System\n" + Nachricht("VACPUMP:R/94102/10;VACCUP:"));
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

TEST_F(AuswahlprogrammTest, WithoutAnyServerEndsSilently) {
    grepton::Uebergeben(Sitzung());
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
    EXPECT_FALSE(QFile::exists(grepton::TarvikSocket()));
}

TEST_F(AuswahlprogrammTest, IgnoresASocketOwnedBySomeoneElse) {
    QLocalServer fremd;
    ASSERT_TRUE(fremd.listen(grepton::TarvikSocket()));
    if (::chown(QFile::encodeName(grepton::TarvikSocket()).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "changing the socket's owner needs root";
    grepton::Uebergeben(Sitzung());
    // A connection, had one been made, would be waiting already.
    EXPECT_FALSE(fremd.waitForNewConnection(0));
    EXPECT_TRUE(rueckmeldung.meldungen.empty());
}

TEST(TarvikSocket, LiesInTheRuntimeFolderOrElseInTempWithTheUserId) {
    {
        grepton::test::Umgebung xdg("XDG_RUNTIME_DIR", "/run/user/1234");
        EXPECT_EQ(grepton::TarvikSocket(), QStringLiteral("/run/user/1234/Tarvik"));
    }
    grepton::test::Umgebung ohne("XDG_RUNTIME_DIR", "");
    grepton::test::Umgebung tmp("TMPDIR", "/tmp");
    EXPECT_EQ(grepton::TarvikSocket(), QStringLiteral("/tmp/Tarvik-%1").arg(::getuid()));
}

}  // namespace
