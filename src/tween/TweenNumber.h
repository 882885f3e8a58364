#pragma once

#include "platform/Fields.h"
#include "tween/LoopData.h"
#include "tween/NumberData.h"
#include "tween/TargetType.h"
#include "tween/TweenComponentBase.h"

namespace Vantry::Tween {

// Counts a number shown in its object's (or another's) text.
class TweenNumber : public TweenComponentBase {
public:
    VANTRY_BEHAVIOUR(TweenNumber)

    void Fields(Platform::FieldVisitor& v) override;

    TargetType m_type = TargetType::Image;
    NumberData m_numData;
    LoopData m_loopData;

protected:
    std::unique_ptr<ITween> Build() override;
};

}  // namespace Vantry::Tween
