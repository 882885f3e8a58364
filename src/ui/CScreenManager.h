#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "tween/TweenerType.h"
#include "ui/CViewManager.h"
#include "ui/ViewComponent.h"

namespace Vantry::UI {

// The scene controller of a scene's screens: sets up its screens and navigators, shows the default screens
// and plays the transitions every frame.
class CScreenManager : public Platform::Behaviour, public Core::ISceneController {
public:
    VANTRY_BEHAVIOUR(CScreenManager)

    void Fields(Platform::FieldVisitor& v) override {
        v.Field("m_transitionType", m_transitionType);
        v.Field("m_viewComponents", m_viewComponents);
        v.Field("m_isStackable", m_isStackable);
        v.Field("m_onShowTweenId", m_onShowTweenId);
        v.Field("m_onHideTweenId", m_onHideTweenId);
    }

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& /*sceneStarter*/) override {}
    void UpdateSceneController(float dt) override;

    bool ShowScreen(const std::string& screenId, bool flag);
    // The record's sound is not played.
    bool ShowScreen(const ViewNavigatorData& navData) { return ShowScreen(navData.m_viewId, navData.m_flag); }
    void AddScreenListener(IViewListener& listener);
    CViewManager* ViewManager() const { return m_viewManager.get(); }
    // Whether the view manager belongs to a screen manager on the node: the screens and navigators it set
    // up forget it when that node is freed.
    static bool IsManagerOn(const Platform::Node& node, const IViewManager* viewManager);

    Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
    std::vector<ViewComponent*> m_viewComponents;
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";

private:
    std::unique_ptr<CViewManager> m_viewManager;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::UI
