/*
 * Checks how an event that matches an object's pattern takes a free effect from the scene's list,
 * moves it to that object and starts it with a sound. The tests share one JSON scene, send events
 * into a ParticleWorld and read back which effect is animated, where it stands and, where sound
 * matters, how many pops play. List order decides the outcome, since two unusable effects stand
 * ahead of the usable ones. A frame has to run between an event and a count of sounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioSystem.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "platform/Stage.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/ParticleScene.h"
#include "pretend/effects/PtdShowGameParticle.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdParticleController;
using Scour::Testing::ParticleObject;
using Scour::Testing::ParticleWorld;

namespace {

constexpr int kSplash = static_cast<int>(PtdParticleController::ParticleType::Splash);

// Scene-wide splash effects "First" and "Second" and, before them in the list, one without particles and
// one switched off; "Shower" at anchored (300, 100) fires one on "ev_show" with a pop.
std::string Objects() {
    return ParticleObject("Empty", kSplash, 0, 100, 100) + "," +
           ParticleObject("Off", kSplash, 3, 100, 100, R"("m_isInactive": true)") + "," +
           ParticleObject("First", kSplash, 3, 100, 100) + "," +
           ParticleObject("Second", kSplash, 3, 100, 100) +
           R"(, {"name": "Shower", "rect": {"pos": [300, 100], "size": [40, 40]},
              "behaviours": [{"type": "PtdObject"}, {"type": "PtdShowGameParticle", "m_particleSfx": "pop",
                "m_onShowGameParticleEvs": [{"m_type": 1, "m_eventId": "ev_other"},
                                            {"m_type": 1, "m_eventId": "ev_show"}]}]})";
}

// A bare JSON member without braces, to be placed inside a larger object. Its order sets the
// priority: Empty and Off come first, so a search that took the first entry would pick one that
// cannot finish.
const char* kGameParticles =
    R"("m_gameParticles": ["Scene/Main/Empty/Fx", "Scene/Main/Off/Fx", "Scene/Main/First/Fx", "Scene/Main/Second/Fx"])";

// Counts the manager's sources that are both playing and named "pop". The manager comes from the
// engine singleton, not from a particular ParticleWorld.
int PopsPlaying() {
    auto* sfx =
        Core::VantryEngine::Instance()->GetSystem<Audio::AudioSystem>()->GetManager<Audio::SfxManager>();
    int n = 0;
    for (const Audio::CSound* s : sfx->m_sources) {
        n += s->IsPlaying() && s->GetAudioName() == "pop" ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST(ShowGameParticle, FiresTheFirstFreeSceneEffectAtItsOwnPlaceAndSkipsThoseThatCouldNeverFinish) {
    ParticleWorld w(Objects(), true, kGameParticles);
    // All four are listed, the unusable two included, so they are passed over when an event fires,
    // not when the list is filled.
    ASSERT_EQ(Scour::Testing::DragGameController(w.world)->m_gameParticles.size(), 4u);
    const Vector2 place = w.world.GetStage().Find("Scene/Main/Shower")->Rect().WorldPosition();

    w.Send("ev_show");
    EXPECT_FALSE(w.Controller("Empty")->IsAnimated());
    EXPECT_FALSE(w.Controller("Off")->IsAnimated()) << "switched off: it would never update";
    PtdParticleController* first = w.Controller("First");
    ASSERT_TRUE(first->IsAnimated());
    EXPECT_EQ(first->GetNode().Rect().WorldPosition(), place);
    // The particles are the effect's children: they start where the effect was moved.
    EXPECT_EQ(w.Particle("First", 0)->GetNode().Rect().WorldPosition(), place);
    w.Frame();  // a sound starts playing in the next update
    EXPECT_EQ(PopsPlaying(), 1);

    w.Send("ev_show");
    EXPECT_TRUE(w.Controller("Second")->IsAnimated()) << "the first is busy";
    EXPECT_EQ(w.Controller("Second")->GetNode().Rect().WorldPosition(), place);
    w.Frame();
    EXPECT_EQ(PopsPlaying(), 2);

    // Copied before the shower moves, so a wrong restart of the busy effect would show as a jump
    // to the new place.
    const Vector2 firstAt = first->GetNode().Rect().WorldPosition();
    w.world.GetStage().Find("Scene/Main/Shower")->Rect().SetAnchoredPosition({-200, -50});
    w.Send("ev_show");
    EXPECT_EQ(first->GetNode().Rect().WorldPosition(), firstAt) << "all busy: nothing moves";
    w.Frame();
    EXPECT_EQ(PopsPlaying(), 2) << "and no sound";

    // Once the first is done it is free again, and goes to the new place.
    for (int f = 0; f < 64 * 6 && first->IsAnimated(); ++f) {
        // The loop gives up after 64 * 6 = 384 frames; the assertion below tells a finished effect
        // from one that ran out of frames.
        w.Frame();
    }
    ASSERT_FALSE(first->IsAnimated());
    w.Send("ev_show");
    EXPECT_TRUE(first->IsAnimated());
    EXPECT_EQ(first->GetNode().Rect().WorldPosition(),
              w.world.GetStage().Find("Scene/Main/Shower")->Rect().WorldPosition());
}

TEST(ShowGameParticle, WithoutSceneEffectsOrAMatchingPatternNothingHappens) {
    // No list is passed here: the effects exist in the scene and the shower's pattern matches, yet
    // it has none to choose from.
    ParticleWorld w(Objects());
    w.Send("ev_show");
    w.Frame();
    EXPECT_EQ(PopsPlaying(), 0);
    for (const char* id : {"First", "Second"}) {
        EXPECT_FALSE(w.Controller(id)->IsAnimated()) << id;
    }
    ParticleWorld listed(Objects(), true, kGameParticles);
    auto* shower = Scour::Testing::ComponentOf<Pretend::PtdShowGameParticle>(listed.world, "Shower");
    ASSERT_NE(shower, nullptr);
    // Called directly because the return value is under test: false without a match, true with
    // one. "ev_other" is the first pattern and "ev_show" the second, so the tests cover both
    // entries.
    EXPECT_FALSE(
        shower->OnReceiveEvent(Pretend::BaseSenderEv("", "ev_unknown"), Pretend::EventScope::Global));
    EXPECT_TRUE(shower->OnReceiveEvent(Pretend::BaseSenderEv("", "ev_other"), Pretend::EventScope::Global));
    EXPECT_TRUE(listed.Controller("First")->IsAnimated()) << "any pattern of the list fires";
}

TEST(ShowGameParticle, FreedSceneEffectsAndAreasAreLetGo) {
    // Pointer stands at (100, 200) and its area at (-300, -100), so the effect's position tells
    // which of the two was used.
    ParticleWorld w(Objects() + R"(, {"name": "Mark", "rect": {"pos": [-300, -100], "size": [10, 10]}},
        {"name": "Pointer", "rect": {"pos": [100, 200], "size": [10, 10]},
         "behaviours": [{"type": "PtdObject"}, {"type": "PtdShowGameParticle", "m_particleArea": "Scene/Main/Mark",
           "m_onShowGameParticleEvs": [{"m_type": 1, "m_eventId": "ev_point"}]}]})",
                    true, kGameParticles);
    Platform::Stage& stage = w.world.GetStage();
    stage.Free(stage.Find("Scene/Main/First"));
    stage.Free(stage.Find("Scene/Main/Mark"));
    w.Frame();
    Pretend::PtdObject* pointer = Scour::Testing::DragGameController(w.world)->GetObjectById("Pointer");
    ASSERT_NE(pointer, nullptr);
    // The controller and the object each hold a list, and both must drop the freed effect: 4 - 1 =
    // 3. An entry left behind would be met before Second when the event fires.
    EXPECT_EQ(Scour::Testing::DragGameController(w.world)->m_gameParticles.size(), 3u);
    EXPECT_EQ(pointer->Particles().size(), 3u);
    w.Send("ev_point");
    PtdParticleController* second = w.Controller("Second");
    ASSERT_TRUE(second->IsAnimated()) << "the next free one";
    EXPECT_EQ(second->GetNode().Rect().WorldPosition(), pointer->RootTransform().WorldPosition())
        << "its area gone, at its own place";
}
