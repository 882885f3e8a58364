/*
 * Turns colour records into a tween chain that starts at the object's current colour. The records
 * are either the tween's own single one or a caller's list, read afresh through m_data on every
 * Play.
 */
#include "tween/CTweenColor.h"

namespace Vantry::Tween {

CTweenColor::CTweenColor(Node* go, Platform::Color color, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenBase(NameOf(go), type, go),
      m_own{ColorData(color,
                      TweenData(TweenType::To, ease, std::make_shared<Generic::TimeData>(duration, delay)))},
      m_data(&m_own) {}

CTweenColor::CTweenColor(std::string id, TargetType type, Node* go, std::vector<ColorData>& data,
                         LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(&data) {}

void CTweenColor::Play() {
    // With red at 0.2, two `By` records of 0.3 run from 0.2 to 0.5 and then to 0.8.
    PlayChain(*m_data, m_tween.Values(), [](const ColorData& d) {
        return TweenValues{d.m_color.r, d.m_color.g, d.m_color.b, d.m_color.a};
    });
}

}  // namespace Vantry::Tween
