/*
 * Checks command-line parsing against a table of argument lists, then the help and version texts,
 * and finally the size parser by itself. A table row holds the arguments, the expected verdict,
 * and either a check of the resulting options or a piece of the expected error. Each row is parsed
 * into fresh options, so no setting carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppOptions.h"

using Ostrel::Cleaning::AppOptions;

namespace {

// An accepted row needs a real check, since calling an empty std::function throws. A refused row
// puts nullptr there to reach the error field after it.
struct OptionCase {
    std::vector<const char*> args;
    bool accepted;
    // What the parse must leave (checked only when accepted), or a piece of the error.
    std::function<bool(const AppOptions&)> check;
    // An empty piece is found in any string, so a refused row has to fill this in for its message
    // to be tested.
    const char* error = "";
};

// Takes the list by value because it puts a program name in front, as main would receive it. The
// rows therefore hold only what the user types, and two arguments give a count of 3.
bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error) {
    args.insert(args.begin(), "scour");
    return AppOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

}  // namespace

TEST(AppOptions, EachOptionAsAParentWouldTypeIt) {
    const OptionCase cases[] = {
        {{},
         true,
         [](const AppOptions& o) {
             return !o.fullscreen && !o.noSound && !o.noMusic && !o.help && !o.debugLog;
         }},
        {{"--fullscreen"}, true, [](const AppOptions& o) { return o.fullscreen == true; }},
        {{"--windowed"}, true, [](const AppOptions& o) { return o.fullscreen == false; }},
        // The last of the two says how the window opens.
        {{"--fullscreen", "--windowed"}, true, [](const AppOptions& o) { return o.fullscreen == false; }},
        {{"--windowed", "--fullscreen"}, true, [](const AppOptions& o) { return o.fullscreen == true; }},
        {{"--nosound"}, true, [](const AppOptions& o) { return o.noSound && !o.noMusic; }},
        {{"--nomusic"}, true, [](const AppOptions& o) { return o.noMusic && !o.noSound; }},
        {{"--debug-log"}, true, [](const AppOptions& o) { return o.debugLog && !o.noSound && !o.noMusic; }},
        {{"--version"}, true, [](const AppOptions& o) { return o.version && !o.help; }},
        {{"--help"}, true, [](const AppOptions& o) { return o.help; }},
        {{"-h"}, true, [](const AppOptions& o) { return o.help; }},
        {{"--data-dir", "/tmp/kids"}, true, [](const AppOptions& o) { return o.dataDir == "/tmp/kids"; }},
        {{"--assets", "a b"}, true, [](const AppOptions& o) { return o.assetsDir == "a b"; }},
        {{"--size", "1024x768"},
         true,
         [](const AppOptions& o) { return o.sizeGiven && o.width == 1024 && o.height == 768; }},
        {{"--screenshot", "t.png", "--frames", "5", "--tap", "10,20"},
         true,
         [](const AppOptions& o) {
             return o.screenshot == "t.png" && o.frames == 5 && o.tap && o.tapX == 10 && o.tapY == 20;
         }},
        {{"--bogus"}, false, nullptr, "unknown option --bogus"},
        {{"-f"}, false, nullptr, "unknown option -f"},
        {{"fullscreen"}, false, nullptr, "unknown option fullscreen"},
        {{"--data-dir"}, false, nullptr, "--data-dir needs a value"},
        {{"--data-dir", ""}, false, nullptr, "--data-dir needs a folder"},
        {{"--assets"}, false, nullptr, "--assets needs a value"},
        {{"--size", "1024"}, false, nullptr, "--size needs WIDTHxHEIGHT"},
        {{"--size", "10x768"}, false, nullptr, "--size needs WIDTHxHEIGHT"},
        {{"--size", "1024x768x2"}, false, nullptr, "--size needs WIDTHxHEIGHT"},
        {{"--frames", "0"}, false, nullptr, "--frames needs a whole number"},
        {{"--frames", "7up"}, false, nullptr, "--frames needs a whole number"},
        {{"--tap", "1;2"}, false, nullptr, "--tap needs X,Y"},
    };
    // The arguments are joined into one string so that a failure names its row.
    for (const OptionCase& c : cases) {
        std::string shown;
        for (const char* a : c.args) {
            shown += std::string(a) + " ";
        }
        AppOptions o;
        std::string error;
        // A wrong verdict ends the test here, because neither the check nor the error search would
        // mean anything after it. The error text is streamed only on failure, after Parse has had
        // its chance to fill it.
        ASSERT_EQ(Parse(c.args, o, error), c.accepted) << shown << error;
        if (c.accepted) {
            EXPECT_TRUE(c.check(o)) << shown;
        } else {
            // A substring search, so the wording around the expected piece can change without
            // breaking the row.
            EXPECT_NE(error.find(c.error), std::string::npos) << shown << ": " << error;
        }
    }
}

TEST(AppOptions, TheHelpNamesEveryOptionAndHowToQuit) {
    const std::string help = AppOptions::Help();
    for (const char* option :
         {"--fullscreen", "--windowed", "--nosound", "--nomusic", "--data-dir", "--debug-log", "--version",
          "--help", "Escape", "two seconds", ".local/share/scour"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(AppOptions::VersionLine().rfind("scour ", 0), 0u);
}

TEST(AppOptions, SizesAreTwoWholeNumbersOfPixelsAndABadOneChangesNothing) {
    struct Case {
        const char* text;
        bool accepted;
        int width;
        int height;
    };
    // The rows sit on both sides of the limits: width 64 passes and 63 fails, height 16384 passes
    // and 16385 fails.
    const Case cases[] = {
        {"1280x800", true, 1280, 800}, {"64x16384", true, 64, 16384}, {"63x800", false, 1, 2},
        {"1280x16385", false, 1, 2},   {"1280x", false, 1, 2},        {"x800", false, 1, 2},
        {"1280 x 800", false, 1, 2},   {"+1280x800", false, 1, 2},    {"", false, 1, 2},
    };
    for (const Case& c : cases) {
        // Refused rows expect these starting values back, so a partial write shows up: "1280x"
        // must not leave the width at 1280.
        int width = 1;
        int height = 2;
        EXPECT_EQ(AppOptions::ParseSize(c.text, width, height), c.accepted) << c.text;
        EXPECT_EQ(width, c.width) << c.text;
        EXPECT_EQ(height, c.height) << c.text;
    }
}
