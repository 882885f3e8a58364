#include "AppOptions.h"

#include <charconv>
#include <string_view>

namespace Ostrel::Cleaning {

namespace {

bool ToInt(std::string_view s, int lo, int hi, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) {
        return false;
    }
    out = v;
    return true;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: scour [--fullscreen] [--data-dir DIR] [--assets DIR] [--size WxH]\n"
           "             [--screenshot FILE.png [--frames N] [--tap X,Y]]\n";
}

bool AppOptions::Parse(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) {
                return false;
            }
        } else if (a == "--assets") {
            if (!value(out.assetsDir)) {
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) {
                return false;
            }
        } else if (a == "--frames") {
            if (!value(v) || !ToInt(v, 1, 100000, out.frames)) {
                error = "--frames needs a whole number from 1 to 100000";
                return false;
            }
            out.framesGiven = true;
        } else if (a == "--size") {
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ToInt(std::string_view(v).substr(0, x), 64, 16384, out.width) ||
                !ToInt(std::string_view(v).substr(x + 1), 64, 16384, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels";
                return false;
            }
        } else if (a == "--tap") {
            const size_t comma = value(v) ? v.find(',') : std::string::npos;
            int x = 0;
            int y = 0;
            if (comma == std::string::npos || !ToInt(std::string_view(v).substr(0, comma), 0, 16384, x) ||
                !ToInt(std::string_view(v).substr(comma + 1), 0, 16384, y)) {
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
