/*
 * Checks that window width, height and fullscreen state survive a save and a load through a
 * Storage on a scratch folder, and that bad content gives the defaults of 1280 by 800, windowed.
 * The fixture owns the folder and a LogSink, so a test can look at both the files left behind and
 * the warnings logged. A bad file is expected to be moved aside, after which saving works again.
 * When it cannot be moved, saving must refuse.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "WindowSettings.h"
#include "platform/Log.h"
#include "platform/Storage.h"

using Ostrel::Cleaning::WindowSettings;
using Vantry::Platform::LogLevel;
using Vantry::Platform::LogSink;
using Vantry::Platform::Storage;
namespace fs = std::filesystem;

namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder, and
    // wiping first drops whatever an earlier run with the same id left behind.
    WindowSettingsTest()
        : folder(fs::temp_directory_path() / ("scour-window-" + std::to_string(::getpid()))), log(false) {
        fs::remove_all(folder);
    }
    ~WindowSettingsTest() override { fs::remove_all(folder); }

    fs::path folder;
    LogSink log;
};

}  // namespace

TEST_F(WindowSettingsTest, TheWindowComesBackAsItWasLeft) {
    Storage storage(folder);
    WindowSettings first;
    first.Load(storage);
    EXPECT_EQ(first.m_width, 1280);
    EXPECT_EQ(first.m_height, 800);
    EXPECT_FALSE(first.m_fullscreen);
    EXPECT_FALSE(storage.Exists(WindowSettings::kFileName)) << "nothing is written before the game closes";
    first.m_width = 1000;
    first.m_height = 700;
    first.m_fullscreen = true;
    ASSERT_TRUE(first.Save(storage));

    WindowSettings next;
    // A second Storage on the same folder, so the values have to come from the disk and not from
    // anything the first object holds.
    next.Load(Storage(folder));
    EXPECT_EQ(next.m_width, 1000);
    EXPECT_EQ(next.m_height, 700);
    EXPECT_TRUE(next.m_fullscreen);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WindowSettingsTest, ABrokenFileIsSetAsideAndTheDefaultsUsed) {
    // Each text fails for its own reason: empty, cut short, an array, a missing key, a string as
    // the flag, a width too small, a height too large, a fraction, a negative, and a number beyond
    // the range of a double.
    const char* broken[] = {
        "",
        "{\"width\": 1000",
        "[1000, 700, true]",
        "{\"width\": 1000, \"height\": 700}",
        "{\"width\": 1000, \"height\": 700, \"fullscreen\": \"yes\"}",
        "{\"width\": 10, \"height\": 700, \"fullscreen\": false}",
        "{\"width\": 1000, \"height\": 99999999, \"fullscreen\": false}",
        "{\"width\": 1000.5, \"height\": 700, \"fullscreen\": false}",
        "{\"width\": -1000, \"height\": 700, \"fullscreen\": false}",
        "{\"width\": 1e999, \"height\": 700, \"fullscreen\": true}",
    };
    for (const char* text : broken) {
        // Starting from an empty folder makes the kept copy number 1 in each round, which the Read
        // below relies on.
        fs::remove_all(folder);
        Storage storage(folder);
        ASSERT_TRUE(storage.Write(WindowSettings::kFileName, text));
        log.ClearLines();
        WindowSettings w;
        // Neither a default nor a value from the texts, so it shows that a failed Load resets the
        // fields instead of leaving them.
        w.m_width = 5;
        w.Load(storage);
        EXPECT_EQ(w.m_width, 1280) << text;
        EXPECT_EQ(w.m_height, 800) << text;
        EXPECT_FALSE(w.m_fullscreen) << text;
        // Kept for a look, never lost, and the place is free for the next save.
        EXPECT_EQ(storage.Read("window.txt.corrupt.1").value_or("?"), text) << text;
        EXPECT_FALSE(storage.Exists(WindowSettings::kFileName)) << text;
        EXPECT_TRUE(log.Contains("window.txt", LogLevel::Warning)) << text;
        EXPECT_TRUE(w.Save(storage)) << text;
        WindowSettings again;
        again.Load(storage);
        EXPECT_EQ(again.m_width, 1280) << text;
    }
}

TEST_F(WindowSettingsTest, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
    Storage storage(folder);
    ASSERT_TRUE(storage.Write(WindowSettings::kFileName, "not json"));
    // The last kept place is a folder that is not the game's: the bad file cannot move up.
    fs::create_directories(folder / "window.txt.corrupt.5" / "someone-elses");
    WindowSettings w;
    w.Load(storage);
    EXPECT_EQ(w.m_width, 1280);
    EXPECT_TRUE(log.Contains("could not be set aside", LogLevel::Warning));
    // Save has to report failure here, because success would mean that the sole copy of the old
    // content was replaced.
    EXPECT_FALSE(w.Save(storage));
    EXPECT_EQ(storage.Read(WindowSettings::kFileName).value_or(""), "not json");
}
