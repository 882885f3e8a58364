#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/input/DragTestScene.h"

namespace Scour::Testing {

// A headless world with the drag behaviours registered and the probes writing into `journal`, and a finger
// whose every touch is followed by one frame of the test's frame time.
class DragFixture : public ::testing::Test {
protected:
    explicit DragFixture(float dt) : m_dt(dt) {
        ComponentProbe::s_journal = &journal;
        RegisterDragTestBehaviours(world.Rt().Registry());
    }
    ~DragFixture() override { ComponentProbe::s_journal = nullptr; }

    // Loads a whole scene text and plays its first frame.
    void Start(const std::string& sceneText) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(sceneText, &error)) << error;
        world.Step(1, m_dt);
    }

    Vantry::Pretend::PtdObject* Obj(const char* id) { return DragGameController(world)->GetObjectById(id); }
    Vantry::Platform::Vector2 Pos(const char* id) { return Obj(id)->RootTransform().AnchoredPosition(); }

    void Down(Vantry::Platform::Vector2 at) {
        world.Backend().Down(at);
        world.Step(1, m_dt);
    }
    void Move(Vantry::Platform::Vector2 to) {
        world.Backend().Move(to);
        world.Step(1, m_dt);
    }
    void Up(Vantry::Platform::Vector2 at) {
        world.Backend().Up(at);
        world.Step(1, m_dt);
    }

    ProbeJournal journal;
    HeadlessWorld world;

private:
    float m_dt;
};

}  // namespace Scour::Testing
