/*
 * Reads and writes a node's group alpha as a single tween value, through the element the
 * constructor finds or adds.
 */
#include "tween/TargetCanvasGroup.h"

#include "platform/GroupAlpha.h"
#include "platform/Node.h"

namespace Vantry::Tween {

TargetCanvasGroup::TargetCanvasGroup(Platform::Node& go)
    : m_canvasGroup(go.GetGroupAlpha() != nullptr ? go.GetGroupAlpha() : &go.AddGroupAlpha()) {}

TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
    data.TargetData = TweenValues{m_canvasGroup->Alpha()};
    return data;
}

void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
    // With no value, both alpha and pointer blocking stay as they are.
    if (data.TargetData.Empty()) {
        return;
    }
    const float alpha = data.TargetData[0];
    m_canvasGroup->SetBlocksPointer(alpha >= 1.0f);
    m_canvasGroup->SetAlpha(alpha);
}

}  // namespace Vantry::Tween
