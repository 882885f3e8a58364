#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/FreeListener.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/LogicEvents.h"

namespace Vantry::Pretend {

// Puts the text of the first matching pattern into a text element, then may announce it.
class PtdTextable : public PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(PtdTextable)

    void Fields(Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_textEvs", m_textEvs);
        v.Field("m_text", m_text);
        v.Field("m_hasShowEv", m_hasShowEv);
        v.Field("m_onShowEv", m_onShowEv);
    }

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Without a text element it does nothing, and says so.
    void SetText(const std::string& txt);

    std::vector<TextEv> m_textEvs;
    // A node with a text element.
    Platform::Node* m_text = nullptr;
    bool m_hasShowEv = false;
    BaseSenderEv m_onShowEv;

private:
    Platform::FreeListener m_freed;
};

}  // namespace Vantry::Pretend
