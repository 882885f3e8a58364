#pragma once

#include <string>

namespace Vantry::Platform {
class FieldVisitor;
class Sprite;
}  // namespace Vantry::Platform

namespace Vantry::Generic {

// A sprite known by an id.
struct SpriteData {
    std::string m_id;
    const Platform::Sprite* m_sprite = nullptr;

    SpriteData() = default;
    SpriteData(std::string id, const Platform::Sprite* sprite) : m_id(std::move(id)), m_sprite(sprite) {}

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Generic
