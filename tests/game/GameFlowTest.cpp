/*
 * Plays the shipped scenes as a player would, from the menu through the intro to the lobby and its
 * rooms, with taps at the positions of named nodes. The fixture boots the runtime and offers
 * lookups that ask the running stage and engine at the moment of the call. A tap is followed by a
 * frame, and the tests then read the active scene's name, the music or the state of nodes. A path
 * therefore counts only for the scene that is active just then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/LobbyDoors.h"
#include "game/ScourHintHand.h"
#include "game/ScourSystem.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "testkit/HeadlessWorld.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

constexpr float kDt = 1.0f / 32.0f;

// The shipped game from its first scene, walked by a finger.
class GameFlow : public ::testing::Test {
protected:
    // The behaviours are registered ahead of the boot, which loads the first scene and needs their
    // types to build its nodes.
    void SetUp() override {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(world.Rt().Boot(&error)) << error;
        world.Step(1, kDt);
    }
    std::string Scene() { return world.Rt().Scenes().ActiveName(); }
    Node* Find(const std::string& path) { return world.GetStage().Find(path); }
    // A missing node ends only this helper and not the test that called it, so callers check the
    // scene for themselves afterwards.
    void TapOn(const std::string& path) {
        Node* node = Find(path);
        ASSERT_NE(node, nullptr) << path;
        world.Tap(node->Rect().WorldPosition());
        world.Step(1, kDt);
    }
    Ostrel::Cleaning::ScourSystem* System() {
        return Core::VantryEngine::Instance()->GetSystem<Ostrel::Cleaning::ScourSystem>();
    }
    bool MusicPlaying(const std::string& clip) {
        return Core::VantryEngine::Instance()
            ->GetSystem<Audio::AudioSystem>()
            ->GetManager<Audio::SfxManager>()
            ->IsSoundPlaying(clip);
    }
    Pretend::PtdObject* Obj(const std::string& id) {
        Node* game = Find("Canvas/Game");
        return game == nullptr ? nullptr
                               : game->GetBehaviour<Pretend::PtdGameController>()->GetObjectById(id);
    }
    // Must be called in the menu: the first tap leads to the intro, the second cuts the story
    // short.
    void ToLobby() {
        TapOn("Canvas/Play");
        ASSERT_EQ(Scene(), "Intro");
        TapOn("Canvas/Story");
        ASSERT_EQ(Scene(), "Lobby");
    }

    HeadlessWorld world;
};

}  // namespace

TEST_F(GameFlow, TheMenuSwitchesSoundAndMusicAndShowsWhichAreOff) {
    ASSERT_EQ(Scene(), "Menu");
    EXPECT_EQ(System()->GetCurrentBGM(), "bg_menu");
    Node* soundOff = Find("Canvas/Sound/Off");
    Node* musicOff = Find("Canvas/Music/Off");
    ASSERT_NE(soundOff, nullptr);
    ASSERT_NE(musicOff, nullptr);
    EXPECT_FALSE(soundOff->IsActiveSelf());
    EXPECT_FALSE(musicOff->IsActiveSelf());

    TapOn("Canvas/Sound");
    EXPECT_FALSE(System()->IsSoundOn());
    EXPECT_TRUE(soundOff->IsActiveSelf());
    // Checked while the sound is off: one switch must leave the other's marker alone.
    EXPECT_FALSE(musicOff->IsActiveSelf());
    TapOn("Canvas/Music");
    EXPECT_FALSE(System()->IsBGMOn());
    EXPECT_TRUE(musicOff->IsActiveSelf());
    TapOn("Canvas/Music");
    TapOn("Canvas/Sound");
    EXPECT_TRUE(System()->IsSoundOn());
    EXPECT_TRUE(System()->IsBGMOn());
    EXPECT_FALSE(soundOff->IsActiveSelf());
    EXPECT_FALSE(musicOff->IsActiveSelf());
    EXPECT_EQ(Scene(), "Menu") << "the switches stay in the menu";
}

TEST_F(GameFlow, TheIntroOpensTheLobbyByItselfOrAtOnceOnATap) {
    TapOn("Canvas/Play");
    ASSERT_EQ(Scene(), "Intro");
    EXPECT_EQ(System()->GetCurrentBGM(), "bg_intro");
    // 32 x 6 steps of 1/32 s make six seconds. The 32 steps after the check add one more, within
    // which the lobby must open without a touch.
    world.Step(32 * 6, kDt);
    EXPECT_EQ(Scene(), "Intro") << "six seconds in, the story still plays";
    world.Step(32, kDt);
    EXPECT_EQ(Scene(), "Lobby");
    EXPECT_EQ(System()->GetCurrentBGM(), "bg_game");

    TapOn("Canvas/Room/Home");
    ASSERT_EQ(Scene(), "Menu");
    TapOn("Canvas/Play");
    world.Step(8, kDt);
    TapOn("Canvas/Story");
    EXPECT_EQ(Scene(), "Lobby");
}

// Each round ends in the lobby, where the next one begins, so a room without a way back stops the
// test there.
TEST_F(GameFlow, EveryDoorOfTheLobbyOpensItsRoomAndEveryRoomLeadsBack) {
    ToLobby();
    const std::vector<std::string> doors = {"Hallway", "Garden", "Bathroom", "Bedroom", "Kitchen", "Piano"};
    for (const std::string& door : doors) {
        SCOPED_TRACE(door);
        if (door == "Piano") {
            TapOn("Canvas/Room/Piano");
        } else {
            ASSERT_TRUE(Scour::Testing::OpenLobbyDoor(world, door, kDt));
        }
        ASSERT_EQ(Scene(), door);
        world.Step(4, kDt);
        EXPECT_TRUE(MusicPlaying("bg_game"));
        TapOn("Canvas/Room/Home");
        ASSERT_EQ(Scene(), "Lobby");
    }
}

TEST_F(GameFlow, ANewGameCallsFromEveryRoomAndShowsNoSparkle) {
    ToLobby();
    world.Step(2, kDt);
    for (const char* door : {"Hallway", "Garden", "Bathroom", "Bedroom", "Kitchen"}) {
        SCOPED_TRACE(door);
        EXPECT_TRUE(Obj(door)->Tweener().IsTweenPlaying("call")) << "no room cleaned yet: every room calls";
        EXPECT_FALSE(Find(Scour::Testing::LobbyDoor(door) + "/Sparkle")->IsActiveSelf());
    }
}

TEST_F(GameFlow, TheHintHandShowsAfterAWhileWithoutATouchAndATouchStopsIt) {
    ToLobby();
    Node* handNode = Find("Canvas/Room/HintHand");
    ASSERT_NE(handNode, nullptr);
    auto* hand = handNode->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->IsShowing());
    // The wait is turned into whole steps, less four: a wait of 5 s would give 160 - 4 = 156, an
    // eighth of a second short. The 12 steps further down then carry the time a quarter of a
    // second past the wait.
    world.Step(static_cast<int>(hand->m_wait / kDt) - 4, kDt);
    EXPECT_FALSE(hand->IsShowing()) << "not before its wait";
    EXPECT_EQ(handNode->GetImage()->Alpha(), 0.0f);
    world.Step(12, kDt);
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->Shown(), 0);
    world.Step(8, kDt);
    EXPECT_GT(handNode->GetImage()->Alpha(), 0.5f);
    const Vector2 door = Find(Scour::Testing::LobbyDoor("Hallway"))->Rect().WorldPosition();
    const Vector2 at = handNode->Rect().WorldPosition();
    EXPECT_LT((at - door).Length(), 120.0f)
        << "the hand presses on the door of the first room, not yet clean";

    // A finger down somewhere that is not a door: the hand goes at once, and comes back after the wait.
    world.Backend().Down({20, 20});
    world.Step(1, kDt);
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_EQ(handNode->GetImage()->Alpha(), 0.0f);
    // The finger is still down for longer than the wait, so time under a held finger must not
    // count towards it.
    world.Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    EXPECT_FALSE(hand->IsShowing()) << "a finger held is a touch";
    world.Backend().Up({20, 20});
    // Counted from the release, the wait and a quarter of a second must bring the hand back.
    world.Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(Scene(), "Lobby");
}
