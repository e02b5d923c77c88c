// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file: what happens to a link in the path, to the file's permissions, to a file the user may
// not write and to what is not a regular file.
#include "DateiSchreiben.h"

#include "AlsBenutzer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace grepton {
namespace {

namespace fs = std::filesystem;

class DateiSchreibenTest : public testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("grepton-files-" + std::to_string(::getpid()));
        fs::create_directories(ordner / "a");
        fs::create_directories(ordner / "b");
    }
    void TearDown() override { fs::remove_all(ordner); }

    static std::string Inhalt(const fs::path& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }
    static void Anlegen(const fs::path& pfad, const char* text) { std::ofstream(pfad, std::ios::binary) << text; }

    fs::path ordner;
};

// The file a link names is replaced and the link stays, wherever it points.
TEST_F(DateiSchreibenTest, ALinkIsFollowedAndStays) {
    struct Fall {
        const char* name;
        fs::path verweis;  // what the link a/link holds
        fs::path ziel;     // the file it names, from the test folder
    };
    const std::vector<Fall> faelle = {
        {"relative, into another folder", "../b/ziel", "b/ziel"},
        {"absolute", ordner / "b/ziel", "b/ziel"},
        {"to a link", "link2", "b/ziel"},
        {"to a file not yet there", "../b/neu", "b/neu"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Anlegen(ordner / "b/ziel", "alt");
        fs::remove(ordner / "b/neu");
        fs::remove(ordner / "a/link");
        fs::remove(ordner / "a/link2");
        fs::create_symlink(fall.verweis, ordner / "a/link");
        fs::create_symlink("../b/ziel", ordner / "a/link2");

        ASSERT_EQ(DateiSchreiben((ordner / "a/link").string(), "neu"), std::nullopt);
        EXPECT_TRUE(fs::is_symlink(ordner / "a/link"));
        EXPECT_EQ(fs::read_symlink(ordner / "a/link"), fall.verweis);
        EXPECT_EQ(Inhalt(ordner / fall.ziel), "neu");
        // Nothing left beside the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "b"), fs::directory_iterator()),
                  fall.ziel == "b/neu" ? 2 : 1);
    }
}

TEST_F(DateiSchreibenTest, AReplacedFileKeepsItsPermissionsANewOneFollowsTheUmask) {
    const mode_t maske = ::umask(022);
    for (const mode_t modus : {0600, 0640, 0664}) {
        SCOPED_TRACE(modus);
        const fs::path pfad = ordner / "a/datei";
        Anlegen(pfad, "alt");
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
        ASSERT_EQ(DateiSchreiben(pfad.string(), "neu"), std::nullopt);
        struct stat danach {};
        ASSERT_EQ(::stat(pfad.c_str(), &danach), 0);
        EXPECT_EQ(danach.st_mode & 07777, modus);
        EXPECT_EQ(Inhalt(pfad), "neu");
    }
    // The umask is read as an octal number.
    for (const auto& [umaske, erwartet] :
         std::vector<std::pair<mode_t, mode_t>>{{022, 0644}, {077, 0600}, {002, 0664}}) {
        SCOPED_TRACE(umaske);
        ::umask(umaske);
        const fs::path neu = ordner / "a/neu";
        fs::remove(neu);
        ASSERT_EQ(DateiSchreiben(neu.string(), "neu"), std::nullopt);
        struct stat erstellt {};
        ASSERT_EQ(::stat(neu.c_str(), &erstellt), 0);
        EXPECT_EQ(erstellt.st_mode & 07777, erwartet);
    }
    // The writer leaves the umask as it found it.
    EXPECT_EQ(::umask(maske), 002u);
}

TEST_F(DateiSchreibenTest, OnlyARegularFileIsReplaced) {
    const fs::path pfad = ordner / "a/a.grepton";
    ASSERT_EQ(DateiSchreiben(pfad.string(), "alt"), std::nullopt);
    // A target that is a directory cannot be replaced; the write fails and leaves nothing behind.
    const std::string verzeichnis = (ordner / "a/d").string();
    fs::create_directories(verzeichnis + "/x");
    EXPECT_TRUE(DateiSchreiben(verzeichnis, "neu"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "a"), fs::directory_iterator()), 2);
    // Nor is a named pipe replaced by a regular file.
    const std::string rohr = (ordner / "a/rohr").string();
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    EXPECT_EQ(DateiSchreiben(rohr, "neu"), "it is not a regular file");
    EXPECT_TRUE(fs::is_fifo(rohr));
}

// A file the user may not write is never replaced, whatever its folder
// allows; nor is one in a folder the user may not write. Each is refused as
// the system refuses writing it, and stays byte for byte.
TEST_F(DateiSchreibenTest, AFileTheUserMayNotWriteStaysAsItWas) {
    struct Fall {
        const char* name;
        mode_t datei, ordner;
    };
    for (const Fall& fall : {Fall{"read-only file", 0444, 0777}, Fall{"file without permissions", 0, 0777},
                             Fall{"read-only folder", 0666, 0555}}) {
        SCOPED_TRACE(fall.name);
        const fs::path pfad = ordner / "a/datei";
        Anlegen(pfad, "alt");
        ASSERT_EQ(::chmod(pfad.c_str(), fall.datei), 0);
        ASSERT_EQ(::chmod((ordner / "a").c_str(), fall.ordner), 0);
        std::optional<std::string> fehler;
        {
            const test::AlsBenutzer benutzer;
            fehler = DateiSchreiben(pfad.string(), "neu");
        }
        ASSERT_EQ(::chmod((ordner / "a").c_str(), 0700), 0);
        EXPECT_EQ(fehler, "Permission denied");
        ASSERT_EQ(::chmod(pfad.c_str(), 0600), 0);
        EXPECT_EQ(Inhalt(pfad), "alt");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner / "a"), fs::directory_iterator()), 1);
    }
}

// A folder one may write into but not read cannot be opened to flush its
// entries; the file is written all the same.
TEST_F(DateiSchreibenTest, AFolderThatCannotBeReadIsWrittenInto) {
    const fs::path pfad = ordner / "a/datei";
    ASSERT_EQ(::chmod((ordner / "a").c_str(), 0333), 0);
    std::optional<std::string> fehler;
    {
        const test::AlsBenutzer benutzer;  // root opens any folder
        fehler = DateiSchreiben(pfad.string(), "neu");
    }
    ASSERT_EQ(::chmod((ordner / "a").c_str(), 0700), 0);
    EXPECT_EQ(fehler, std::nullopt);
    EXPECT_EQ(Inhalt(pfad), "neu");
}

}  // namespace
}  // namespace grepton
