/*
 * Opens shared libraries at run time and binds their functions to typed pointers, with the C maths
 * library as the sample. Open() gives null and an error when the library is missing, and Resolve()
 * fills either the whole set of pointers or none. The mixer, curl, image and font wrappers are
 * then loaded both from their real libraries and from the maths library, which lacks their
 * functions.
 */
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/curl/CurlLibrary.h"
#include "platform/mixer/MixerLibrary.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/TtfLibrary.h"

using Vantry::Platform::SharedLibrary;

namespace {

using Unary = double(double);
using Binary = double(double, double);

}  // namespace

TEST(SharedLibraryTest, ResolvesEveryFunctionOrNoneAndSaysWhichIsMissing) {
    std::string error;
    const auto libm = SharedLibrary::Open("libm.so.6", error);
    // Asserted because the rest of the test calls through this pointer.
    ASSERT_NE(libm, nullptr) << error;
    EXPECT_EQ(libm->Soname(), "libm.so.6");

    Unary* cosine = nullptr;
    Binary* power = nullptr;
    ASSERT_TRUE(
        libm->Resolve({SharedLibrary::Bind(cosine, "cos"), SharedLibrary::Bind(power, "pow")}, error));
    // Checked before the calls below, since calling a null function pointer would crash the whole
    // test run.
    ASSERT_NE(cosine, nullptr);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0) << "the typed pointer calls the library's function";
    EXPECT_EQ(power(2.0, 10.0), 1024.0);

    struct Case {
        std::vector<const char*> names;
        const char* missing;
    };
    // The missing name comes second in one case and first in the other. In the first case "cos"
    // can be found, yet its pointer must stay null too.
    for (const Case& c : std::vector<Case>{{{"cos", "scour_no_such_function"}, "scour_no_such_function"},
                                           {{"scour_first_missing", "pow"}, "scour_first_missing"}}) {
        Unary* first = nullptr;
        Unary* second = nullptr;
        // Emptied so that the message compared below comes from this attempt.
        error.clear();
        EXPECT_FALSE(libm->Resolve(
            {SharedLibrary::Bind(first, c.names[0]), SharedLibrary::Bind(second, c.names[1])}, error));
        EXPECT_EQ(error, std::string("libm.so.6 has no function ") + c.missing);
        EXPECT_EQ(first, nullptr) << "all or nothing";
        EXPECT_EQ(second, nullptr);
    }
}

TEST(SharedLibraryTest, AMissingLibraryIsNoneWithItsName) {
    std::string error;
    EXPECT_EQ(SharedLibrary::Open("libscour-not-here.so.7", error), nullptr);
    // rfind with position 0 matches at the start only, so this checks a prefix and leaves the rest
    // of the message open.
    EXPECT_EQ(error.rfind("cannot open libscour-not-here.so.7", 0), 0u) << error;
}

// Each library the game opens while running: found on this machine, and a library without its functions
// (libm) named with the first one missing.
TEST(SharedLibraryTest, EveryOpenedLibraryIsFoundAndOneWithoutItsFunctionsSaysWhich) {
    using namespace Vantry::Platform;
    // These four need the real libraries installed on the machine that runs the tests.
    EXPECT_NE(MixerLibrary::Get(), nullptr);
    EXPECT_NE(CurlLibrary::Get(), nullptr);
    EXPECT_NE(ImageLibrary::Get(), nullptr);
    EXPECT_NE(TtfLibrary::Get(), nullptr);
    struct Case {
        std::function<bool(std::string&)> load;
        const char* missing;
    };
    // Comparing with null inside each lambda turns the wrappers' results into a plain bool, so one
    // table can hold all four. The library itself opens, so the error has to come from the
    // function lookup.
    const std::vector<Case> cases = {
        {[](std::string& e) { return MixerLibrary::Load("libm.so.6", e) != nullptr; }, "Mix_OpenAudio"},
        {[](std::string& e) { return CurlLibrary::Load("libm.so.6", e) != nullptr; }, "curl_global_init"},
        {[](std::string& e) { return ImageLibrary::LoadLibrary("libm.so.6", e) != nullptr; }, "IMG_Load"},
        {[](std::string& e) { return TtfLibrary::Load("libm.so.6", e) != nullptr; }, "TTF_Init"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.load(error));
        EXPECT_EQ(error, std::string("libm.so.6 has no function ") + c.missing);
    }
}
