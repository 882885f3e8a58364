/*
 * Lists the settings of a number tween under their field names and builds the CTweenNumber that
 * counts with them, owned by the caller.
 */
#include "tween/TweenNumber.h"

#include "tween/CTweenNumber.h"

namespace Vantry::Tween {

void TweenNumber::Fields(Platform::FieldVisitor& v) {
    v.Field("m_tweenData", m_tweenData);
    v.Field("m_type", m_type);
    v.Field("m_numData", m_numData);
    v.Field("m_loopData", m_loopData);
}

std::unique_ptr<ITween> TweenNumber::Build() {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, TweenObject(), m_numData, m_loopData);
}

}  // namespace Vantry::Tween
