#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Cleaning {

// What the command line of the game can say.
struct AppOptions {
    // Set only when the command line says so; otherwise the window comes back as it was left.
    std::optional<bool> fullscreen;
    bool help = false;
    bool version = false;
    // For this run only: the saved sound and music switches are left as they are.
    bool noSound = false;
    bool noMusic = false;
    // The log also prints its debug lines.
    bool debugLog = false;
    std::string dataDir;
    std::string assetsDir;
    // Headless: run this many frames, write a picture of the last one, exit.
    std::string screenshot;
    int frames = 30;
    // With a window: quit after `frames` frames (for smoke tests).
    bool framesGiven = false;
    // Headless input for the picture: tap here (screen pixels, y up) after the first frame.
    bool tap = false;
    float tapX = 0;
    float tapY = 0;
    bool sizeGiven = false;
    int width = 1280;
    int height = 800;

    // False with the reason when the arguments do not make sense.
    static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    // A whole number from `lo` to `hi` and nothing else; `out` is left alone otherwise.
    static bool ParseWhole(std::string_view s, int lo, int hi, int& out);
    // "WIDTHxHEIGHT" in pixels, each from 64 to 16384; `width` and `height` are left alone otherwise.
    static bool ParseSize(std::string_view s, int& width, int& height);
    // The short form printed after a bad option.
    static const char* Usage();
    // The whole text of --help.
    static std::string Help();
    // "scour VERSION".
    static std::string VersionLine();
};

}  // namespace Ostrel::Cleaning
