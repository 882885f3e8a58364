#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Fields.h"
#include "platform/Vector2.h"

namespace Vantry::Platform {
class LayoutRect;
class Node;
}  // namespace Vantry::Platform

namespace Vantry::UI {

class CGestureHandler;
struct SwipeEventData;

// A menu strip that scrolls sideways with the finger, kept so that its wide content never leaves a gap at
// the screen's sides; it limits itself again whenever the screen width changes.
class UIScrollable : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(UIScrollable)

    UIScrollable();
    ~UIScrollable() override;

    void Fields(Platform::FieldVisitor& v) override { v.Field("m_reference", m_reference); }
    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    void OnStartSwipe(const SwipeEventData& ev);
    void OnSwiping(const SwipeEventData& ev);
    void OnEndSwipe(const SwipeEventData& ev);
    void UpdateLimit();

    float Left() const { return m_left; }
    float Right() const { return m_right; }
    float RootWidth() const { return m_rootWidth; }

    // The content whose width sets the limits.
    Platform::Node* m_reference = nullptr;

private:
    Platform::LayoutRect* m_rectTransform = nullptr;
    Platform::Node* m_rootTransform = nullptr;
    std::unique_ptr<CGestureHandler> m_swipeHandler;
    float m_rootWidth = 0.0f;
    float m_left = 0.0f;
    float m_right = 0.0f;
    Platform::Vector2 m_delta;
};

}  // namespace Vantry::UI
