/*
 * Hands the loop count and loop type to a visitor by name.
 */
#include "tween/LoopData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void LoopData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_loopCount", m_loopCount);
    v.Field("m_loopType", m_loopType);
}

}  // namespace Vantry::Tween
