/*
 * Checks the game system and the menu, mostly on small scenes written as JSON text right here.
 * Load puts a scene in at a chosen build index, which decides the music, and fetches the system
 * and the sound manager that the helpers read. The tests then let frames run, tap buttons or set
 * the switches, and look at which players are active and how loud they are. The last test works
 * without the fixture: it boots the shipped game on an audio device that opens late and counts the
 * plays that reach the recording device behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/ScourMenu.h"
#include "game/ScourSystem.h"
#include "platform/Node.h"
#include "platform/audio/DeferredAudioDevice.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/RecordingAudioDevice.h"

using namespace Vantry;
using Ostrel::Cleaning::ScourMenu;
using Ostrel::Cleaning::ScourSystem;
using Platform::Node;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::RecordingAudioDevice;

namespace {

// Holds no node but the engine, so the music can depend on nothing in the scene, only on the build
// index it is loaded at.
const char* const kEngineOnly = R"({"nodes": [{"name": "Engine", "prefab": "Engine"}]})";

std::string Fade(const std::string& id) {
    // Least and greatest duration are the same, which fixes the fade at a quarter of a second.
    return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 0, "m_fadeData": [
      {"m_alpha": 1, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]})";
}

// The action is the number the button hands to the menu; MenuScene uses 0 to play, 1 for the
// sound, 2 for the music and 3 for the fourth button. Buttons 100 wide at steps of 200 leave gaps
// of 100, so a tap on one cannot touch its neighbour.
std::string Button(const std::string& name, int action, int x) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [100, 100]},
      "image": {"color": "#FFFFFF", "hitTest": true},
      "behaviours": [{"type": "ScourMenuButton", "m_menu": "Canvas/Menu", "m_action": )" +
           std::to_string(action) + "}]}";
}

// A menu with its two markers, intro tweens named A and C (none named B), and its four buttons.
std::string MenuScene(const std::string& introNames) {
    // introNames goes into the text as it is and must be a whole JSON array, such as ["A", "C"] or
    // []. Both markers start active, so a test that finds them inactive knows they were switched
    // off after the load began.
    return R"({"nodes": [{"name": "Engine", "prefab": "Engine"}, {"name": "Canvas",
      "rect": {"pos": [640, 400], "size": [1280, 800]},
      "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Canvas/Menu"]}],
      "children": [
        {"name": "Menu", "behaviours": [{"type": "ScourMenu", "m_mainScreen": "Canvas/Screen",
          "m_soundOffBtn": "Canvas/SoundOff", "m_BGMOffBtn": "Canvas/MusicOff", "m_defaultPlayScene": "Bathroom",
          "m_onStartSfx": [{"m_sfxName": "twinkle", "m_delay": 0}], "m_introTweenNames": )" +
           introNames + R"(}]},
        {"name": "Screen", "children": [
          {"name": "Title", "image": {"color": "#FFFFFF00"}, "behaviours": [)" +
           Fade("A") + R"(]},
          {"name": "Play", "active": false, "image": {"color": "#FFFFFF00"}, "behaviours": [)" +
           Fade("C") + R"(]}]},
        {"name": "SoundOff", "active": true}, {"name": "MusicOff", "active": true},
        )" +
           Button("ToGame", 0, -300) + ", " + Button("Sound", 1, -100) + ", " + Button("Music", 2, 100) +
           ", " + Button("More", 3, 300) + "]}]}";
}

class GameSystemTest : public ::testing::Test {
protected:
    GameSystemTest() {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        world.SetBuildList({"Title", "Bathroom"});
    }
    // Has to run before Players, PlayerOf or any other use of system and sfx, which are null until
    // then. Both are fetched again at each load.
    void Load(const std::string& text, int buildIndex) {
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(text, &error, buildIndex)) << error;
        system = Core::VantryEngine::Instance()->GetSystem<ScourSystem>();
        ASSERT_NE(system, nullptr) << "the engine prefab carries the game system";
        sfx =
            Core::VantryEngine::Instance()->GetSystem<Audio::AudioSystem>()->GetManager<Audio::SfxManager>();
    }
    int Players(const std::string& clip) const {
        int n = 0;
        for (const Audio::CSound* s : sfx->m_sources) {
            n += s->GetNode().IsActiveSelf() && s->GetAudioName() == clip ? 1 : 0;
        }
        return n;
    }
    // Null when no active player has the clip, and the first one found when several do.
    const Audio::CSound* PlayerOf(const std::string& clip) const {
        for (const Audio::CSound* s : sfx->m_sources) {
            if (s->GetNode().IsActiveSelf() && s->GetAudioName() == clip) {
                return s;
            }
        }
        return nullptr;
    }
    void WriteVolumes(float sound, float music) {
        // The temporary stream closes at the end of the statement, so the whole text is in the
        // file before a Load can read it. The test that uses this writes the file ahead of its
        // first Load.
        std::ofstream(world.DataFolder() / "ptddata.txt")
            << R"({"m_stopRateGame":false,"m_soundVolume":)" << sound << R"(,"m_bgmVolume":)" << music
            << R"(,"m_sceneData":[],"m_records":{"id":"records","kv":[]},"m_processedRecords":{"id":"processedrecords","kv":[]}})";
    }

    HeadlessWorld world;
    ScourSystem* system = nullptr;
    Audio::SfxManager* sfx = nullptr;
};

}  // namespace

TEST_F(GameSystemTest, MusicFollowsTheBuildIndexAndKeepsRunningBetweenRooms) {
    Load(kEngineOnly, 0);
    world.Step(1);
    EXPECT_EQ(Players("bg_menu"), 1);
    EXPECT_EQ(Players("bg_game"), 0);
    EXPECT_EQ(Players("bg_intro"), 0);
    EXPECT_EQ(system->GetCurrentBGM(), "bg_menu");

    Load(kEngineOnly, 1);
    world.Step(1);
    EXPECT_EQ(Players("bg_menu"), 0);
    EXPECT_EQ(Players("bg_intro"), 1);
    EXPECT_EQ(system->GetCurrentBGM(), "bg_intro");

    Load(kEngineOnly, 2);
    world.Step(1);
    // Kept across the next load to compare the address: the very same player must still hold the
    // track, which a count of one would not show.
    const Audio::CSound* game = PlayerOf("bg_game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Players("bg_intro"), 0);
    Load(kEngineOnly, 4);
    world.Step(1);
    EXPECT_EQ(PlayerOf("bg_game"), game) << "the game music goes on from room to room";
    EXPECT_EQ(Players("bg_game"), 1);
    EXPECT_EQ(system->GetCurrentBGM(), "bg_game");

    // No frame runs between the two loads, so the second asks for the music before the first has
    // had a step.
    Load(kEngineOnly, 0);
    Load(kEngineOnly, 0);
    world.Step(1);
    EXPECT_EQ(Players("bg_menu"), 1) << "the menu loaded twice plays its music once";
}

TEST_F(GameSystemTest, AGameSceneFirstStartsTheGameMusicOnce) {
    Load(kEngineOnly, 3);
    world.Step(1);
    EXPECT_EQ(Players("bg_game"), 1);
    EXPECT_EQ(system->GetCurrentBGM(), "bg_game");
}

TEST_F(GameSystemTest, SavedVolumesReachEveryPlayerAndMusicOffSilencesEveryTrack) {
    WriteVolumes(0.0f, 1.0f);
    Load(kEngineOnly, 0);
    EXPECT_FALSE(system->IsSoundOn());
    EXPECT_TRUE(system->IsBGMOn());
    world.Step(1);
    EXPECT_FLOAT_EQ(PlayerOf("bg_menu")->Volume(), 1.0f) << "music is not an effect";
    sfx->PlaySound("pop", 1, 0.0f, false);
    world.Step(1);
    ASSERT_NE(PlayerOf("pop"), nullptr);
    EXPECT_FLOAT_EQ(PlayerOf("pop")->Volume(), 0.0f) << "effects are off";

    system->SetIsSoundOn(true);
    system->SetIsBGMOn(false);
    Load(kEngineOnly, 1);  // the intro: its track was freed by the menu's and must still be silent
    world.Step(1);
    ASSERT_NE(PlayerOf("bg_intro"), nullptr);
    EXPECT_FLOAT_EQ(PlayerOf("bg_intro")->Volume(), 0.0f);
    Load(kEngineOnly, 2);
    world.Step(1);
    EXPECT_FLOAT_EQ(PlayerOf("bg_game")->Volume(), 0.0f);
    sfx->PlaySound("splash", 1, 0.0f, false);
    world.Step(1);
    ASSERT_NE(PlayerOf("splash"), nullptr);
    EXPECT_FLOAT_EQ(PlayerOf("splash")->Volume(), 1.0f) << "a freed music player plays effects aloud";
}

TEST_F(GameSystemTest, TheMenuShowsItsSwitchesAndTogglesTheRealVolumes) {
    Load(MenuScene(R"(["A"])"), 0);
    Node* soundOff = world.GetStage().Find("Canvas/SoundOff");
    Node* musicOff = world.GetStage().Find("Canvas/MusicOff");
    EXPECT_FALSE(soundOff->IsActiveSelf());
    EXPECT_FALSE(musicOff->IsActiveSelf());
    EXPECT_TRUE(sfx->HoldsSound("twinkle")) << "the opening sound";

    world.Tap(world.GetStage().Find("Canvas/Sound")->Rect().WorldPosition());
    EXPECT_TRUE(soundOff->IsActiveSelf());
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.0f);
    world.Tap(world.GetStage().Find("Canvas/Sound")->Rect().WorldPosition());
    EXPECT_FALSE(soundOff->IsActiveSelf());
    EXPECT_FLOAT_EQ(sfx->Volume(), 1.0f);

    world.Tap(world.GetStage().Find("Canvas/Music")->Rect().WorldPosition());
    EXPECT_TRUE(musicOff->IsActiveSelf());
    world.Step(1);
    EXPECT_FLOAT_EQ(PlayerOf("bg_menu")->Volume(), 0.0f);
}

TEST_F(GameSystemTest, TheIntroPlaysOneGroupAfterAnotherAndStopsAtANameWithoutTweens) {
    Load(MenuScene(R"(["A", "B", "C"])"), 0);
    auto* menu = world.GetStage().Find("Canvas/Menu")->GetBehaviour<ScourMenu>();
    // Six steps of 0.125 s are 0.75 s, three times the fade of A. The same again leaves the index
    // at 1, where B stands, so C gets no turn and Play stays inactive as the scene set it.
    world.Step(6, 0.125f);
    EXPECT_EQ(menu->IndexTween(), 1) << "A ended; B has no tweens";
    world.Step(6, 0.125f);
    EXPECT_EQ(menu->IndexTween(), 1);
    EXPECT_FALSE(world.GetStage().Find("Canvas/Screen/Play")->IsActiveSelf());
}

TEST_F(GameSystemTest, TheIntroNamesAreCaseSensitiveAndEveryGroupPlaysOnce) {
    // The fade on the title is named A, so the "a" in third place finds nothing and the index has
    // to rest at 2.
    Load(MenuScene(R"(["A", "C", "a"])"), 0);
    auto* menu = world.GetStage().Find("Canvas/Menu")->GetBehaviour<ScourMenu>();
    world.Step(6, 0.125f);
    EXPECT_EQ(menu->IndexTween(), 1);
    world.Step(6, 0.125f);
    EXPECT_EQ(menu->IndexTween(), 2) << "C ended; \"a\" is not \"A\"";
}

TEST_F(GameSystemTest, PlayLeavesForTheDefaultRoomWithoutSaving) {
    Load(MenuScene("[]"), 0);
    const auto file = world.DataFolder() / "ptddata.txt";
    // Both calls throw when the file is missing, so it has to exist once the scene is loaded. The
    // size is compared beside the time, as two writes can fall within one tick of a coarse file
    // clock.
    const auto before = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    world.Tap(world.GetStage().Find("Canvas/ToGame")->Rect().WorldPosition());
    world.Step(2);
    EXPECT_NE(world.GetStage().Find("Canvas/Room"), nullptr) << "the bathroom is loaded";
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    EXPECT_EQ(std::filesystem::file_size(file), size);
}

// The game opens its sound only once the first frame is shown: the menu's music, asked for at boot, and its
// opening sound, asked for before the sound opened on a slow start, are both heard, each once.
TEST(GameSoundOpenedLate, WhatTheMenuAskedForBeforeTheSoundOpenedIsPlayedOnce) {
    HeadlessWorld world;
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    // Stays null until the factory runs, so it tells whether the sound was opened and, afterwards,
    // which device to ask. The factory gives the device away, hence the plain pointer.
    RecordingAudioDevice* opened = nullptr;
    auto deferred = std::make_unique<Platform::DeferredAudioDevice>([&opened] {
        auto device = std::make_unique<RecordingAudioDevice>();
        opened = device.get();
        return device;
    });
    // Taken before the move hands the device to the runtime, since Open is called through it
    // later. The runtime gets the device ahead of the boot, during which the music is asked for.
    Platform::DeferredAudioDevice* audio = deferred.get();
    world.Rt().SetAudio(std::move(deferred));
    std::string error;
    ASSERT_TRUE(world.Rt().Boot(&error)) << error;
    // Half a second of frames before the sound opens: the menu's opening sound waits 0.3 s.
    world.Step(4, 0.125f);
    auto* sfx =
        Core::VantryEngine::Instance()->GetSystem<Audio::AudioSystem>()->GetManager<Audio::SfxManager>();
    ASSERT_NE(sfx, nullptr);
    EXPECT_TRUE(sfx->IsSoundPlaying("bg_menu")) << "the music counts as playing while it waits";
    EXPECT_TRUE(sfx->IsSoundPlaying("twinkle"));
    EXPECT_EQ(opened, nullptr);

    audio->Open();
    ASSERT_NE(opened, nullptr);
    // Half a second more, so that a second start of either clip in that time would show in the
    // counts.
    world.Step(4, 0.125f);
    EXPECT_EQ(opened->CountPlays("bg_menu"), 1);
    EXPECT_EQ(opened->CountPlays("twinkle"), 1);
    EXPECT_TRUE(sfx->IsSoundPlaying("bg_menu"));
}
