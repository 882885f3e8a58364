#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/Vector2.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Ostrel::Cleaning {

// The lobby's answer to the room cleaned last: one circular event for every other room. It also moves the
// pivot of the lobby's layout on request.
class LobbyController : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(LobbyController)

    // Moves the pivot of the lobby's layout and announces it.
    class OnChangeAnchor : public Vantry::Pretend::BaseReceiverEv {
    public:
        void Fields(Vantry::Platform::FieldVisitor& v) {
            BaseReceiverEv::Fields(v);
            v.Field("m_newAnchor", m_newAnchor);
            v.Field("m_onAnchorChanged", m_onAnchorChanged);
        }

        Vantry::Platform::Vector2 m_newAnchor;
        Vantry::Pretend::BaseSenderEv m_onAnchorChanged;
    };

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_onChangeAnchor", m_onChangeAnchor);
        v.Field("m_anchorToChange", m_anchorToChange);
        v.Field("m_onLastSceneEv", m_onLastSceneEv);
    }

    void InitComponent(Vantry::Core::ISceneStarter& sceneStarter,
                       Vantry::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    const std::vector<std::string>& CircularEvs() const { return m_circularEvs; }

    std::vector<OnChangeAnchor> m_onChangeAnchor;
    // None: the controller's own node.
    Vantry::Platform::Node* m_anchorToChange = nullptr;
    Vantry::Pretend::BaseReceiverEv m_onLastSceneEv;

private:
    std::vector<std::string> m_circularEvs;
};

}  // namespace Ostrel::Cleaning
