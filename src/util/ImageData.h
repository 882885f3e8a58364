#pragma once

#include <string>

#include "platform/Vector2.h"

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Generic {

// Where and how an image is placed: sprite name, anchored position, size and rotation in degrees.
struct ImageData {
    std::string m_spriteName;
    Platform::Vector2 m_pos;
    Platform::Vector2 m_size;
    float m_rotation = 0.0f;

    ImageData() = default;
    ImageData(std::string spriteName, Platform::Vector2 pos, Platform::Vector2 size, float rot)
        : m_spriteName(std::move(spriteName)), m_pos(pos), m_size(size), m_rotation(rot) {}
    ImageData(std::string spriteName, const ImageData& other)
        : m_spriteName(std::move(spriteName)),
          m_pos(other.m_pos),
          m_size(other.m_size),
          m_rotation(other.m_rotation) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Generic
