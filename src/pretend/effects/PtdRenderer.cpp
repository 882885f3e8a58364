/*
 * Places stamps on taps, working with two lists: m_renderers holds the hidden stamps ready for
 * use, m_showings the visible ones. A tap takes a free stamp, else a new copy, or the oldest
 * visible one once the cap is reached, and puts it at the end of m_showings; a flush moves them
 * all back. Freed nodes are dropped from both lists, so neither hands out a dangling pointer.
 */
#include "pretend/effects/PtdRenderer.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"

namespace Vantry::Pretend {

using Platform::Node;

void PtdRenderer::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Node& n) { Forget(n); });
    }
    if (Owner() != nullptr) {
        UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
        gestures.SetTappable();
        gestures.OnTapListeners().Add([this](Platform::Vector2 pos) { OnTap(pos); }, ListenerOwner());
    }
    if (m_reference != nullptr) {
        m_reference->SetActive(false);
        m_renderers.push_back(m_reference);
    }
    if (m_reference == nullptr || m_parentArea == nullptr) {
        Platform::Log::Info("ptd renderer on " + GetNode().Name() + " has no " +
                            (m_reference == nullptr ? "stamp" : "area for its stamps") +
                            ": taps stamp nothing");
    }
}

bool PtdRenderer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const RendererEv& pattern : m_flushEvs) {
        if (pattern.Matches(ev, scope, false)) {
            Flush();
            return true;
        }
    }
    return false;
}

Node* PtdRenderer::TakeStamp() {
    if (!m_renderers.empty()) {
        Node* stamp = m_renderers.back();
        m_renderers.pop_back();
        return stamp;
    }
    // With 100 shown, tap 101 reuses the stamp of tap 1. It leaves the front here and OnTap adds
    // it at the back, which keeps the list in age order.
    if (m_showings.size() >= kMaxStamps) {
        Node* oldest = m_showings.front();
        m_showings.pop_front();
        return oldest;
    }
    // Without m_reference no copy can be made, but stamps already in the lists go on being reused.
    Platform::Stage* stage = m_reference != nullptr ? m_reference->GetStage() : nullptr;
    Node* copy = stage != nullptr ? stage->Instantiate(*m_reference, m_parentArea, false) : nullptr;
    if (copy != nullptr) {
        copy->SetName("renderer");
    }
    return copy;
}

void PtdRenderer::OnTap(Platform::Vector2 pos) {
    if (!IsActive() || m_parentArea == nullptr) {
        return;
    }
    Node* stamp = TakeStamp();
    if (stamp == nullptr) {
        return;
    }
    m_showings.push_back(stamp);
    // Pointer positions are screen pixels, and the root canvas lays the stage's world over the screen pixel
    // for pixel (pointer hits are tested the same way), so the tap is the stamp's world position.
    stamp->Rect().SetWorldPosition(pos);
    stamp->SetParent(m_parentArea, true);
    // Set after the parent, since a local scale is relative to it.
    stamp->Rect().SetLocalScale({1, 1});
    stamp->SetActive(true);
    if (m_hasRenderedEv) {
        // Sent last, so a flush it sets off finds the stamp already in m_showings.
        BroadcastEvent(m_onRenderedEv);
    }
}

void PtdRenderer::Flush() {
    while (!m_showings.empty()) {
        // Working from the newest back leaves the oldest last in m_renderers: shown A, B, C become
        // C, B, A, and the next tap takes A.
        Node* stamp = m_showings.back();
        m_showings.pop_back();
        stamp->SetActive(false);
        m_renderers.push_back(stamp);
    }
}

void PtdRenderer::Forget(const Node& node) {
    if (&node == m_reference) {
        m_reference = nullptr;
    }
    if (&node == m_parentArea) {
        m_parentArea = nullptr;
    }
    std::erase(m_renderers, &node);
    std::erase(m_showings, &node);
}

}  // namespace Vantry::Pretend
