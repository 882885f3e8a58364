/*
 * Checks the in-memory picture type and the comparison that picture tests rely on. Pixels are
 * written by row from the top and read by screen position from the bottom, and a PNG round trip
 * has to keep the bytes. The comparison allows a difference per channel and a share of pixels
 * beyond it; on failure it writes the actual picture and a marked difference to files and names
 * them in its message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/Picture.h"
#include "platform/render/RenderScene.h"
#include "testkit/ImageCompare.h"

using namespace Vantry::Platform;
using Scour::Testing::ImageTolerance;
using Scour::Testing::PicturesMatch;

namespace {

// Red follows the column and green the row, so swapped axes or a flipped picture show up. Values
// stay distinct up to 26 columns or rows; after that x * 10 passes 255 and wraps.
Picture Gradient(int w, int h) {
    Picture p(w, h);
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            p.SetPixelAtRow(x, row, {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(row * 10), 100, 255});
        }
    }
    return p;
}

}  // namespace

TEST(Picture, PixelsByScreenPositionCountRowsFromTheBottom) {
    Picture p(3, 2);
    p.SetPixelAtRow(0, 0, {1, 2, 3, 4});
    // In a picture 2 high, row 0 from the top is y = 1 from the bottom.
    EXPECT_EQ(p.PixelAt(0, 1), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(p.PixelAt(0, 0), (Rgba{}));
    // Positions outside the picture give a default pixel, so callers may probe beyond the edge.
    EXPECT_EQ(p.PixelAt(3, 0), (Rgba{}));
    EXPECT_EQ(p.PixelAt(-1, 0), (Rgba{}));
}

TEST(Picture, SurvivesAPngRoundTrip) {
    const Picture p = Gradient(7, 5);
    const auto file = std::filesystem::temp_directory_path() / "scour-picture-roundtrip.png";
    std::string error;
    ASSERT_TRUE(p.SavePng(file.string(), &error)) << error;
    Picture back;
    ASSERT_TRUE(Picture::LoadPng(file.string(), back, &error)) << error;
    EXPECT_EQ(back.Width(), 7);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Bytes(), p.Bytes());
    std::filesystem::remove(file);
    EXPECT_FALSE(Picture::LoadPng(file.string(), back, &error));
    EXPECT_FALSE(error.empty());
}

TEST(ImageCompare, AcceptsSmallDifferencesAndRejectsLargeOnes) {
    const Picture expected = Gradient(10, 10);
    Picture nearly = expected;
    // The gradient has {30, 30, 100} here, so the largest change is 3. That is just within the
    // tolerance, and the pixel doesn't count towards the share, which is 0.
    nearly.SetPixelAtRow(3, 3, {33, 30, 102, 255});
    EXPECT_TRUE(PicturesMatch(nearly, expected, "nearly", ImageTolerance{3, 0}));

    Picture off = expected;
    off.SetPixelAtRow(4, 4, {255, 255, 255, 255});
    // One pixel of a hundred: within a 2% share, not within 0.5%.
    EXPECT_TRUE(PicturesMatch(off, expected, "one_off", ImageTolerance{3, 0.02}));
    const auto result = PicturesMatch(off, expected, "one_off", ImageTolerance{3, 0.005});
    ASSERT_FALSE(result);
    const auto actualFile = Scour::Testing::FailureFolder() / "one_off.actual.png";
    const auto diffFile = Scour::Testing::FailureFolder() / "one_off.diff.png";
    EXPECT_NE(std::string(result.message()).find(actualFile.string()), std::string::npos) << result.message();
    EXPECT_NE(std::string(result.message()).find(diffFile.string()), std::string::npos);
    Picture diff;
    ASSERT_TRUE(Picture::LoadPng(diffFile.string(), diff));
    // The difference picture marks a pixel beyond the tolerance in pure red, and a matching
    // neighbour must not look the same.
    EXPECT_EQ(diff.PixelAtRow(4, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_NE(diff.PixelAtRow(5, 4), (Rgba{255, 0, 0, 255}));
    Picture written;
    ASSERT_TRUE(Picture::LoadPng(actualFile.string(), written));
    EXPECT_EQ(written.Bytes(), off.Bytes());
}

TEST(ImageCompare, RejectsADifferentSizeOrAnEmptyPicture) {
    EXPECT_FALSE(PicturesMatch(Gradient(10, 10), Gradient(10, 9), "sizes"));
    // Two empty pictures are equal, but accepting them would let a capture that drew nothing pass.
    EXPECT_FALSE(PicturesMatch(Picture(), Picture(), "empty"));
}

TEST(ImageCompare, AMissingGoldenFails) {
    // The golden asked for below has to stay absent, so the test steps aside in the mode that
    // writes them.
    if (std::getenv("SCOUR_UPDATE_GOLDEN") != nullptr) {
        GTEST_SKIP() << "golden pictures are being rewritten";
    }
    const auto result = Scour::Testing::MatchesGolden(Gradient(4, 4), "no_such_golden_picture");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("SCOUR_UPDATE_GOLDEN=1"), std::string::npos);
}
