/*
 * Compares rendered pictures with expected ones, allowing small colour differences and a small
 * share of differing pixels. MatchesGolden finds or rewrites the stored picture and passes it to
 * PicturesMatch, which checks the sizes and then lets DiffPicture count the differences and draw
 * them. When the comparison fails on size or content, pictures are written to the failure folder
 * and their paths go into the assertion message.
 */
#include "testkit/ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace Scour::Testing {

using Vantry::Platform::Picture;
using Vantry::Platform::Rgba;

namespace {

// The largest difference in one channel, not the sum. (10, 20, 30, 255) against (12, 16, 30, 255)
// gives 4, which is over the default tolerance of 3, while three channels that are each off by 3
// still count as equal.
int ChannelDistance(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Returns text for the failure message in both cases: the path written, or the reason why it could
// not be. A picture that cannot be saved therefore does not hide the mismatch being reported.
std::string WriteFailure(const Picture& p, const std::string& name, const char* kind) {
    std::error_code ec;
    const auto folder = FailureFolder();
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / (name + "." + kind + ".png");
    std::string error;
    if (!p.SavePng(file.string(), &error)) {
        return "(could not write " + file.string() + ": " + error + ")";
    }
    return file.string();
}

}  // namespace

std::filesystem::path FailureFolder() {
    std::error_code ec;
    // On Linux this link leads to the running program, so the folder does not depend on where the
    // test was started. If the link cannot be read, the current directory is used.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto base = ec ? std::filesystem::current_path(ec) : exe.parent_path();
    return base / "image-failures";
}

// Both pictures must have the same size, since the loops follow `actual` and read `expected` at
// the same places. PicturesMatch checks this before it calls.
Picture DiffPicture(const Picture& actual, const Picture& expected, int channelTolerance, long& differing) {
    differing = 0;
    Picture diff(actual.Width(), actual.Height());
    for (int row = 0; row < actual.Height(); ++row) {
        for (int x = 0; x < actual.Width(); ++x) {
            const Rgba a = actual.PixelAtRow(x, row);
            const Rgba e = expected.PixelAtRow(x, row);
            if (ChannelDistance(a, e) > channelTolerance) {
                ++differing;
                diff.SetPixelAtRow(x, row, {255, 0, 0, 255});
            } else {
                // Equal pixels become a pale grey between 160 for black and 223 for white (765 /
                // 12 = 63), so the value fits a byte and the red marks stand out.
                const auto grey = static_cast<uint8_t>(160 + (a.r + a.g + a.b) / 12);
                diff.SetPixelAtRow(x, row, {grey, grey, grey, 255});
            }
        }
    }
    return diff;
}

::testing::AssertionResult PicturesMatch(const Picture& actual, const Picture& expected,
                                         const std::string& name, ImageTolerance tolerance) {
    // Tested before the sizes, so that two empty pictures do not pass as a match.
    if (actual.Empty()) {
        return ::testing::AssertionFailure() << name << ": the actual picture is empty";
    }
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        return ::testing::AssertionFailure()
               << name << ": size " << actual.Width() << "x" << actual.Height()
               << " differs from the expected " << expected.Width() << "x" << expected.Height()
               << "; actual written to " << WriteFailure(actual, name, "actual");
    }
    long differing = 0;
    const Picture diff = DiffPicture(actual, expected, tolerance.channel, differing);
    // Widened to double before the multiplication, so a large picture cannot overflow int.
    const double total = static_cast<double>(actual.Width()) * actual.Height();
    const double share = static_cast<double>(differing) / total;
    // The limit itself still passes. At 1280x800 there are 1024000 pixels, so the default share of
    // 0.002 allows 2048 differing pixels and fails at 2049.
    if (share <= tolerance.differingShare) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << name << ": " << differing << " of " << static_cast<long>(total)
           << " pixels differ by more than " << tolerance.channel << " (allowed share "
           << tolerance.differingShare << "); actual " << WriteFailure(actual, name, "actual") << ", diff "
           << WriteFailure(diff, name, "diff");
}

::testing::AssertionResult MatchesGolden(const Picture& actual, const std::string& name,
                                         ImageTolerance tolerance) {
    const auto golden = std::filesystem::path(SCOUR_TEST_DATA_DIR) / "golden" / (name + ".png");
    const char* update = std::getenv("SCOUR_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the file. The test then passes without a comparison,
    // whatever the picture shows.
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        std::error_code ec;
        std::filesystem::create_directories(golden.parent_path(), ec);
        std::string error;
        if (!actual.SavePng(golden.string(), &error)) {
            return ::testing::AssertionFailure() << "cannot update " << golden.string() << ": " << error;
        }
        std::cout << "golden picture rewritten: " << golden.string() << "\n";
        return ::testing::AssertionSuccess();
    }
    Picture expected;
    std::string error;
    // A golden picture that is missing or unreadable is a failure, so a new test cannot pass
    // before its picture has been made.
    if (!Picture::LoadPng(golden.string(), expected, &error)) {
        return ::testing::AssertionFailure()
               << "no golden picture " << golden.string() << " (" << error
               << "); run with SCOUR_UPDATE_GOLDEN=1 to make it; actual written to "
               << WriteFailure(actual, name, "actual");
    }
    return PicturesMatch(actual, expected, name, tolerance);
}

}  // namespace Scour::Testing
