#pragma once

#include <vector>

#include "platform/Fields.h"
#include "tween/LoopData.h"
#include "tween/RotationData.h"
#include "tween/TargetType.h"
#include "tween/TweenComponentBase.h"

namespace Vantry::Tween {

// Turns its object (or another) through a chain of angles.
class TweenRotation : public TweenComponentBase {
public:
    VANTRY_BEHAVIOUR(TweenRotation)

    void Fields(Platform::FieldVisitor& v) override;

    TargetType m_type = TargetType::Image;
    std::vector<RotationData> m_rotationData;
    LoopData m_loopData;

protected:
    std::unique_ptr<ITween> Build() override;
};

}  // namespace Vantry::Tween
