#pragma once

#include <vector>

#include "platform/Fields.h"
#include "tween/FadeData.h"
#include "tween/LoopData.h"
#include "tween/TargetType.h"
#include "tween/TweenComponentBase.h"

namespace Vantry::Tween {

// Fades its object (or another) through a chain of alphas.
class TweenFade : public TweenComponentBase {
public:
    VANTRY_BEHAVIOUR(TweenFade)

    void Fields(Platform::FieldVisitor& v) override;

    TargetType m_type = TargetType::Image;
    std::vector<FadeData> m_fadeData;
    LoopData m_loopData;
    bool m_shouldFlipOnStart = false;

protected:
    std::unique_ptr<ITween> Build() override;
};

}  // namespace Vantry::Tween
