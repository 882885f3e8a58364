/*
 * Plays chains of scale records, held in m_own or borrowed from the caller, with m_data pointing
 * at whichever applies. Play passes the current values to PlayChain with a converter for each
 * record.
 */
#include "tween/CTweenScale.h"

namespace Vantry::Tween {

CTweenScale::CTweenScale(std::string id, Node* go, Vector2 scale, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenBase(std::move(id), type, go), m_own{ScaleData(scale, duration, ease, delay)}, m_data(&m_own) {}

CTweenScale::CTweenScale(Node* go, Vector2 scale, float duration, float delay, Easing ease, TargetType type)
    : CTweenScale(NameOf(go), go, scale, duration, delay, ease, type) {}

CTweenScale::CTweenScale(TargetType type, Node* go, ScaleData data)
    : CTweenBase(NameOf(go), type, go), m_own{std::move(data)}, m_data(&m_own) {}

// Leaves m_own empty; the vector is looked up again at each Play.
CTweenScale::CTweenScale(std::string id, TargetType type, Node* go, std::vector<ScaleData>& data,
                         LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(&data) {}

void CTweenScale::Play() {
    // Channel order is x, then y.
    PlayChain(*m_data, m_tween.Values(), [](const ScaleData& d) {
        return TweenValues{d.m_scale.x, d.m_scale.y};
    });
}

}  // namespace Vantry::Tween
