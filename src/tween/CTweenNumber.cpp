/*
 * Plays one count between two fixed numbers, reading the caller's record at each Play.
 */
#include "tween/CTweenNumber.h"

namespace Vantry::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, Node* go, NumberData& data, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(&data) {}

void CTweenNumber::Play() {
    std::vector<TweenLerpData>& nodes = m_tween.BeginNodes();
    if (m_tween.HasTarget()) {
        // The start comes from the record, not from the target's current value. Without a target
        // no node is added.
        nodes.emplace_back(TweenValues{m_data->m_from}, TweenValues{m_data->m_to},
                           TweenData(TweenType::To, m_data->m_easeType, m_data->m_timeData));
    }
    m_tween.PlayNodes(m_loop);
}

}  // namespace Vantry::Tween
