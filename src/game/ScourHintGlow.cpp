#include "game/ScourHintGlow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Fields.h"
#include "platform/ForgetFreed.h"
#include "platform/Node.h"
#include "pretend/input/PtdDraggable.h"

namespace Ostrel::Cleaning {

using namespace Vantry::Platform;

namespace {

// A tool whose drags are all switched off, a finished one, has nothing left for the child to find.
bool IsPutAway(const Node& target) {
    const auto drags = target.GetBehaviours<Vantry::Pretend::PtdDraggable>();
    return !drags.empty() &&
           std::none_of(drags.begin(), drags.end(),
                        [](const Vantry::Pretend::PtdDraggable* d) { return d->IsActive(); });
}

}  // namespace

void ScourHintGlow::Fields(FieldVisitor& v) {
    v.Field("m_target", m_target);
    v.Field("m_pulse", m_pulse);
    v.Field("m_period", m_period);
}

void ScourHintGlow::Awake() {
    ListenInStageOf(m_freed, GetNode(), [this](const Node& n) {
        if (&n == m_target) {
            m_target = nullptr;
            m_targetGone = true;
        }
    });
}

void ScourHintGlow::Start() {
    if (m_target == nullptr) {
        return;
    }
    m_targetStart = m_target->Rect().WorldPosition();
    // A target that comes back from the save away from the glow was found on an earlier visit.
    if (!GetNode().Rect().ContainsWorldPoint(m_targetStart)) {
        GetNode().SetActive(false);
    }
}

void ScourHintGlow::Update(float dt) {
    if (m_targetGone || (m_target != nullptr &&
                         (m_target->Rect().WorldPosition() != m_targetStart || IsPutAway(*m_target)))) {
        GetNode().SetActive(false);
        return;
    }
    m_time = m_period > 0.0f ? std::fmod(m_time + dt, m_period) : 0.0f;
    const float phase = m_period > 0.0f ? m_time / m_period : 0.0f;
    const float s = 1.0f + m_pulse * std::sin(phase * 2.0f * std::numbers::pi_v<float>);
    GetNode().Rect().SetLocalScale({s, s});
}

}  // namespace Ostrel::Cleaning
