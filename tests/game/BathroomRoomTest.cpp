#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/ScourPlayButton.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdParticle.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/input/CScrollable.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdDragSnapBack.h"
#include "pretend/input/PtdScrollable.h"
#include "pretend/input/PtdTappable.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Hears every event of the room: "<sender id> <event id>".
class RoomEar : public Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(RoomEar)
    static std::vector<std::string>* s_heard;
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override {
        PtdComponentActive::OnReceiveEvent(ev, scope);
        if (s_heard != nullptr) {
            s_heard->push_back(ev.m_senderId + " " + ev.m_eventId);
        }
        return false;
    }
};
std::vector<std::string>* RoomEar::s_heard = nullptr;

// The real title and bathroom, with one listening object added to the bathroom's room.
std::filesystem::path RoomWithEar() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("scour-bathroom-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ifstream in(std::filesystem::path(SCOUR_ASSETS_DIR) / "scenes" / "Bathroom.json");
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
    for (auto& root : scene["nodes"]) {
        if (root.value("name", "") != "Canvas") {
            continue;
        }
        for (auto& child : root["children"]) {
            if (child.value("name", "") == "Room") {
                child["children"].push_back(nlohmann::ordered_json::parse(
                    R"({"name": "Ear", "rect": {"pos": [0, -390], "size": [4, 4]},
                        "behaviours": [{"type": "PtdObject"}, {"type": "RoomEar"}]})"));
            }
        }
    }
    std::ofstream(dir / "scenes" / "Bathroom.json") << scene.dump(1);
    return dir;
}

class BathroomRoom : public ::testing::Test {
protected:
    void SetUp() override {
        RoomEar::s_heard = &heard;
        m_extra = RoomWithEar();
        world =
            std::make_unique<HeadlessWorld>(Vector2(1280, 800), std::vector<std::filesystem::path>{m_extra});
        Ostrel::Cleaning::RegisterAllBehaviours(world->Rt().Registry());
        world->Rt().Registry().Register<RoomEar>();
        std::string error;
        ASSERT_TRUE(world->Rt().Boot(&error)) << error;
        world->Step(1, kDt);
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Menu");
        EnterFromMenu();
    }
    void TearDown() override {
        RoomEar::s_heard = nullptr;
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_extra, ec);
    }

    // Menu, story, lobby, bathroom door: the way a child comes in.
    void EnterFromMenu() {
        TapAt("Canvas/Play");
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Intro");
        TapAt("Canvas/Story");
        EnterFromLobby();
    }
    void EnterFromLobby() {
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
        TapAt("Canvas/Room/Bathroom");
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Bathroom");
        ASSERT_EQ(world->Rt().Scenes().ActiveIndex(), 5);
    }
    void TapAt(const std::string& path) {
        Node* node = world->GetStage().Find(path);
        ASSERT_NE(node, nullptr) << path;
        world->Tap(node->Rect().WorldPosition());
        world->Step(1, kDt);
    }

    Node* Find(const std::string& name) { return world->GetStage().Find("Canvas/Room/" + name); }
    Pretend::PtdGameController* Game() {
        return world->GetStage().Find("Canvas/Game")->GetBehaviour<Pretend::PtdGameController>();
    }
    template <class T>
    T* Comp(const std::string& objectId) {
        Pretend::PtdObject* obj = Game()->GetObjectById(objectId);
        return obj != nullptr ? obj->ComponentSystem().GetComponent<T>() : nullptr;
    }
    Pretend::PtdObject* Obj(const std::string& id) { return Game()->GetObjectById(id); }
    Vector2 OnScreen(const std::string& objectId) { return Obj(objectId)->RootTransform().WorldPosition(); }

    // Puts a finger on the sponge and starts a drag; the finger stays down.
    void PickUpSponge() {
        m_finger = OnScreen("Sponge");
        world->Backend().Down(m_finger);
        world->Step(1, kDt);
        m_finger += Vector2(10, 0);
        world->Backend().Move(m_finger);
        world->Step(1, kDt);
    }
    // Moves the finger so that the sponge's centre lands on `screen`.
    void CarrySpongeTo(Vector2 screen) { MoveFinger(screen - OnScreen("Sponge")); }
    void MoveFinger(Vector2 by) {
        m_finger += by;
        world->Backend().Move(m_finger);
        world->Step(1, kDt);
    }
    void Jiggle() { MoveFinger({(m_jiggle = -m_jiggle), 0}); }
    void Lift() {
        world->Backend().Up(m_finger);
        world->Step(1, kDt);
    }
    // Rubs until the spot has had its three rubs and its last reaction is over.
    void RubClean(const std::string& spot) {
        CarrySpongeTo(OnScreen(spot));
        auto* receiver = Comp<Pretend::PtdDragCounterReceiver>(spot);
        for (int frame = 0; frame < 400 && !receiver->IsDone(); ++frame) {
            Jiggle();
        }
    }
    int Heard(const std::string& line) const {
        int n = 0;
        for (const auto& h : heard) {
            n += h == line ? 1 : 0;
        }
        return n;
    }
    Audio::SfxManager* Sfx() {
        return Core::VantryEngine::Instance()
            ->GetSystem<Audio::AudioSystem>()
            ->GetManager<Audio::SfxManager>();
    }
    void SavePicture(const std::string& name) {
        const char* dir = std::getenv("SCOUR_SCREENSHOT_DIR");
        if (dir == nullptr) {
            return;
        }
        std::string error;
        EXPECT_TRUE(world->Backend().SaveScreenshot(world->GetStage(), world->Rt().GetResources(),
                                                    std::string(dir) + "/" + name, &error))
            << error;
    }

    Pretend::PtdParticleController* Effect(const std::string& path) {
        Node* n = Find(path);
        return n != nullptr ? n->GetBehaviour<Pretend::PtdParticleController>() : nullptr;
    }
    // Particles of the effect that can be seen now.
    static int Visible(const Pretend::PtdParticleController& effect) {
        int n = 0;
        for (const Pretend::PtdParticle* p : effect.GetParticles()) {
            n += p->GetNode().IsActiveInHierarchy() && p->GetNode().GetImage()->Alpha() > 0.0f ? 1 : 0;
        }
        return n;
    }

    std::filesystem::path m_extra;
    std::unique_ptr<HeadlessWorld> world;
    std::vector<std::string> heard;
    Vector2 m_finger;
    float m_jiggle = 3.0f;
};

}  // namespace

