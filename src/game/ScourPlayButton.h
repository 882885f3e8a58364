#pragma once

#include <string>

#include "platform/Behaviour.h"

namespace Vantry::Platform {
struct PointerEventData;
}

namespace Ostrel::Cleaning {

// A way on: a tap pops and leaves for the scene of the build list named here; with a wait set, it also
// leaves by itself once that many seconds have gone by.
class ScourPlayButton : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(ScourPlayButton)

    void Fields(Vantry::Platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return m_leaveAfter > 0.0f; }
    void Update(float dt) override;

    int TapCount() const { return m_taps; }

    std::string m_sceneName;
    // Clip played on the tap; empty for none.
    std::string m_sound;
    // Seconds before it leaves untouched; 0 waits for the tap.
    float m_leaveAfter = 0.0f;

private:
    void OnTap(const Vantry::Platform::PointerEventData& data);
    void Leave();

    int m_taps = 0;
    float m_time = 0.0f;
    bool m_left = false;
};

}  // namespace Ostrel::Cleaning
