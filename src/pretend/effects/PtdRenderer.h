#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/EffectEvents.h"

namespace Vantry::Platform {
class Node;
}

namespace Vantry::Pretend {

// Stamps a copy of a picture wherever its object is tapped; a flush event hides them all for reuse. Taps
// are the child's, so the number of stamps shown is capped: past it the oldest one moves to the new place.
class PtdRenderer : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdRenderer)

    static constexpr std::size_t kMaxStamps = 100;

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_reference", m_reference);
        v.Field("m_parentArea", m_parentArea);
        v.Field("m_flushEvs", m_flushEvs);
        v.Field("m_hasRenderedEv", m_hasRenderedEv);
        v.Field("m_onRenderedEv", m_onRenderedEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // `pos` is the tap's screen position.
    void OnTap(Platform::Vector2 pos);
    void Flush();

    // Stamps ready for reuse, the next one last.
    const std::vector<Platform::Node*>& FreeStamps() const { return m_renderers; }
    // Stamps shown, oldest first.
    const std::deque<Platform::Node*>& Showings() const { return m_showings; }

    // The template stamp, a node with an image; it is also the first stamp.
    Platform::Node* m_reference = nullptr;
    Platform::Node* m_parentArea = nullptr;
    std::vector<RendererEv> m_flushEvs;
    bool m_hasRenderedEv = false;
    BaseSenderEv m_onRenderedEv;

private:
    Platform::Node* TakeStamp();
    void Forget(const Platform::Node& node);

    std::vector<Platform::Node*> m_renderers;
    std::deque<Platform::Node*> m_showings;
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
