/*
 * Checks the life of a particle burst: a start event shows the controller's node and plays its
 * particles, and once they are through the node is hidden and a line is logged. ParticleObject()
 * writes the scenes, and ParticleWorld loads them, sends events by name and steps frames of 1/64
 * s. The particles are made at load and reused, so several tests play one burst after another in
 * the same world. Where random places or picks are compared, a fixed seed makes the run
 * repeatable. The last tests cover unusable kinds and templates, and nodes freed during a burst.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "pretend/effects/ParticleScene.h"
#include "pretend/effects/PtdDust.h"
#include "pretend/effects/PtdTwinkle.h"
#include "testkit/NoStarter.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Pretend::PtdParticle;
using Pretend::PtdParticleController;
using Scour::Testing::ParticleObject;
using Scour::Testing::ParticleWorld;

namespace {

using Type = PtdParticleController::ParticleType;

// ParticleObject() takes the kind as a number, so the enum values are converted once here.
constexpr int kDust = static_cast<int>(Type::Dust);
constexpr int kTwinkle = static_cast<int>(Type::Twinkle);

// Frames until the controller's burst has ended, or -1 when it is still playing after `limit` frames.
int FramesToEnd(ParticleWorld& w, const char* id, int limit) {
    // Counts from 1 and looks after the frame, so a burst that ends in the first frame gives 1.
    // Any result above zero therefore means that the burst ended.
    for (int f = 1; f <= limit; ++f) {
        w.Frame();
        if (!w.Controller(id)->IsAnimated()) {
            return f;
        }
    }
    return -1;
}

// A missing sprite becomes "none" so that it can be compared like a path. The particle must have
// an image.
std::string SpritePath(const PtdParticle& p) {
    const Platform::Sprite* s = p.GetNode().GetImage()->GetSprite();
    return s != nullptr ? s->Path() : "none";
}

}  // namespace

TEST(ParticleController, MakesItsParticlesOnceBelowItselfAndReusesThemForEveryBurst) {
    ParticleWorld w(ParticleObject("Puff", kDust, 4, 200, 100));
    PtdParticleController* c = w.Controller("Puff");
    ASSERT_NE(c, nullptr);
    // A copy of the list, kept to compare with after the bursts.
    const std::vector<PtdParticle*> made = c->GetParticles();
    ASSERT_EQ(made.size(), 4u);
    Node& fx = c->GetNode();
    EXPECT_FALSE(fx.IsActiveSelf()) << "hidden until a burst";
    // Four particles but only three copies, since the template is renamed and used as particle 0.
    EXPECT_EQ(fx.ChildCount(), 4u) << "the template is the first particle";
    for (size_t i = 0; i < made.size(); ++i) {
        const Node& n = made[i]->GetNode();
        EXPECT_EQ(n.Parent(), &fx);
        EXPECT_EQ(n.Name(), "particle" + std::to_string(i));
        EXPECT_NE(dynamic_cast<Pretend::PtdDust*>(made[i]), nullptr);
        EXPECT_FALSE(n.IsActiveSelf());
        // Particles must not catch touches meant for the objects beneath them.
        EXPECT_FALSE(n.GetImage()->IsHitTarget());
        EXPECT_NE(n.GetImage()->GetSprite(), nullptr);
    }

    for (int burst = 1; burst <= 2; ++burst) {
        w.Send("ev_Puff_start");
        EXPECT_TRUE(fx.IsActiveSelf());
        EXPECT_TRUE(c->IsAnimated());
        // At most 0.6 s of delay, 0.25 s in, 3 s visible, 0.25 s out.
        EXPECT_GT(FramesToEnd(w, "Puff", 64 * 5), 0) << "burst " << burst;
        EXPECT_FALSE(fx.IsActiveSelf());
        EXPECT_EQ(w.Log().Count("PARTICLE DONE"), burst);
        for (PtdParticle* p : made) {
            EXPECT_FALSE(ParticleWorld::Shown(*p));
        }
    }
    // The same pointers in the same order: the second burst neither made nor replaced a particle.
    EXPECT_EQ(c->GetParticles(), made);
    EXPECT_EQ(fx.ChildCount(), 4u);
}

TEST(ParticleController, AStartWhileABurstPlaysChangesNothing) {
    ParticleWorld w(ParticleObject("Puff", kDust, 6, 200, 100));
    PtdParticleController* c = w.Controller("Puff");
    c->SetRandomSeed(11);
    w.Send("ev_Puff_start");
    // 40 frames are 0.625 s, just past the longest delay of 0.6 s, so the particles are under way
    // and a restart would show.
    w.Frame(40);
    std::vector<Vector2> where;
    std::vector<float> alpha;
    for (PtdParticle* p : c->GetParticles()) {
        where.push_back(ParticleWorld::Pos(*p));
        alpha.push_back(ParticleWorld::Alpha(*p));
    }
    // No frame is stepped after this event, so any difference below comes from the start itself.
    // The values can be compared exactly.
    w.Send("ev_Puff_start");
    for (size_t i = 0; i < where.size(); ++i) {
        EXPECT_EQ(ParticleWorld::Pos(*c->GetParticles()[i]), where[i]) << i;
        EXPECT_EQ(ParticleWorld::Alpha(*c->GetParticles()[i]), alpha[i]) << i;
    }
}

TEST(ParticleController, AStopEventOnABurstThatDoesNotLoopChangesNothing) {
    // Two twins with one seed: only one hears the stop.
    ParticleWorld w(ParticleObject("A", kDust, 5, 300, 200) + "," + ParticleObject("B", kDust, 5, 300, 200));
    // Equal seeds give the twins the same random draws, so B shows how A would have played without
    // the stop.
    w.Controller("A")->SetRandomSeed(5);
    w.Controller("B")->SetRandomSeed(5);
    w.Send("ev_A_start");
    w.Send("ev_B_start");
    w.Frame(10);
    w.Send("ev_A_stop");
    // B, which never hears the stop, decides when to leave. The frame limit keeps a hanging burst
    // from looping for ever.
    for (int f = 0; f < 64 * 5 && w.Controller("B")->IsAnimated(); ++f) {
        w.Frame();
        for (size_t i = 0; i < 5; ++i) {
            // Compared frame by frame, so that a difference that evens out before the end is still
            // caught.
            ASSERT_EQ(ParticleWorld::Pos(*w.Particle("A", i)), ParticleWorld::Pos(*w.Particle("B", i)));
            ASSERT_EQ(ParticleWorld::Alpha(*w.Particle("A", i)), ParticleWorld::Alpha(*w.Particle("B", i)));
        }
        ASSERT_EQ(w.Controller("A")->IsAnimated(), w.Controller("B")->IsAnimated());
    }
    // Tells a finished burst from a loop that ran into its frame limit.
    EXPECT_FALSE(w.Controller("B")->IsAnimated());
}

TEST(ParticleController, AStopEventEndsLoopingForGoodAfterTheCyclesUnderWay) {
    ParticleWorld w(ParticleObject("Glint", kTwinkle, 3, 100, 100,
                                   R"("m_isLoop": true, "m_showDelay": {"min": 0, "max": 1})"));
    // The delay range of 0 to 1 leaves out its upper end, so the delay is 0 and the cycles follow
    // one another without a gap.
    PtdParticleController* c = w.Controller("Glint");
    c->SetRandomSeed(3);
    // Counts, per particle, the updates at which it is at full brightness: one per cycle.
    auto countPeaks = [&](int frames, std::vector<int>& peaks) {
        for (int f = 0; f < frames; ++f) {
            w.Frame();
            for (size_t i = 0; i < peaks.size(); ++i) {
                // An exact match with 1 is met in one update per cycle, which makes it a counter
                // of cycles.
                peaks[i] += ParticleWorld::Alpha(*w.Particle("Glint", i)) == 1.0f ? 1 : 0;
            }
        }
    };
    w.Send("ev_Glint_start");
    std::vector<int> peaks(3, 0);
    countPeaks(200, peaks);
    for (int n : peaks) {
        // 200 updates at about 21 each make some 9.5 cycles, so 8 leaves room for the first and
        // the last one being cut off.
        EXPECT_GE(n, 8) << "a twinkle cycle without delay lasts about 21 updates";
    }
    EXPECT_TRUE(c->IsAnimated());
    // A looping controller goes from cycle to cycle without ending, so nothing is logged until it
    // is stopped.
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 0);

    w.Send("ev_Glint_stop");
    EXPECT_FALSE(c->IsLoop());
    EXPECT_TRUE(c->IsAnimated()) << "the cycles under way finish first";
    // At most one cycle of about 21 updates is left, so 30 are enough.
    EXPECT_GT(FramesToEnd(w, "Glint", 30), 0);
    EXPECT_FALSE(c->GetNode().IsActiveSelf());
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 1);

    // Every later start plays one cycle each.
    for (int burst = 2; burst <= 3; ++burst) {
        w.Send("ev_Glint_start");
        std::vector<int> once(3, 0);
        // 60 updates would hold nearly three cycles. Exactly one peak per particle shows that the
        // stop switched looping off for later bursts as well.
        countPeaks(60, once);
        EXPECT_EQ(once, std::vector<int>(3, 1));
        EXPECT_FALSE(c->IsAnimated());
        EXPECT_EQ(w.Log().Count("PARTICLE DONE"), burst);
    }
}

TEST(ParticleController, ShowDelayRangesFromTheSceneOrTheKindsDefault) {
    struct Case {
        // Whole hundredths of a second, with max left out: 50 to 51 can only give 50, which is 0.5
        // s. This makes the frame certain without a seed.
        const char* range;
        int showFrame;  // the update in which the particle appears
    };
    // A delay of d seconds has run out in the first update past d: d = 0 in the first, 0.5 s in the 33rd.
    const std::vector<Case> cases = {
        {R"({"min": 0, "max": 1})", 1},     {R"({"min": 50, "max": 51})", 33},
        {R"({"min": 50, "max": 10})", 33},  // max below min gives min
        {R"({"min": -40, "max": -20})", 1}, {R"({"min": -5, "max": 0})", 1},
    };
    for (const Case& c : cases) {
        ParticleWorld w(
            ParticleObject("Puff", kDust, 3, 100, 100, std::string(R"("m_showDelay": )") + c.range));
        w.Send("ev_Puff_start");
        std::vector<int> frames(3, 0);
        // 64 updates are one second, well past the latest expected appearance in update 33.
        for (int f = 1; f <= 64; ++f) {
            w.Frame();
            for (size_t i = 0; i < frames.size(); ++i) {
                // Only the first update is noted. A particle that never plays keeps its 0 and
                // fails the comparison.
                if (frames[i] == 0 && w.Particle("Puff", i)->IsPlaying()) {
                    frames[i] = f;
                }
            }
        }
        EXPECT_EQ(frames, std::vector<int>(3, c.showFrame)) << c.range;
    }

    // Only the x speed is given here, so the delay and the y speed have to fall back on the kind's
    // own values, each range by itself.
    ParticleWorld defaults(
        ParticleObject("Puff", kDust, 1, 100, 100, R"("m_speedXRange": {"min": 5, "max": 6})"));
    const PtdParticle* p = defaults.Particle("Puff", 0);
    EXPECT_EQ(p->ShowDelay().min, 0);
    EXPECT_EQ(p->ShowDelay().max, 60);
    EXPECT_EQ(p->SpeedXRange().min, 5) << "the scene's range";
    EXPECT_EQ(p->SpeedYRange().min, 20) << "decided on its own: the kind's default";
    EXPECT_EQ(p->SpeedYRange().max, 80);
}

TEST(ParticleController, SpriteLimitsPickInsideTheListWhateverTheRange) {
    const std::string sprites = R"("m_sprites": ["sprites/test/disc", "sprites/loader/wide",
        "sprites/test/quadrants", "sprites/loader/boxed", "sprites/bathroom/duck"])";
    // Both ends of a limit are included and cut to the list's indices 0 to 4. The second one ends
    // at the largest int, where adding 1 before the cut would overflow.
    const std::string limits = R"("m_limitSpriteSelectionEvs": [
        {"m_type": 1, "m_eventId": "ev_limit", "m_limitStart": 2, "m_limitEnd": 4},
        {"m_type": 1, "m_eventId": "ev_limit_top", "m_limitStart": 3, "m_limitEnd": 2147483647},
        {"m_type": 1, "m_eventId": "ev_limit_backwards", "m_limitStart": 4, "m_limitEnd": 1},
        {"m_type": 1, "m_eventId": "ev_limit_outside", "m_limitStart": 9, "m_limitEnd": 12},
        {"m_type": 1, "m_eventId": "ev_limit_below", "m_limitStart": -3, "m_limitEnd": 0}])";
    // With 24 particles, a range of three sprites has room for each of them to turn up, which the
    // exact comparison of sets needs.
    ParticleWorld w(ParticleObject("Puff", kDust, 24, 100, 100, sprites + ", " + limits));
    PtdParticleController* c = w.Controller("Puff");
    c->SetRandomSeed(21);
    struct Case {
        const char* ev;
        std::set<std::string> expected;
    };
    // 2 to 4 gives the last three sprites and 3 upwards the last two. The backwards range 4 to 1
    // keeps its start, 9 to 12 falls back to index 4, and -3 to 0 leaves index 0.
    const std::vector<Case> cases = {
        {"ev_limit", {"sprites/test/quadrants", "sprites/loader/boxed", "sprites/bathroom/duck"}},
        {"ev_limit_top", {"sprites/loader/boxed", "sprites/bathroom/duck"}},
        {"ev_limit_backwards", {"sprites/bathroom/duck"}},
        {"ev_limit_outside", {"sprites/bathroom/duck"}},
        {"ev_limit_below", {"sprites/test/disc"}},
    };
    for (const Case& cs : cases) {
        // Playing or not, every particle takes part.
        if (std::string(cs.ev) == "ev_limit_top") {
            // The first case is checked on an idle controller. From this one on the burst plays,
            // and the later cases run in the same world.
            w.Send("ev_Puff_start");
            w.Frame(20);
        }
        // The new sprites are looked at without a frame in between, so a limit must take effect at
        // once.
        w.Send(cs.ev);
        std::set<std::string> seen;
        for (PtdParticle* p : c->GetParticles()) {
            seen.insert(SpritePath(*p));
        }
        EXPECT_EQ(seen, cs.expected) << cs.ev;
    }
}

TEST(ParticleController, SizeRatioScalesTheSpritesNativeSizeAndNoSpritesLeavesTheImageAlone) {
    ParticleWorld w(
        ParticleObject("Half", kDust, 2, 100, 100,
                       R"("m_sprites": ["sprites/loader/wide"], "m_nativeSizeRatio": 0.5)") +
        "," + ParticleObject("Native", kDust, 1, 100, 100, R"("m_sprites": ["sprites/loader/wide"])") + "," +
        ParticleObject(
            "Bare", kDust, 2, 100, 100,
            R"("m_sprites": [], "m_limitSpriteSelectionEvs": [{"m_type": 1, "m_eventId": "ev_limit", "m_limitEnd": 3}])"));
    // The sprite is 120 x 40, so a ratio of 0.5 gives 60 x 20; without a ratio the full size is
    // used.
    EXPECT_EQ(w.Particle("Half", 1)->GetNode().Rect().Size(), Vector2(60, 20));
    EXPECT_EQ(w.Particle("Native", 0)->GetNode().Rect().Size(), Vector2(120, 40));
    // A limit on an empty list has no index to pick, so it must leave both the picture and the
    // size as they were.
    w.Send("ev_limit");
    EXPECT_EQ(w.Particle("Bare", 0)->GetNode().GetImage()->GetSprite(), nullptr);
    EXPECT_EQ(w.Particle("Bare", 1)->GetNode().Rect().Size(), Vector2(10, 10)) << "the template's own size";
    w.Send("ev_Bare_start");
    EXPECT_GT(FramesToEnd(w, "Bare", 64 * 5), 0) << "pictureless particles still play";
}

TEST(ParticleController, WithoutParticlesAStartLeavesTheControllerIdle) {
    ParticleWorld w(ParticleObject("None", kDust, 0, 100, 100) + "," +
                    ParticleObject("Negative", kDust, -3, 100, 100));
    // A burst ends through its particles. With a total of 0 or -3 there are none, so the start
    // must not take effect at all.
    for (const char* id : {"None", "Negative"}) {
        PtdParticleController* c = w.Controller(id);
        EXPECT_TRUE(c->GetParticles().empty()) << id;
        w.Send(std::string("ev_") + id + "_start");
        EXPECT_FALSE(c->IsAnimated()) << id << ": it would stay busy for good";
        EXPECT_FALSE(c->GetNode().IsActiveSelf()) << id;
    }
}

TEST(ParticleController, TheEndOfABurstIsADebugLineKeptOnlyWhenTheLogAsksForIt) {
    ParticleWorld w(ParticleObject("Puff", kDust, 2, 200, 100));
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug lines asked for" : "no debug lines");
        w.Log().SetDebug(debug);
        // The world is shared by both passes, so old lines are dropped before each count.
        w.Log().ClearLines();
        w.Send("ev_Puff_start");
        ASSERT_GT(FramesToEnd(w, "Puff", 64 * 5), 0);
        EXPECT_EQ(w.Log().Count("PARTICLE DONE"), debug ? 1 : 0);
        EXPECT_EQ(w.Log().Contains("PARTICLE DONE", Platform::LogLevel::Debug), debug);
    }
}

TEST(ParticleController, AnUnknownKindIsRefusedInSceneDataAndMakesNoParticlesWhenSetInCode) {
    // The second argument lets the load fail, since the kind of 7 is meant to be refused here.
    ParticleWorld refused(ParticleObject("Odd", 7, 3, 100, 100), false);
    EXPECT_FALSE(refused.loaded);
    EXPECT_NE(refused.error.find("m_type"), std::string::npos) << refused.error;

    // Must exist before InitComponent() runs, as the message sought below is caught here.
    Platform::LogSink log{false};
    Node fx("Fx");
    // The parent owns the template, so this pointer is good for as long as `fx` lives.
    Node* templ = fx.AddChild(std::make_unique<Node>("Template"));
    templ->AddImage();
    auto& c = fx.AddBehaviour<PtdParticleController>();
    // Scene data can't bring in this value, so the tree is built by hand to get it past the
    // loader.
    c.m_type = static_cast<Type>(7);
    c.m_total = 3;
    c.m_template = templ;
    Scour::Testing::NoStarter starter;
    Pretend::PtdGameController gc;
    c.InitComponent(starter, gc);
    EXPECT_TRUE(c.GetParticles().empty());
    // The kind is checked before the template is touched; otherwise the template would already be
    // renamed to particle0 or carry a particle.
    EXPECT_EQ(templ->GetBehaviour<PtdParticle>(), nullptr) << "nothing attached";
    EXPECT_EQ(templ->Name(), "Template") << "nor initialised";
    EXPECT_TRUE(log.Contains("unknown particle kind 7: it makes no particles", Platform::LogLevel::Info));
    c.OnParticleStart();
    EXPECT_FALSE(c.IsAnimated());
}

TEST(ParticleController, ATemplateItCannotUseIsReportedAndMakesNoParticles) {
    const std::string noImage =
        R"({"name": "Plain", "rect": {"size": [10, 10]}, "behaviours": [{"type": "PtdObject"}],
      "children": [{"name": "Fx", "behaviours": [{"type": "PtdParticleController", "m_type": 1, "m_total": 2,
        "m_template": "Scene/Main/Plain/Fx/Template"}], "children": [{"name": "Template"}]}]})";
    const std::string none =
        R"({"name": "Missing", "rect": {"size": [10, 10]}, "behaviours": [{"type": "PtdObject"}],
      "children": [{"name": "Fx", "behaviours": [{"type": "PtdParticleController", "m_type": 1, "m_total": 2}]}]})";
    // The template is an ancestor of the controller, so a copy of it would contain another
    // controller with the same template.
    const std::string itself = R"({"name": "Self", "rect": {"size": [10, 10]}, "image": {},
      "behaviours": [{"type": "PtdObject"}], "children": [{"name": "Fx",
        "behaviours": [{"type": "PtdParticleController", "m_type": 1, "m_total": 2, "m_template": "Scene/Main/Self"}]}]})";
    ParticleWorld w(noImage + "," + none + "," + itself);
    for (const char* id : {"Plain", "Missing", "Self"}) {
        // The world still loads with all three, and each controller is left without particles.
        EXPECT_TRUE(w.Controller(id)->GetParticles().empty()) << id;
    }
    EXPECT_TRUE(w.Log().Contains("particle template Template has no image", Platform::LogLevel::Info));
    EXPECT_TRUE(w.Log().Contains("has no particle template", Platform::LogLevel::Info));
    EXPECT_TRUE(w.Log().Contains("holds the controller itself", Platform::LogLevel::Info));
}

TEST(ParticleController, FreedParticlesAndAreasAreLetGoAndTheBurstStillEnds) {
    ParticleWorld w(ParticleObject("Puff", kDust, 4, 100, 100, R"("m_area": "Scene/Main/Zone")") +
                    R"(, {"name": "Zone", "rect": {"pos": [200, 0], "size": [300, 200]}})");
    PtdParticleController* c = w.Controller("Puff");
    ASSERT_EQ(c->Area(), w.world.GetStage().Find("Scene/Main/Zone"));
    w.Send("ev_Puff_start");
    w.Frame(5);
    // After the free this address is only compared, never followed.
    Node* doomed = &c->GetParticles()[2]->GetNode();
    w.world.GetStage().Free(doomed);
    w.world.GetStage().Free(c->Area());
    // The freed particle and area are let go by the time this frame is over, in the middle of the
    // burst.
    w.Frame();
    ASSERT_EQ(c->GetParticles().size(), 3u);
    for (PtdParticle* p : c->GetParticles()) {
        EXPECT_NE(&p->GetNode(), doomed);
    }
    EXPECT_EQ(c->Area(), &c->GetNode()) << "its own rectangle, as without an area";
    // The freed particle can no longer finish its cycle, so the end must depend only on the three
    // that are left.
    EXPECT_GT(FramesToEnd(w, "Puff", 64 * 5), 0);
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 1);
    // The next burst plays the particles that are left.
    w.Send("ev_Puff_start");
    EXPECT_GT(FramesToEnd(w, "Puff", 64 * 5), 0);
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 2);
}
