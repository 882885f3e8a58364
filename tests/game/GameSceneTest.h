#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/GameBehaviours.h"
#include "platform/Node.h"
#include "pretend/ComponentProbe.h"
#include "pretend/events/BaseSenderEv.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// A pretend-play scene with the shipped engine, a game controller for `screenId` and, first below
// "Scene/Main", the object "Ear": a probe that hears every event (its answers optional).
inline std::string GameScene(const std::string& objects, const std::string& screenId = "room",
                             const std::string& earAnswers = "[]") {
    return R"({"nodes": [{"name": "Engine", "prefab": "Engine"},
  {"name": "Scene", "rect": {"pos": [640, 400], "size": [1280, 800]},
   "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Scene/Game"]}],
   "children": [
     {"name": "Game", "behaviours": [{"type": "PtdGameController", "m_screenId": ")" +
           screenId + R"(", "m_mainScreen": "Scene/Main", "m_objectRoot": "Scene/Main"}]},
     {"name": "Main", "rect": {"size": [1280, 800]}, "children": [
       {"name": "Ear", "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "ear",
         "m_answers": )" +
           earAnswers + "}]}, " + objects + "]}]}]}";
}

// Every game behaviour registered, and the ear's journal.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        RegisterProbes(world.Rt().Registry());
        ComponentProbe::s_journal = &journal;
    }
    void TearDown() override { ComponentProbe::s_journal = nullptr; }

    // Loads the scene at that build index; unless asked to keep it, forgets what the start wrote.
    void LoadScene(const std::string& text, int buildIndex = 3, bool keepJournal = false) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(text, &error, buildIndex)) << error;
        if (!keepJournal) {
            journal.lines.clear();
        }
    }
    // Broadcast by the ear, with "ear" as sender id.
    void Send(const std::string& id) {
        world.GetStage()
            .Find("Scene/Main/Ear")
            ->GetBehaviour<ComponentProbe>()
            ->BroadcastEvent(Vantry::Pretend::BaseSenderEv("ear", id));
    }
    Vantry::Platform::Node* Find(const std::string& path) { return world.GetStage().Find(path); }

    HeadlessWorld world;
    ProbeJournal journal;
};

}  // namespace Scour::Testing
