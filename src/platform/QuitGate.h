#pragma once

#include <functional>

#include "platform/OverlayGate.h"

namespace Vantry::Platform {

// Asked before the keyboard closes the game: one big door button that a grown-up holds down for two seconds
// (one mouse is enough). A bar fills while it is held and empties when it is let go; letting go early
// closes nothing. A tap anywhere else, the back button, Escape again or a while without a touch puts the
// game back as it was, so a child who pressed a key is not left in front of a dark screen.
class QuitGate : public OverlayGate {
public:
    VANTRY_BEHAVIOUR(QuitGate)

    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kIdleSeconds = 15.0f;
    static constexpr const char* kRootName = "QuitGate";

    // Builds the gate as the top-most root of the stage. `onPassed` runs once when it is held through;
    // `onGone` runs when the gate goes away for any reason (passed, closed, freed with its scene).
    static QuitGate* Show(Stage& stage, std::function<void()> onPassed, std::function<void()> onGone);

    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    float HeldTime() const { return m_held; }
    Node* HoldButton() const { return m_hold; }
    Node* BackButton() const { return m_back; }

private:
    void Build(Stage& stage) override;
    void Paint();

    Node* m_hold = nullptr;
    Node* m_back = nullptr;
    Node* m_bar = nullptr;
    bool m_holding = false;
    int m_pointer = 0;
    float m_held = 0.0f;
    float m_idle = 0.0f;
    float m_time = 0.0f;
};

}  // namespace Vantry::Platform