TEST_F(BathroomRoom, RubbingEachSpotThreeTimesCleansItAndTheLastSpotFinishesTheSponge) {
    SavePicture("bathroom.png");
    const std::vector<std::string> spots = {"Spot1", "Spot2", "Spot3"};
    PickUpSponge();
    for (size_t i = 0; i < spots.size(); ++i) {
        const std::string& spot = spots[i];
        auto* receiver = Comp<Pretend::PtdDragCounterReceiver>(spot);
        ASSERT_NE(receiver, nullptr) << spot;
        EXPECT_EQ(receiver->Counter(), i == 1 ? 1 : 0) << spot << ": only the picture's rub so far";
        RubClean(spot);
        EXPECT_EQ(receiver->Counter(), 3) << spot;
        EXPECT_FALSE(receiver->IsActive()) << spot;
        EXPECT_EQ(Heard(spot + " ev_spot_clean"), 1) << spot;
        EXPECT_LT(Find(spot)->GetImage()->Alpha(), 0.01f) << spot << " fades out with its last rub";
        EXPECT_NEAR(Find(spot)->Rect().LocalRotation(), 0.0f, 1e-3f) << spot << " wobbles back upright";
        if (i == 0) {
            // Mid-play: the tap running, the first spot gone, the second wobbling under the sponge.
            world->Tap(OnScreen("Tap"), 1);
            world->Step(16, kDt);
            world->Tap(OnScreen("Tap"), 1);
            CarrySpongeTo(OnScreen("Spot2") + Vector2(40, 50));
            for (int frame = 0; frame < 8; ++frame) {
                Jiggle();
            }
            SavePicture("bathroom_play.png");
        }
        if (i + 1 < spots.size()) {
            EXPECT_EQ(Heard("sponge ev_bathroom_clean"), 0);
        }
    }
    EXPECT_EQ(Heard("sponge ev_bathroom_clean"), 1);
    auto* sponge = Comp<Pretend::PtdDragCounter>("Sponge");
    EXPECT_TRUE(sponge->IsDone());
    const Vector2 parked = OnScreen("Sponge");
    Lift();
    world->Step(60, kDt);
    EXPECT_EQ(OnScreen("Sponge"), parked) << "the finishing drag leaves the sponge where it is";
    EXPECT_EQ(Heard("sponge ev_bathroom_clean"), 1);
}

