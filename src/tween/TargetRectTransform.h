/*
 * Makes a node's layout rectangle a target for move, rotation and scale data. Each getter and
 * setter takes the value list of its record and gives it, with the stored rectangle, to the
 * matching static helper. The helpers keep no state, so another target can use them on a rectangle
 * of its own.
 */
#pragma once

#include "tween/ITweenTarget.h"
#include "tween/TweenMoveData.h"
#include "tween/TweenRotationData.h"
#include "tween/TweenScaleData.h"

namespace Vantry::Platform {
class LayoutRect;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Tween {

// Moves, turns and scales an object's layout rectangle.
class TargetRectTransform : public ITweenTarget<TweenMoveData>,
                            public ITweenTarget<TweenRotationData>,
                            public ITweenTarget<TweenScaleData> {
public:
    explicit TargetRectTransform(Platform::Node& go);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;
    // True for every target built, since the constructor stores the address of a reference.
    bool HasElement() const override { return m_rectTransform != nullptr; }

    // Shared with TargetImage, which reaches the rectangle through its image.
    static void ReadMove(const Platform::LayoutRect& rt, TweenValues& out);
    static void WriteMove(Platform::LayoutRect& rt, const TweenValues& values);
    static void ReadRotation(const Platform::LayoutRect& rt, TweenValues& out);
    static void WriteRotation(Platform::LayoutRect& rt, const TweenValues& values);
    static void ReadScale(const Platform::LayoutRect& rt, TweenValues& out);
    // Takes x, then y; values beyond the second are ignored.
    static void WriteScale(Platform::LayoutRect& rt, const TweenValues& values);

private:
    // Not owned: the node's rectangle must stay alive while this target is in use.
    Platform::LayoutRect* m_rectTransform;
};

}  // namespace Vantry::Tween
