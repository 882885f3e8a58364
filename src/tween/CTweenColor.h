#pragma once

#include <vector>

#include "tween/CTweenBase.h"
#include "tween/ColorData.h"
#include "tween/TweenColorData.h"

namespace Vantry::Tween {

// Tints an object through a chain of colour records; `By` adds to all four channels.
class CTweenColor : public CTweenBase<TweenColorData> {
public:
    using Node = Platform::Node;

    CTweenColor(Node* go, Platform::Color color, float duration, float delay, Easing ease, TargetType type);
    // Uses `data` itself, which must outlive the tween.
    CTweenColor(std::string id, TargetType type, Node* go, std::vector<ColorData>& data,
                LoopData loop = LoopData());

    void Play() override;

private:
    std::vector<ColorData> m_own;
    std::vector<ColorData>* m_data;
};

}  // namespace Vantry::Tween
