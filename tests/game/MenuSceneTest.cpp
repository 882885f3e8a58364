/*
 * Boots the game on a headless world and checks its opening scene from outside: the picture
 * against a stored one, the bubble's wobble and pop, and the sound each button answers with. The
 * fixture registers the behaviours, boots and steps once, so its tests start from a running scene.
 * The button test builds a new world for each button instead, so no sound or scene change is
 * carried over from the previous tap. Taps go in as positions taken from node rects, and results
 * are read from nodes, behaviours and the sound manager behind the engine singleton.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/ScourTitleBounce.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Picture.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/ImageCompare.h"

using namespace Vantry::Platform;
using Ostrel::Cleaning::ScourTitleBounce;
using Scour::Testing::HeadlessWorld;

namespace {

class MenuScene : public ::testing::Test {
protected:
    void SetUp() override {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(world.Rt().Boot(&error)) << error;
        world.Step();
    }
    HeadlessWorld world;
};

}  // namespace

TEST_F(MenuScene, BootsBuildIndexZeroAndLooksAsDrawn) {
    EXPECT_EQ(world.Rt().Scenes().ActiveIndex(), 0);
    Picture picture;
    std::string error;
    ASSERT_TRUE(world.Backend().Capture(world.GetStage(), picture, &error)) << error;
    EXPECT_TRUE(Scour::Testing::MatchesGolden(picture, "menu", {4, 0.01}));
}

TEST_F(MenuScene, TappingTheBubbleWobblesItAndHidesTheHint) {
    Node* bubble = world.GetStage().Find("Canvas/Bubble");
    Node* hint = world.GetStage().Find("Canvas/Hint");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(hint, nullptr);
    auto* toy = bubble->GetBehaviour<ScourTitleBounce>();
    ASSERT_NE(toy, nullptr);
    const Vector2 onBubble = bubble->Rect().WorldPosition();

    const Vector2 glowing = hint->Rect().LocalScale();
    world.Step(2, 0.125f);
    EXPECT_NE(hint->Rect().LocalScale(), glowing) << "the light behind the bubble breathes";
    EXPECT_EQ(hint->GetText(), nullptr) << "a child who cannot read yet sees where to tap";

    // The miss must leave the count at 0, so that the 1 checked later can only come from the
    // second tap.
    world.Tap({onBubble.x + 300, onBubble.y});  // beside it: nothing
    EXPECT_EQ(toy->TapCount(), 0);
    EXPECT_TRUE(hint->IsActiveSelf());

    auto* sfx = Vantry::Core::VantryEngine::Instance()
                    ->GetSystem<Vantry::Audio::AudioSystem>()
                    ->GetManager<Vantry::Audio::SfxManager>();
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(Vantry::Audio::AudioSystem::SfxOf(Vantry::Core::VantryEngine::Instance()), sfx);
    EXPECT_EQ(Vantry::Audio::AudioSystem::SfxOf(nullptr), nullptr);
    EXPECT_FALSE(sfx->IsSoundPlaying("pop"));
    world.Tap(onBubble);
    EXPECT_EQ(toy->TapCount(), 1);
    EXPECT_TRUE(sfx->IsSoundPlaying("pop"));
    // Starts at 0, so the check below also fails when no source is playing the pop.
    float loudest = 0.0f;
    for (const auto* player : sfx->m_sources) {
        if (player->IsPlaying() && player->GetAudioName() == "pop") {
            loudest = std::max(loudest, player->Volume());
        }
    }
    EXPECT_GT(loudest, 0.5f) << "the pop must be heard, not played at volume 0";
    EXPECT_FALSE(hint->IsActiveSelf());
    // 0.05 s lands inside the bounce; the ten steps of 0.125 s that follow add 1.25 s, enough for
    // it to end and the scale to settle at 1.
    world.Step(1, 0.05f);
    EXPECT_TRUE(toy->IsBouncing());
    EXPECT_NE(bubble->Rect().LocalScale(), Vector2(1, 1));
    world.Step(10, 0.125f);
    EXPECT_FALSE(toy->IsBouncing());
    EXPECT_NEAR(bubble->Rect().LocalScale().x, 1.0f, 1e-4f);
}

// Each button of the menu, and the story of the intro, answers a tap with its sound, whatever it then does.
TEST(MenuButtons, EveryButtonIsHeardWhenTapped) {
    struct Button {
        const char* scene;  // none: the menu the game boots into
        const char* path;
        const char* sound;
    };
    const Button buttons[] = {{nullptr, "Canvas/Play", "pop"},
                              {nullptr, "Canvas/Sound", "pop2"},
                              {nullptr, "Canvas/Music", "pop2"},
                              {"Intro", "Canvas/Story", "pop"}};
    for (const auto& [scene, path, sound] : buttons) {
        SCOPED_TRACE(path);
        HeadlessWorld world;
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(world.Rt().Boot(&error)) << error;
        world.Step();
        if (scene != nullptr) {
            ASSERT_TRUE(world.LoadScene(scene));
            world.Step();
        }
        Node* button = world.GetStage().Find(path);
        ASSERT_NE(button, nullptr);
        auto* sfx = Vantry::Audio::AudioSystem::SfxOf(Vantry::Core::VantryEngine::Instance());
        ASSERT_NE(sfx, nullptr);
        // The sound has to be silent before the tap, or the last check would pass without the
        // button doing anything.
        ASSERT_FALSE(sfx->IsSoundPlaying(sound));
        world.Tap(button->Rect().WorldPosition());
        // The sound must outlast the next frame, even if the tap has set off a scene change.
        world.Step(1, 0.05f);
        EXPECT_TRUE(sfx->IsSoundPlaying(sound));
    }
}