TEST_F(BathroomRoom, RubbingBesideASpotCountsNothing) {
    const Vector2 spot = OnScreen("Spot1");
    const Vector2 spotSize = Find("Spot1")->Rect().Size();
    const Vector2 spongeSize = Obj("Sponge")->RootTransform().Size();
    const Vector2 onTheFloor = Obj("Sponge")->RootTransform().AnchoredPosition();
    PickUpSponge();
    // Just below the spot, one unit short of touching it.
    CarrySpongeTo({spot.x, spot.y - (spotSize.y + spongeSize.y) / 2.0f - 4.0f});
    for (int frame = 0; frame < 40; ++frame) {
        Jiggle();
    }
    for (const char* id : {"Spot1", "Spot2", "Spot3"}) {
        EXPECT_EQ(Comp<Pretend::PtdDragCounterReceiver>(id)->Counter(), 0) << id;
    }
    EXPECT_FALSE(Sfx()->IsSoundPlaying("scrub"));
    Lift();
    world->Step(40, kDt);
    EXPECT_EQ(Obj("Sponge")->RootTransform().AnchoredPosition(), onTheFloor) << "back on the floor";
}

TEST_F(BathroomRoom, SpongeFlickedPastTheCornerStaysWholeOnTheScreenAndItsGlowGoesOutForGood) {
    Node* glow = Find("SpongeGlow");
    ASSERT_NE(glow, nullptr);
    const Vector2 home = OnScreen("Sponge");
    world->Step(8, kDt);
    EXPECT_TRUE(glow->IsActiveSelf()) << "it glows until the child finds the sponge";
    EXPECT_NE(glow->Rect().LocalScale(), Vector2(1, 1)) << "and breathes";

    PickUpSponge();
    EXPECT_TRUE(glow->IsActiveSelf()) << "still inside the dead zone";
    MoveFinger({-900, -700});  // a quick flick down and left, far past the corner of the screen
    Vector2 corners[4];
    Obj("Sponge")->RootTransform().WorldCorners(corners);
    for (const Vector2& c : corners) {
        EXPECT_GE(c.x, 0.0f);
        EXPECT_GE(c.y, 0.0f);
    }
    EXPECT_EQ(OnScreen("Sponge"), Vector2(75, 50)) << "held in the corner of the room";
    EXPECT_FALSE(glow->IsActiveSelf());
    MoveFinger({300, 0});
    EXPECT_EQ(OnScreen("Sponge"), Vector2(75, 50)) << "the finger is still far left of the room";
    MoveFinger({1000, 0});
    EXPECT_EQ(OnScreen("Sponge").y, 50.0f) << "sliding along the bottom";
    EXPECT_GT(OnScreen("Sponge").x, 75.0f);
    Lift();
    world->Step(40, kDt);
    EXPECT_EQ(OnScreen("Sponge"), home);
    EXPECT_FALSE(glow->IsActiveSelf()) << "out for good";
}

