#pragma once

#include <string>
#include <vector>

#include "tween/CTweenChainer.h"
#include "tween/TweenerType.h"
#include "ui/ViewInterfaces.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::UI {

class IViewComponent;

// Keeps the views of one scene by id, shows and hides them with their own transition tweens, keeps the
// stack of shown views and tells listeners of every change. Tables keep registration order.
class CViewManager : public IViewManager {
public:
    CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                 std::string hideTweenId);

    // Sets up each component in order, then shows the default views.
    void SetupViewComponents(Core::ISceneStarter& sceneStarter, const std::vector<IViewComponent*>& vcs);

    bool IsTransitioning() const override { return m_tweener.GroupCount() > 0; }
    void AddView(IView& view, bool isDefault) override;
    void AddViewListener(IViewListener& listener) override;
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    void StartView();
    IView* FindView(const std::string& viewId) const;
    const std::vector<IView*>& Showings() const { return m_showings; }
    // Shown, and not on its way out.
    bool IsShown(const IView& view) const;
    // Drops the views, listeners and transition tweens among the behaviours of a node the stage frees.
    void ForgetNode(const Platform::Node& node);

private:
    bool TryShow(IView& view, bool flag);
    void ShowView(IView& view, bool flag);
    bool IsDisappearing(const IView& view) const;
    void SetDisappearing(IView& view, bool disappearing);

    std::vector<IView*> m_views;
    std::vector<IView*> m_showings;
    std::vector<IViewListener*> m_viewListeners;
    // Views whose hide transition runs: they stay visible until it ends but count as hidden.
    std::vector<IView*> m_disappearing;
    Tween::CTweenChainer m_tweener;
    bool m_isStackable;
    std::string m_showTweenId;
    std::string m_hideTweenId;
};

}  // namespace Vantry::UI
