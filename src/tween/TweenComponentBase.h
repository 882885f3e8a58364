#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/FreeListener.h"
#include "tween/ITween.h"
#include "tween/TweenCommonData.h"

namespace Vantry::Tween {

// A tween placed on a scene node: holds the scene data of one typed tween and builds it when registered with
// a chainer (Setup). Until then it is idle; every ITween operation goes to the built tween.
class TweenComponentBase : public Platform::Behaviour, public ITween {
public:
    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween != nullptr && m_tween->IsPlaying(); }
    // Rebuilds the tween, dropping any run of the old one. When the other object it animates is freed, the
    // tween goes too (it holds that object's elements) and the component plays nothing from then on.
    void Setup() override {
        m_tween = Build();
        m_tweenData.WatchOtherTarget(m_otherFreed, GetNode(), [this] { m_tween.reset(); });
    }
    void Play() override {
        if (m_tween != nullptr) {
            m_tween->Play();
        }
    }
    void Stop() override {
        if (m_tween != nullptr) {
            m_tween->Stop();
        }
    }
    void FastForward() override {
        if (m_tween != nullptr) {
            m_tween->FastForward();
        }
    }
    bool UpdateTween(float dt) override { return m_tween != nullptr && m_tween->UpdateTween(dt); }

    TweenCommonData m_tweenData;

protected:
    virtual std::unique_ptr<ITween> Build() = 0;
    // The object the tween animates.
    Platform::Node* TweenObject() const { return m_tweenData.GetTweenObject(&GetNode()); }

    std::unique_ptr<ITween> m_tween;

private:
    Platform::FreeListener m_otherFreed;
};

}  // namespace Vantry::Tween
