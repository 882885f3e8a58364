#pragma once

#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentBase.h"
#include "pretend/input/SwipeAxis.h"

namespace Vantry::UI {
class CGestureHandler;
class CScrollable;
struct SwipeEventData;
}  // namespace Vantry::UI

namespace Vantry::Pretend {

class ScrollableCell;

// Makes its node a strip that scrolls along one axis between two limits. Unless child drags are blocked,
// drags that start on the pretend objects inside it scroll it too, while they stay inside. With
// `m_limitToParent` the limits are worked out from the parent, the view the strip scrolls in, whenever the
// parent's size changes (the screen's shape sets it): at either limit an end of the strip meets an edge of
// the view, and a strip no longer than the view stays centred in it.
class PtdScrollable : public PtdComponentBase, public IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(PtdScrollable)

    PtdScrollable();
    ~PtdScrollable() override;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_axis", m_axis);
        v.Field("m_limit", m_limit);
        v.Field("m_isChildBlock", m_isChildBlock);
        v.Field("m_limitToParent", m_limitToParent);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // A cell goes with its object or the object's first parent.
    void ForgetNode(const Platform::Node& node) override;
    void UpdateComponent(float dt) override;

    void OnBeginScroll(const UI::SwipeEventData& ev);
    void OnScroll(const UI::SwipeEventData& ev);
    void OnEndScroll(const UI::SwipeEventData& ev);

    const std::vector<std::unique_ptr<ScrollableCell>>& Cells() const { return m_cells; }
    // None before initialisation.
    UI::CScrollable* Scroller() const { return m_scrollable.get(); }

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    Platform::Vector2 m_limit;
    bool m_isChildBlock = false;
    bool m_limitToParent = false;

private:
    // With `m_limitToParent`: new limits when the view's length along the axis has changed since the last
    // time, the strip moved into them.
    void FitLimitsToParent();

    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::unique_ptr<UI::CScrollable> m_scrollable;
    // The view's length and the strip's along the axis for which the limits were worked out; below 0 before
    // the first time.
    float m_fittedView = -1.0f;
    float m_fittedStrip = -1.0f;
};

}  // namespace Vantry::Pretend
