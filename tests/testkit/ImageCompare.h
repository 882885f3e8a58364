#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless/Picture.h"

namespace Scour::Testing {

struct ImageTolerance {
    // Largest difference in any channel (0..255) for two pixels to count as equal.
    int channel = 3;
    // Largest share (0..1) of pixels allowed to differ.
    double differingShare = 0.002;
};

// Compares two pictures. On a mismatch the actual picture and a diff picture (differing pixels red over a
// faded copy) are written to FailureFolder() as NAME.actual.png and NAME.diff.png, and named in the message.
::testing::AssertionResult PicturesMatch(const Vantry::Platform::Picture& actual,
                                         const Vantry::Platform::Picture& expected, const std::string& name,
                                         ImageTolerance tolerance = {});

// Compares with the golden picture tests/data/golden/NAME.png. With SCOUR_UPDATE_GOLDEN=1 in the environment
// the golden file is written from `actual` instead.
::testing::AssertionResult MatchesGolden(const Vantry::Platform::Picture& actual, const std::string& name,
                                         ImageTolerance tolerance = {});

// Where failure pictures go: "image-failures" beside the test program.
std::filesystem::path FailureFolder();

// The diff picture of two pictures of one size; `differing` gets the count of differing pixels.
Vantry::Platform::Picture DiffPicture(const Vantry::Platform::Picture& actual,
                                      const Vantry::Platform::Picture& expected, int channelTolerance,
                                      long& differing);

}  // namespace Scour::Testing
