#pragma once

#include <vector>

#include "tween/CTweenBase.h"
#include "tween/ScaleData.h"
#include "tween/TweenScaleData.h"

namespace Vantry::Tween {

// Scales an object through a chain of scale records.
class CTweenScale : public CTweenBase<TweenScaleData> {
public:
    using Node = Platform::Node;
    using Vector2 = Platform::Vector2;

    CTweenScale(std::string id, Node* go, Vector2 scale, float duration, float delay, Easing ease,
                TargetType type);
    CTweenScale(Node* go, Vector2 scale, float duration, float delay, Easing ease, TargetType type);
    CTweenScale(TargetType type, Node* go, ScaleData data);
    // Uses `data` itself, which must outlive the tween.
    CTweenScale(std::string id, TargetType type, Node* go, std::vector<ScaleData>& data,
                LoopData loop = LoopData());

    void Play() override;

private:
    std::vector<ScaleData> m_own;
    std::vector<ScaleData>* m_data;
};

}  // namespace Vantry::Tween
