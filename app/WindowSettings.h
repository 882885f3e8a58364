#pragma once

#include <string>

namespace Vantry::Platform {
class Storage;
}

namespace Ostrel::Cleaning {

// How the window was when the game was last closed, kept in the data folder as "window.txt".
class WindowSettings {
public:
    static constexpr const char* kFileName = "window.txt";
    static constexpr int kMinSide = 64;
    static constexpr int kMaxSide = 16384;

    int m_width = 1280;
    int m_height = 800;
    bool m_fullscreen = false;

    // The saved settings, or the defaults when there are none. A file that cannot be read, or holds a value
    // out of range, is set aside (NAME.corrupt.N) with a log line and the defaults are used; one that cannot
    // even be set aside is left alone and never written over in this run.
    void Load(const Vantry::Platform::Storage& storage);
    // False, with a log line, when it cannot be written.
    bool Save(const Vantry::Platform::Storage& storage) const;
    // The file's text.
    std::string ToText() const;

private:
    bool m_keepOff = false;
};

}  // namespace Ostrel::Cleaning
