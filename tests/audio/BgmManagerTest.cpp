/*
 * Tests the music manager by stepping an audio system 0.125 s at a time and watching the one
 * player it drives. A scene change picks a playlist by index, and the updates that follow set up
 * an entry, start it and move on when it ends. BgmIndex tells which playlist is current, -1 for
 * none, and BgmCount the position inside it. The playlists, the clip folder and the player have to
 * be in place before InitSystem, so BgmWorld sets them while it builds the tree.
 */
#include <gtest/gtest.h>

#include "audio/AudioSystem.h"
#include "audio/AudioTestWorld.h"
#include "audio/BgmManager.h"

using Scour::Testing::HeadlessWorld;
using Scour::Testing::SoundFolder;
using Vantry::Audio::AudioSystem;
using Vantry::Audio::BgmLevelData;
using Vantry::Audio::BgmManager;
using Vantry::Audio::CSound;
using Vantry::Platform::Node;

namespace {

// The folder comes first so that it outlives the world, and the raw pointers refer to behaviours
// in the tree that the stage holds.
struct BgmWorld {
    SoundFolder sounds;
    std::unique_ptr<HeadlessWorld> world;
    AudioSystem* system = nullptr;
    BgmManager* bgm = nullptr;
    CSound* player = nullptr;

    explicit BgmWorld(bool giveVolume = true) {
        sounds.Write("bg_menu", 0.5f);
        sounds.Write("bg_game", 1.0f);
        world = std::make_unique<HeadlessWorld>(Vantry::Platform::Vector2{1280, 800},
                                                std::vector<std::filesystem::path>{sounds.Root()});
        auto root = std::make_unique<Node>("Audio");
        system = &root->AddBehaviour<AudioSystem>();
        auto managerNode = std::make_unique<Node>("Music");
        bgm = &managerNode->AddBehaviour<BgmManager>();
        bgm->m_path = SoundFolder::kFolder;
        auto playerNode = std::make_unique<Node>("Player");
        player = &playerNode->AddBehaviour<CSound>();
        bgm->m_sourceSound = player;
        // Playlist 0 stays empty and playlist 1 holds two clips, so scene index 5 falls outside
        // the list.
        bgm->m_bgms.resize(2);
        bgm->m_bgms[1].m_bgmLevels = {BgmLevelData("bg_menu", 1, false, 0.0f),
                                      BgmLevelData("bg_game", 1, false, 0.0f)};
        managerNode->AddChild(std::move(playerNode));
        root->AddChild(std::move(managerNode));
        world->GetStage().AddRoot(std::move(root));
        system->InitSystem();
        // Left out on request, to test a player that starts music before anyone has set its
        // volume.
        if (giveVolume) {
            player->SetVolume(1.0f);
        }
    }
};

}  // namespace

TEST(BgmManagerTest, PlaylistAdvancesAndWraps) {
    BgmWorld w;
    EXPECT_EQ(w.system->GetManager<BgmManager>(), w.bgm);
    w.system->OnChangeScene(5);  // no playlist
    EXPECT_EQ(w.bgm->BgmIndex(), -1);
    w.system->OnChangeScene(1);
    EXPECT_EQ(w.bgm->BgmIndex(), 1);
    w.system->UpdateSystem(0.125f);
    EXPECT_EQ(w.player->GetAudioName(), "bg_menu");
    EXPECT_TRUE(w.player->IsPlaying());
    w.system->UpdateSystem(0.125f);
    w.system->UpdateSystem(0.125f);
    w.system->UpdateSystem(0.125f);
    w.system->UpdateSystem(0.125f);  // 0.5 s: the entry ends and frees the player
    EXPECT_FALSE(w.player->IsPlaying());
    // Moving on and starting are separate updates: this one raises the count to 1, and the next
    // one plays bg_game.
    w.system->UpdateSystem(0.125f);  // next entry
    EXPECT_EQ(w.bgm->BgmCount(), 1);
    w.system->UpdateSystem(0.125f);
    EXPECT_EQ(w.player->GetAudioName(), "bg_game");
    EXPECT_TRUE(w.player->IsPlaying());
    // The 1 s clip runs out after eight updates of 0.125 s, and the ninth moves past the last
    // entry, back to 0.
    for (int i = 0; i < 9; ++i) {
        w.system->UpdateSystem(0.125f);
    }
    EXPECT_EQ(w.bgm->BgmCount(), 0);  // wrapped to the first entry
}

TEST(BgmManagerTest, SwitchingFadesOutThenStartsAtThePlayersVolume) {
    BgmWorld w;
    // Endless looping keeps the 0.5 s entry from finishing by itself, so the change of clip below
    // must come from Play.
    w.bgm->m_bgms[1].m_bgmLevels[0].m_loopCount = -1;
    w.system->OnChangeScene(1);
    w.system->UpdateSystem(0.125f);
    ASSERT_TRUE(w.player->IsPlaying());
    w.bgm->Play(BgmLevelData("bg_game", -1, false, 0.0f));
    // Each update takes 0.125 off the volume, so eight bring it from 1 to 0 while the old clip is
    // still in the player.
    for (int i = 0; i < 8; ++i) {
        w.system->UpdateSystem(0.125f);  // 1 s at fade speed 1
    }
    EXPECT_EQ(w.player->Volume(), 0.0f);
    EXPECT_EQ(w.player->GetAudioName(), "bg_menu");
    w.system->UpdateSystem(0.125f);  // silent: the new entry is set up
    w.system->UpdateSystem(0.125f);  // and starts
    EXPECT_EQ(w.player->GetAudioName(), "bg_game");
    EXPECT_TRUE(w.player->IsPlaying());
    // The fade left the player at 0, so the new entry has to bring back the volume from before the
    // fade.
    EXPECT_EQ(w.player->Volume(), 1.0f);
}

TEST(BgmManagerTest, APlayerThatNeverReceivedAVolumeStartsAtItsSourcesVolume) {
    BgmWorld w(false);
    w.system->OnChangeScene(1);
    w.system->UpdateSystem(0.125f);
    ASSERT_TRUE(w.player->IsPlaying());
    EXPECT_EQ(w.player->Volume(), 1.0f);
}

TEST(BgmManagerTest, StopMutesUntilTheNextScene) {
    BgmWorld w;
    w.system->OnChangeScene(1);
    w.system->UpdateSystem(0.125f);
    w.bgm->Stop();
    // A playlist still running would have finished bg_menu after four updates and shown a count of
    // 1 from the fifth on.
    for (int i = 0; i < 10; ++i) {
        w.system->UpdateSystem(0.125f);
    }
    EXPECT_FALSE(w.player->IsPlaying());
    EXPECT_EQ(w.bgm->BgmCount(), 0);
}
