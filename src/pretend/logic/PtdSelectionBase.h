#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/input/SwipeAxis.h"

namespace Vantry::Platform {
class Image;
class Node;
class Sprite;
}  // namespace Vantry::Platform
namespace Vantry::UI {
class CScrollable;
struct SwipeEventData;
}  // namespace Vantry::UI

namespace Vantry::Pretend {

// A scrollable palette of every sprite of a folder, one item per sprite made from a reference item; a tap
// picks the item nearest to it and sends the picked sprite's name as an event id. The two palettes differ
// in how an item is made and where its picture is.
class PtdSelectionBase : public PtdComponentActive, public IUpdateableComponent {
public:
    // Nothing farther than this from the tap is picked.
    static constexpr float kPickDistance = 200.0f;

    PtdSelectionBase();
    ~PtdSelectionBase() override;

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_axis", m_axis);
        v.Field("m_limit", m_limit);
        v.Field("m_reference", m_reference);
        v.Field("m_spriteFolder", m_spriteFolder);
        v.Field("m_maxSize", m_maxSize);
        v.Field("m_hasSelectedEv", m_hasSelectedEv);
        v.Field("m_senderId", m_senderId);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    // `pos` is the tap's screen position.
    void OnTap(Platform::Vector2 pos);
    void OnBeginScroll(const UI::SwipeEventData& ev);
    void OnScroll(const UI::SwipeEventData& ev);
    void OnEndScroll(const UI::SwipeEventData& ev);

    // The sprite name of each item, with the node whose place is picked, in sprite order.
    const std::vector<std::pair<std::string, Platform::Node*>>& Picks() const { return m_picks; }
    UI::CScrollable* Scroller() const { return m_scrollable.get(); }

    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    Platform::Vector2 m_limit;
    Platform::Node* m_reference = nullptr;
    std::string m_spriteFolder;
    float m_maxSize = 0.0f;
    bool m_hasSelectedEv = false;
    std::string m_senderId;

protected:
    // Names item `index` (the reference is item 0) after its sprite and gives the image that shows it.
    virtual Platform::Image* PrepareItem(Platform::Node& item, size_t index,
                                         const Platform::Sprite& sprite) = 0;
    Platform::Node* SelectionArea() const { return m_selectionArea; }

private:
    void BuildItems();
    void Forget(const Platform::Node& node);

    Platform::Node* m_selectionArea = nullptr;
    std::unique_ptr<UI::CScrollable> m_scrollable;
    std::vector<std::pair<std::string, Platform::Node*>> m_picks;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
