/*
 * Hands a move record's position and timing to a visitor.
 */
#include "tween/MoveData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void MoveData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_pos", m_pos);
    v.Field("m_tween", m_tween);
}

}  // namespace Vantry::Tween