TEST_F(BathroomRoom, DroppedTowelIsBackOnItsRailAfterItsReturnTween) {
    Pretend::PtdObject* towel = Obj("Towel");
    const Vector2 home = OnScreen("Towel");
    Node* rail = towel->GetNode().Parent();
    ASSERT_EQ(rail->Name(), "TowelRail");
    world->Drag(home, {640, 300}, 6);
    EXPECT_NE(OnScreen("Towel"), home);
    EXPECT_EQ(towel->GetNode().Parent(), rail) << "back under its rail at once, moving home from there";
    auto* snap = Comp<Pretend::PtdDragSnapBack>("Towel");
    EXPECT_TRUE(snap->IsReturning());
    world->Step(26, kDt);  // 0.4 s and the frame that reports the end
    EXPECT_FALSE(snap->IsReturning());
    EXPECT_EQ(OnScreen("Towel"), home);
    EXPECT_FALSE(towel->IsInAction());
    world->Drag(home, {home.x + 200, home.y}, 4);
    EXPECT_TRUE(snap->IsReturning()) << "draggable again";
}

TEST_F(BathroomRoom, TapCycleSurvivesLeavingAndEnteringTheRoomAgain) {
    auto sprite = [this] { return Find("Tap")->GetImage()->GetSprite()->Path(); };
    EXPECT_EQ(sprite(), "sprites/bathroom/tap_off");
    world->Tap(OnScreen("Tap"));
    world->Step(20, kDt);
    EXPECT_EQ(Comp<Pretend::PtdTappable>("Tap")->Index(), 1);
    EXPECT_EQ(sprite(), "sprites/bathroom/tap_drip");
    world->Tap(OnScreen("Tap"));
    EXPECT_TRUE(Sfx()->IsSoundPlaying("splash"));
    EXPECT_EQ(Heard("tap ev_tap_run"), 1);
    world->Step(20, kDt);
    EXPECT_EQ(sprite(), "sprites/bathroom/tap_run");

    world->Tap(Find("Home")->Rect().WorldPosition());
    world->Step(1, kDt);
    EnterFromLobby();
    world->Step(1, kDt);
    EXPECT_EQ(Comp<Pretend::PtdTappable>("Tap")->Index(), 2);
    EXPECT_EQ(sprite(), "sprites/bathroom/tap_run") << "still running when the child comes back";
    world->Tap(OnScreen("Tap"));
    world->Step(1, kDt);
    EXPECT_EQ(Comp<Pretend::PtdTappable>("Tap")->Index(), 0);
    EXPECT_EQ(sprite(), "sprites/bathroom/tap_off");
}

TEST_F(BathroomRoom, ToyStripGlidesAfterAFlickAndStopsWithinItsLimits) {
    auto* strip = Find("ToyShelf/Toys")->GetBehaviour<Pretend::PtdScrollable>();
    ASSERT_NE(strip, nullptr);
    const Vector2 limit = strip->m_limit;
    ASSERT_LT(limit.x, limit.y);
    auto x = [this] { return Find("ToyShelf/Toys")->Rect().AnchoredPosition().x; };
    EXPECT_EQ(x(), limit.y) << "the first toys show at the start";

    // A flick that starts on a toy: quick movements, then the finger lets go while moving.
    Vector2 finger = OnScreen("Boat");
    world->Backend().Down(finger);
    world->Step(1, kDt);
    for (int i = 0; i < 8; ++i) {
        finger.x -= 30.0f;
        world->Backend().Move(finger);
        world->Step(1, kDt);
    }
    const float released = x();
    EXPECT_LT(released, limit.y - 150.0f) << "a drag on a toy scrolls the strip";
    world->Backend().Up(finger);
    world->Step(1, kDt);
    float last = x();
    int frames = 0;
    for (; frames < 256 && strip->Scroller()->Velocity().x != 0.0f; ++frames) {
        world->Step(1, kDt);
        ASSERT_LE(x(), last) << "glides on the way it was flicked";
        ASSERT_GE(x(), limit.x);
        last = x();
    }
    EXPECT_LT(frames, 256) << "the glide stops";
    EXPECT_LT(x(), released) << "it glided on after the release";
    const float stopped = x();
    world->Step(10, kDt);
    EXPECT_EQ(x(), stopped);

    // A long drag the other way stops at the first toy.
    world->Drag(OnScreen("Fish"), {OnScreen("Fish").x + 2000, OnScreen("Fish").y}, 10);
    world->Step(128, kDt);
    EXPECT_EQ(x(), limit.y);
    EXPECT_EQ(Comp<Pretend::PtdTappable>("Fish")->Index(), 0) << "a drag is not a tap";
}

