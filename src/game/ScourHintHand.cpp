#include "game/ScourHintHand.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/ForgetFreed.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

namespace Ostrel::Cleaning {

using namespace Vantry::Platform;

namespace {

// A thing the child can see: in the live tree and not faded out.
bool IsThere(const Node* node) {
    if (node == nullptr || !node->IsActiveInHierarchy()) {
        return false;
    }
    const Image* image = node->GetImage();
    return image == nullptr || image->Alpha() > 0.05f;
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void ScourHintHand::Fields(FieldVisitor& v) {
    v.Field("m_wait", m_wait);
    v.Field("m_period", m_period);
    v.Field("m_gestures", m_gestures);
}

void ScourHintHand::Awake() {
    ListenInStageOf(m_freed, GetNode(), [this](const Node& n) {
        // A drag whose end is gone is no tap: the whole gesture goes.
        for (Gesture& g : m_gestures) {
            if (g.m_from == &n || g.m_to == &n) {
                g.m_from = nullptr;
                g.m_to = nullptr;
            }
            if (g.m_doneMark == &n) {
                g.m_doneMark = nullptr;
            }
        }
    });
}

void ScourHintHand::Start() {
    m_restScale = GetNode().Rect().LocalScale();
    if (m_period < 0.2f) {
        m_period = 0.2f;
    }
    Hide();
}

bool ScourHintHand::IsToDo(const Gesture& g) {
    if (!IsThere(g.m_from) || (g.m_to != nullptr && !IsThere(g.m_to))) {
        return false;
    }
    if (g.m_to != nullptr && g.m_to->Rect().ContainsWorldPoint(g.m_from->Rect().WorldPosition())) {
        return false;
    }
    if (g.m_doneMark != nullptr && g.m_doneMark->IsActiveInHierarchy()) {
        return false;
    }
    const Image* image = g.m_from->GetImage();
    return g.m_doneSprite == nullptr || image == nullptr || image->GetSprite() != g.m_doneSprite;
}

int ScourHintHand::FirstToShow() const {
    for (size_t i = 0; i < m_gestures.size(); ++i) {
        if (IsToDo(m_gestures[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ScourHintHand::Hide() {
    m_showing = false;
    m_shown = -1;
    m_time = 0.0f;
    if (Image* image = GetNode().GetImage()) {
        image->SetAlpha(0.0f);
    }
    GetNode().Rect().SetLocalScale(m_restScale);
}

void ScourHintHand::Update(float dt) {
    const Runtime* rt = GetRuntime();
    const bool touched =
        rt != nullptr && (rt->GetInput().PointerPressed() || rt->GetInput().PointersHeld() > 0);
    if (touched) {
        m_idle = 0.0f;
        if (m_showing) {
            Hide();
        }
        return;
    }
    m_idle += dt;
    if (!m_showing) {
        if (m_idle < m_wait) {
            return;
        }
        m_showing = true;
        m_time = 0.0f;
    }
    // Every round looks again: a spot rubbed clean hands the hint on to the next one.
    const float before = m_time;
    m_time += dt;
    if (m_shown < 0 || std::floor(before / m_period) != std::floor(m_time / m_period)) {
        m_shown = FirstToShow();
    }
    if (m_shown < 0 || !IsToDo(m_gestures[m_shown])) {
        m_shown = FirstToShow();
    }
    if (m_shown < 0) {
        // Still waiting for a touch, with nothing to show now.
        Hide();
        m_showing = true;
        return;
    }
    Pose(m_gestures[m_shown], std::fmod(m_time, m_period) / m_period);
}

void ScourHintHand::Pose(const Gesture& g, float phase) {
    // Fades in, presses (shrinks a little), travels or presses again, lets go and fades out.
    const Vector2 from = g.m_from->Rect().WorldPosition();
    const Vector2 to = g.m_to != nullptr && IsThere(g.m_to) ? g.m_to->Rect().WorldPosition() : from;
    const bool tap = g.m_to == nullptr;
    float alpha = std::min(Smooth(phase / 0.12f), Smooth((1.0f - phase) / 0.12f));
    float press = 0.0f;
    Vector2 at = from;
    if (tap) {
        press = std::max(0.0f, std::sin(phase * 2.0f * 3.14159265f * 2.0f));
    } else {
        press = phase > 0.15f && phase < 0.85f ? 1.0f : Smooth((phase - 0.05f) / 0.1f);
        at = from + (to - from) * Smooth((phase - 0.2f) / 0.55f);
    }
    // The fingertip (near the top-left of the hand's picture) sits on the thing, pressed or not.
    const Vector2 size = GetNode().Rect().Size();
    const float squeeze = 1.0f - 0.12f * press;
    GetNode().Rect().SetLocalScale(m_restScale * squeeze);
    const Vector2 lossy = GetNode().Rect().LossyScale() * (1.0f / squeeze);
    GetNode().Rect().SetWorldPosition(at + Vector2(size.x * 0.3f * lossy.x, -size.y * 0.3f * lossy.y));
    if (Image* image = GetNode().GetImage()) {
        image->SetAlpha(alpha);
    }
}

}  // namespace Ostrel::Cleaning
