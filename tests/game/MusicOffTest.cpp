/*
 * Boots the game twice, first with music allowed and then with the no-music option, and walks from
 * the menu to the lobby while asking which sounds play. The answers for the two tracks flip with
 * the option, while the tap sound and the music switch must come out the same in both passes. Each
 * pass hands the world its own folder, emptied beforehand, so neither sees what the other left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/ScourSystem.h"
#include "platform/Node.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::Node;
using Scour::Testing::HeadlessWorld;

// --nomusic: no track in the menu or the rooms, the effects as ever, and the saved music switch untouched.
TEST(MusicOff, NoTrackPlaysWhileEffectsDoAndTheSwitchIsKept) {
    for (const bool noMusic : {false, true}) {
        // The process id keeps runs side by side apart and the suffix keeps the passes apart, as
        // in scour-music-4711-off.
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("scour-music-" + std::to_string(::getpid()) + (noMusic ? "-off" : "-on"));
        std::filesystem::remove_all(folder);
        {
            // The inner scope ends the world before its folder is removed.
            HeadlessWorld world({1280, 800}, {}, folder, false,
                                [&](Platform::RuntimeOptions& o) { o.noMusic = noMusic; });
            Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
            std::string error;
            ASSERT_TRUE(world.Rt().Boot(&error)) << error;
            world.Step(2);
            auto* sfx = Core::VantryEngine::Instance()
                            ->GetSystem<Audio::AudioSystem>()
                            ->GetManager<Audio::SfxManager>();
            auto* game = Core::VantryEngine::Instance()->GetSystem<Ostrel::Cleaning::ScourSystem>();
            ASSERT_NE(sfx, nullptr);
            ASSERT_NE(game, nullptr);
            EXPECT_EQ(sfx->IsSoundPlaying("bg_menu"), !noMusic) << noMusic;
            EXPECT_TRUE(game->IsBGMOn()) << "the music switch is the child's, not the command line's";

            Node* bubble = world.GetStage().Find("Canvas/Bubble");
            ASSERT_NE(bubble, nullptr);
            world.Tap(bubble->Rect().WorldPosition());
            EXPECT_TRUE(sfx->IsSoundPlaying("pop")) << noMusic;

            // A path that is not in the current scene is passed over; the check for the lobby
            // below decides whether the walk worked.
            for (const char* path : {"Canvas/Play", "Canvas/Story"}) {
                if (Node* button = world.GetStage().Find(path)) {
                    world.Tap(button->Rect().WorldPosition());
                    world.Step(1);
                }
            }
            ASSERT_EQ(world.Rt().Scenes().ActiveName(), "Lobby");
            world.Step(2);
            EXPECT_EQ(sfx->IsSoundPlaying("bg_game"), !noMusic) << noMusic;
            EXPECT_FALSE(sfx->IsSoundPlaying("bg_menu")) << noMusic;
        }
        std::filesystem::remove_all(folder);
    }
}
