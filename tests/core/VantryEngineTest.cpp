/*
 * Drives the engine, its systems and the scene controllers in a headless world and checks the
 * order of their calls, the lookups by type and the per-frame updates. Recorder types write each
 * call into one shared journal, which the tests compare with the expected calls, together with the
 * log and the node tree. Loading a scene already runs the init, start and scene calls, while
 * updates need Step. The recorders reach the journal through static pointers, so the fixture sets
 * these before a scene is loaded.
 */
#include <gtest/gtest.h>

#include "core/CoreRecorder.h"
#include "core/SceneStarter.h"
#include "core/VantryEngine.h"
#include "platform/Node.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::Journal;
using Scour::Testing::RecordingController;
using Scour::Testing::RecordingSystem;

namespace {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingSystem::s_journal = &journal;
        RecordingController::s_journal = &journal;
        Scour::Testing::RegisterRecorders(world.Rt().Registry());
        // The place in this list is the number the systems are told: CoreFirst gives "scene a 0",
        // CoreSecond "scene a 1".
        world.SetBuildList({"CoreFirst", "CoreSecond"});
    }
    // Runs before the members are destroyed, so the static pointers no longer refer to this test's
    // journal once it is gone.
    void TearDown() override {
        RecordingSystem::s_journal = nullptr;
        RecordingController::s_journal = nullptr;
    }
    Journal journal;
    HeadlessWorld world;
};

}  // namespace

TEST_F(EngineTest, SystemsInitThenStartThenHearTheSceneBeforeControllersRun) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    // The order goes phase by phase, not system by system: three systems times init, start and
    // scene make nine entries, then two controllers times init and start make four.
    const std::vector<std::string> expected = {
        "init a",    "init b",    "init c",    "start a",   "start b",    "start c",   "scene a 0",
        "scene b 0", "scene c 0", "cinit one", "cinit two", "cstart one", "cstart two"};
    EXPECT_EQ(journal.calls, expected);
    ASSERT_NE(Core::VantryEngine::Instance(), nullptr);
    EXPECT_EQ(Core::VantryEngine::Instance()->Systems().size(), 3u);
}

TEST_F(EngineTest, TemplateWithoutSystemIsLoggedAndSkipped) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    EXPECT_TRUE(world.Rt().GetLog().Contains("system template Empty", Platform::LogLevel::Error));
    // Gives the removal of the copy a frame to take effect before the tree is searched.
    world.Step();
    // The copy of the bad template is gone; the three good ones hang below the engine.
    Platform::Node* engineNode = world.GetStage().Find("Engine");
    ASSERT_NE(engineNode, nullptr);
    EXPECT_EQ(engineNode->FindChild("Empty"), nullptr);
    EXPECT_NE(engineNode->FindChild("A"), nullptr);
}

TEST_F(EngineTest, GetSystemMatchesDerivedTypesInTemplateOrder) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    auto* engine = Core::VantryEngine::Instance();
    // The base type matches several systems, so the answer shows that the first in order wins;
    // asking for the derived type below passes over "a" and gives "b".
    auto* first = engine->GetSystem<RecordingSystem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_tag, "a");
    auto* derived = engine->GetSystem<Scour::Testing::DerivedSystem>();
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->m_tag, "b");
    EXPECT_EQ(engine->GetSystem<Core::ISceneController>(), nullptr);
    EXPECT_EQ(first->sawEngine, engine);
}

TEST_F(EngineTest, SecondEngineRemovesItselfAndSystemsCarryOn) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    auto* engine = Core::VantryEngine::Instance();
    // Holds a copy, since auto drops a reference; the comparison after the second load would
    // otherwise compare the list with itself.
    const auto systems = engine->Systems();
    world.Step();
    ASSERT_TRUE(world.Rt().Scenes().LoadScene("CoreSecond"));
    world.Step(2);
    EXPECT_EQ(Core::VantryEngine::Instance(), engine);
    EXPECT_EQ(engine->Systems(), systems);
    for (const char* tag : {"a", "b", "c"}) {
        // Still one init and one start per system after two scene loads; the second scene adds
        // just the scene call with number 1.
        EXPECT_EQ(journal.CountOf(std::string("init ") + tag), 1) << tag;
        EXPECT_EQ(journal.CountOf(std::string("start ") + tag), 1) << tag;
        EXPECT_EQ(journal.CountOf(std::string("scene ") + tag + " 1"), 1) << tag;
    }
    // Exactly one engine node is left, and the new scene's controller ran after the systems heard of it.
    int engines = 0;
    for (const auto& root : world.GetStage().Roots()) {
        engines += root->GetBehaviour<Core::VantryEngine>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(engines, 1);
    // System c is the last to hear of a scene, so comparing with its entry covers a and b too.
    EXPECT_LT(journal.IndexOf("scene c 1"), journal.IndexOf("cinit three"));
}

