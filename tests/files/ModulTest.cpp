// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a module: a sound one gives its entry point; a missing, damaged or
// foreign one, or one of another interface version, is refused with a reason
// naming it, without blocking and without being mapped.
#include "Modul.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

namespace grepton {
namespace {

namespace fs = std::filesystem;
using ProbeEinstieg = int();

// The folder's name holds the process id, so test processes running side by side keep apart. Tests
// within one process reuse the name one after another, which is why TearDown removes the whole
// tree.
class ModulTest : public testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("grepton-modul-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    // The probe module cut to `laenge` bytes, as a half-copied file.
    fs::path Abgeschnitten(std::uintmax_t laenge) const {
        const fs::path kopie = ordner / "abgeschnitten.so";
        // The cuts share one file name, and copy_file fails on an existing target without this
        // option. Starting again from the whole probe also matters because resize_file would fill
        // a shorter earlier cut with zeros.
        fs::copy_file(PROBEMODUL, kopie, fs::copy_options::overwrite_existing);
        fs::resize_file(kopie, laenge);
        return kopie;
    }

    fs::path ordner;
};

TEST_F(ModulTest, ASoundModuleGivesItsEntryPoint) {
    Modul modul(PROBEMODUL, 3);
    auto* einstieg = modul.Laden<ProbeEinstieg>();
    ASSERT_NE(einstieg, nullptr) << modul.Fehler();
    EXPECT_EQ(einstieg(), 42);
    // A second call on the same object must give the same address as the first.
    EXPECT_EQ(modul.Laden<ProbeEinstieg>(), einstieg);
}

TEST_F(ModulTest, ABrokenModuleIsRefusedNamingItAndWhy) {
    const auto groesse = fs::file_size(PROBEMODUL);
    struct Fall {
        const char* name;
        // Run just before its case is loaded, not while the table is built: the three cut cases
        // share one file, and each needs its own length on disk at that moment.
        std::function<fs::path()> anlegen;
        std::uint32_t version;
        // Looked for as a part of the error text, which must also hold the path.
        const char* grund;
    };
    const std::vector<Fall> faelle = {
        {"missing", [&] { return ordner / "fehlt.so"; }, 3, "No such file or directory"},
        {"a folder", [&] { return ordner; }, 3, "is not a regular file"},
        {"a FIFO",
         [&] {
             const fs::path fifo = ordner / "fifo.so";
             ::mkfifo(fifo.c_str(), 0600);
             return fifo;
         },
         3, "is not a regular file"},
        {"not a module",
         [&] {
             std::ofstream(ordner / "text.so") << "not a module\n";
             return ordner / "text.so";
         },
         3, "is not a module"},
        {"cut in half", [&] { return Abgeschnitten(groesse / 2); }, 3, "is incomplete"},
        {"one byte short", [&] { return Abgeschnitten(groesse - 1); }, 3, "is incomplete"},
        {"cut after its ELF header", [&] { return Abgeschnitten(64); }, 3, "is incomplete"},
        {"another interface version", [&] { return fs::path(PROBEMODUL); }, 4,
         "has interface version 3, the program needs 4"},
    };
    for (const Fall& fall : faelle) {
        const fs::path pfad = fall.anlegen();
        Modul modul(pfad.string(), fall.version);
        // A FIFO would block the loader for ever; the test waits a few seconds.
        auto laden = std::async(std::launch::async, [&] { return modul.Laden<ProbeEinstieg>(); });
        // Checked before get(), which would wait without a limit. The future is declared after
        // modul, so it is destroyed first and the reference held by the task stays valid.
        ASSERT_EQ(laden.wait_for(std::chrono::seconds(10)), std::future_status::ready) << fall.name;
        EXPECT_EQ(laden.get(), nullptr) << fall.name;
        EXPECT_NE(modul.Fehler().find(pfad.string()), std::string::npos) << fall.name << ": " << modul.Fehler();
        EXPECT_NE(modul.Fehler().find(fall.grund), std::string::npos) << fall.name << ": " << modul.Fehler();
    }
}

// The same Modul object is asked twice, with the file made whole in between, so a failed load must
// not be remembered as the final answer.
TEST_F(ModulTest, AModuleRepairedAfterAFailureLoads) {
    const fs::path pfad = Abgeschnitten(100);
    Modul modul(pfad.string(), 3);
    EXPECT_EQ(modul.Laden<ProbeEinstieg>(), nullptr);
    fs::copy_file(PROBEMODUL, pfad, fs::copy_options::overwrite_existing);
    auto* einstieg = modul.Laden<ProbeEinstieg>();
    ASSERT_NE(einstieg, nullptr) << modul.Fehler();
    EXPECT_EQ(einstieg(), 42);
}

}  // namespace
}  // namespace grepton
