#pragma once

#include "tween/ITweenTarget.h"
#include "tween/TweenFadeData.h"

namespace Vantry::Platform {
class GroupAlpha;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Tween {

// Fades an object with everything below it. The group takes the pointer only when fully shown.
class TargetCanvasGroup : public ITweenTarget<TweenFadeData> {
public:
    // Adds a group-alpha element to the object when it has none.
    explicit TargetCanvasGroup(Platform::Node& go);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    bool HasElement() const override { return m_canvasGroup != nullptr; }

private:
    Platform::GroupAlpha* m_canvasGroup;
};

}  // namespace Vantry::Tween
