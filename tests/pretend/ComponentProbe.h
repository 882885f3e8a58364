#pragma once

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"

namespace Vantry::Platform {
class BehaviourRegistry;
}

namespace Scour::Testing {

// Lines written by probes, in call order: "<tag> <what>".
struct ProbeJournal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> With(const std::string& fragment) const;
    int IndexOf(const std::string& line) const;
};

// An answer: when `m_on` matches, broadcast `m_send`.
struct ProbeAnswer {
    void Fields(Vantry::Platform::FieldVisitor& v) {
        v.Field("m_on", m_on);
        v.Field("m_send", m_send);
    }
    Vantry::Pretend::BaseReceiverEv m_on;
    Vantry::Pretend::BaseSenderEv m_send;
};

// A component that writes every lifecycle call and delivery into the journal, and can broadcast events at
// init, at start, and in answer to events.
class ComponentProbe : public Vantry::Pretend::PtdComponentActive,
                       public Vantry::Pretend::IUpdateableComponent {
public:
    VANTRY_BEHAVIOUR(ComponentProbe)
    static ProbeJournal* s_journal;

    void Fields(Vantry::Platform::FieldVisitor& v) override {
        PtdComponentActive::Fields(v);
        v.Field("m_tag", m_tag);
        v.Field("m_initEv", m_initEv);
        v.Field("m_startEv", m_startEv);
        v.Field("m_answers", m_answers);
        v.Field("m_tapEv", m_tapEv);
    }

    void OnAwakeGame() override;
    void InitComponent(Vantry::Core::ISceneStarter& starter, Vantry::Pretend::IGameController& gc) override;
    void OnLoaded() override;
    void OnStartGame() override;
    void UpdateComponent(float dt) override;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;

    std::string m_tag;
    Vantry::Pretend::BaseSenderEv m_initEv;
    Vantry::Pretend::BaseSenderEv m_startEv;
    std::vector<ProbeAnswer> m_answers;
    // When sendable: the probe asks its object for taps and presses, broadcasts this on a tap and writes
    // "pressed <seconds>" at each release.
    Vantry::Pretend::BaseSenderEv m_tapEv;
    int m_updates = 0;

private:
    void Write(const std::string& what);
};

void RegisterProbes(Vantry::Platform::BehaviourRegistry& registry);
const char* ScopeName(Vantry::Pretend::EventScope scope);

}  // namespace Scour::Testing
