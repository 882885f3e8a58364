/*
 * Makes one node's image a target for five kinds of tween data. The type of the argument picks the
 * overload: a getter fills the record from the image or its rectangle, a setter applies the
 * record. All of them work through one image pointer, which may be null.
 */
#pragma once

#include "tween/ITweenTarget.h"
#include "tween/TweenColorData.h"
#include "tween/TweenFadeData.h"
#include "tween/TweenMoveData.h"
#include "tween/TweenRotationData.h"
#include "tween/TweenScaleData.h"

namespace Vantry::Platform {
class Image;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::Tween {

// Moves, turns, scales, fades and tints an object's image (placement through the image's node rectangle).
class TargetImage : public ITweenTarget<TweenMoveData>,
                    public ITweenTarget<TweenRotationData>,
                    public ITweenTarget<TweenScaleData>,
                    public ITweenTarget<TweenFadeData>,
                    public ITweenTarget<TweenColorData> {
public:
    explicit TargetImage(Platform::Node& go);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    // False means getters leave the record as it came and setters have no effect.
    bool HasElement() const override { return m_image != nullptr; }

private:
    // Not owned and looked up once, at construction; it must not be used after the image is freed.
    Platform::Image* m_image;
};

}  // namespace Vantry::Tween
