#include "game/LobbyController.h"

#include <algorithm>
#include <cctype>

#include "platform/Node.h"

namespace Ostrel::Cleaning {

namespace {

std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void LobbyController::InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                                    Vantry::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_circularEvs = {"ev_hallway_circular", "ev_garden_circular", "ev_bathroom_circular",
                     "ev_bedroom_circular", "ev_kitchen_circular"};
    if (m_anchorToChange == nullptr) {
        m_anchorToChange = &GetNode();
    }
}

bool LobbyController::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev,
                                     Vantry::Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) {
        return false;
    }
    for (const OnChangeAnchor& entry : m_onChangeAnchor) {
        if (entry.Matches(ev, scope)) {
            // A copy: an answer to the broadcast may change the scene's data.
            const Vantry::Pretend::BaseSenderEv changed = entry.m_onAnchorChanged;
            // The stage clears the field when the node it names is freed.
            if (m_anchorToChange != nullptr) {
                m_anchorToChange->Rect().SetPivot(entry.m_newAnchor);
            }
            BroadcastEvent(changed);
            return true;
        }
    }
    if (!m_onLastSceneEv.Matches(ev, scope)) {
        return false;
    }
    const std::string room = AsciiLower(ev.m_eventId);
    if (room != "ev_") {
        const auto it = std::find_if(
            m_circularEvs.begin(), m_circularEvs.end(),
            [&room](const std::string& e) { return AsciiLower(e).find(room) != std::string::npos; });
        if (it != m_circularEvs.end()) {
            m_circularEvs.erase(it);
        }
    }
    // A listener may reach this lobby again while it hears the event: send from a copy.
    const std::vector<std::string> events = m_circularEvs;
    for (const std::string& id : events) {
        BroadcastEvent(Vantry::Pretend::BaseSenderEv(GetNode().Name(), id));
    }
    return true;
}

}  // namespace Ostrel::Cleaning
