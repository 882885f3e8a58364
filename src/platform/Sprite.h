#pragma once

#include <string>

#include "platform/Vector2.h"

namespace Vantry::Platform {

// A picture loaded by path. The pixels are made by the renderer the first time it draws the sprite (an SVG
// at the size it is drawn on this screen) and kept for the whole run.
class Sprite {
public:
    Sprite(std::string path, std::string file, Vector2 nativeSize, bool isVector)
        : m_path(std::move(path)), m_file(std::move(file)), m_nativeSize(nativeSize), m_isVector(isVector) {}

    // The resource path it was loaded by ("sprites/title/sun").
    const std::string& Path() const { return m_path; }
    // The last part of the path: the sprite's name.
    std::string Name() const;
    // The file on disk.
    const std::string& File() const { return m_file; }
    Vector2 NativeSize() const { return m_nativeSize; }
    bool IsVector() const { return m_isVector; }

private:
    std::string m_path;
    std::string m_file;
    Vector2 m_nativeSize;
    bool m_isVector;
};

}  // namespace Vantry::Platform
