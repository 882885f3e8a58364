#pragma once

namespace Vantry::Platform {
class FieldVisitor;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Tween {

// One frame of a flip-book: the sprite, how long it shows, and an optional largest side in layout units
// (above 0: the image takes the sprite's own size, scaled down to fit).
struct SpriteAnimData {
    const Platform::Sprite* m_sprite = nullptr;
    float m_duration = 0.0f;
    float m_maxSize = 0.0f;

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Tween
