#pragma once

#include <string>

#include "platform/Fields.h"

namespace Vantry::Pretend {

// A tween of the object's tween chainer to play, or to stop.
struct TweenableData {
    void Fields(Platform::FieldVisitor& v) {
        v.Field("m_tweenId", m_tweenId);
        v.Field("m_shouldStop", m_shouldStop);
    }

    std::string m_tweenId;
    bool m_shouldStop = false;
};

}  // namespace Vantry::Pretend
