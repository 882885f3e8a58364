/*
 * Plays the garden room through a headless world with pretend touches and checks what a child
 * would see, hear and have saved. The helpers build on one another: a finger picks a thing up,
 * carries it, jiggles or lets go, and frames are then stepped so that reactions can play out
 * before a check. The tests share one fixture, whose held tool, heard events and saved data
 * outlast a trip to the lobby. Three measures recur: the count of finished jobs, the number of
 * times an event was heard, and a text snapshot of the room. Order matters, since a bed can be
 * watered only after the tap has filled the can.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/LobbyDoors.h"
#include "game/RoomTest.h"
#include "game/ScourHintHand.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdCircularParticle.h"
#include "pretend/effects/PtdCircularParticleController.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdTappable.h"
#include "pretend/logic/PtdCloneable.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdPoolable.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;

namespace {

// What the child has to do in the garden, in the scene's names.
const std::vector<std::string> kLeaves = {"Leaf1", "Leaf2", "Leaf3", "Leaf4", "Leaf5"};
const std::vector<std::string> kBeds = {"Bed1", "Bed2", "Bed3"};
const std::vector<std::string> kRubbish = {"Bottle", "Paper", "Tin"};
const std::vector<std::string> kFlowers = {"Flower1", "Flower2", "Flower3"};
// Taps each flower needs from the start to show its pot's colour.
const std::vector<int> kTapsToSolve = {2, 2, 2};

// The fixture adds the garden's own moves to the general room test. Most helpers take scene names
// and look nodes up at the moment of use, because leaving the room or starting again can replace
// the nodes; a pointer taken before such a step should not be used after it.
class GardenRoom : public Scour::Testing::RoomTest {
protected:
    GardenRoom() : RoomTest("Garden", 4, 2) {}
    void SetUp() override { EnterWithEar(R"({"pos": [0, -398], "size": [2, 2]})"); }
    void GoHome() {
        TapAt("Canvas/Room/Home/Button");
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller
        // would carry on from the wrong scene with the failure already recorded.
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    }
    // The same world goes on running, so the events heard before leaving still count afterwards.
    // That lets a test tell an event fired again on return (2) from the first one (1).
    void LeaveAndComeBack() {
        GoHome();
        EnterFromLobby();
    }

    std::string SpriteOf(const std::string& name) {
        // The node must exist and have an image; a missing sprite alone is allowed and reads as
        // "none", so a comparison fails with a readable text.
        const Platform::Sprite* sprite = Find(name)->GetImage()->GetSprite();
        return sprite != nullptr ? sprite->Path() : std::string("none");
    }

    // Carries the held tool so that the part of it that works (the rake's teeth, the can's spout) is on the
    // spot.
    void CarryToolTo(const std::string& spot) {
        // Whatever is held and is not the rake is taken to have a spout, so a third tool would
        // need a case of its own here.
        const Node* part = Find(m_held + (m_held == "Rake" ? "/Teeth" : "/Spout"));
        // The finger drags the tool's centre, so the aim is moved by the offset from the working
        // part to that centre. With the tool at (500, 300), its part at (440, 260) and the spot at
        // (200, 200), the finger goes to (260, 240); the tool shifts by (-240, -60) and the part
        // lands on (200, 200).
        CarryTo(OnScreen(spot) + OnScreen(m_held) - part->Rect().WorldPosition());
    }
    // Works the held tool on the spot until it is done and its last reaction is over.
    void WorkClean(const std::string& spot) {
        CarryToolTo(spot);
        auto* receiver = Spot(spot);
        // The bound of 400 jiggles turns a spot that cannot be finished into a failed assertion
        // instead of an endless loop.
        for (int frame = 0; frame < 400 && !receiver->IsDone(); ++frame) {
            Jiggle();
        }
        ASSERT_TRUE(receiver->IsDone()) << spot;
    }
    // One stroke of the held tool on the spot, and its reaction played out.
    void WorkOnce(const std::string& spot) {
        auto* receiver = Spot(spot);
        // Read before the carry, so that a rub made as the tool arrives is taken as the one
        // stroke. A leaf at 0 gives a wanted count of 1.
        const int wanted = receiver->Counter() + 1;
        CarryToolTo(spot);
        // Waiting for the reaction as well as the count keeps a following snapshot from catching
        // it halfway. Running out of jiggles is not reported here; the caller's checks on the
        // count have to show it.
        for (int frame = 0; frame < 400 && (receiver->Counter() < wanted || receiver->IsPlaying()); ++frame) {
            Jiggle();
        }
    }
    // One grip of the tool serves the whole list, so pick-up events and sounds come once per call,
    // not once per spot. The frames after letting go give the last spot time to finish fading.
    void CleanWith(const std::string& tool, const std::vector<std::string>& spots) {
        PickUp(tool);
        for (const std::string& spot : spots) {
            WorkClean(spot);
        }
        Lift();
        world->Step(30, kDt);
    }
    // Drags the thing by one finger onto `screen`, lets it go there and lets what follows play out.
    void DropOn(const std::string& thing, Vector2 screen) {
        PickUp(thing);
        CarryTo(screen);
        Lift();
        world->Step(40, kDt);
    }
    // The bin's place is read at each call, so this also works on the wide screen, where the bin
    // sits at the edge.
    void DropInBin(const std::string& thing) { DropOn(thing, Find("Bin")->Rect().WorldPosition()); }
    // Holds a finger on the tap for that long.
    void HoldTap(float seconds) {
        const Vector2 at = OnScreen("Tap");
        world->Backend().Down(at);
        // The hold is cut down to whole frames. The frame after the release lets the room take in
        // that the finger is up before the caller checks or touches again.
        world->Step(static_cast<int>(seconds / kDt), kDt);
        world->Backend().Up(at);
        world->Step(1, kDt);
    }
    void TapFlower(const std::string& flower) {
        world->Tap(OnScreen(flower));
        world->Step(24, kDt);
    }
    // Counts on untouched flowers: the taps are numbers from the start, not a search for the right
    // colour, so calling it on flowers already tapped would leave them elsewhere.
    void SolvePots() {
        for (size_t i = 0; i < kFlowers.size(); ++i) {
            for (int t = 0; t < kTapsToSolve[i]; ++t) {
                TapFlower(kFlowers[i]);
            }
        }
        world->Step(2, kDt);
    }
    // Everything but the last bed.
    void CleanAlmostEverything() {
        CleanWith("Rake", kLeaves);
        for (const std::string& bit : kRubbish) {
            DropInBin(bit);
        }
        // The tap has to run before the can is picked up, since an empty can waters nothing and
        // WorkClean would fail on the first bed.
        HoldTap(1.2f);
        CleanWith("Can", {"Bed1", "Bed2"});
        SolvePots();
    }

    bool Gone(const std::string& id) {
        Pretend::PtdObject* obj = Obj(id);
        // Both halves are needed: a thing on its way into the bin is not yet destroyed, and a zero
        // scale alone would not show that the bin has finished with it.
        return obj->IsDestroyed() && obj->RootTransform().LocalScale() == Vector2(0, 0);
    }
    int Done() { return Comp<Pretend::PtdCounter>("Cleaning")->Current(); }
    std::string CleaningFile() const { return ReadFile(m_data / "cleaning.txt"); }
    // Written only when SCOUR_SCREENSHOT_DIR names a folder: NAME-WxH.png.
    void SavePicture(const std::string& name) { SavePictureIfAsked(ShapedName(name)); }

    // What a child would see of every thing that can change, as text lines, one per thing.
    std::vector<std::string> State() {
        std::vector<std::string> s;
        // Rounding to whole percents and pixels keeps tiny float differences after a reload from
        // failing the comparison: an alpha of 0.496 and one of 0.5 both read as 50.
        auto round = [](float v) { return std::to_string(static_cast<int>(std::round(v))); };
        for (const std::string& id : kLeaves) {
            s.push_back(id + " rubs " + std::to_string(Spot(id)->Counter()) + " look " +
                        round(Find(id)->GetImage()->Alpha() * 100.0f));
        }
        for (const std::string& id : kBeds) {
            s.push_back(id + " rubs " + std::to_string(Spot(id)->Counter()) + " dry " +
                        round(Find(id + "/Dry")->GetImage()->Alpha() * 100.0f) + " " + SpriteOf(id));
        }
        std::vector<std::string> movable = kRubbish;
        // Weeds and apples do not add to the finished count, but the child can move them, so their
        // places belong in the snapshot too.
        movable.insert(movable.end(), {"Weed1", "Weed2", "Apple1", "Apple2", "Apple3"});
        for (const std::string& id : movable) {
            const Vector2 p = OnScreen(id);
            // A swallowed thing is written as gone without its position, because where it vanished
            // is nothing the child can see.
            s.push_back(id + (Obj(id)->GetNode().IsActiveSelf() ? " shown" : " hidden") +
                        (Gone(id) ? " gone" : " at " + round(p.x) + "," + round(p.y)));
        }
        // The index and the sprite are both written, so a restored number whose picture was not
        // brought up to date shows as a difference.
        for (const std::string& id : kFlowers) {
            s.push_back(id + " " + std::to_string(Comp<Pretend::PtdTappable>(id)->Index()) + " " +
                        SpriteOf(id));
        }
        // The can's picture and its readiness are separate states; writing both catches a can that
        // looks full but does not water, or the reverse.
        s.push_back("pile " + SpriteOf("Pile") + " tap " + SpriteOf("Tap") + " can " + SpriteOf("Can") +
                    (Comp<Pretend::PtdDragCounter>("Can")->IsActive() ? " ready" : " dry"));
        s.push_back("done " + std::to_string(Done()));
        return s;
    }
};

}  // namespace

TEST_F(GardenRoom, PlayedCleanFromTheLobbyTheGardenIsRecordedAndTheLobbySparkles) {
    SavePicture("garden-dirty");
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":""})");
    CleanAlmostEverything();
    // Five leaves, three bits of rubbish, the tap, two beds and the pots as one job make 5 + 3 + 1
    // + 2 + 1 = 12. The last bed brings it to 13, which is what sets off the clean event and the
    // save.
    EXPECT_EQ(Done(), 12);
    EXPECT_EQ(SpriteOf("Pile"), "sprites/garden/pile5") << "every leaf is on the pile";
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":""})") << "not yet";
    EXPECT_EQ(Heard("garden ev_garden_clean"), 0);
    CleanWith("Can", {"Bed3"});
    EXPECT_EQ(Done(), 13);
    EXPECT_EQ(Heard("garden ev_garden_clean"), 1);
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":"garden"})") << "written at once";
    EXPECT_TRUE(Find("Confetti/Burst")->GetBehaviour<Pretend::PtdParticleController>()->IsAnimated());
    for (const std::string& bed : kBeds) {
        EXPECT_EQ(SpriteOf(bed), "sprites/garden/bloom") << bed;
    }
    world->Step(90, kDt);
    SavePicture("garden-clean");
    auto* hand = Find("HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    // A long idle stretch gives the hand time to appear if it still had a hint; -1 means that it
    // shows none.
    world->Step(64 * 6, kDt);
    EXPECT_EQ(hand->Shown(), -1) << "nothing is left to show in a clean garden";

    GoHome();
    world->Step(2, kDt);
    EXPECT_TRUE(world->GetStage().Find(Scour::Testing::LobbyDoor("Garden") + "/Sparkle")->IsActiveSelf());
    // The kitchen door is checked as well, since a sparkle on every door would pass the first
    // check.
    EXPECT_FALSE(world->GetStage().Find(Scour::Testing::LobbyDoor("Kitchen") + "/Sparkle")->IsActiveSelf());
}

TEST_F(GardenRoom, AHalfDoneGardenIsTheSameAfterLeavingAndComingBack) {
    PickUp("Rake");
    WorkClean("Leaf1");
    // Half-finished jobs are left on purpose: one rub on this leaf, one stroke on a bed, and
    // flowers that do not yet match. None of them adds to the count, but their progress has to
    // survive.
    WorkOnce("Leaf3");
    Lift();
    world->Step(30, kDt);
    DropInBin("Bottle");
    // The tin is put down away from the bin, so its new place is what must be kept, not a
    // disappearance.
    const Vector2 tin = OnScreen("Tin");
    DropOn("Tin", {tin.x - 150, tin.y + 40});
    HoldTap(1.2f);
    PickUp("Can");
    WorkOnce("Bed2");
    Lift();
    world->Step(30, kDt);
    TapFlower("Flower1");
    TapFlower("Flower3");
    TapFlower("Flower3");
    world->Tap(OnScreen("Tree"));
    world->Step(20, kDt);
    const Vector2 apple = OnScreen("Apple1");
    DropOn("Apple1", {apple.x + 300, apple.y - 250});
    const std::vector<std::string> before = State();
    ASSERT_EQ(Done(), 3) << "a leaf, the bottle and the tap";

    LeaveAndComeBack();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Heard("bin ev_rubbish_gone"), 1) << "the bottle stays in the bin";

    // And it goes on from there.
    PickUp("Rake");
    // One rub was kept from before and a leaf takes two, so a single stroke finishes it. Had the
    // progress been lost, the leaf would still be unfinished here.
    WorkOnce("Leaf3");
    EXPECT_TRUE(Spot("Leaf3")->IsDone());
    Lift();
    world->Step(30, kDt);
    EXPECT_EQ(SpriteOf("Pile"), "sprites/garden/pile2");
    DropInBin("Tin");
    // The three jobs from before, then the leaf and the tin: 3 + 2 = 5.
    EXPECT_EQ(Done(), 5);
}

TEST_F(GardenRoom, AfterQuittingAndStartingAgainEverythingIsWhereTheChildLeftIt) {
    CleanWith("Rake", {"Leaf2", "Leaf5"});
    DropInBin("Paper");
    HoldTap(1.2f);
    CleanWith("Can", {"Bed1"});
    SolvePots();
    world->Tap(OnScreen("Tree"));
    world->Step(20, kDt);
    world->Tap(OnScreen("Tree"));
    world->Step(20, kDt);
    DropInBin("Apple2");
    const Vector2 weed = OnScreen("Weed2");
    DropOn("Weed2", {weed.x - 200, weed.y + 60});
    // Two leaves, the paper, the tap, one bed and the pots make six; the apple and the weed add
    // nothing.
    ASSERT_EQ(Done(), 6);
    // Lets running movements end before the snapshot, which would otherwise hold a passing
    // position that no restart could match.
    world->Step(64, kDt);
    const std::vector<std::string> before = State();
    // The window is closed while the child is in the garden.
    Platform::InputEvent quit;
    quit.type = Platform::InputEvent::Type::Quit;
    // The quit goes in as an input event, the way a closed window would arrive, and takes effect
    // in the next step.
    world->Backend().Queue(quit);
    world->Step(1, kDt);
    ASSERT_TRUE(world->Rt().QuitRequested());

    // Cleared so that the check for zero at the end counts just the second run; the pots were
    // already heard once in the first.
    m_heard.clear();
    Start();
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Menu");
    EnterFromMenu();
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(Comp<Pretend::PtdDragCounter>("Can")->IsActive()) << "the can stays filled";
    // Time for restored pots or a restored can to report themselves again, if they were going to,
    // before the count is checked.
    world->Step(64, kDt);
    EXPECT_EQ(Done(), 6) << "the solved pots and the filled can are not counted again";

    EXPECT_EQ(Heard("pots ev_pots_solved"), 0);
}

TEST_F(GardenRoom, TheRakeRaisesDustARakedLeafTwinklesAndLandsOnThePile) {
    auto* dust = Find("Rake/Dust")->GetBehaviour<Pretend::PtdParticleController>();
    ASSERT_EQ(Game()->m_gameParticles.size(), 4u);
    EXPECT_FALSE(dust->IsAnimated());
    EXPECT_EQ(SpriteOf("Pile"), "sprites/garden/pile0");
    PickUp("Rake");
    EXPECT_TRUE(dust->IsAnimated()) << "raking raises dust";
    CarryToolTo("Leaf2");
    // Stops at the first rub that counts, so the rustle is looked for while it is still sounding.
    for (int frame = 0; frame < 40 && Spot("Leaf2")->Counter() == 0; ++frame) {
        Jiggle();
    }
    ASSERT_EQ(Spot("Leaf2")->Counter(), 1);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("rustle")) << "a stroke that counts rustles";
    world->Step(30, kDt);
    EXPECT_FALSE(Spot("Leaf2")->IsDone());
    EXPECT_GT(Find("Leaf2")->GetImage()->Alpha(), 0.3f) << "half raked, half there";
    WorkClean("Leaf2");
    EXPECT_EQ(Heard("Leaf2 ev_leaf_raked"), 1);
    // Which of the room's shared particle controllers plays the twinkle is not fixed, so the test
    // looks for the running one. A second running one fails the check inside the loop.
    const Pretend::PtdParticleController* twinkle = nullptr;
    for (Pretend::PtdParticleController* c : Game()->m_gameParticles) {
        if (c->IsAnimated()) {
            EXPECT_EQ(twinkle, nullptr) << "one twinkle for one leaf";
            twinkle = c;
        }
    }
    ASSERT_NE(twinkle, nullptr);
    EXPECT_EQ(twinkle->GetNode().Rect().WorldPosition(), OnScreen("Leaf2"));
    // The sound and the pile are checked one frame after the leaf is done, while the leaf itself
    // is given the longer wait below to fade out.
    world->Step(1, kDt);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("twinkle"));
    EXPECT_EQ(SpriteOf("Pile"), "sprites/garden/pile1") << "the leaf is on the pile";
    Lift();
    world->Step(30, kDt);
    EXPECT_LT(Find("Leaf2")->GetImage()->Alpha(), 0.01f) << "gone from the lawn";
}

TEST_F(GardenRoom, TheCanWatersNothingUntilTheTapHasRunLongEnough) {
    const Vector2 canHome = OnScreen("Can");
    PickUp("Can");
    EXPECT_EQ(Heard("can ev_can_empty"), 1);
    EXPECT_TRUE(Obj("Tap")->Tweener().IsTweenPlaying("nudge")) << "the tap waves: the water comes from there";
    CarryToolTo("Bed1");
    // Enough rubbing to finish a bed with a full can would prove little if the can were off the
    // spot, so the spout is carried there first and the count must still stay at 0.
    for (int frame = 0; frame < 40; ++frame) {
        Jiggle();
    }
    Lift();
    EXPECT_EQ(Spot("Bed1")->Counter(), 0) << "an empty can does nothing";
    EXPECT_EQ(OnScreen("Can"), canHome);
    // Lets the tap's wave die down before the finger goes to it.
    world->Step(64, kDt);

    // The fill adds up over separate holds: 0.6 seconds is too short, and a second 0.6 makes 1.2,
    // the same time the other tests hold in one go.
    HoldTap(0.6f);
    EXPECT_TRUE(Find("Tap/Gush")->GetBehaviour<Pretend::PtdParticleController>()->IsAnimated())
        << "water runs while the tap is held";
    EXPECT_EQ(Heard("tap ev_can_full"), 0) << "not long enough yet";
    HoldTap(0.6f);
    EXPECT_EQ(Heard("tap ev_can_full"), 1) << "two short holds add up";
    EXPECT_EQ(SpriteOf("Can"), "sprites/garden/can_full");
    EXPECT_EQ(SpriteOf("Tap"), "sprites/garden/tap_on");
    // Longer than a whole fill, so a timer that started over after filling would be heard a second
    // time.
    HoldTap(2.5f);
    EXPECT_EQ(Heard("tap ev_can_full"), 1) << "a full can is filled once";

    world->Step(64, kDt);
    PickUp("Can");
    // The one event is from the first pick-up with the empty can; a second would mean that the can
    // still thinks it is dry.
    EXPECT_EQ(Heard("can ev_can_empty"), 1) << "a full can waters and leaves the tap be";
    EXPECT_FALSE(Obj("Tap")->Tweener().IsTweenPlaying("nudge"));
    auto* splash = Find("Can/Splash")->GetBehaviour<Pretend::PtdParticleController>();
    EXPECT_TRUE(splash->IsAnimated()) << "the can splashes";
    WorkClean("Bed1");
    Lift();
    world->Step(30, kDt);
    EXPECT_EQ(SpriteOf("Bed1"), "sprites/garden/bloom");
    EXPECT_LT(Find("Bed1/Dry")->GetImage()->Alpha(), 0.01f);
    // The filled can counts as one job and the watered bed as the other.
    EXPECT_EQ(Done(), 2);
}

TEST_F(GardenRoom, ThePotsCountOnceWhenEveryFlowerMatchesItsPot) {
    TapFlower("Flower1");
    TapFlower("Flower1");
    TapFlower("Flower2");
    TapFlower("Flower2");
    TapFlower("Flower3");
    world->Step(4, kDt);
    EXPECT_EQ(Heard("pots ev_pots_solved"), 0) << "the third flower is not blue yet";
    TapFlower("Flower3");
    world->Step(4, kDt);
    EXPECT_EQ(Heard("pots ev_pots_solved"), 1);
    // The three flowers together are a single job, not three.
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(SpriteOf("Flower3"), "sprites/garden/flower_blue");
    TapFlower("Flower3");
    TapFlower("Flower3");
    TapFlower("Flower3");
    EXPECT_EQ(Heard("pots ev_pots_solved"), 1) << "undone and redone, still once";

    LeaveAndComeBack();
    // Restored flowers already match their pots, so a few frames are given for a repeated event to
    // show up.
    world->Step(8, kDt);
    EXPECT_EQ(Heard("pots ev_pots_solved"), 1) << "coming back to solved pots solves nothing again";
    EXPECT_EQ(Done(), 1);
}

TEST_F(GardenRoom, SwallowedRubbishStaysGoneWeedsGrowBackAndApplesGoBackUpTheTree) {
    DropInBin("Tin");
    EXPECT_TRUE(Gone("Tin"));
    EXPECT_EQ(Heard("bin ev_rubbish_gone"), 1);
    EXPECT_EQ(Done(), 1);

    const Vector2 weedHome = OnScreen("Weed1");
    DropInBin("Weed1");
    EXPECT_EQ(Heard("bin ev_weed_gone"), 1);
    EXPECT_EQ(Done(), 1) << "a weed is not counted: it comes back";
    // The weed needs time to come back: after these 392 frames it is home but under half size, and
    // 192 more bring it to full size.
    world->Step(64 * 6 + 8, kDt);
    EXPECT_EQ(OnScreen("Weed1"), weedHome) << "back where it grew";
    EXPECT_LT(Obj("Weed1")->RootTransform().LocalScale().x, 0.5f) << "still small";
    world->Step(64 * 3, kDt);
    EXPECT_EQ(Obj("Weed1")->RootTransform().LocalScale(), Vector2(1, 1)) << "grown back";
    EXPECT_FALSE(Obj("Weed1")->IsDestroyed());

    auto* pool = Comp<Pretend::PtdPoolable>("Tree");
    EXPECT_FALSE(Find("Apple1")->IsActiveSelf());
    world->Tap(OnScreen("Tree"));
    world->Step(20, kDt);
    EXPECT_TRUE(Find("Apple1")->IsActiveSelf()) << "a tap shakes out an apple";
    EXPECT_FALSE(Find("Apple2")->IsActiveSelf());
    const Vector2 onTheTree = OnScreen("Apple1");
    DropInBin("Apple1");
    world->Step(2, kDt);
    EXPECT_FALSE(Find("Apple1")->IsActiveSelf()) << "back in the tree, hidden";
    EXPECT_EQ(OnScreen("Apple1"), onTheTree);
    // The first item of the tree's pool is the apple just binned. It must be marked as free again,
    // or the next tap could not shake it out.
    EXPECT_FALSE(pool->m_items[0].IsReleased());
    world->Tap(OnScreen("Tree"));
    world->Step(20, kDt);
    EXPECT_TRUE(Find("Apple1")->IsActiveSelf()) << "and it can come down again";
    EXPECT_EQ(Done(), 1);

    LeaveAndComeBack();
    EXPECT_TRUE(Gone("Tin")) << "rubbish in the bin is not back on the lawn";
    EXPECT_TRUE(Find("Apple1")->IsActiveSelf());
    // Tries to bin the swallowed tin a second time; the count must stay at 1.
    DropInBin("Tin");
    EXPECT_EQ(Done(), 1);
}

TEST_F(GardenRoom, RubbishLeftWhileTheBinIsStillSwallowingItIsWhereTheChildLetItGoOnComingBack) {
    PickUp("Tin");
    CarryTo(Find("Bin")->Rect().WorldPosition());
    // Taken before the finger lifts, because from then on the bin moves the tin itself. DropInBin
    // is not used here, as its 40 frames would let the swallowing finish.
    const Vector2 letGo = OnScreen("Tin");
    Lift();
    // Three frames are enough for the swallowing to begin and too few for it to end; the two
    // assertions below hold the test to that moment.
    world->Step(3, kDt);
    ASSERT_TRUE(Obj("Tin")->IsInAction()) << "on its way into the bin";
    ASSERT_FALSE(Obj("Tin")->IsDestroyed());

    LeaveAndComeBack();
    EXPECT_FALSE(Obj("Tin")->IsDestroyed());
    // The shrinking must not be kept either: the tin comes back at full size, able to be dragged
    // and counted once.
    EXPECT_EQ(Obj("Tin")->RootTransform().LocalScale(), Vector2(1, 1));
    const Vector2 back = OnScreen("Tin");
    EXPECT_NEAR(back.x, letGo.x, 1.0f) << "not somewhere the bin's inside would put it";
    EXPECT_NEAR(back.y, letGo.y, 1.0f);
    EXPECT_EQ(Done(), 0) << "nothing was counted for it";
    DropInBin("Tin");
    EXPECT_TRUE(Gone("Tin"));
    EXPECT_EQ(Done(), 1);
}

TEST_F(GardenRoom, TheBirdFliesToARandomPerchSingsAndFliesHome) {
    const Vector2 nest = OnScreen("Bird");
    auto* ring = Find("Bird/Ring")->GetBehaviour<Pretend::PtdCircularParticleController>();
    auto* notes = Comp<Pretend::PtdCloneable>("Bird");
    CleanWith("Rake", {"Leaf1"});
    int perch = 0;
    // The perch is random, so the test finds out which one was chosen from the event heard and
    // bases the later checks on that number.
    for (int n = 1; n <= 3; ++n) {
        perch = Heard("bird ev_bird_perch" + std::to_string(n)) == 1 ? n : perch;
    }
    ASSERT_NE(perch, 0) << "a raked leaf calls the bird";
    world->Step(64, kDt);
    const Vector2 perchAt = Find("Bird")->Rect().AnchoredPosition();
    // Perches count from 1 and the list from 0, so perch 2 is compared with (200, 192). The outer
    // brackets keep the commas in the list from splitting the macro's arguments.
    EXPECT_EQ(perchAt, (std::vector<Vector2>{{-290, 318}, {200, 192}, {470, 182}}[perch - 1]));
    EXPECT_EQ(SpriteOf("Bird"), "sprites/garden/bird" + std::to_string(perch)) << "each perch has its bird";
    EXPECT_TRUE(ring->IsAnimated()) << "a ring of sparkles turns round it";
    // One particle's place is compared with itself eight frames later, which shows that the ring
    // really moves and is not merely switched on.
    const Vector2 spark = ring->GetParticles()[0]->GetNode().Rect().AnchoredPosition();
    world->Step(8, kDt);
    EXPECT_NE(ring->GetParticles()[0]->GetNode().Rect().AnchoredPosition(), spark);

    world->Tap(OnScreen("Bird"));
    world->Step(30, kDt);
    EXPECT_EQ(notes->Released().size(), 1u) << "it sings a note";
    world->Tap(OnScreen("Bird"));
    world->Step(30, kDt);
    EXPECT_EQ(notes->Released().size(), 2u);
    // The first two taps each bring a note; the third sends the bird home, and the longer wait
    // covers the flight.
    world->Tap(OnScreen("Bird"));
    world->Step(90, kDt);
    EXPECT_EQ(Heard("bird ev_bird_fly"), 1);
    EXPECT_TRUE(notes->Released().empty()) << "its notes go with it";
    EXPECT_FALSE(ring->IsAnimated());
    EXPECT_EQ(OnScreen("Bird"), nest) << "home in its house";
}

TEST_F(GardenRoom, TheHintHandShowsTheRakeTheWayToTheLeavesAndThenTheRubbishToTheBin) {
    auto* hand = Find("HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    // The hand's own waiting time is turned into frames, with eight to spare, so the test keeps up
    // if that time is changed in the scene.
    world->Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->Shown(), 0) << "the rake to the first leaf";
    CleanWith("Rake", kLeaves);
    world->Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    ASSERT_TRUE(hand->IsShowing());
    // Shown() numbers the hints in order: 0 to 4 are the leaves, 5 to 7 the rubbish, 8 the tap and
    // 9 the can. With the five leaves done, the first one left is 5.
    EXPECT_EQ(hand->Shown(), static_cast<int>(kLeaves.size())) << "then the bottle to the bin";
    for (const std::string& bit : kRubbish) {
        DropInBin(bit);
    }
    world->Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    EXPECT_EQ(hand->Shown(), static_cast<int>(kLeaves.size() + kRubbish.size())) << "then a hold on the tap";
    HoldTap(1.2f);
    world->Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    EXPECT_EQ(hand->Shown(), static_cast<int>(kLeaves.size() + kRubbish.size()) + 1)
        << "then the can to a bed";
}

// The garden on a wide phone: the way home, the sun and the bin sit at the edges of the screen, and the
// clouds drift.
class WideGarden : public GardenRoom {
protected:
    // Changes just the screen shape. The tests written for GardenRoom are not run again for this
    // class; it has the one test below.
    Vector2 Screen() const override { return {2340, 1080}; }
};

TEST_F(WideGarden, EdgeThingsSitAtTheScreenBorderAndCloudsDrift) {
    SavePicture("garden-dirty");
    // Returns the left edge in x and the right edge in y. Taking the least and greatest of the
    // four corners means that their order does not matter.
    auto edges = [this](const std::string& name) {
        Vector2 corners[4];
        Find(name)->Rect().WorldCorners(corners);
        float left = corners[0].x;
        float right = corners[0].x;
        for (const Vector2& c : corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
        }
        return Vector2(left, right);
    };
    EXPECT_NEAR(edges("Home").x, 0.0f, 0.5f) << "home at the left edge";
    EXPECT_NEAR(edges("Bin").y, 2340.0f, 0.5f) << "the bin at the right edge";
    const Vector2 cloud = Find("Clouds/Cloud1")->Rect().AnchoredPosition();
    world->Step(64, kDt);
    EXPECT_GT(Find("Clouds/Cloud1")->Rect().AnchoredPosition().x, cloud.x) << "drifting right";
    // The cleaning helpers read places from the screen as they go, so the same moves must still
    // finish the garden with the bin at its new edge.
    CleanAlmostEverything();
    EXPECT_TRUE(Gone("Bottle")) << "the moved bin swallows";
    CleanWith("Can", {"Bed3"});
    EXPECT_EQ(Heard("garden ev_garden_clean"), 1);
    world->Step(90, kDt);
    SavePicture("garden-clean");
}
