#pragma once

#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "ui/ViewComponent.h"

namespace Vantry::Audio {
class SfxManager;
}

namespace Vantry::UI {

class CGestureHandler;

// A button that shows or hides one screen on a tap, with a sound when the switch happened. Objects listed in
// `m_listeners` are shown while that screen is shown.
class ScreenNavigator : public ViewComponent, public IViewListener {
public:
    VANTRY_BEHAVIOUR(ScreenNavigator)

    ScreenNavigator();
    ~ScreenNavigator() override;

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_data", m_data);
        v.Field("m_listeners", m_listeners);
    }
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;
    void OnDestroy() override;

    ViewNavigatorData m_data;
    std::vector<Platform::Node*> m_listeners;

private:
    void OnTap();

    IViewManager* m_viewManager = nullptr;
    std::unique_ptr<CGestureHandler> m_tapHandler;
    Audio::SfxManager* m_sfxManager = nullptr;
    // Forgets the view manager when its screen manager's node is freed before this button.
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::UI
