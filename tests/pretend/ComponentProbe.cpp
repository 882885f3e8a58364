/*
 * Records what happens to a component as lines of text that tests can search, and sends configured
 * events at set moments. The lifecycle calls and deliveries go through Write into one journal
 * shared by the probes, so the order of its lines is the order of calls across objects. Updates
 * are only counted, which keeps them from flooding the journal.
 */
#include "pretend/ComponentProbe.h"

#include "platform/BehaviourRegistry.h"
#include "pretend/PtdObject.h"
#include "pretend/input/CGestureHandler.h"

namespace Scour::Testing {

using namespace Vantry::Pretend;

// Not owned: a test points it at a journal that must outlive its use here. While it is null, lines
// are dropped.
ProbeJournal* ComponentProbe::s_journal = nullptr;

std::vector<std::string> ProbeJournal::With(const std::string& fragment) const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.find(fragment) != std::string::npos) {
            out.push_back(l);
        }
    }
    return out;
}

int ProbeJournal::IndexOf(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == line) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const char* ScopeName(EventScope scope) {
    switch (scope) {
        case EventScope::Internal:
            return "Internal";
        case EventScope::Global:
            return "Global";
        case EventScope::Sibling:
            return "Sibling";
    }
    return "?";
}

void ComponentProbe::Write(const std::string& what) {
    if (s_journal != nullptr) {
        s_journal->Add(m_tag + " " + what);
    }
}

void ComponentProbe::OnAwakeGame() {
    Write("awake");
}

void ComponentProbe::InitComponent(Vantry::Core::ISceneStarter& starter, IGameController& gc) {
    PtdComponentActive::InitComponent(starter, gc);
    Write("init " + ComponentId());
    if (m_tapEv.IsSendable() && Owner() != nullptr) {
        Vantry::UI::CGestureHandler& gestures = Owner()->InitGestureHandler();
        gestures.SetTappable();
        gestures.SetPressable();
        // The listeners hold this, so they must not be called once the probe is gone.
        gestures.OnTapListeners() += [this](Vantry::Platform::Vector2) { BroadcastEvent(m_tapEv); };
        gestures.OnEndPressListeners() += [this](float t) { Write("pressed " + std::to_string(t)); };
    }
    BroadcastEvent(m_initEv);
}

void ComponentProbe::OnLoaded() {
    PtdComponentActive::OnLoaded();
    Write(std::string("loaded ") + (IsActive() ? "on" : "off"));
}

void ComponentProbe::OnStartGame() {
    Write("start");
    BroadcastEvent(m_startEv);
}

void ComponentProbe::UpdateComponent(float /*dt*/) {
    ++m_updates;
}

bool ComponentProbe::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // Asked after the base has handled the event, so a change of state made there decides whether
    // the delivery is written.
    if (!IsActive()) {
        return false;
    }
    Write("got " + ev.m_eventId + " " + ScopeName(scope));
    // The first match wins: later answers are not tried, even if they match too.
    for (const ProbeAnswer& a : m_answers) {
        if (a.m_on.Matches(ev, scope, false)) {
            BroadcastEvent(a.m_send);
            return true;
        }
    }
    return false;
}

void RegisterProbes(Vantry::Platform::BehaviourRegistry& registry) {
    registry.Register<ComponentProbe>();
}

}  // namespace Scour::Testing
