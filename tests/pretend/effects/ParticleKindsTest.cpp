/*
 * Bursts of dust, splash, twinkle, spread and confetti particles are played in a headless scene
 * and measured frame by frame. A test builds a world from scene text, seeds the controller, sends
 * the start event and then steps fixed frames, reading positions, speeds and alphas back from the
 * particles. The seed has to come before the start event, because places and speeds are drawn when
 * that event arrives. Frame lengths are powers of two, so times add up exactly and frame counts
 * can be compared for equality. PlayBurst turns a whole burst into frame numbers for the checks on
 * lengths of time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "pretend/effects/ParticleScene.h"
#include "pretend/effects/PtdConfetti.h"
#include "pretend/effects/PtdDust.h"
#include "pretend/effects/PtdSplash.h"
#include "pretend/effects/PtdSpread.h"
#include "pretend/effects/PtdTwinkle.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdParticle;
using Pretend::PtdParticleController;
using Scour::Testing::ParticleObject;
using Scour::Testing::ParticleWorld;

namespace {

using Type = PtdParticleController::ParticleType;

// The scene text gives a particle kind by number, so the enum has to become an int before it
// reaches ParticleObject.
int Kind(Type t) {
    return static_cast<int>(t);
}

// The frames, counted from the start event, at which a particle appeared, began to fade out and was done.
struct Life {
    // Zero in these fields means "not yet"; frames are counted from 1, so a real frame number is
    // never mistaken for it.
    int shown = 0;
    int hiding = 0;
    int done = 0;
};

// Plays one burst until the controller is no longer animated, or for `limit` frames, and returns
// the lives in the order of GetParticles(). The caller seeds the controller first.
std::vector<Life> PlayBurst(ParticleWorld& w, const char* id, float dt, int limit) {
    PtdParticleController* c = w.Controller(id);
    std::vector<Life> lives(c->GetParticles().size());
    w.Send(std::string("ev_") + id + "_start");
    // IsAnimated() is asked before a frame and the particles are read after it, so the frame that
    // ends the burst is still scanned and the last particle's end is not lost.
    for (int f = 1; f <= limit && c->IsAnimated(); ++f) {
        w.Frame(1, dt);
        for (size_t i = 0; i < lives.size(); ++i) {
            const PtdParticle& p = *c->GetParticles()[i];
            Life& life = lives[i];
            if (life.shown == 0 && p.IsPlaying()) {
                life.shown = f;
            }
            if (life.hiding == 0 && p.IsHiding()) {
                life.hiding = f;
            }
            // A particle still waiting for its delay is not playing either, so an end counts only
            // once the start has been seen.
            if (life.done == 0 && life.shown != 0 && !p.IsPlaying()) {
                life.done = f;
            }
        }
    }
    return lives;
}

}  // namespace

// The lengths found are compared as a set, so 24 particles with this seed must show all three. An
// example at 0.125 s, 8 updates a second: shown in frame 5 and hiding in frame 14 gives 14 - 5 - 1
// = 8 updates, one second, and a fade of 8 / 4 = 2 updates ends in frame 15.
TEST(ParticleKinds, DustStaysOneTwoOrThreeWholeSecondsAndFadesInAQuarterSecondEachWay) {
    for (float dt : {1.0f / 64.0f, 0.125f}) {
        ParticleWorld w(ParticleObject("Dust", Kind(Type::Dust), 24, 400, 300));
        w.Controller("Dust")->SetRandomSeed(17);
        const std::vector<Life> lives = PlayBurst(w, "Dust", dt, 2000);
        const int perSecond = static_cast<int>(1.0f / dt);
        std::set<int> seconds;
        for (const Life& life : lives) {
            // The visible timer starts in the update that shows the particle and has run out in the first
            // update past its length.
            const int visible = life.hiding - life.shown - 1;
            // A particle that never played gives 0 - 0 - 1 = -1, which leaves a remainder and
            // fails here as well.
            ASSERT_EQ(visible % perSecond, 0) << "dt " << dt;
            seconds.insert(visible / perSecond);
            // 0.25 s of fading at 4 per second, the last update reaching exactly 0.
            EXPECT_EQ(life.done - life.hiding + 1, perSecond / 4) << "dt " << dt;
        }
        EXPECT_EQ(seconds, (std::set<int>{1, 2, 3})) << "dt " << dt;
        EXPECT_FALSE(w.Controller("Dust")->IsAnimated());
    }
}

TEST(ParticleKinds, DustSinksThenRisesByTheSameSpeedChangeInEveryUpdate) {
    // The same seed at two frame rates: the speed changes per update, the way per second.
    std::vector<float> speedsAfterTen;
    for (float dt : {1.0f / 64.0f, 1.0f / 32.0f}) {
        // A show delay from 0 to below 1 means none at all, which the loop below needs: it expects
        // motion in the very first update.
        ParticleWorld w(
            ParticleObject("Dust", Kind(Type::Dust), 1, 400, 300, R"("m_showDelay": {"min": 0, "max": 1})"));
        w.Controller("Dust")->SetRandomSeed(4);
        auto* dust = w.Particle<Pretend::PtdDust>("Dust", 0);
        w.Send("ev_Dust_start");
        const Vector2 start = ParticleWorld::Pos(*dust);
        EXPECT_LE(std::fabs(start.x), 200.0f);
        EXPECT_LE(std::fabs(start.y), 150.0f);
        const float vy0 = dust->SpeedY();
        const float vx = dust->SpeedX();
        EXPECT_TRUE(vy0 <= -20.0f && vy0 > -80.0f) << vy0;
        EXPECT_TRUE(std::fabs(vx) >= 1.0f && std::fabs(vx) < 40.0f) << vx;
        const float scale = dust->GetNode().Rect().LocalScale().x;
        EXPECT_TRUE(scale >= 0.2f && scale < 1.0f) << scale;
        Vector2 pos = start;
        float vy = vy0;
        // The place moves by the speed from before the update, and only then does the speed
        // change; the other way round the expected place would be off by SpeedDistance() * dt.
        // From a speed of -64 at 1/64 s the first step is -1, whatever the speed change.
        for (int update = 1; update <= 10; ++update) {
            w.Frame(1, dt);
            pos = {pos.x + vx * dt, pos.y + vy * dt};
            vy += dust->SpeedDistance();
            EXPECT_EQ(ParticleWorld::Pos(*dust), pos) << update;
            EXPECT_EQ(dust->SpeedY(), vy) << update;
        }
        speedsAfterTen.push_back(dust->SpeedY());
        // Between 2 and 7 per update: after 20 more updates it rises, whatever the start.
        w.Frame(20, dt);
        // The 30 updates take 0.94 s at the longer frame, less than the shortest stay of one
        // second, so the dust is still moving here.
        EXPECT_GT(dust->SpeedY(), 0.0f);
    }
    // Ten updates are 0.16 s in one run and 0.31 s in the other, yet the speeds must be exactly
    // equal.
    EXPECT_EQ(speedsAfterTen[0], speedsAfterTen[1]);
}

TEST(ParticleKinds, SplashDropsFlyUpFromTheCentreFallBackAndStayExactlyOneSecond) {
    ParticleWorld w(ParticleObject("Splash", Kind(Type::Splash), 12, 300, 300));
    PtdParticleController* c = w.Controller("Splash");
    c->SetRandomSeed(9);
    w.Send("ev_Splash_start");
    for (PtdParticle* p : c->GetParticles()) {
        EXPECT_EQ(ParticleWorld::Pos(*p), Vector2(0, 0));
        auto* drop = dynamic_cast<Pretend::PtdSplash*>(p);
        EXPECT_TRUE(drop->SpeedY() >= 220.0f && drop->SpeedY() < 400.0f);
        EXPECT_TRUE(drop->Gravity() >= 10.0f && drop->Gravity() < 20.0f);
    }
    auto* first = w.Particle<Pretend::PtdSplash>("Splash", 0);
    int updates = 0;
    float vy = first->SpeedY();
    // Waits out the delay, then follows five updates, within four seconds at most. The frame in
    // which the drop appears counts too, since the drop already moves in it. A drop at speed 256
    // with gravity 16 climbs 4 in its first update and 240 / 64 = 3.75 in its second.
    for (int f = 0; f < 64 * 4 && updates < 5; ++f) {
        const bool wasPlaying = first->IsPlaying();
        const Vector2 before = ParticleWorld::Pos(*first);
        w.Frame();
        if (!wasPlaying && !first->IsPlaying()) {
            continue;
        }
        ++updates;
        EXPECT_EQ(ParticleWorld::Pos(*first),
                  Vector2(before.x + first->SpeedX() / 64.0f, before.y + vy / 64.0f));
        vy -= first->Gravity();
        EXPECT_EQ(first->SpeedY(), vy);
    }
    // Without this count a drop that never appeared would pass, the loop having compared nothing.
    EXPECT_EQ(updates, 5);

    // A fresh world with the same seed, because the first burst is already under way and its
    // frames were not recorded.
    ParticleWorld again(ParticleObject("Splash", Kind(Type::Splash), 12, 300, 300));
    again.Controller("Splash")->SetRandomSeed(9);
    for (const Life& life : PlayBurst(again, "Splash", 1.0f / 64.0f, 64 * 6)) {
        // 64 visible updates and the one that finds the time run out make 65; the quarter second
        // of fading, counted from the hiding frame itself, makes 16.
        EXPECT_EQ(life.hiding - life.shown, 65);
        EXPECT_EQ(life.done - life.hiding + 1, 16);
    }
}

TEST(ParticleKinds, TwinkleBrightensAndDimsByAFixedStepPerUpdate) {
    // Two controllers run side by side in one scene, each with its own start event. The range 50
    // to below 51 pins the fast one to a speed of 50, a step of 0.5 per update; the slow one keeps
    // its default speed.
    ParticleWorld w(
        ParticleObject("Fast", Kind(Type::Twinkle), 6, 101, 51,
                       R"("m_speedXRange": {"min": 50, "max": 51}, "m_showDelay": {"min": 0, "max": 1})") +
        "," +
        ParticleObject("Slow", Kind(Type::Twinkle), 6, 101, 51, R"("m_showDelay": {"min": 0, "max": 1})"));
    w.Controller("Fast")->SetRandomSeed(1);
    w.Controller("Slow")->SetRandomSeed(2);
    w.Send("ev_Fast_start");
    w.Send("ev_Slow_start");
    std::vector<float> fastAlphas;
    int slowUpdates = 0;
    for (int f = 1; f <= 40; ++f) {
        w.Frame();
        // Asked after the frame, so the fifth update, which ends the burst, adds no entry and the
        // list stays at four values.
        if (w.Controller("Fast")->IsAnimated()) {
            fastAlphas.push_back(ParticleWorld::Alpha(*w.Particle("Fast", 0)));
        }
        slowUpdates += w.Controller("Slow")->IsAnimated() ? 1 : 0;
    }
    // Half, full, half, nothing, and the next update puts it away.
    EXPECT_EQ(fastAlphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_FALSE(w.Controller("Fast")->IsAnimated());
    // The bounds fit a step of about 0.1: ten updates up and ten down.
    EXPECT_GE(slowUpdates, 19);
    EXPECT_LE(slowUpdates, 22);
    for (const char* id : {"Fast", "Slow"}) {
        for (PtdParticle* p : w.Controller(id)->GetParticles()) {
            // Half of 101 x 51, cut to whole units, bounds the place.
            EXPECT_LT(std::fabs(ParticleWorld::Pos(*p).x), 50.0f) << id;
            EXPECT_LT(std::fabs(ParticleWorld::Pos(*p).y), 25.0f) << id;
        }
    }
}

TEST(ParticleKinds, SpreadDropsFlyStraightToAnEndPointByTheAreasHalvesAndFadeThere) {
    ParticleWorld w(ParticleObject("Spread", Kind(Type::Spread), 40, 800, 400));
    PtdParticleController* c = w.Controller("Spread");
    c->SetRandomSeed(12);
    w.Send("ev_Spread_start");
    int sideways = 0;
    int upDown = 0;
    std::vector<Vector2> targets;
    for (PtdParticle* p : c->GetParticles()) {
        auto* drop = dynamic_cast<Pretend::PtdSpread*>(p);
        const Vector2 t = drop->Target();
        targets.push_back(t);
        EXPECT_TRUE(drop->FlightTime() >= 1.0f && drop->FlightTime() <= 2.49f) << drop->FlightTime();
        // The X magnitudes come from the half height, the Y magnitudes from the half width.
        if (std::fabs(t.x) >= 250.0f && std::fabs(t.x) < 300.0f && std::fabs(t.y) < 500.0f) {
            ++sideways;
        } else {
            EXPECT_TRUE(std::fabs(t.y) >= 450.0f && std::fabs(t.y) < 500.0f && std::fabs(t.x) < 300.0f)
                << t.x << ", " << t.y;
            ++upDown;
        }
    }
    EXPECT_GT(sideways, 0);
    EXPECT_GT(upDown, 0);

    // Straight and even: a quarter of the flight in, a quarter of the way there.
    auto* first = w.Particle<Pretend::PtdSpread>("Spread", 0);
    while (!first->IsPlaying()) {
        w.Frame();
    }
    // Cut to whole frames: a flight of 1 s gives 16, one of 2.49 s gives 39 instead of 39.84.
    const int quarter = static_cast<int>(first->FlightTime() * 64.0f / 4.0f);
    w.Frame(quarter);
    const Vector2 at = ParticleWorld::Pos(*first);
    const float share = at.x / targets[0].x;
    EXPECT_NEAR(at.y, targets[0].y * share, 0.01f) << "on the straight line out";
    // The tolerance is a frame and a half of flight, as the quarter was cut to whole frames. For a
    // flight of 2 s it is 1.5 / 128, about 0.012.
    EXPECT_NEAR(share, 0.25f, 1.5f / 64.0f / first->FlightTime()) << "at an even pace";

    // These frames are counted from mid flight, not from the start event. Only the difference
    // between done and hiding is used, so the origin does not matter, and `shown` stays 0.
    std::vector<Life> lives(c->GetParticles().size());
    for (int f = 1; f <= 64 * 6 && c->IsAnimated(); ++f) {
        w.Frame();
        for (size_t i = 0; i < lives.size(); ++i) {
            const PtdParticle& p = *c->GetParticles()[i];
            if (lives[i].hiding == 0 && p.IsHiding()) {
                lives[i].hiding = f;
                EXPECT_EQ(ParticleWorld::Pos(p), targets[i]) << "rests at the end point";
            }
            if (lives[i].hiding != 0 && lives[i].done == 0 && !p.IsPlaying()) {
                lives[i].done = f;
                EXPECT_EQ(ParticleWorld::Pos(p), targets[i]);
            }
        }
    }
    EXPECT_FALSE(c->IsAnimated());
    for (const Life& life : lives) {
        // 0.05 s at 20 per second: four updates of 1/64 s after the flight ends.
        EXPECT_EQ(life.done - life.hiding, 4);
    }
}

TEST(ParticleKinds, ALoopingSpreadThatIsStoppedEndsItsFlightAndIsPutAwayWithItsTweenStopped) {
    ParticleWorld w(ParticleObject("Spread", Kind(Type::Spread), 5, 400, 400, R"("m_isLoop": true)"));
    PtdParticleController* c = w.Controller("Spread");
    c->SetRandomSeed(6);
    w.Send("ev_Spread_start");
    w.Frame(64 * 5);
    EXPECT_TRUE(c->IsAnimated());
    // The drops need not vanish at the stop: the loop below allows six seconds, more than twice
    // the longest flight of 2.49 s. After that no drop may be playing or have its node active.
    w.Send("ev_Spread_stop");
    for (int f = 0; f < 64 * 6 && c->IsAnimated(); ++f) {
        w.Frame();
    }
    EXPECT_FALSE(c->IsAnimated());
    for (PtdParticle* p : c->GetParticles()) {
        auto* drop = dynamic_cast<Pretend::PtdSpread*>(p);
        EXPECT_FALSE(drop->IsPlaying());
        EXPECT_FALSE(ParticleWorld::Shown(*drop));
    }
}

void CheckConfettiBurst(const std::string& fields);

TEST(ParticleKinds, ConfettiFallsFromAboveSwaysToItsTargetsWithoutPassingThemAndFadesBelow) {
    // The default sway, and one fast enough to reach its targets while falling.
    for (const char* fields : {"", R"("m_speedXRange": {"min": 2000, "max": 3000})"}) {
        SCOPED_TRACE(fields);
        // A failed ASSERT leaves only the helper, so the second set of fields is still tried; the
        // trace tells which set failed.
        CheckConfettiBurst(fields);
    }
}

// Follows 16 pieces over a 400 x 200 area and checks each update against a copy of the state just
// before it. A positive SpeedY() means down here, while for dust and splash it means up.
void CheckConfettiBurst(const std::string& fields) {
    ParticleWorld w(ParticleObject("Party", Kind(Type::Confetti), 16, 400, 200, fields));
    PtdParticleController* c = w.Controller("Party");
    c->SetRandomSeed(30);
    w.Send("ev_Party_start");
    for (PtdParticle* p : c->GetParticles()) {
        const Vector2 pos = ParticleWorld::Pos(*p);
        // 30 to 199 above half the height: always above the top edge.
        EXPECT_TRUE(pos.y >= 130.0f && pos.y < 300.0f) << pos.y;
        EXPECT_LT(std::fabs(pos.x), 200.0f);
        EXPECT_TRUE(p->SpeedY() >= 70.0f && p->SpeedY() < 400.0f);
        EXPECT_TRUE(std::fabs(p->SpeedR()) >= 100.0f && std::fabs(p->SpeedR()) < 200.0f);
    }
    int snaps = 0;
    std::vector<int> hidingAt(c->GetParticles().size(), 0);
    std::vector<int> doneAt(c->GetParticles().size(), 0);
    // The slowest fall, from just under 300 to below -130 at 70 per second, takes about 6.1 s and
    // the fade one more, so twelve seconds leave room for the delays.
    for (int f = 1; f <= 64 * 12 && c->IsAnimated(); ++f) {
        // Copied before the frame because the update overwrites it: a piece that reaches its
        // target takes a new one at once, and the old one could no longer be compared.
        struct Before {
            Vector2 pos;
            float target;
            float rotation;
            bool playing;
        };
        std::vector<Before> before;
        for (PtdParticle* p : c->GetParticles()) {
            before.push_back({ParticleWorld::Pos(*p), dynamic_cast<Pretend::PtdConfetti*>(p)->TargetX(),
                              p->GetNode().Rect().LocalRotation(), p->IsPlaying()});
        }
        w.Frame();
        for (size_t i = 0; i < before.size(); ++i) {
            auto* piece = dynamic_cast<Pretend::PtdConfetti*>(c->GetParticles()[i]);
            // Only a piece playing both before and after the frame can be compared. One that was
            // playing and no longer is has just ended, so its frame is kept.
            if (!before[i].playing || !piece->IsPlaying()) {
                if (before[i].playing && doneAt[i] == 0) {
                    doneAt[i] = f;
                }
                continue;
            }
            const Vector2 pos = ParticleWorld::Pos(*piece);
            ASSERT_FLOAT_EQ(pos.y, before[i].pos.y - piece->SpeedY() / 64.0f);
            // The old angle is rounded to a whole number before the step is added. At 100 per
            // second, 1.5625 per update, the angle runs 0, 1.5625, 3.5625, 5.5625, so a plain sum
            // of steps would not match.
            ASSERT_FLOAT_EQ(piece->GetNode().Rect().LocalRotation(),
                            piece->SpeedR() / 64.0f + std::nearbyint(before[i].rotation));
            // Towards the target, never past it; on reaching it, exactly on it.
            const float lo = std::min(before[i].pos.x, before[i].target);
            const float hi = std::max(before[i].pos.x, before[i].target);
            ASSERT_TRUE(pos.x >= lo && pos.x <= hi) << pos.x << " outside " << lo << ".." << hi;
            // Equality is exact on purpose, as a piece lands on its target. At 2000 per second it
            // moves 31.25 per update and covers the 300 to 600 to its next target in about 10 to
            // 20 updates.
            if (pos.x == before[i].target) {
                ++snaps;
                const float next = std::fabs(piece->TargetX() - pos.x);
                EXPECT_TRUE(next >= 300.0f && next < 600.0f) << next;
            }
            // The piece must have crossed the line in this very update. It goes on falling,
            // swaying and turning while it fades, since the checks above apply until it is done.
            if (hidingAt[i] == 0 && piece->IsHiding()) {
                hidingAt[i] = f;
                EXPECT_LT(pos.y, -130.0f) << "30 below the area";
                EXPECT_GE(before[i].pos.y, -130.0f);
                EXPECT_EQ(ParticleWorld::Alpha(*piece), 1.0f) << "the fade starts in the next update";
            }
        }
    }
    // The default sway need not reach a target before the piece is gone, so arrivals are demanded
    // only of the fast one.
    if (!fields.empty()) {
        EXPECT_GT(snaps, 0);
    }
    EXPECT_FALSE(c->IsAnimated());
    for (size_t i = 0; i < hidingAt.size(); ++i) {
        // A second of fading at 1 per second.
        EXPECT_EQ(doneAt[i] - hidingAt[i], 64) << i;
    }
}

TEST(ParticleKinds, ZeroOrNegativeTimesAndSpeedsFromTheSceneNeverHangABurst) {
    struct Case {
        Type kind;
        const char* fields;
        float maxSway;  // the largest sideways step of a confetti piece per second, when checked
    };
    // Each row plays one burst of six particles over a 100 x 100 area; a maxSway of -1 skips the
    // sideways check.
    const std::vector<Case> cases = {
        {Type::Confetti, R"("m_speedYRange": {"min": 0, "max": 1})", -1},
        {Type::Confetti, R"("m_speedYRange": {"min": -400, "max": -300})", -1},
        // A negative sway speed heads for the target as a positive one does, and no faster.
        {Type::Confetti, R"("m_speedXRange": {"min": -50, "max": -20})", 50},
        {Type::Confetti, R"("m_speedXRange": {"min": 0, "max": 1})", 0},
        {Type::Spread, R"("m_speedXRange": {"min": -5, "max": -1})", -1},
        {Type::Spread, R"("m_speedXRange": {"min": 1, "max": 2})", -1},
        {Type::Twinkle, R"("m_speedXRange": {"min": 0, "max": 1})", -1},
        {Type::Twinkle, R"("m_speedXRange": {"min": -30, "max": -20})", -1},
        {Type::Dust, R"("m_speedXRange": {"min": -40, "max": -1}, "m_speedYRange": {"min": -80, "max": -20})",
         -1},
        {Type::Splash, R"("m_showDelay": {"min": -100, "max": -50})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        ParticleWorld w(ParticleObject("Fx", Kind(c.kind), 6, 100, 100, c.fields));
        PtdParticleController* fx = w.Controller("Fx");
        fx->SetRandomSeed(8);
        w.Send("ev_Fx_start");
        float widest = 0.0f;
        int frames = 0;
        // Thirty seconds at most, so a burst that cannot end fails the check below instead of
        // running on. The first places are read after the start event, so the jump to them does
        // not count as sway.
        for (; frames < 64 * 30 && fx->IsAnimated(); ++frames) {
            std::vector<float> xs;
            for (PtdParticle* p : fx->GetParticles()) {
                xs.push_back(ParticleWorld::Pos(*p).x);
            }
            w.Frame();
            for (size_t i = 0; i < xs.size(); ++i) {
                widest = std::max(widest, std::fabs(ParticleWorld::Pos(*fx->GetParticles()[i]).x - xs[i]));
            }
        }
        EXPECT_FALSE(fx->IsAnimated()) << "still playing after " << frames << " frames";
        if (c.maxSway >= 0.0f) {
            // The limit per second is turned into one frame: 50 allows 50 / 64 = 0.78, with a
            // thousandth for rounding; 0 allows the rounding alone.
            EXPECT_LE(widest, c.maxSway / 64.0f + 1e-3f);
        }
    }
}

// The gap above the top edge is drawn from 30 up to the area's height, so 30 to 199 for a height
// of 200. A height of 20 turns that range round, and the pieces must then all start at 30 + 10 =
// 40.
TEST(ParticleKinds, ConfettiOfAnAreaLowerThanItsGapStartsJustAboveIt) {
    ParticleWorld w(ParticleObject("Low", Kind(Type::Confetti), 8, 300, 20));
    w.Controller("Low")->SetRandomSeed(2);
    w.Send("ev_Low_start");
    for (PtdParticle* p : w.Controller("Low")->GetParticles()) {
        // The range [30, 20) gives its minimum; half the height on top.
        EXPECT_EQ(ParticleWorld::Pos(*p).y, 40.0f);
    }
}
