#pragma once

#include <vector>

#include "platform/Fields.h"
#include "tween/ColorData.h"
#include "tween/LoopData.h"
#include "tween/TargetType.h"
#include "tween/TweenComponentBase.h"

namespace Vantry::Tween {

// Tints its object (or another) through a chain of colours.
class TweenColor : public TweenComponentBase {
public:
    VANTRY_BEHAVIOUR(TweenColor)

    void Fields(Platform::FieldVisitor& v) override;

    TargetType m_type = TargetType::Image;
    std::vector<ColorData> m_colorData;
    LoopData m_loopData;

protected:
    std::unique_ptr<ITween> Build() override;
};

}  // namespace Vantry::Tween
