/*
 * Builds a full-screen shade with two hold buttons, a progress bar and a close button, and passes
 * once both buttons have been held together long enough. Pointer listeners only record which
 * button is held and by which pointer. Update turns that state into held time, repaints, and ends
 * the gate through Finish.
 */
#include "platform/ParentalGate.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Stage.h"

namespace Vantry::Platform {

namespace {

constexpr float kBarWidth = 600.0f;
constexpr Color kButtonIdle{0.95f, 0.85f, 0.3f, 1.0f};
constexpr Color kButtonHeld{0.35f, 0.85f, 0.4f, 1.0f};

}  // namespace

ParentalGate* ParentalGate::Show(Stage& stage, std::function<void()> onPassed, std::function<void()> onGone) {
    return ShowOn<ParentalGate>(stage, kRootName, std::move(onPassed), std::move(onGone));
}

void ParentalGate::Build(Stage&) {
    Node& root = GetNode();
    // Covers the whole screen, so no touch reaches the game below while the gate is up.
    Node* shade = root.AddChild(std::make_unique<Node>("Shade"));
    shade->Rect().SetAnchorMin({0, 0});
    shade->Rect().SetAnchorMax({1, 1});
    shade->Rect().SetSizeDelta({0, 0});
    shade->AddImage().SetColor({0.0f, 0.0f, 0.0f, 0.8f});

    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? 0.2f : 0.8f;
        m_buttons[i] = AddBox(*shade, i == 0 ? "HoldLeft" : "HoldRight", {x, 0.55f}, {0.5f, 0.5f}, {0, 0},
                              {180, 180}, kButtonIdle);
        PointerEventTrigger& t = m_buttons[i]->GetOrAddEventTrigger();
        // The index is captured by value because the loop variable is gone when the listener runs.
        // A second Down on the same button makes the newer pointer its holder.
        t.AddListener(PointerEventKind::Down, this, [this, i](const PointerEventData& d) {
            m_holding[i] = true;
            m_pointer[i] = d.pointerId;
        });
        t.AddListener(PointerEventKind::Up, this, [this, i](const PointerEventData& d) {
            // Only the pointer that holds the button can release it; another finger lifted over it
            // changes nothing.
            if (m_holding[i] && m_pointer[i] == d.pointerId) {
                m_holding[i] = false;
            }
        });
    }
    AddBox(*shade, "BarBack", {0.5f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {kBarWidth + 8, 32},
           {0.3f, 0.3f, 0.3f, 1});
    // The pivot is on the left edge and the offset is half the bar's width, -300, so the bar
    // starts at the left and grows rightwards. The back is 8 larger in both directions, which
    // leaves a rim of 4 on each side.
    m_bar = AddBox(*shade, "Bar", {0.5f, 0.25f}, {0.0f, 0.5f}, {-kBarWidth / 2, 0}, {0, 24}, kButtonHeld);
    m_close = AddBox(*shade, "Close", {1, 1}, {1, 1}, {-24, -24}, {96, 96}, {0.85f, 0.3f, 0.3f, 1});
    m_close->GetOrAddEventTrigger().AddListener(PointerEventKind::Click, this,
                                                [this](const PointerEventData&) { Close(); });
}

void ParentalGate::Update(float dt) {
    if (Finished()) {
        return;
    }
    if (m_holding[0] && m_holding[1]) {
        m_held += dt;
    } else {
        // Letting go of either button starts the count again, so separate short holds never add
        // up.
        m_held = 0.0f;
    }
    // Painted before the gate can finish, since Finish hands the node and its boxes to the stage
    // to be freed.
    Paint();
    if (m_held >= kHoldSeconds) {
        Finish(true);
    }
}

void ParentalGate::Paint() {
    for (int i = 0; i < 2; ++i) {
        m_buttons[i]->GetImage()->SetColor(m_holding[i] ? kButtonHeld : kButtonIdle);
    }
    // Held for 1.5 of 2 seconds gives 0.75 and a bar 450 wide out of 600. The clamp matters on the
    // last frame, where the added dt can carry the time past the limit.
    const float part = std::clamp(m_held / kHoldSeconds, 0.0f, 1.0f);
    m_bar->Rect().SetSizeDelta({kBarWidth * part, 24});
}

}  // namespace Vantry::Platform