TEST_F(EngineTest, SystemsAndControllersUpdateEveryFrame) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    world.Step(3);
    auto* sys = Core::VantryEngine::Instance()->GetSystem<RecordingSystem>();
    // Three steps give exactly three updates, so loading the scene counts as none.
    EXPECT_EQ(sys->updates, 3);
    auto* one = world.GetStage().Find("Scene/One")->GetBehaviour<RecordingController>();
    EXPECT_EQ(one->updates, 3);
}

TEST_F(EngineTest, StarterLogsNodesWithoutControllerAndHoldsDuplicatesOnce) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    EXPECT_TRUE(world.Rt().GetLog().Contains("scene controller objects Plain is not a scene controller",
                                             Platform::LogLevel::Error));
    EXPECT_EQ(journal.CountOf("cinit one"), 1);
    EXPECT_EQ(journal.CountOf("cstart one"), 1);
    auto* starter = world.GetStage().Find("Scene")->GetBehaviour<Core::SceneStarter>();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->Engine(), Core::VantryEngine::Instance());
    EXPECT_EQ(starter->GetController<RecordingController>()->m_tag, "one");
    EXPECT_EQ(starter->GetController<Scour::Testing::OtherController>()->m_tag, "two");
    EXPECT_EQ(starter->GetController<Core::ISystem>(), nullptr);
}

TEST_F(EngineTest, AControllerWhoseNodeIsFreedIsNeitherRunNorFoundAgain) {
    ASSERT_TRUE(world.LoadScene("CoreFirst"));
    auto* starter = world.GetStage().Find("Scene")->GetBehaviour<Core::SceneStarter>();
    auto* one = world.GetStage().Find("Scene/One")->GetBehaviour<RecordingController>();
    // Found before the node is freed, so the null further down can be put down to the freeing.
    ASSERT_NE(starter->GetController<Scour::Testing::OtherController>(), nullptr);
    world.Step();
    world.GetStage().Free(world.GetStage().Find("Scene/Two"));
    world.Step(3);
    EXPECT_EQ(starter->GetController<Scour::Testing::OtherController>(), nullptr);
    // The other controller still runs, and a lookup by the base type finds it alone.
    EXPECT_EQ(one->updates, 4);
    EXPECT_EQ(starter->GetController<RecordingController>(), one);
}

TEST_F(EngineTest, StarterWithoutEngineRunsNoController) {
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(R"({"nodes": [{"name": "S",
        "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["S/C"]}],
        "children": [{"name": "C", "behaviours": [{"type": "RecordingController", "m_tag": "x"}]}]}]})",
                                    &error))
        << error;
    // Two frames show that the controller is not started late either.
    world.Step(2);
    EXPECT_TRUE(journal.calls.empty());
    EXPECT_TRUE(world.Rt().GetLog().Contains("found no engine", Platform::LogLevel::Error));
}

TEST_F(EngineTest, EmptyControllerListRunsNothing) {
    // The starter is given no m_sceneControllerObjs, so its list stays empty while the engine from
    // the prefab runs as usual.
    ASSERT_TRUE(world.LoadSceneText(R"({"nodes": [{"prefab": "CoreTestEngine"},
        {"name": "S", "behaviours": [{"type": "SceneStarter"}]}]})"));
    world.Step();
    EXPECT_EQ(journal.CountOf("cinit one"), 0);
    EXPECT_EQ(journal.calls.size(), 9u);  // three systems: init, start, scene
}
