#pragma once

#include <vector>

#include "platform/Fields.h"
#include "tween/LoopData.h"
#include "tween/ScaleData.h"
#include "tween/TargetType.h"
#include "tween/TweenComponentBase.h"

namespace Vantry::Tween {

// Scales its object (or another) through a chain of scales.
class TweenScale : public TweenComponentBase {
public:
    VANTRY_BEHAVIOUR(TweenScale)

    void Fields(Platform::FieldVisitor& v) override;

    TargetType m_type = TargetType::Image;
    std::vector<ScaleData> m_scaleData;
    LoopData m_loopData;

protected:
    std::unique_ptr<ITween> Build() override;
};

}  // namespace Vantry::Tween
