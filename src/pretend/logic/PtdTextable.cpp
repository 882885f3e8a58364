/*
 * Answers a matching event by writing that pattern's text into the text element of the m_text
 * node. SetText does the writing and, if m_hasShowEv is set, broadcasts m_onShowEv afterwards.
 */
#include "pretend/logic/PtdTextable.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Vantry::Pretend {

void PtdTextable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (Platform::Stage* stage = GetNode().GetStage()) {
        m_freed.Listen(*stage, [this](const Platform::Node& n) {
            // Clearing the pointer sends later calls of SetText into its log branch instead of to
            // a freed node.
            if (&n == m_text) {
                m_text = nullptr;
            }
        });
    }
}

bool PtdTextable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const TextEv& pattern : m_textEvs) {
        if (pattern.Matches(ev, scope, false)) {
            SetText(std::string(pattern.m_text));
            // The first match ends the search, so the order of m_textEvs decides between
            // overlapping patterns.
            return true;
        }
    }
    return false;
}

void PtdTextable::SetText(const std::string& txt) {
    // Null covers both cases: no node, or a node without a text element.
    Platform::Text* text = m_text != nullptr ? m_text->GetText() : nullptr;
    if (text == nullptr) {
        Platform::Log::Info("ptd textable on " + GetNode().Name() + " has no text element to show \"" + txt +
                            "\"");
        return;
    }
    text->SetString(txt);
    if (m_hasShowEv) {
        BroadcastEvent(BaseSenderEv(m_onShowEv));
    }
}

}  // namespace Vantry::Pretend
