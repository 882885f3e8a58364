/*
 * Holds the common life cycle of an overlay gate: fitting its root to the screen, ending once, and
 * telling the owner. Finish frees the gate's node and reports a pass, while OnDestroy reports that
 * the gate is gone.
 */
#include "platform/OverlayGate.h"

#include "platform/Image.h"
#include "platform/Runtime.h"

namespace Vantry::Platform {

Node* OverlayGate::AddBox(Node& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 pos,
                          Vector2 size, Color color) {
    Node* n = parent.AddChild(std::make_unique<Node>(name));
    LayoutRect& r = n->Rect();
    r.SetAnchorMin(anchor);
    r.SetAnchorMax(anchor);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(pos);
    r.SetSizeDelta(size);
    n->AddImage().SetColor(color);
    return n;
}

void OverlayGate::LayOut(Node& root) {
    Stage* stage = root.GetStage();
    Runtime* rt = stage != nullptr ? stage->GetRuntime() : nullptr;
    // Without a stage, a runtime or a scaler the root keeps its layout as it is.
    if (const CanvasScaler* scaler = root.GetScaler(); scaler != nullptr && rt != nullptr) {
        scaler->Apply(root, rt->ScreenSize());
    }
}

void OverlayGate::Finish(bool passed) {
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Gone from the screen first: what the callback opens must not sit under the gate.
    if (Stage* stage = GetNode().GetStage()) {
        stage->Free(&GetNode());
    }
    if (passed && m_onPassed) {
        // Moved into a local so that a call to ForgetCallbacks from inside the callback cannot
        // destroy the function while it runs.
        auto onPassed = std::move(m_onPassed);
        onPassed();
    }
}

void OverlayGate::OnDestroy() {
    // Set before the callback, so a Close made from within it returns at once.
    m_finished = true;
    if (m_onGone) {
        auto onGone = std::move(m_onGone);
        onGone();
    }
}

}  // namespace Vantry::Platform
