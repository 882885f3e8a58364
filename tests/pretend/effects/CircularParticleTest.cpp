/*
 * Checks a ring of particles that turn about the centre of their area, by loading a small scene
 * into a test world and driving it with events and fixed time steps. Ring() writes the scene text,
 * ParticleWorld loads it and RingOf() fetches the controller, whose particles are compared with
 * places worked out by cosine and sine. Two states have to be kept apart: the angle, which carries
 * on across a stop, and the shown position, which a start puts back. The remaining tests cover the
 * log line at a stop and how the sprite and colour lists pair up by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "platform/Sprite.h"
#include "pretend/effects/ParticleScene.h"
#include "pretend/effects/PtdCircularParticle.h"
#include "pretend/effects/PtdCircularParticleController.h"

using namespace Vantry;
using Platform::Color;
using Platform::Vector2;
using Pretend::PtdCircularParticle;
using Pretend::PtdCircularParticleController;
using Scour::Testing::ParticleWorld;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A ring object "<name>" of `total` particles on an area 200 wide, turned on by "ev_ring_on" and off by
// "ev_ring_off".
std::string Ring(const std::string& name, int total, const std::string& fields) {
    // `name` goes in twice, as the object's name and inside the template's path, so the two can't
    // drift apart. `fields` follows a comma, so it must hold at least one member or the JSON
    // breaks.
    return R"({"name": ")" + name + R"(", "rect": {"size": [10, 10]}, "behaviours": [{"type": "PtdObject"}],
      "children": [{"name": "Fx", "rect": {"size": [200, 120]},
        "behaviours": [{"type": "PtdCircularParticleController", "m_total": )" +
           std::to_string(total) + R"(, "m_template": "Scene/Main/)" + name + R"(/Fx/Template",
          "m_onStartParticleEv": [{"m_type": 1, "m_eventId": "ev_ring_on"}],
          "m_onStopParticleEv": [{"m_type": 1, "m_eventId": "ev_ring_off"}], )" +
           fields + R"(}],
        "children": [{"name": "Template", "rect": {"size": [10, 10]}, "image": {"color": [0.5, 0.5, 0.5, 1]}}]}]})";
}

PtdCircularParticleController* RingOf(ParticleWorld& w, const char* id) {
    return Scour::Testing::ComponentOf<PtdCircularParticleController>(w.world, id);
}

Vector2 Pos(const PtdCircularParticle* p) {
    return p->GetNode().Rect().AnchoredPosition();
}

}  // namespace

TEST(CircularParticles, EightParticlesSitEvenlyOnTheRingAndTurnAtTheDefaultSpeed) {
    ParticleWorld w(Ring("Halo", 8, R"("m_sprites": ["sprites/test/disc"])"));
    PtdCircularParticleController* ring = RingOf(w, "Halo");
    ASSERT_EQ(ring->GetParticles().size(), 8u);
    EXPECT_FALSE(ring->GetNode().IsActiveSelf());
    EXPECT_EQ(ring->m_speed, 3.0f) << "no speed given";
    for (size_t i = 0; i < 8; ++i) {
        const PtdCircularParticle* p = ring->GetParticles()[i];
        // Eight particles share a full turn, so neighbours are 2 * pi / 8 = pi / 4 apart: particle
        // 2 sits at pi / 2, which is (0, 100).
        const float angle = static_cast<float>(i) * kPi / 4.0f;
        EXPECT_EQ(p->GetNode().Name(), "particle" + std::to_string(i));
        // The radius is half the area's width of 200; half its height would give 60.
        EXPECT_FLOAT_EQ(p->Radius(), 100.0f);
        EXPECT_NEAR(Pos(p).x, 100.0f * std::cos(angle), 1e-4f) << i;
        EXPECT_NEAR(Pos(p).y, 100.0f * std::sin(angle), 1e-4f) << i;
    }
    // Compared exactly, since an angle of zero gives a cosine of 1 and a sine of 0 without
    // rounding.
    EXPECT_EQ(Pos(ring->GetParticles()[0]), Vector2(100, 0));

    w.Send("ev_ring_on");
    EXPECT_TRUE(ring->IsAnimated());
    EXPECT_TRUE(ring->GetParticles()[3]->GetNode().IsActiveSelf());
    // No frame has run since the event, so full opacity here means the ring appears at once,
    // without fading in.
    EXPECT_EQ(ring->GetParticles()[3]->GetNode().GetImage()->Alpha(), 1.0f);
    // A quarter turn takes pi / 6 seconds at 3 radians per second; a whole turn about 2.09 s.
    w.Frame(4, kPi / 24.0f);
    EXPECT_NEAR(Pos(ring->GetParticles()[0]).x, 0.0f, 1e-3f);
    EXPECT_NEAR(Pos(ring->GetParticles()[0]).y, 100.0f, 1e-3f);
    w.Frame(12, kPi / 24.0f);
    EXPECT_NEAR(Pos(ring->GetParticles()[0]).x, 100.0f, 1e-3f) << "round once";
    EXPECT_NEAR(Pos(ring->GetParticles()[0]).y, 0.0f, 1e-3f);
}

TEST(CircularParticles, StoppingHidesTheRingAndStartingAgainShowsTheStartingPlaceForOneFrame) {
    ParticleWorld w(Ring("Halo", 4, R"("m_sprites": ["sprites/test/disc"], "m_speed": 1.0)"));
    PtdCircularParticleController* ring = RingOf(w, "Halo");
    w.Send("ev_ring_on");
    w.Frame(2, 0.25f);
    const float stoppedAt = ring->GetParticles()[1]->Angle();
    // Particle 1 of 4 starts at pi / 2, and two frames of 0.25 s at 1 radian per second add 0.5.
    EXPECT_FLOAT_EQ(stoppedAt, kPi / 2.0f + 0.5f);
    w.Send("ev_ring_off");
    EXPECT_FALSE(ring->IsAnimated());
    EXPECT_FALSE(ring->GetNode().IsActiveSelf());
    for (const PtdCircularParticle* p : ring->GetParticles()) {
        EXPECT_FALSE(p->GetNode().IsActiveSelf());
        EXPECT_EQ(p->GetNode().GetImage()->Alpha(), 0.0f);
    }
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 1);
    w.Send("ev_ring_off");
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 2) << "a stop while idle only hides again";

    // A start puts the position back but leaves the angle alone. Particle 1 therefore shows at (0,
    // 100) until the next frame, which places it from the kept angle plus 0.25.
    w.Send("ev_ring_on");
    const PtdCircularParticle* p = ring->GetParticles()[1];
    EXPECT_EQ(Pos(p), p->OriginalPos()) << "back at its starting place";
    w.Frame(1, 0.25f);
    EXPECT_FLOAT_EQ(p->Angle(), stoppedAt + 0.25f) << "then on from where it stopped";
    EXPECT_NEAR(Pos(p).x, 100.0f * std::cos(stoppedAt + 0.25f), 1e-4f);
}

TEST(CircularParticles, AStoppedRingWritesItsEndAsADebugLineOnlyWhenTheLogAsksForIt) {
    ParticleWorld w(Ring("Halo", 4, R"("m_sprites": ["sprites/test/disc"])"));
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug lines asked for" : "no debug lines");
        w.Log().SetDebug(debug);
        // Both passes share one world, so the lines of the earlier pass must go before the next
        // count.
        w.Log().ClearLines();
        w.Send("ev_ring_on");
        w.Frame(2, 0.25f);
        w.Send("ev_ring_off");
        EXPECT_FALSE(RingOf(w, "Halo")->IsAnimated());
        EXPECT_EQ(w.Log().Count("PARTICLE DONE"), debug ? 1 : 0);
        EXPECT_EQ(w.Log().Contains("PARTICLE DONE", Platform::LogLevel::Debug), debug);
    }
}

TEST(CircularParticles, AColourOfTheSameIndexTintsItsSpriteUnlessItIsWhite) {
    ParticleWorld w(
        Ring("Tinted", 24,
             R"("m_sprites": ["sprites/test/disc", "sprites/loader/wide", "sprites/test/quadrants"],
                            "m_colors": [[1, 0, 0, 1], [1, 1, 1, 1]])"));
    std::set<std::string> seen;
    for (const PtdCircularParticle* p : RingOf(w, "Tinted")->GetParticles()) {
        const Platform::Image* image = p->GetNode().GetImage();
        const std::string sprite = image->GetSprite()->Path();
        seen.insert(sprite);
        // Only the disc, index 0, has a colour that tints. The second sprite's colour is white and
        // the third has none, so both keep the template's grey.
        const Color expected = sprite == "sprites/test/disc" ? Color{1, 0, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        EXPECT_EQ(image->GetColor(), expected) << sprite;
    }
    // Without this the loop could pass although a sprite was never picked and its case never
    // looked at.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(CircularParticles, ARingWithoutSpritesKeepsItsTemplatesPicture) {
    // The colour list is filled on purpose: a colour is reached through a sprite's index, and an
    // empty sprite list gives none.
    ParticleWorld w(Ring("Bare", 3, R"("m_sprites": [], "m_colors": [[1, 0, 0, 1]])"));
    PtdCircularParticleController* ring = RingOf(w, "Bare");
    ASSERT_EQ(ring->GetParticles().size(), 3u);
    for (const PtdCircularParticle* p : ring->GetParticles()) {
        EXPECT_EQ(p->GetNode().GetImage()->GetSprite(), nullptr);
        EXPECT_EQ(p->GetNode().GetImage()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}))
            << "no sprite index to tint";
    }
    w.Send("ev_ring_on");
    w.Frame(4);
    EXPECT_TRUE(ring->IsAnimated());
}