TEST_F(BathroomRoom, HomeButtonLeavesForTheLobby) {
    world->Tap(Find("Home")->Rect().WorldPosition());
    world->Step(1, kDt);
    EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    EXPECT_EQ(world->Rt().Scenes().ActiveIndex(), 2);
}

TEST_F(BathroomRoom, ARubRaisesDustACleanedSpotTwinklesAndTheCleanRoomBurstsIntoConfetti) {
    Pretend::PtdParticleController* dust = Effect("Sponge/Dust");
    Pretend::PtdParticleController* confetti = Effect("Confetti/Burst");
    ASSERT_NE(dust, nullptr);
    ASSERT_NE(confetti, nullptr);
    ASSERT_EQ(Game()->m_gameParticles.size(), 3u) << "one twinkle per spot";
    EXPECT_FALSE(dust->IsAnimated());

    PickUpSponge();
    EXPECT_TRUE(dust->IsAnimated()) << "picking the sponge up to rub raises dust";
    CarrySpongeTo(OnScreen("Spot1"));
    int mostDust = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Jiggle();
        mostDust = std::max(mostDust, Visible(*dust));
    }
    EXPECT_GE(mostDust, 4);
    // The puffs go where the sponge goes.
    const Vector2 sponge = OnScreen("Sponge");
    for (const Pretend::PtdParticle* p : dust->GetParticles()) {
        EXPECT_LT((p->GetNode().Rect().WorldPosition() - sponge).Length(), 400.0f);
    }
    SavePicture("bathroom_dust.png");

    // The spot's event comes from the end of its last wobble, inside its object's update: the twinkle it
    // starts plays out, and the rest of the room goes on.
    RubClean("Spot1");
    EXPECT_EQ(Heard("Spot1 ev_spot_clean"), 1);
    const Pretend::PtdParticleController* twinkle = nullptr;
    for (Pretend::PtdParticleController* c : Game()->m_gameParticles) {
        if (c->IsAnimated()) {
            EXPECT_EQ(twinkle, nullptr) << "one effect for one spot";
            twinkle = c;
        }
    }
    ASSERT_NE(twinkle, nullptr);
    EXPECT_EQ(twinkle->GetNode().Rect().WorldPosition(), OnScreen("Spot1"));
    world->Step(1, kDt);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("twinkle")) << "from the next update on";
    // The sponge out of the way, and the picture when the most glints are showing.
    MoveFinger({0, 150});
    int mostGlints = 0;
    for (int frame = 0; frame < 40; ++frame) {
        world->Step(1, kDt);
        if (Visible(*twinkle) > mostGlints) {
            mostGlints = Visible(*twinkle);
            SavePicture("bathroom_twinkle.png");
        }
    }
    EXPECT_GE(mostGlints, 5);
    for (int frame = 0; frame < 256 && twinkle->IsAnimated(); ++frame) {
        world->Step(1, kDt);
    }
    EXPECT_FALSE(twinkle->IsAnimated()) << "a twinkle burst ends";

    RubClean("Spot2");
    RubClean("Spot3");
    ASSERT_EQ(Heard("sponge ev_bathroom_clean"), 1);
    EXPECT_TRUE(confetti->IsAnimated());
    Lift();
    // Pieces fall in from above the room.
    world->Step(128, kDt);
    int inView = 0;
    for (const Pretend::PtdParticle* p : confetti->GetParticles()) {
        const Vector2 at = p->GetNode().Rect().WorldPosition();
        inView += at.x >= 0 && at.x <= 1280 && at.y >= 0 && at.y <= 800 ? 1 : 0;
    }
    EXPECT_GE(inView, 10);
    SavePicture("bathroom_confetti.png");
    for (int frame = 0; frame < 64 * 30 && confetti->IsAnimated(); ++frame) {
        world->Step(1, kDt);
    }
    EXPECT_FALSE(confetti->IsAnimated()) << "every piece falls out below and the burst ends";
    EXPECT_FALSE(confetti->GetNode().IsActiveSelf());
}
