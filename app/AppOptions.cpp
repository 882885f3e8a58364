/*
 * Turns the command line into an AppOptions and holds the texts printed about it. Parse walks the
 * arguments once, left to right, sets fields for the options it knows and stops at the first
 * argument it cannot use, leaving the reason in the caller's error string. Numbers go through
 * ParseWhole, and a size is two ParseWhole calls around its 'x'. For help and version Parse only
 * raises a flag; the caller does the printing.
 */
#include "AppOptions.h"

#include <charconv>
#include <string_view>

#ifndef SCOUR_VERSION
#define SCOUR_VERSION "0"
#endif

namespace Ostrel::Cleaning {

// std::from_chars takes no leading space or plus sign and reports an empty text or an int overflow
// through ec. It stops without an error at the first character that does not fit, so end is also
// compared with the end of the text: "12px" reads as 12 but leaves end at the 'p' and is refused.
bool AppOptions::ParseWhole(std::string_view s, int lo, int hi, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) {
        return false;
    }
    out = v;
    return true;
}

bool AppOptions::ParseSize(std::string_view s, int& width, int& height) {
    const size_t x = s.find('x');
    int w = 0;
    int h = 0;
    // "1280x800" splits at index 4 into "1280" and "800"; a second 'x' stays in the height and
    // fails there. The npos test has to come first: npos + 1 wraps to 0, so a plain "800" would
    // otherwise pass as both width and height.
    if (x == std::string_view::npos || !ParseWhole(s.substr(0, x), 64, 16384, w) ||
        !ParseWhole(s.substr(x + 1), 64, 16384, h)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

const char* AppOptions::Usage() {
    // Written by hand apart from the chain in Parse, so a new option needs a line here, one in
    // Help and a branch there.
    return "usage: scour [--fullscreen | --windowed] [--nosound] [--nomusic] [--data-dir DIR]\n"
           "             [--size WxH] [--assets DIR] [--debug-log] [--version] [--help]\n"
           "       scour --screenshot FILE.png [--frames N] [--tap X,Y] [--size WxH]\n";
}

std::string AppOptions::Help() {
    return std::string(
               "Scour: a game for young children. Clean the rooms of a house by rubbing, dragging\n"
               "and tapping.\n\n") +
           Usage() +
           "\n"
           "  --fullscreen     fill the whole screen\n"
           "  --windowed       play in a window\n"
           "                   (without either, the game opens as it was when it was last closed)\n"
           "  --nosound        no sound at all in this run\n"
           "  --nomusic        no music in this run (sound effects still play)\n"
           "  --data-dir DIR   keep progress and settings in DIR instead of the usual folder\n"
           "  --size WxH       window size in pixels, for example 1280x800\n"
           "  --assets DIR     use the game's scenes, pictures and sounds from DIR\n"
           "  --debug-log      also print the log's debug lines (each end of a burst of particles)\n"
           "  --screenshot F   no window: play N frames (--frames, 30 by default), save a PNG picture\n"
           "  --version        print the version and exit\n"
           "  --help           print this text and exit\n"
           "\n"
           "Quitting: Escape shows a button that a grown-up holds down for two seconds to close the game,\n"
           "so a child does not close it by accident. F11 switches between window and full screen.\n"
           "\n"
           "Progress and settings are kept in $XDG_DATA_HOME/scour (usually ~/.local/share/scour).\n";
}

std::string AppOptions::VersionLine() {
    return std::string("scour ") + SCOUR_VERSION + "\n";
}

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    // Starts at 1 because argv[0] is the program's name. When an option is repeated the last one
    // wins. After a false return the fields set by earlier arguments keep their new values.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            // Moves the loop's own i, so the value is not read again as an option on the next
            // round.
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--windowed") {
            // Stores false instead of clearing the optional: a stored false overrides a saved full
            // screen, an unset one leaves the choice to the saved window.
            out.fullscreen = false;
        } else if (a == "--nosound") {
            out.noSound = true;
        } else if (a == "--debug-log") {
            out.debugLog = true;
        } else if (a == "--nomusic") {
            out.noMusic = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--data-dir" || a == "--assets") {
            std::string& folder = a == "--data-dir" ? out.dataDir : out.assetsDir;
            if (!value(folder)) {
                return false;
            }
            // An empty folder in the options means "not given" to the code that reads them, so an
            // empty value is refused here.
            if (folder.empty()) {
                error = std::string(a) + " needs a folder";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) {
                return false;
            }
        } else if (a == "--frames") {
            if (!value(v) || !ParseWhole(v, 1, 100000, out.frames)) {
                error = "--frames needs a whole number from 1 to 100000";
                return false;
            }
            out.framesGiven = true;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels";
                return false;
            }
            out.sizeGiven = true;
        } else if (a == "--tap") {
            // A missing value is treated like a missing comma, so both end in the one message
            // below.
            const size_t comma = value(v) ? v.find(',') : std::string::npos;
            int x = 0;
            int y = 0;
            if (comma == std::string::npos ||
                !ParseWhole(std::string_view(v).substr(0, comma), 0, 16384, x) ||
                !ParseWhole(std::string_view(v).substr(comma + 1), 0, 16384, y)) {
                error = "--tap needs X,Y in screen pixels";
                return false;
            }
            out.tap = true;
            out.tapX = static_cast<float>(x);
            out.tapY = static_cast<float>(y);
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    return true;
}

}  // namespace Ostrel::Cleaning
