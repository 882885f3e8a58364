#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {

class FieldVisitor;
class Node;
class Sprite;

// Draws a sprite over the node's rectangle, tinted by a colour. Also the element that pointer hits land on.
class Image {
public:
    explicit Image(Node& node) : m_node(&node) {}

    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    // Whether pointer hits can land on this image.
    bool IsHitTarget() const { return m_hitTest; }
    void SetHitTarget(bool on) { m_hitTest = on; }
    // The sprite's own size in layout units; (0, 0) without a sprite.
    Vector2 NativeSize() const;
    // Resizes the node's rectangle to the sprite's own size.
    void SetNativeSize();
    Node& GetNode() const { return *m_node; }

    void Fields(FieldVisitor& v);

private:
    Node* m_node;
    const Sprite* m_sprite = nullptr;
    Color m_color = Color::White();
    bool m_hitTest = true;
};

}  // namespace Vantry::Platform
