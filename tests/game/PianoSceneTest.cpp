/*
 * Plays the shipped piano scene through taps: boot, lobby, piano door, then each tune is watched
 * and played back. The fixture turns frames into facts, reading a key's light from the alpha of
 * its glow image once per frame, so that WatchDemonstration can return the keys in the order they
 * lit up. Demonstrations start by themselves here, so a test watches one to its end before it
 * plays, and the next one follows the finished tune. The parameterised fixture changes only the
 * screen size and repeats a whole visit, including leaving and coming back, on each shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/PianoGameController.h"
#include "game/PianoKey.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdParticle.h"
#include "pretend/effects/PtdParticleController.h"
#include "testkit/HeadlessWorld.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Ostrel::Cleaning::PianoGameController;
using Ostrel::Cleaning::PianoKey;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

// 1/64 is exact in binary floating point, so 64 steps make one second without rounding error.
constexpr float kDt = 1.0f / 64.0f;
constexpr int kKeys = 7;

// The three tunes the child learns, as keys from the left.
const std::vector<std::vector<int>> kTunes = {{4, 5, 4, 3}, {2, 1, 2, 1, 0}, {0, 6, 5, 6, 5}};

// The shipped piano scene, entered from the lobby's piano door.
class PianoScene : public ::testing::Test {
protected:
    // Read in SetUp, after construction, so the override of a derived fixture takes effect; this
    // is also why the world is created there and not as a plain member.
    virtual Vector2 Screen() const { return {1280, 800}; }
    void SetUp() override {
        world = std::make_unique<HeadlessWorld>(Screen());
        Ostrel::Cleaning::RegisterAllBehaviours(world->Rt().Registry());
        std::string error;
        ASSERT_TRUE(world->Rt().Boot(&error)) << error;
        world->Step(1, kDt);
        ASSERT_TRUE(world->Rt().Scenes().LoadScene("Lobby"));
        world->Step(2, kDt);
        TapOn("Canvas/Room/Piano");
        world->Step(1, kDt);
        // Stops here if the tap missed the door, before anything is looked up in the wrong scene.
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Piano");
        piano = Find("Canvas/Room/Piano")->GetBehaviour<PianoGameController>();
        ASSERT_NE(piano, nullptr);
    }

    // Searches the current stage on every call, so the helpers built on it keep working after a
    // scene change, while the stored `piano` pointer has to be fetched again.
    Node* Find(const std::string& path) { return world->GetStage().Find(path); }
    Node* KeyNode(int k) { return Find("Canvas/Room/Keys/Key" + std::to_string(k)); }
    PianoKey& Key(int k) { return *KeyNode(k)->GetBehaviour<PianoKey>(); }
    float Glow(int k) {
        return Find("Canvas/Room/Keys/Key" + std::to_string(k) + "/Glow")->GetImage()->Alpha();
    }
    bool StarLit(int t) { return Find("Canvas/Room/Stars/Star" + std::to_string(t) + "/On")->IsActiveSelf(); }
    Pretend::PtdObject* Obj(const std::string& id) {
        return Find("Canvas/Game")->GetBehaviour<Pretend::PtdGameController>()->GetObjectById(id);
    }
    // A quick tap: down for one short frame, then up.
    void Touch(Vector2 at) {
        world->Backend().Down(at);
        world->Step(1, kDt);
        world->Backend().Up(at);
        world->Step(1, kDt);
    }
    void TapOn(const std::string& path) {
        Node* node = Find(path);
        // A fatal assertion leaves only this helper, not the calling test, so callers check the
        // outcome of the tap themselves.
        ASSERT_NE(node, nullptr) << path;
        Touch(Centre(*node));
    }
    // Keys hang from their top edge: the finger goes to the middle of the key.
    static Vector2 Centre(const Node& node) {
        Vector2 c[4];
        node.Rect().WorldCorners(c);
        // The mean of the four corners is the middle wherever the pivot lies: corners (0,0),
        // (0,300), (120,300) and (120,0) sum to (240,600), a quarter of which is (60,150).
        return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    }
    void Play(const std::vector<int>& keys) {
        for (int k : keys) {
            Touch(Centre(*KeyNode(k)));
            // With the two frames of the touch, each note takes 8 frames, or 0.125 s.
            world->Step(6, kDt);
        }
    }
    // Steps until a demonstration has begun and ended (bounded); the keys that lit up, in order.
    std::vector<int> WatchDemonstration(const std::string& picture = "") {
        std::vector<int> lit;
        // The state of each key in the frame before, needed to tell a key lighting up from one
        // that is still lit.
        std::vector<bool> bright(kKeys, false);
        bool began = false;
        // At most 512 frames, or 8 s, so a demonstration that never starts fails the test instead
        // of hanging it.
        for (int frame = 0; frame < 64 * 8; ++frame) {
            world->Step(1, kDt);
            for (int k = 0; k < kKeys; ++k) {
                const bool now = Glow(k) > 0.5f;
                // Only the step from dark to bright counts. A key held for many frames is listed
                // once, and one that goes out and lights again is listed twice, as key 4 is in 4,
                // 5, 4, 3.
                if (now && !bright[static_cast<size_t>(k)]) {
                    lit.push_back(k);
                    if (lit.size() == 2 && !picture.empty()) {
                        SavePicture(picture);
                    }
                }
                bright[static_cast<size_t>(k)] = now;
            }
            // Before the start IsDemonstrating() is false as well, so the loop may stop on false
            // only after it has seen true once.
            began = began || piano->IsDemonstrating();
            if (began && !piano->IsDemonstrating()) {
                break;
            }
        }
        EXPECT_TRUE(began) << "a demonstration was to start by itself";
        EXPECT_FALSE(piano->IsDemonstrating());
        return lit;
    }
    Audio::SfxManager* Sfx() {
        return Core::VantryEngine::Instance()
            ->GetSystem<Audio::AudioSystem>()
            ->GetManager<Audio::SfxManager>();
    }
    int Errors() {
        int n = 0;
        for (const Platform::LogLine& line : world->Rt().GetLog().Lines()) {
            n += line.level == Platform::LogLevel::Error ? 1 : 0;
        }
        return n;
    }
    void SavePicture(const std::string& name) {
        std::string error;
        EXPECT_TRUE(world->SavePictureIfAsked(name, &error)) << error;
    }
    static int Visible(const Pretend::PtdParticleController& effect) {
        int n = 0;
        for (const Pretend::PtdParticle* p : effect.GetParticles()) {
            // A particle counts only if its node and all its parents are active and it is not
            // fully transparent.
            n += p->GetNode().IsActiveInHierarchy() && p->GetNode().GetImage()->Alpha() > 0.0f ? 1 : 0;
        }
        return n;
    }

    std::string Shape() const {
        // The cast to int gives names like 1280x800; std::to_string on a float would add decimals.
        // The shape goes into picture names so that the screen sizes do not overwrite each other.
        return std::to_string(static_cast<int>(Screen().x)) + "x" +
               std::to_string(static_cast<int>(Screen().y));
    }

    std::unique_ptr<HeadlessWorld> world;
    // Belongs to the loaded scene, not to the fixture, and is only good for the visit it was
    // fetched in.
    PianoGameController* piano = nullptr;
};

// Tablets and long phones: on the phones and the 4:3 tablet the screen controller fits the piano itself.
class PianoOnScreen : public PianoScene, public ::testing::WithParamInterface<Vector2> {
protected:
    Vector2 Screen() const override { return GetParam(); }
};

}  // namespace

TEST_P(PianoOnScreen, EachTuneIsShownKeyByKeyThenPlayedBackUntilConfettiAndAFanfare) {
    auto* confetti = Find("Canvas/Room/Confetti/Burst")->GetBehaviour<Pretend::PtdParticleController>();
    ASSERT_NE(confetti, nullptr);
    ASSERT_NE(Find("Canvas/Room")->GetMask(), nullptr);
    EXPECT_TRUE(Find("Canvas/Room")->GetMask()->IsEnabled())
        << "the screen controller clips the room to the screen";
    for (size_t t = 0; t < kTunes.size(); ++t) {
        SCOPED_TRACE("tune " + std::to_string(t));
        // This also waits until the demonstration is over, so the notes played below are not mixed
        // with shown ones.
        EXPECT_EQ(WatchDemonstration(t == 1 ? "piano_showing_" + Shape() + ".png" : ""), kTunes[t])
            << "the keys light up in the tune's order";
        EXPECT_FALSE(StarLit(static_cast<int>(t)));
        // Then the tune's first key pulses, and only that one.
        std::vector<float> brightest(kTunes.size(), 0.0f);
        // A pulsing hint may be dark in any single frame, so its peak over half a second is taken.
        for (int frame = 0; frame < 32; ++frame) {
            world->Step(1, kDt);
            for (size_t h = 0; h < kTunes.size(); ++h) {
                brightest[h] = std::max(
                    brightest[h], Find("Canvas/Room/Hints/Start" + std::to_string(h))->GetImage()->Alpha());
            }
        }
        for (size_t h = 0; h < kTunes.size(); ++h) {
            // Comparing the two conditions checks both directions: the hint of this tune must
            // become bright and the other two must stay dim.
            EXPECT_EQ(brightest[h] > 0.5f, h == t) << "start hint " << h;
        }
        Node* hint = Find("Canvas/Room/Hints/Start" + std::to_string(t));
        EXPECT_LT((Centre(*hint) - Centre(*KeyNode(kTunes[t][0]))).Length(), 1.0f)
            << "the hint lies on the first key";
        // Demonstrations press the keys too, so only the rise from here on belongs to the player.
        // For 4, 5, 4, 3 that is 2 for key 4, 1 each for keys 5 and 3, and 0 for the rest.
        std::vector<int> before;
        for (int k = 0; k < kKeys; ++k) {
            before.push_back(Key(k).PressCount());
        }
        Play(kTunes[t]);
        for (int k = 0; k < kKeys; ++k) {
            const auto times = std::count(kTunes[t].begin(), kTunes[t].end(), k);
            EXPECT_EQ(Key(k).PressCount() - before[static_cast<size_t>(k)], times)
                << "key " << k << " sounds";
        }
        EXPECT_TRUE(StarLit(static_cast<int>(t))) << "a star for the tune played right";
        // The index moves on with each finished tune and reaches 3 after the last, one past the
        // final tune.
        EXPECT_EQ(piano->CurrentTune(), static_cast<int>(t) + 1);
        if (t == 0) {
            SavePicture("piano_tune1_done_" + Shape() + ".png");
        }
        if (t + 1 < kTunes.size()) {
            EXPECT_EQ(Visible(*confetti), 0) << "no celebration before the last tune";
        }
    }
    world->Step(16, kDt);
    EXPECT_GT(Visible(*confetti), 20) << "confetti flies";
    EXPECT_TRUE(Sfx()->IsSoundPlaying("fanfare"));
    EXPECT_TRUE(Obj("Home")->Tweener().IsTweenPlaying("call")) << "the house button calls the child back";
    SavePicture("piano_finished_" + Shape() + ".png");

    // Afterwards the keys still sound, and asking for a tune starts nothing.
    const int presses = Key(3).PressCount();
    Play({3});
    TapOn("Canvas/Room/Note");
    // A full second gives an unwanted demonstration time to begin; the count of key 3 must then
    // show the one tap and nothing more.
    world->Step(64, kDt);
    EXPECT_EQ(Key(3).PressCount(), presses + 1);
    EXPECT_FALSE(piano->IsDemonstrating());
    EXPECT_EQ(Errors(), 0);

    TapOn("Canvas/Room/Home");
    world->Step(1, kDt);
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");

    // Nothing of the piano is kept: the next visit starts again with the first tune and no star.
    world->Step(2, kDt);
    TapOn("Canvas/Room/Piano");
    world->Step(1, kDt);
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Piano");
    // The old pointer belonged to the scene that was left, so the controller of the new visit is
    // looked up again.
    piano = Find("Canvas/Room/Piano")->GetBehaviour<PianoGameController>();
    EXPECT_EQ(piano->CurrentTune(), 0);
    for (int t = 0; t < 3; ++t) {
        EXPECT_FALSE(StarLit(t)) << "star " << t;
    }
    EXPECT_EQ(WatchDemonstration(), kTunes[0]);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PianoOnScreen,
                         ::testing::Values(Vector2(1024, 768), Vector2(1280, 800), Vector2(2340, 1080),
                                           Vector2(2560, 1080), Vector2(1000, 1000), Vector2(800, 1280)),
                         [](const ::testing::TestParamInfo<Vector2>& p) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, which whole-number sizes joined by an x
                             // satisfy.
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

TEST_F(PianoScene, AWrongKeyShakesKeepsNoProgressAndTheTuneIsShownAgain) {
    ASSERT_EQ(WatchDemonstration(), kTunes[0]);
    // Two right notes first, so that there is progress for the wrong key to wipe out.
    Play({4, 5});
    EXPECT_EQ(piano->UserInputCounter(), 2);

    // Keys that are not the next note, quickly one after another, as a child bangs on the piano.
    for (int wrong : {0, 1, 2, 6, 6, 5, 3}) {
        SCOPED_TRACE("wrong key " + std::to_string(wrong));
        const int presses = Key(wrong).PressCount();
        Touch(Centre(*KeyNode(wrong)));
        EXPECT_EQ(Key(wrong).PressCount(), presses + 1) << "a wrong key still sounds";
        EXPECT_FALSE(Key(wrong).LastPressCorrect());
        // Read straight after the touch, while the shake is still running; the check for upright
        // keys has to wait until the next demonstration is over.
        EXPECT_NE(KeyNode(wrong)->Rect().LocalRotation(), 0.0f) << "and shakes";
        EXPECT_EQ(piano->UserInputCounter(), 0) << "no progress";
        EXPECT_EQ(piano->CurrentTune(), 0);
        EXPECT_FALSE(StarLit(0));
        world->Step(2, kDt);
    }
    // The note shakes its head, then shows the tune again from its first key.
    EXPECT_EQ(WatchDemonstration(), kTunes[0]);
    for (int k = 0; k < kKeys; ++k) {
        EXPECT_NEAR(KeyNode(k)->Rect().LocalRotation(), 0.0f, 1e-3f) << "key " << k << " is upright again";
    }
    EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Piano");
    EXPECT_EQ(Errors(), 0);

    // Played right after all that, the tune still counts.
    Play(kTunes[0]);
    EXPECT_TRUE(StarLit(0));
    EXPECT_EQ(piano->CurrentTune(), 1);
}

TEST_F(PianoScene, AKeyLightsForItsWholeNoteEvenStraightAfterItsLightWentOut) {
    // Each key of each tune as shown, in order, with the frames it stayed fully lit. The second tune ends
    // on the key the third begins with: that key goes out and lights again in the same frame.
    for (size_t t = 0; t < kTunes.size(); ++t) {
        SCOPED_TRACE("tune " + std::to_string(t));
        // One entry for each time a key lights up: the key and the number of frames it stayed
        // above the threshold.
        std::vector<std::pair<int, int>> shown;
        std::vector<bool> bright(kKeys, false);
        bool began = false;
        for (int frame = 0; frame < 64 * 8; ++frame) {
            world->Step(1, kDt);
            for (int k = 0; k < kKeys; ++k) {
                // A stricter limit than the 0.5 of WatchDemonstration, since the time at full
                // light is measured here and not just the order.
                const bool now = Glow(k) > 0.9f;
                if (now && !bright[static_cast<size_t>(k)]) {
                    shown.emplace_back(k, 0);
                }
                if (now) {
                    // Searches from the back so that the frame goes to the latest lighting of the
                    // key. In 4, 5, 4, 3 the third note must not lengthen the first.
                    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
                        if (it->first == k) {
                            ++it->second;
                            break;
                        }
                    }
                }
                bright[static_cast<size_t>(k)] = now;
            }
            began = began || piano->IsDemonstrating();
            if (began && !piano->IsDemonstrating()) {
                break;
            }
        }
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(shown.size(), kTunes[t].size());
        for (size_t n = 0; n < shown.size(); ++n) {
            EXPECT_EQ(shown[n].first, kTunes[t][n]) << "note " << n;
            // A note lasts at least 0.45 s; the light comes up in 0.06 s.
            EXPECT_GE(shown[n].second, 24) << "note " << n << " on key " << shown[n].first;
        }
        // Finishing the tune is what brings on the next demonstration for the following pass.
        Play(kTunes[t]);
        ASSERT_EQ(piano->CurrentTune(), static_cast<int>(t) + 1);
    }
    // A key tapped again while its light still fades out lights up again and stays lit while held.
    world->Step(64, kDt);
    Touch(Centre(*KeyNode(3)));
    // Only 6 frames, about 0.09 s, so the second press arrives while the first light is still
    // fading and the old fade must not put the new light out.
    world->Step(6, kDt);
    world->Backend().Down(Centre(*KeyNode(3)));
    // 20 frames, about 0.3 s, are long enough for a leftover fade or release to show itself while
    // the finger is still down.
    world->Step(20, kDt);
    EXPECT_GT(Glow(3), 0.9f);
    EXPECT_NEAR(KeyNode(3)->Rect().LocalScale().x, 0.95f, 1e-3f) << "and stays pressed down";
    world->Backend().Up(Centre(*KeyNode(3)));
    world->Step(32, kDt);
    EXPECT_LT(Glow(3), 0.01f) << "let go, it goes out";
    EXPECT_NEAR(KeyNode(3)->Rect().LocalScale().x, 1.0f, 1e-3f);
}
