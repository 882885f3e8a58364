/*
 * Provides systems and scene controllers that write their init, start and scene-change calls to a
 * Journal, so that a test can check the order across them. Updates are merely counted, which keeps
 * the journal short. Systems and controllers have separate static journal pointers, so both must
 * be set to the same Journal to see one common order. The pointers do not own it and have to be
 * cleared or replaced before it is destroyed.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "core/ISystem.h"
#include "core/VantryEngine.h"
#include "platform/Behaviour.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Fields.h"

namespace Scour::Testing {

// Systems and controllers that write every call into one shared journal, so the order across them shows.
struct Journal {
    std::vector<std::string> calls;
    int CountOf(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c == call ? 1 : 0;
        }
        return n;
    }
    // Gives the first match, or the size of the list when there is none. A missing call therefore
    // compares as later than each recorded one, so check CountOf as well when testing order.
    size_t IndexOf(const std::string& call) const {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == call) {
                return i;
            }
        }
        return calls.size();
    }
};

class RecordingSystem : public Vantry::Platform::Behaviour, public Vantry::Core::ISystem {
public:
    VANTRY_BEHAVIOUR(RecordingSystem)
    static Journal* s_journal;

    // Tells instances of the same type apart in the journal.
    std::string m_tag;
    int updates = 0;
    void Fields(Vantry::Platform::FieldVisitor& v) override { v.Field("m_tag", m_tag); }
    void InitSystem() override { Note("init " + m_tag); }
    void StartSystem(Vantry::Core::VantryEngine& engine) override {
        Note("start " + m_tag);
        sawEngine = &engine;
    }
    void UpdateSystem(float) override { ++updates; }
    // Tag "a" and index 3 give "scene a 3".
    void OnChangeScene(int index) override { Note("scene " + m_tag + " " + std::to_string(index)); }
    // Null until StartSystem has run.
    Vantry::Core::VantryEngine* sawEngine = nullptr;

private:
    void Note(const std::string& s) {
        // Without a journal the call is dropped, so the recorders also work in tests that do not
        // look at the order.
        if (s_journal != nullptr) {
            s_journal->calls.push_back(s);
        }
    }
};

// A second system type deriving from the first, to check lookups by base type.
class DerivedSystem : public RecordingSystem {
public:
    VANTRY_BEHAVIOUR(DerivedSystem)
};

class RecordingController : public Vantry::Platform::Behaviour, public Vantry::Core::ISceneController {
public:
    VANTRY_BEHAVIOUR(RecordingController)
    static Journal* s_journal;

    std::string m_tag;
    int updates = 0;
    void Fields(Vantry::Platform::FieldVisitor& v) override { v.Field("m_tag", m_tag); }
    // The leading c keeps controller entries apart from those of a system with the same tag.
    void InitSceneController(Vantry::Core::ISceneStarter&) override { Note("cinit " + m_tag); }
    void StartSceneController(Vantry::Core::ISceneStarter&) override { Note("cstart " + m_tag); }
    void UpdateSceneController(float) override { ++updates; }

private:
    void Note(const std::string& s) {
        if (s_journal != nullptr) {
            s_journal->calls.push_back(s);
        }
    }
};

// Shares the journal pointer of its base, so its entries differ from the base's in nothing but the
// tag.
class OtherController : public RecordingController {
public:
    VANTRY_BEHAVIOUR(OtherController)
};

// A behaviour that is neither a system nor a controller.
class Inert : public Vantry::Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(Inert)
};

void RegisterRecorders(Vantry::Platform::BehaviourRegistry& registry);

}  // namespace Scour::Testing
