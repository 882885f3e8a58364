/*
 * Starts the game several times on one data folder and checks that later starts take their
 * pictures and texts from the cache files of the first. The counts of work done show where each
 * picture or text came from, and the captured first frame must have the same bytes every time.
 * Damaging two files between starts shows that they are noticed, made again and stored again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Picture.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;
using Scour::Testing::HeadlessWorld;
namespace fs = std::filesystem;

namespace {

struct Start {
    Picture firstFrame;
    HeadlessBackend::PictureWork work;
};

// The game started on a tablet's screen with its data in `data`, up to its first frame; with `keepText` its
// text is kept between starts as well.
Start StartGame(const fs::path& data, bool keepText = false) {
    // The world is local, so it is gone when the function returns; only the files under the data
    // folder link one start to the next.
    HeadlessWorld world({800, 500}, {}, data);
    // The caches are set before Boot, so that the very first pictures and texts already go through
    // them.
    world.Backend().SetPictureCache(data / "picturecache");
    if (keepText) {
        world.Backend().SetTextCache(data / "textcache");
    }
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    std::string error;
    EXPECT_TRUE(world.Rt().Boot(&error)) << error;
    world.Step(1, 1.0f / 60.0f);
    Start s;
    EXPECT_TRUE(world.Backend().Capture(world.GetStage(), s.firstFrame, &error)) << error;
    // Counted after Capture, so that drawing done for the capture is included.
    s.work = world.Backend().PictureCounts();
    return s;
}

std::vector<fs::path> CacheFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        files.push_back(e.path());
    }
    // The order of a directory_iterator is unspecified; sorting makes the choice of files to
    // damage repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(StartPictures, ALaterStartCopiesTheFirstFramesPicturesAndADamagedOneIsDrawnAgain) {
    const fs::path data = fs::temp_directory_path() / ("scour-start-pictures-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since a failed ASSERT
    // skips the removal at the end.
    fs::remove_all(data);

    const Start first = StartGame(data);
    ASSERT_GT(first.work.rasterised, 0);
    EXPECT_EQ(first.work.fromCache, 0);
    EXPECT_EQ(first.work.cacheStores, first.work.rasterised) << "every picture drawn is kept";
    const std::vector<fs::path> files = CacheFiles(data / "picturecache");
    // One file per picture stored. If the first start draws 5, the second reads 5; with two files
    // damaged the third reads 3, rejects 2, and draws and stores 2.
    ASSERT_EQ(static_cast<int>(files.size()), first.work.cacheStores);

    const Start second = StartGame(data);
    EXPECT_EQ(second.work.rasterised, 0) << "nothing is drawn from the vector files again";
    EXPECT_EQ(second.work.fromCache, first.work.cacheStores);
    EXPECT_EQ(second.work.cacheRejects, 0);
    EXPECT_EQ(second.firstFrame.Bytes(), first.firstFrame.Bytes()) << "the same pixels";

    // One file cut short, another with a pixel changed.
    ASSERT_GE(files.size(), 2u);
    // Half a file tests the case where data is missing.
    fs::resize_file(files[0], fs::file_size(files[0]) / 2);
    {
        std::fstream f(files[1], std::ios::binary | std::ios::in | std::ios::out);
        // Overwrites the third byte from the end and leaves the length as it was, so the file's
        // size cannot give the damage away. The inner block closes the stream, which puts the byte
        // on disk before the next start.
        f.seekp(-3, std::ios::end);
        f.put('\x7f');
    }
    const Start third = StartGame(data);
    EXPECT_EQ(third.work.cacheRejects, 2);
    EXPECT_EQ(third.work.rasterised, 2);
    EXPECT_EQ(third.work.fromCache, first.work.cacheStores - 2);
    EXPECT_EQ(third.work.cacheStores, 2);
    EXPECT_EQ(third.firstFrame.Bytes(), first.firstFrame.Bytes());

    const Start fourth = StartGame(data);
    EXPECT_EQ(fourth.work.rasterised, 0) << "the damaged files were written again";
    EXPECT_EQ(fourth.work.cacheRejects, 0);
    EXPECT_EQ(fourth.firstFrame.Bytes(), first.firstFrame.Bytes());
    fs::remove_all(data);
}

TEST(StartPictures, ALaterStartReadsItsTextBackWithTheSamePixelsAndADamagedOneIsLaidOutAgain) {
    const fs::path data = fs::temp_directory_path() / ("scour-start-text-" + std::to_string(::getpid()));
    fs::remove_all(data);

    const Start first = StartGame(data, true);
    ASSERT_GT(first.work.textLaidOut, 0) << "the menu shows text";
    EXPECT_EQ(first.work.textFromCache, 0);
    const std::vector<fs::path> files = CacheFiles(data / "textcache");
    ASSERT_EQ(static_cast<int>(files.size()), first.work.textLaidOut) << "every text laid out is kept";

    const Start second = StartGame(data, true);
    EXPECT_EQ(second.work.textLaidOut, 0) << "no text is laid out again";
    EXPECT_EQ(second.work.textFromCache, first.work.textLaidOut);
    EXPECT_EQ(second.firstFrame.Bytes(), first.firstFrame.Bytes()) << "the same pixels";

    // One file cut short, another with its last pixel changed.
    ASSERT_GE(files.size(), 2u);
    fs::resize_file(files[0], fs::file_size(files[0]) / 2);
    {
        std::fstream f(files.back(), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-3, std::ios::end);
        f.put('\x7f');
    }
    const Start third = StartGame(data, true);
    EXPECT_EQ(third.work.textLaidOut, 2);
    EXPECT_EQ(third.work.textFromCache, first.work.textLaidOut - 2);
    EXPECT_EQ(third.firstFrame.Bytes(), first.firstFrame.Bytes());

    const Start fourth = StartGame(data, true);
    EXPECT_EQ(fourth.work.textLaidOut, 0) << "the damaged files were written again";
    EXPECT_EQ(fourth.firstFrame.Bytes(), first.firstFrame.Bytes());

    // The text kept does not change the pixels of a start that keeps none.
    const fs::path bare = data / "without";
    EXPECT_EQ(StartGame(bare).firstFrame.Bytes(), first.firstFrame.Bytes());
    fs::remove_all(data);
}
