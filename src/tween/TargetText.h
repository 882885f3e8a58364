#pragma once

#include <string>

#include "tween/ITweenTarget.h"
#include "tween/TweenColorData.h"
#include "tween/TweenFadeData.h"
#include "tween/TweenNumberData.h"

namespace Vantry::Platform {
class Node;
class Text;
}  // namespace Vantry::Platform

namespace Vantry::Tween {

// Counts a number, tints or fades an object's text.
class TargetText : public ITweenTarget<TweenNumberData>,
                   public ITweenTarget<TweenColorData>,
                   public ITweenTarget<TweenFadeData> {
public:
    explicit TargetText(Platform::Node& go);

    // Nothing is read: a counted number has no value on screen to start from.
    TweenNumberData& GetTargetData(TweenNumberData& data) override { return data; }
    void SetTargetData(const TweenNumberData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    bool HasElement() const override { return m_text != nullptr; }

    // The nearest whole number, halves away from zero, never "-0".
    static std::string FormatWhole(float value);

private:
    Platform::Text* m_text;
};

}  // namespace Vantry::Tween
