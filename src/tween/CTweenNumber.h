#pragma once

#include "tween/CTweenBase.h"
#include "tween/NumberData.h"
#include "tween/TweenNumberData.h"

namespace Vantry::Tween {

// Counts a number shown as text from one value to another.
class CTweenNumber : public CTweenBase<TweenNumberData> {
public:
    using Node = Platform::Node;

    // Uses `data` itself, which must outlive the tween.
    CTweenNumber(std::string id, TargetType type, Node* go, NumberData& data, LoopData loop = LoopData());

    void Play() override;

private:
    NumberData* m_data;
};

}  // namespace Vantry::Tween
