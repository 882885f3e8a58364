#pragma once

#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "ui/ViewComponent.h"

namespace Vantry::UI {

// A menu or panel shown and hidden by id. It is visible while its object is active; its transitions are the
// tween components of its own object and its descendants, down to (not into) a nested screen.
class CScreen : public ViewComponent, public IView {
public:
    VANTRY_BEHAVIOUR(CScreen)

    void Fields(Platform::FieldVisitor& v) override { v.Field("m_data", m_data); }
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const ViewData& GetViewData() const override { return m_data; }
    const std::vector<Tween::ITween*>& Tweens() const override { return m_tweens; }
    bool Visible() const override;
    void SetVisible(bool visible) override;

    ViewData m_data;

private:
    void CollectTweens(Platform::Node& node);
    void Forget(const Platform::Node& node);

    IViewManager* m_viewManager = nullptr;
    std::vector<Tween::ITween*> m_tweens;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::UI
