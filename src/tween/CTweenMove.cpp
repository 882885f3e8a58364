/*
 * Builds chains of move records for an anchored position and plays them. m_data is what Play
 * reads: it points at m_own when the tween holds its records, or at the caller's vector in the
 * by-reference constructor. The shorter constructors take their id from the node through NameOf.
 */
#include "tween/CTweenMove.h"

namespace Vantry::Tween {

CTweenMove::CTweenMove(std::string id, Node* go, Vector2 pos, float duration, Easing ease, TargetType type)
    : CTweenBase(std::move(id), type, go),
      m_own{MoveData(pos, duration, TweenType::To, ease, 0.0f)},
      m_data(&m_own) {}

CTweenMove::CTweenMove(Node* go, Vector2 pos, Generic::RangeData range, Easing ease, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_own{MoveData(pos, range, TweenType::To, ease)}, m_data(&m_own) {}

CTweenMove::CTweenMove(Node* go, Vector2 pos, float duration, Easing ease, TargetType type)
    : CTweenMove(NameOf(go), go, pos, duration, ease, type) {}

CTweenMove::CTweenMove(Node* go, std::vector<MoveData> moves, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_own(std::move(moves)), m_data(&m_own) {}

CTweenMove::CTweenMove(TargetType type, Node* go, MoveData moveData)
    : CTweenBase(NameOf(go), type, go), m_own{std::move(moveData)}, m_data(&m_own) {}

// m_own stays empty here. Records are read at Play, so changes made to the vector beforehand take
// effect in that run.
CTweenMove::CTweenMove(std::string id, TargetType type, Node* go, std::vector<MoveData>& moveData,
                       LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(&moveData) {}

void CTweenMove::Play() {
    // The lambda fixes the channel order, x then y.
    PlayChain(*m_data, m_tween.Values(), [](const MoveData& d) { return TweenValues{d.m_pos.x, d.m_pos.y}; });
}

}  // namespace Vantry::Tween
