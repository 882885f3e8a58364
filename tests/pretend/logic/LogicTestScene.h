#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/input/DragTestScene.h"
#include "pretend/logic/LogicBehaviours.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// A drag scene with the logic behaviours, an ear, and a journal; `Load` plays the first frame.
class LogicWorld {
public:
    LogicWorld() {
        ComponentProbe::s_journal = &journal;
        RegisterDragTestBehaviours(world.Rt().Registry());
        Vantry::Pretend::RegisterLogicBehaviours(world.Rt().Registry());
    }
    ~LogicWorld() { ComponentProbe::s_journal = nullptr; }
    LogicWorld(const LogicWorld&) = delete;
    LogicWorld& operator=(const LogicWorld&) = delete;

    // `objects` ends with a comma; the ear comes last.
    bool Load(const std::string& objects, std::string* error) {
        if (!world.LoadSceneText(DragScene(objects + kEar, "logic"), error)) {
            return false;
        }
        world.Step(1, 0.125f);
        return true;
    }
    Vantry::Pretend::PtdGameController* Gc() { return DragGameController(world); }
    void Send(const std::string& id) { Gc()->BroadcastEvent(nullptr, Vantry::Pretend::BaseSenderEv(id)); }
    // The event ids the ear heard that start with `prefix`, in order.
    std::vector<std::string> Heard(const std::string& prefix) const {
        std::vector<std::string> out;
        const std::string head = "ear got ";
        for (const std::string& line : journal.lines) {
            if (line.rfind(head + prefix, 0) == 0) {
                const std::string rest = line.substr(head.size());
                out.push_back(rest.substr(0, rest.find(' ')));
            }
        }
        return out;
    }
    template <class T>
    T* Comp(const char* id) {
        return ComponentOf<T>(world, id);
    }

    ProbeJournal journal;
    HeadlessWorld world;
};

}  // namespace Scour::Testing
