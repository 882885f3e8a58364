/*
 * Takes an image's natural size from its sprite and lists its scene-data fields.
 */
#include "platform/Image.h"

#include "platform/Fields.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

namespace Vantry::Platform {

Vector2 Image::NativeSize() const {
    return m_sprite == nullptr ? Vector2() : m_sprite->NativeSize();
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size instead of collapsing to (0, 0).
    if (m_sprite != nullptr) {
        m_node->Rect().SetSize(m_sprite->NativeSize());
    }
}

void Image::Fields(FieldVisitor& v) {
    v.Field("sprite", m_sprite);
    v.Field("color", m_color);
    v.Field("hitTest", m_hitTest);
}

}  // namespace Vantry::Platform
