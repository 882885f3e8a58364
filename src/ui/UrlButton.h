#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "tween/CTweenChainer.h"

namespace Vantry::Tween {
class ITween;
}

namespace Vantry::UI {

class CGestureHandler;

// A button that pulses gently and, on a tap, opens its store link after a grown-up's check.
class UrlButton : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(UrlButton)

    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1.0f;

    UrlButton();
    ~UrlButton() override;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("LinkAndroid", LinkAndroid);
        v.Field("LinkIOS", LinkIOS);
    }
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override { m_tweener.Update(dt); }
    void OnDestroy() override;

    // Deployment settings: empty in the shipped game, so a tap opens nothing.
    std::string LinkAndroid;
    std::string LinkIOS;

private:
    void OnTap();

    std::unique_ptr<CGestureHandler> m_tapHandler;
    std::unique_ptr<Tween::ITween> m_pulse;
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Vantry::UI
