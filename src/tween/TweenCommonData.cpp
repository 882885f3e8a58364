#include "tween/TweenCommonData.h"

#include "platform/Fields.h"

namespace Vantry::Tween {

void TweenCommonData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_otherTarget", m_otherTarget);
}

}  // namespace Vantry::Tween
