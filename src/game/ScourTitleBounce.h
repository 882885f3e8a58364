#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Color.h"

namespace Vantry::Platform {
struct PointerEventData;
}

namespace Ostrel::Cleaning {

// A title-screen toy: a tap makes the node squash and stretch and take the next colour of its list.
class ScourTitleBounce : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(ScourTitleBounce)

    void Fields(Vantry::Platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    void OnDestroy() override;

    int TapCount() const { return m_taps; }
    bool IsBouncing() const { return m_time < m_bounceTime; }

private:
    void OnTap(const Vantry::Platform::PointerEventData& data);

    float m_bounceTime = 0.6f;
    float m_squash = 0.25f;
    std::vector<Vantry::Platform::Color> m_colors;
    // Shown until the first tap.
    Vantry::Platform::Node* m_hint = nullptr;
    // Clip played on each tap; empty for none.
    std::string m_sound;

    float m_time = 1e9f;
    int m_taps = 0;
};

}  // namespace Ostrel::Cleaning
