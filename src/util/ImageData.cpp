/*
 * Hands the sprite name and the placement values to a field visitor, each under its member's name.
 */
#include "util/ImageData.h"

#include "platform/Fields.h"

namespace Vantry::Generic {

void ImageData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_spriteName", m_spriteName);
    v.Field("m_pos", m_pos);
    v.Field("m_size", m_size);
    v.Field("m_rotation", m_rotation);
}

}  // namespace Vantry::Generic
