/*
 * Shows a field visitor one frame's sprite pointer, duration and size limit, by name.
 */
#include "tween/SpriteAnimData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void SpriteAnimData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_sprite", m_sprite);
    v.Field("m_duration", m_duration);
    v.Field("m_maxSize", m_maxSize);
}

}  // namespace Vantry::Tween
