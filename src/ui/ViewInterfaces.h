/*
 * Lets a view manager and the things it drives work through abstract calls, without including each
 * other's classes. A component receives the manager in Setup and can add itself there as a view or
 * a listener; the manager then reads ids and tweens from its views and reports states to its
 * listeners.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/ViewRecords.h"

// What a view manager, its views, their listeners and the components it sets up see of each other.

namespace Vantry::Core {
class ISceneStarter;
}

namespace Vantry::Tween {
class ITween;
}

namespace Vantry::UI {

class IViewManager;

class IView {
public:
    virtual ~IView() = default;
    virtual const ViewData& GetViewData() const = 0;
    virtual const std::vector<Tween::ITween*>& Tweens() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IViewListener {
public:
    virtual ~IViewListener() = default;
    // WillDisappear need not be followed by DidDisappear: in CViewManager a view shown again while
    // leaving stays.
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

class IViewManager {
public:
    virtual ~IViewManager() = default;
    virtual bool IsTransitioning() const = 0;
    virtual void AddView(IView& view, bool isDefault) = 0;
    virtual void AddViewListener(IViewListener& listener) = 0;
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace Vantry::UI
