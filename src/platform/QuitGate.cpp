#include "platform/QuitGate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Vantry::Platform {

namespace {

constexpr float kBarWidth = 420.0f;
constexpr float kHoldSide = 240.0f;
constexpr Color kDoorIdle{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDoorHeld{1.0f, 0.85f, 0.45f, 1.0f};
constexpr Color kBarColor{0.35f, 0.85f, 0.4f, 1.0f};

// The drawn icon when the game's pictures are there; the plain box shows otherwise.
void UseSprite(Node& node, Stage& stage, const char* path) {
    Runtime* rt = stage.GetRuntime();
    if (const Sprite* s = rt != nullptr ? rt->GetResources().GetSprite(path) : nullptr) {
        node.GetImage()->SetSprite(s);
        node.GetImage()->SetColor({1, 1, 1, 1});
    }
}

}  // namespace

QuitGate* QuitGate::Show(Stage& stage, std::function<void()> onPassed, std::function<void()> onGone) {
    return ShowOn<QuitGate>(stage, kRootName, std::move(onPassed), std::move(onGone));
}

void QuitGate::Build(Stage& stage) {
    Node& root = GetNode();
    // Covers the whole screen, so no touch reaches the game below; a tap on it goes back to the game.
    Node* shade = root.AddChild(std::make_unique<Node>("Shade"));
    shade->Rect().SetAnchorMin({0, 0});
    shade->Rect().SetAnchorMax({1, 1});
    shade->Rect().SetSizeDelta({0, 0});
    shade->AddImage().SetColor({0.05f, 0.05f, 0.15f, 0.85f});
    shade->GetOrAddEventTrigger().AddListener(PointerEventKind::Click, this,
                                              [this](const PointerEventData&) { Close(); });

    // Not below the shade: a press on the door must not reach the shade's tap.
    m_hold = AddBox(root, "Hold", {0.5f, 0.58f}, {0.5f, 0.5f}, {0, 0}, {kHoldSide, kHoldSide}, kDoorIdle);
    PointerEventTrigger& t = m_hold->GetOrAddEventTrigger();
    t.AddListener(PointerEventKind::Down, this, [this](const PointerEventData& d) {
        m_holding = true;
        m_pointer = d.pointerId;
    });
    t.AddListener(PointerEventKind::Up, this, [this](const PointerEventData& d) {
        if (m_holding && m_pointer == d.pointerId) {
            m_holding = false;
        }
    });
    AddBox(root, "BarBack", {0.5f, 0.3f}, {0.5f, 0.5f}, {0, 0}, {kBarWidth + 12, 40},
           {0.25f, 0.25f, 0.3f, 1});
    m_bar = AddBox(root, "Bar", {0.5f, 0.3f}, {0.0f, 0.5f}, {-kBarWidth / 2, 0}, {0, 28}, kBarColor);
    // For the grown-up; the child sees only the door and the bar.
    Node* label = root.AddChild(std::make_unique<Node>("Label"));
    label->Rect().SetAnchorMin({0.5f, 0.2f});
    label->Rect().SetAnchorMax({0.5f, 0.2f});
    label->Rect().SetSizeDelta({900, 60});
    Text& text = label->AddText();
    text.SetString("Hold the door for two seconds to quit");
    text.SetFontSize(34);
    text.SetColor({1, 1, 1, 0.9f});
    text.SetAlign(TextAlign::MiddleCenter);

    m_back = AddBox(root, "Back", {0, 1}, {0, 1}, {28, -28}, {120, 120}, {0.35f, 0.75f, 0.95f, 1});
    m_back->GetOrAddEventTrigger().AddListener(PointerEventKind::Click, this,
                                               [this](const PointerEventData&) { Close(); });
    UseSprite(*m_hold, stage, "sprites/quit/door");
    UseSprite(*m_back, stage, "sprites/quit/back");
}

void QuitGate::Update(float dt) {
    if (Finished()) {
        return;
    }
    m_time += dt;
    if (m_holding) {
        m_held += dt;
        m_idle = 0.0f;
    } else {
        m_held = 0.0f;
        m_idle += dt;
    }
    Paint();
    if (m_held >= kHoldSeconds) {
        Finish(true);
    } else if (m_idle >= kIdleSeconds) {
        Close();
    }
}

void QuitGate::Paint() {
    // The door breathes while it waits for a hand and swells while it is held.
    const float part = std::clamp(m_held / kHoldSeconds, 0.0f, 1.0f);
    const float breathe = m_holding ? 1.0f + 0.12f * part : 1.0f + 0.04f * std::sin(m_time * 3.0f);
    m_hold->Rect().SetLocalScale({breathe, breathe});
    m_hold->GetImage()->SetColor(m_holding ? kDoorHeld : kDoorIdle);
    m_bar->Rect().SetSizeDelta({kBarWidth * part, 28});
}

}  // namespace Vantry::Platform
