/*
 * Registers views and listeners and moves views between hidden and shown, with or without a
 * transition. Components can add themselves while SetupViewComponents runs, and StartView then
 * sets the first visibility. Later requests enter through SwitchView: TryShow decides whether the
 * change is allowed, ShowView carries it out, and a callback given to the tweener finishes it.
 * That callback depends on UpdateViewManager being called to advance the tweener. The lists hold
 * plain pointers that this class never deletes, so ForgetNode has to be called for a node before
 * its behaviours are gone.
 */
#include "ui/CViewManager.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "tween/ITween.h"
#include "util/StringExt.h"

namespace Vantry::UI {

namespace {

// Compares addresses only and never reads the item, so ShowView's callback can ask about a view
// that may already be freed.
template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter& sceneStarter,
                                       const std::vector<IViewComponent*>& vcs) {
    for (IViewComponent* vc : vcs) {
        if (vc != nullptr) {
            vc->Setup(sceneStarter, *this);
        }
    }
    // Comes last because it walks only the views registered by now; a view added later is neither
    // shown nor hidden by it.
    StartView();
}

// The default flag is not used here: StartView reads it from the view's own data.
void CViewManager::AddView(IView& view, bool /*isDefault*/) {
    const std::string& id = view.GetViewData().m_viewId;
    // Tested before the id, otherwise adding the same view twice would find itself by id and log
    // an error.
    if (Contains(m_views, &view)) {
        return;
    }
    if (FindView(id) != nullptr) {
        Platform::Log::Error("view manager: two views have the id \"" + id + "\"; the first is kept");
        return;
    }
    m_views.push_back(&view);
    for (Tween::ITween* t : view.Tweens()) {
        t->Setup();
    }
}

// The behaviours must still be alive, as dynamic_cast reads them. One behaviour can be a view and
// a listener at once, so the casts are separate tests rather than a chain of else branches.
void CViewManager::ForgetNode(const Platform::Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Platform::Behaviour* b = node.BehaviourAt(i);
        if (auto* view = dynamic_cast<IView*>(b)) {
            // Leaving this list is also what makes a pending callback in ShowView stop before it
            // touches the view.
            std::erase(m_views, view);
            std::erase(m_showings, view);
            std::erase(m_disappearing, view);
        }
        if (auto* listener = dynamic_cast<IViewListener*>(b)) {
            std::erase(m_viewListeners, listener);
        }
        // A transition running on it goes on without it.
        if (auto* tween = dynamic_cast<Tween::ITween*>(b)) {
            m_tweener.Remove(*tween);
        }
    }
}

void CViewManager::AddViewListener(IViewListener& listener) {
    if (!Contains(m_viewListeners, &listener)) {
        m_viewListeners.push_back(&listener);
    }
}

void CViewManager::StartView() {
    for (IView* view : m_views) {
        if (view->GetViewData().m_isDefault) {
            // Goes past TryShow, so a transition begun by one default view does not refuse the
            // next one.
            ShowView(*view, true);
        } else {
            view->SetVisible(false);
        }
    }
}

// Ids must match exactly here, unlike the tween ids in ShowView, which are compared ignoring case.
IView* CViewManager::FindView(const std::string& viewId) const {
    for (IView* view : m_views) {
        if (view->GetViewData().m_viewId == viewId) {
            return view;
        }
    }
    return nullptr;
}

bool CViewManager::IsShown(const IView& view) const {
    return view.Visible() && !IsDisappearing(view);
}

// False means that nothing changed, whether the id is unknown or TryShow refused.
bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = FindView(viewId);
    return view != nullptr && TryShow(*view, flag);
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    // A listener may add listeners while it hears the change.
    const std::vector<IViewListener*> listeners = m_viewListeners;
    for (IViewListener* l : listeners) {
        l->OnChangeVisibility(viewId, state);
    }
}

// Example without stacking, A shown and B requested: B is not shown yet and nothing is running, so
// A is hidden first and then B is shown. The stack goes from [A] to [] to [B].
bool CViewManager::TryShow(IView& view, bool flag) {
    if (IsShown(view) == flag) {
        return false;
    }
    const bool transitioning = IsTransitioning();
    // Without stacking, a request made during a transition is dropped, not queued.
    if (transitioning && !m_isStackable) {
        return false;
    }
    if (!transitioning && !m_isStackable && flag && !m_showings.empty() && IsShown(*m_showings.back())) {
        ShowView(*m_showings.back(), false);
    }
    ShowView(view, flag);
    return true;
}

// Applies the change without asking whether it is allowed. With no tween of the matching id the
// visibility flips at once; otherwise the tweens play and the callback completes the change.
void CViewManager::ShowView(IView& view, bool flag) {
    const std::string& id = flag ? m_showTweenId : m_hideTweenId;
    std::vector<Tween::ITween*> tweens;
    for (Tween::ITween* t : view.Tweens()) {
        if (Generic::StringExt::IsEqual(t->TweenId(), id)) {
            tweens.push_back(t);
        }
    }
    // Showing a view on its way out takes it back: its hide must not end it.
    SetDisappearing(view, false);
    const std::string viewId = view.GetViewData().m_viewId;
    if (tweens.empty()) {
        view.SetVisible(flag);
    } else {
        // A view that appears must be visible before its tweens run, while one that leaves stays
        // visible until they end and is only marked, so that IsShown already answers false.
        if (flag) {
            view.SetVisible(true);
        } else {
            SetDisappearing(view, true);
        }
        OnSwitchedView(viewId, flag ? ViewState::WillAppear : ViewState::WillDisappear);
        IView* target = &view;
        m_tweener.PlayOnly(tweens, [this, target, viewId, flag] {
            // A view freed during its transition has nothing more to tell.
            if (!Contains(m_views, static_cast<const IView*>(target))) {
                return;
            }
            if (flag) {
                OnSwitchedView(viewId, ViewState::DidAppear);
                return;
            }
            // Shown again while it was leaving: it stays.
            if (!IsDisappearing(*target)) {
                return;
            }
            // The mark goes first and the view is switched off last, so listeners hear
            // DidDisappear before SetVisible is called.
            SetDisappearing(*target, false);
            OnSwitchedView(viewId, ViewState::DidDisappear);
            target->SetVisible(false);
        });
    }
    // The stack changes when the transition begins, not when it ends.
    if (flag) {
        m_showings.push_back(&view);
        return;
    }
    // The view that goes, wherever it stands in the stack.
    const auto it = std::find(m_showings.rbegin(), m_showings.rend(), &view);
    if (it != m_showings.rend()) {
        // A reverse iterator's base lies one past its element, hence the step. With [A, B, A] and
        // A leaving, the last entry goes and [A, B] remains.
        m_showings.erase(std::next(it).base());
    }
}

bool CViewManager::IsDisappearing(const IView& view) const {
    return Contains(m_disappearing, &view);
}

// Asking for the state already held does nothing, so a view is listed at most once and one erase
// is enough.
void CViewManager::SetDisappearing(IView& view, bool disappearing) {
    const auto it = std::find(m_disappearing.begin(), m_disappearing.end(), &view);
    if (disappearing && it == m_disappearing.end()) {
        m_disappearing.push_back(&view);
    } else if (!disappearing && it != m_disappearing.end()) {
        m_disappearing.erase(it);
    }
}

}  // namespace Vantry::UI
