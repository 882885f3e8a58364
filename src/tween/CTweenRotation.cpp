#include "tween/CTweenRotation.h"

namespace Vantry::Tween {

CTweenRotation::CTweenRotation(TargetType type, Node* go, RotationData data)
    : CTweenRotation(NameOf(go), type, go, std::move(data)) {}

CTweenRotation::CTweenRotation(Node* go, float rotation, float duration, Easing ease, TargetType type)
    : CTweenBase(NameOf(go), type, go), m_own{RotationData(rotation, duration, ease, 0.0f)}, m_data(&m_own) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Node* go, RotationData data)
    : CTweenBase(std::move(id), type, go), m_own{std::move(data)}, m_data(&m_own) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, Node* go, std::vector<RotationData>& data,
                               LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(&data) {}

void CTweenRotation::Play() {
    const float current = m_tween.Values().At(0);
    std::vector<TweenLerpData>& nodes = m_tween.BeginNodes();
    if (m_tween.HasTarget()) {
        float prev = current;
        for (const RotationData& rec : *m_data) {
            // Above a half turn the start is read one turn back, so a To end takes the short way past 0. A By
            // end counts from that start: taken from the angle before it, the node would turn a whole turn
            // more than asked.
            const float start = prev > 180.0f ? prev - 360.0f : prev;
            const float end =
                rec.m_tween.m_tweenType == TweenType::By ? start + rec.m_rotation : rec.m_rotation;
            nodes.emplace_back(TweenValues{start}, TweenValues{end}, rec.m_tween);
            prev = end;
        }
    }
    m_tween.PlayNodes(m_loop);
}

}  // namespace Vantry::Tween
