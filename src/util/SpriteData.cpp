/*
 * Passes the id and the sprite pointer to a visitor by name.
 */
#include "util/SpriteData.h"

#include "platform/Fields.h"

namespace Vantry::Generic {

void SpriteData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_sprite", m_sprite);
}

}  // namespace Vantry::Generic
