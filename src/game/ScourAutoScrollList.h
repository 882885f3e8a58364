/*
 * Declares a list that slides to its first unfinished item. InitComponent gives each item an equal
 * share of the scroll node's width, a matching event marks an item done and starts a slide, and
 * UpdateComponent moves that slide on or drops it when a finger scrolls. InitComponent must come
 * before events, since it sizes the done flags.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/input/PtdScrollable.h"

namespace Vantry::Tween {
class ITween;
}

namespace Ostrel::Cleaning {

// Keeps a scrolling list in view: each time an item is done, the list slides to the first item not done yet.
class ScourAutoScrollList : public Vantry::Pretend::PtdComponentActive,
                            public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(ScourAutoScrollList)

    static constexpr float kSlideSeconds = 0.2f;

    struct ItemOnList {
        Vantry::Pretend::BaseReceiverEv m_onDoneEv;
        void Fields(Vantry::Platform::FieldVisitor& v) { v.Field("m_onDoneEv", m_onDoneEv); }
    };

    // Defined in the .cpp, where ITween is a complete type; the unique_ptr below could not delete
    // it from the forward declaration alone.
    ScourAutoScrollList();
    ~ScourAutoScrollList() override;

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_scroll", m_scroll);
        v.Field("m_items", m_items);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    float ItemSize() const { return m_scrollItemSize; }

    Vantry::Pretend::PtdScrollable* m_scroll = nullptr;
    std::vector<ItemOnList> m_items;

private:
    // One flag per entry of m_items, at the same index; items added after InitComponent would have
    // none.
    std::vector<bool> m_isDone;
    Vantry::Platform::Node* m_scrollRect = nullptr;
    // Width divided by item count: 900 over 3 items gives 300, so with a highest position of 0 the
    // third item asks for x = -600 before clamping.
    float m_scrollItemSize = 0.0f;
    float m_scrollMaxPos = 0.0f;
    std::unique_ptr<Vantry::Tween::ITween> m_tweenMove;
    Vantry::Platform::FreeListener m_freed;
};

}  // namespace Ostrel::Cleaning
