#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/SpriteAnimData.h"
#include "tween/TweenAnimData.h"
#include "tween/TweenCommonData.h"

namespace Vantry::Platform {
class Image;
}

namespace Vantry::Tween {

// A flip-book on an image: one node per frame, and the running node picks the sprite (and optionally the
// size and position) shown. It is its own tween target.
class TweenSpriteAnim : public Platform::Behaviour, public ITween, public ITweenTarget<TweenAnimData> {
public:
    VANTRY_BEHAVIOUR(TweenSpriteAnim)

    void Fields(Platform::FieldVisitor& v) override;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween != nullptr && m_tween->IsPlaying(); }
    void Setup() override;
    void Play() override;
    void Stop() override;
    void FastForward() override;
    bool UpdateTween(float dt) override { return m_tween != nullptr && m_tween->UpdateTween(dt); }
    void Replay();

    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    void SetTargetData(const TweenAnimData& data) override;
    bool HasElement() const override { return m_image != nullptr; }

    TweenCommonData m_tweenData;
    std::vector<SpriteAnimData> m_clips;
    std::vector<Platform::Vector2> m_clipPositions;
    LoopData m_loopData;

private:
    std::unique_ptr<CTween<TweenAnimData>> m_tween;
    Platform::Image* m_image = nullptr;
    // Clears m_image when it belongs to another object that is freed.
    Platform::FreeListener m_otherFreed;
};

}  // namespace Vantry::Tween
