#pragma once

#include <functional>

#include "platform/OverlayGate.h"

namespace Vantry::Platform {

// A check for a grown-up, shown over the game before a link leaves it: two buttons far apart that must be
// held down together, with two fingers, for two seconds. No words, so it works in any language; a
// bar fills while both are held and empties when one lets go. The corner button closes it.
class ParentalGate : public OverlayGate {
public:
    VANTRY_BEHAVIOUR(ParentalGate)

    static constexpr float kHoldSeconds = 2.0f;
    static constexpr const char* kRootName = "ParentalGate";

    // Builds the gate as the top-most root of the stage. `onPassed` runs once when it is passed; `onGone`
    // runs when the gate goes away for any reason (passed, closed, freed with its scene).
    static ParentalGate* Show(Stage& stage, std::function<void()> onPassed, std::function<void()> onGone);

    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;
    float HeldTime() const { return m_held; }
    Node* HoldButton(int i) const { return i == 0 ? m_buttons[0] : i == 1 ? m_buttons[1] : nullptr; }
    Node* CloseButton() const { return m_close; }

private:
    void Build(Stage& stage) override;
    void Paint();

    Node* m_buttons[2] = {nullptr, nullptr};
    Node* m_close = nullptr;
    Node* m_bar = nullptr;
    // The pointer holding each button; none while it is not held.
    bool m_holding[2] = {false, false};
    int m_pointer[2] = {0, 0};
    float m_held = 0.0f;
};

}  // namespace Vantry::Platform
