#pragma once

#include <vector>

#include "platform/Fields.h"
#include "tween/LoopData.h"
#include "tween/MoveData.h"
#include "tween/TargetType.h"
#include "tween/TweenComponentBase.h"

namespace Vantry::Tween {

// Moves its object (or another) through a chain of positions.
class TweenMove : public TweenComponentBase {
public:
    VANTRY_BEHAVIOUR(TweenMove)

    void Fields(Platform::FieldVisitor& v) override;

    TargetType m_type = TargetType::Image;
    std::vector<MoveData> m_moveData;
    LoopData m_loopData;

protected:
    std::unique_ptr<ITween> Build() override;
};

}  // namespace Vantry::Tween
