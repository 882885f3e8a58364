#pragma once

#include <string>

namespace Ostrel::Cleaning {

// What the command line of the game can say.
struct AppOptions {
    bool fullscreen = false;
    bool help = false;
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
    int width = 1280;
    int height = 800;

    // False with the reason when the arguments do not make sense.
    static bool Parse(int argc, char** argv, AppOptions& out, std::string& error);
    static const char* Usage();
};

}  // namespace Ostrel::Cleaning
