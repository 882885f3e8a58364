/*
 * Plays the bathroom from the menu to the finished room in a headless world and checks what the
 * child would see, hear and find again later. The fixture starts the game and walks in, and
 * helpers pick up, carry, rub and drop things by scene name, stepping fixed frames so that each
 * run is alike. Nearly all checks rest on the Cleaning counter, the objects' components and the
 * screen positions. Tests of leaving and returning compare the state before and after, either
 * through the lobby or through a new world on the same data folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/PointerDispatcher.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdParticle.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/effects/PtdRenderer.h"
#include "pretend/input/CScrollable.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdScrollable.h"
#include "pretend/input/PtdTappable.h"
#include "pretend/logic/PtdCounter.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;

namespace {

// What there is to do in the bathroom, by the scene's names.
const std::vector<std::string> kSpongeSpots = {"Tile1", "Tile2", "Tile3", "Tile4", "Tub1", "Tub2", "Tub3"};
// The room counts nine things: one for each tool once all its spots are clean, one for each of the
// four toys, one for the towel and one for the plug. The tests' expected counts follow from that.
const std::vector<std::string> kMirrorSpots = {"Mirror1", "Mirror2", "Mirror3"};
const std::vector<std::string> kPuddles = {"Puddle1", "Puddle2"};
const std::vector<std::string> kToys = {"Duck", "Boat", "Ball", "Fish"};

// The shipped game on a data folder of the test's own, played from its first scene by one finger.
class BathroomRoom : public Scour::Testing::RoomTest {
protected:
    BathroomRoom() : RoomTest("Bathroom") {}
    void SetUp() override {
        // The folder is made here and not in Start, so a game started again after Quit finds what
        // the earlier one saved.
        m_data = NewFolder("data");
        Start();
        EnterFromMenu();
    }
    void Start() {
        RoomTest::Start();
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Menu");
    }
    // Closes the window, as a child quitting the game in the middle of the room.
    void Quit() {
        Platform::InputEvent quit;
        quit.type = Platform::InputEvent::Type::Quit;
        world->Backend().Queue(quit);
        // One frame lets the runtime take the queued event before the request is checked.
        world->Step(1, kDt);
        ASSERT_TRUE(world->Rt().QuitRequested());
        // The whole world goes, so nothing held in memory can reach the next game. Start has to
        // run before world is used again.
        world.reset();
    }
    // Menu, story, lobby, bathroom door: the way a child comes in.
    void EnterFromMenu() {
        Picture("menu", 40);
        TapAt("Canvas/Play");
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Intro");
        Picture("intro", 120);
        TapAt("Canvas/Story");
        Picture("lobby", 40);
        EnterFromLobby();
        Picture("bathroom-dirty", 40);
    }
    // With SCOUR_SCREENSHOT_DIR set, a test that takes pictures lets `frames` frames play and writes what the
    // screen shows as NAME-WxH.png there.
    void Picture(const std::string& name, int frames) {
        // Without pictures the frames are not played either. A test that needs time to pass must
        // step the world itself and not count on this call.
        if (!m_pictures || std::getenv("SCOUR_SCREENSHOT_DIR") == nullptr) {
            return;
        }
        world->Step(frames, kDt);
        SavePictureIfAsked(ShapedName(name));
    }

    Vector2 Where(const std::string& name) { return Find(name)->Rect().WorldPosition(); }
    int Cleaned() { return Comp<Pretend::PtdCounter>("Cleaning")->Current(); }
    // Gives null for an unknown path or a node without the effect; Visible does not check for
    // that, so its path must lead to an effect.
    Pretend::PtdParticleController* Effect(const std::string& path) {
        Node* n = Find(path);
        return n != nullptr ? n->GetBehaviour<Pretend::PtdParticleController>() : nullptr;
    }
    // Particles of the effect that can be seen now.
    int Visible(const std::string& path) {
        int n = 0;
        for (const Pretend::PtdParticle* p : Effect(path)->GetParticles()) {
            // A particle can be active and yet faded out completely, so both its node and its
            // alpha decide.
            n += p->GetNode().IsActiveInHierarchy() && p->GetNode().GetImage()->Alpha() > 0.0f ? 1 : 0;
        }
        return n;
    }

    // Rubs the spot with the held tool until it is clean and its last wobble is over.
    void RubClean(const std::string& spot) {
        CarryTo(OnScreen(spot));
        // The frame limit turns a spot that never gets clean into a failure instead of a hang. A
        // spot that is already clean needs no rubbing and passes at once. A tool must be held
        // before the call.
        for (int frame = 0; frame < 400 && !Spot(spot)->IsDone(); ++frame) {
            Jiggle();
        }
        ASSERT_TRUE(Spot(spot)->IsDone()) << spot;
    }
    // Rubs the spot `rubs` more times and lets its wobble end.
    void Rub(const std::string& spot, int rubs) {
        CarryTo(OnScreen(spot));
        // Read after the carry, so rubs counted on the way to the spot are not taken for the
        // wanted ones. From 1 with one more rub the target is 2.
        const int wanted = Spot(spot)->Counter() + rubs;
        // Jiggling goes on until the wobble ends, and the equality below then fails if a rub was
        // counted during that time.
        for (int frame = 0; frame < 400 && (Spot(spot)->Counter() < wanted || Spot(spot)->IsPlaying());
             ++frame) {
            Jiggle();
        }
        ASSERT_EQ(Spot(spot)->Counter(), wanted) << spot;
    }
    // The tool stays in the hand from spot to spot. The frames after the lift give it time to
    // return to its place before the next one is picked up.
    void CleanWith(const std::string& tool, const std::vector<std::string>& spots) {
        PickUp(tool);
        for (const std::string& spot : spots) {
            RubClean(spot);
        }
        Lift();
        world->Step(40, kDt);
    }
    // Carries the thing onto `screen` and lets it go there; then lets it fall, glide and settle. True when
    // the sound `clip` played meanwhile.
    bool DropOn(const std::string& thing, Vector2 screen, const std::string& clip = "") {
        PickUp(thing);
        CarryTo(screen);
        Lift();
        bool heard = false;
        for (int frame = 0; frame < 120; ++frame) {
            // Asked before each step, so a sound that starts at the moment of release is caught
            // too, and remembered, since a short clip may be over by the last frame.
            heard = heard || (!clip.empty() && Playing(clip));
            world->Step(1, kDt);
        }
        return heard;
    }
    // A point of the room, from its centre in layout units (one to a pixel at 1280 x 800).
    Vector2 At(float x, float y) {
        return world->GetStage().Find("Canvas/Room")->Rect().WorldPosition() + Vector2(x, y);
    }
    bool Inside(const std::string& thing, const std::string& holder) {
        // Compares the object that holds the thing, not positions: a toy lying in front of the
        // basket is not inside it.
        return Obj(thing)->Parent() == Obj(holder);
    }
    bool Draggable(const std::string& thing) {
        // The first such component decides; an object that has none counts as not draggable.
        for (Pretend::IComponent* c : Obj(thing)->ComponentSystem().Components()) {
            if (auto* active = dynamic_cast<Pretend::PtdComponentActive*>(c)) {
                return active->IsActive();
            }
        }
        return false;
    }

    // Everything the save keeps of each saved object, a line per object: which object holds it, where it is
    // on the screen, how it looks, and what each of its components holds.
    std::map<std::string, std::string> RoomState() {
        // Two of these maps can be compared line by line. Positions are rounded to whole pixels
        // and alpha to per cent, so tiny differences after loading do not count. An active object
        // with no holder at (400.4, 250.6), fully opaque, reads "in - at 400,251 alpha 100 on".
        std::map<std::string, std::string> state;
        for (Pretend::PtdObject* obj : Game()->SaveableObjects()) {
            std::ostringstream line;
            const Node& node = obj->GetNode();
            const Vector2 at = node.Rect().WorldPosition();
            line << "in " << (obj->Parent() != nullptr ? obj->Parent()->ObjectId() : "-") << " at "
                 << std::lround(at.x) << "," << std::lround(at.y);
            if (node.GetImage() != nullptr) {
                line << " alpha " << std::lround(node.GetImage()->Alpha() * 100.0f);
            }
            // Each component is tried against each type, and what it holds is added in component
            // order. An object with several components gets several pieces on its one line.
            for (Pretend::IComponent* c : obj->ComponentSystem().Components()) {
                if (auto* active = dynamic_cast<Pretend::PtdComponentActive*>(c)) {
                    line << (active->IsActive() ? " on" : " off");
                }
                if (auto* spot = dynamic_cast<Pretend::PtdDragCounterReceiver*>(c)) {
                    line << " rubs " << spot->Counter();
                }
                if (auto* tool = dynamic_cast<Pretend::PtdDragCounter*>(c)) {
                    line << " spots done " << tool->CounterDone();
                }
                if (auto* tap = dynamic_cast<Pretend::PtdTappable*>(c)) {
                    line << " tap " << tap->Index();
                }
                if (auto* counter = dynamic_cast<Pretend::PtdCounter*>(c)) {
                    line << " count " << counter->Current();
                }
            }
            state[obj->ObjectId()] = line.str();
        }
        return state;
    }

    // Half the room: some spots clean, some rubbed once or twice, two toys in the basket, the towel on its
    // rail, the running tap, the plug on its hook, a folded towel on the floor.
    void CleanHalf() {
        // None of the tools finishes its work here, so only the two toys, the towel and the plug
        // count, which makes 4 of 9.
        CleanWith("Sponge", {"Tile1", "Tub2"});
        PickUp("Sponge");
        Rub("Tile4", 1);
        Lift();
        world->Step(40, kDt);
        PickUp("Cloth");
        Rub("Mirror2", 1);
        Lift();
        world->Step(40, kDt);
        DropOn("Duck", Where("Basket"));
        DropOn("Fish", Where("Basket"));
        DropOn("Towel", Where("Rail/Hang"));
        DropOn("Plug", Where("Hook"));
        DropOn("Fold3", At(-230, -250));
        // The tap has three states and starts at 0, so two taps leave it at 2. A tap that merely
        // fell back to its first state on return would then be noticed.
        for (int i = 0; i < 2; ++i) {
            world->Tap(OnScreen("Tap"));
            world->Step(20, kDt);
        }
        // Lets everything come to rest, so the state taken next is not one in mid-movement.
        world->Step(60, kDt);
    }

    std::string CleaningFile() const { return ReadFile(m_data / "cleaning.txt"); }

    bool m_pictures = false;
};

}  // namespace

// The room played clean on a tablet and on a wide phone; with SCOUR_SCREENSHOT_DIR set it takes the pictures
// of the game on the way.
class BathroomOnScreen : public BathroomRoom, public ::testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override {
        // Has to be set first, because the base SetUp already walks through menu, intro and lobby
        // and takes pictures there.
        m_pictures = true;
        BathroomRoom::SetUp();
    }
    Vector2 Screen() const override { return GetParam(); }
};

// Does the nine things in order and checks after each group that the counter moved and that the
// celebration waits for the last one. Then it looks at the lobby and enters the clean room once
// more.
TEST_P(BathroomOnScreen, PlayedCleanFromTheLobbyTheRoomBurstsIntoConfettiIsRecordedAndTheLobbySparkles) {
    // The sponge raises dust while it rubs, a clean spot twinkles; each tool has its own sound.
    PickUp("Sponge");
    CarryTo(OnScreen("Tile1"));
    // Particles come and go, so the most seen in any one frame counts, not the number at the end.
    int dust = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Jiggle();
        dust = std::max(dust, Visible("Sponge/Dust"));
        if (frame == 20) {
            // No frames are added, which keeps the picture in the middle of the rubbing.
            Picture("bathroom-dust", 0);
        }
    }
    EXPECT_GE(dust, 3) << "dust while rubbing";
    EXPECT_TRUE(Playing("scrub"));
    // Tile1 has been rubbed for 40 frames already; RubClean goes on from whatever count it has
    // reached.
    for (const std::string& spot : kSpongeSpots) {
        RubClean(spot);
        EXPECT_EQ(Find(spot)->GetImage()->Alpha(), 0.0f) << spot << " is gone once clean";
        if (spot == kSpongeSpots.front()) {
            Picture("bathroom-twinkle", 16);
        }
    }
    world->Step(1, kDt);
    EXPECT_TRUE(Playing("twinkle"));
    int twinkling = 0;
    // The twinkles are looked for among the particle effects the game keeps for the whole room,
    // and one that is running is enough.
    for (const Pretend::PtdParticleController* c : Game()->m_gameParticles) {
        twinkling += c->IsAnimated() ? 1 : 0;
    }
    EXPECT_GE(twinkling, 1);
    Lift();
    world->Step(40, kDt);
    EXPECT_TRUE(Comp<Pretend::PtdDragCounter>("Sponge")->IsDone());
    EXPECT_EQ(Cleaned(), 1);

    PickUp("Cloth");
    CarryTo(OnScreen("Mirror1"));
    // One rubbing movement must be enough to start the tool's sound, before any spot is finished.
    Jiggle();
    EXPECT_TRUE(Playing("squeak"));
    RubClean("Mirror1");
    RubClean("Mirror2");
    RubClean("Mirror3");
    Lift();
    world->Step(40, kDt);
    Picture("bathroom-half", 1);
    PickUp("Shower");
    // The spray runs from the moment the shower is picked up, before it reaches a puddle.
    EXPECT_TRUE(Effect("Shower/Spray")->IsAnimated()) << "the shower splashes";
    CarryTo(OnScreen("Puddle1"));
    Jiggle();
    EXPECT_TRUE(Playing("spray"));
    RubClean("Puddle1");
    EXPECT_GE(Visible("Shower/Spray"), 1);
    RubClean("Puddle2");
    Lift();
    world->Step(40, kDt);
    EXPECT_EQ(Cleaned(), 3);

    for (const std::string& toy : kToys) {
        EXPECT_TRUE(DropOn(toy, Where("Basket"), "plop")) << toy;
        EXPECT_TRUE(Inside(toy, "Basket")) << toy;
    }
    EXPECT_TRUE(DropOn("Towel", Where("Rail/Hang"), "pop2"));
    EXPECT_TRUE(Inside("Towel", "Rail"));
    EXPECT_EQ(Cleaned(), 8);
    // Eight of nine are done: the burst must wait, and the file that records clean rooms must not
    // name this one yet.
    EXPECT_FALSE(Effect("Confetti/Burst")->IsAnimated()) << "one thing is still to do";
    EXPECT_EQ(CleaningFile().find("bathroom"), std::string::npos);

    // Done step by step instead of with DropOn, which would play 120 frames after the release. The
    // count, both sounds and the start of the burst are checked the moment the plug is let go.
    PickUp("Plug");
    CarryTo(Where("Hook"));
    Lift();
    EXPECT_EQ(Cleaned(), 9);
    EXPECT_TRUE(Playing("gurgle"));
    EXPECT_TRUE(Playing("fanfare"));
    EXPECT_TRUE(Effect("Confetti/Burst")->IsAnimated());
    // The burst needs time to spread its pieces and the water to fade before they can be judged.
    world->Step(100, kDt);
    EXPECT_GE(Visible("Confetti/Burst"), 10);
    Picture("bathroom-confetti", 1);
    EXPECT_EQ(Find("Water")->GetImage()->Alpha(), 0.0f) << "the drain swallowed the dirty water";
    EXPECT_NE(CleaningFile().find("bathroom"), std::string::npos) << CleaningFile();

    TapAt("Canvas/Room/Home");
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    // These frames are stepped here because Picture plays its own only when pictures are asked
    // for.
    world->Step(4, kDt);
    Picture("lobby-bathroom-clean", 30);
    EXPECT_TRUE(world->GetStage().Find(Scour::Testing::LobbyDoor("Bathroom") + "/Sparkle")->IsActiveSelf());
    // The other door must stay plain, which shows that the sparkle belongs to the room that was
    // cleaned and not to the whole lobby.
    EXPECT_FALSE(world->GetStage().Find(Scour::Testing::LobbyDoor("Kitchen") + "/Sparkle")->IsActiveSelf());

    // Back in the clean room nothing is announced again.
    EnterFromLobby();
    world->Step(20, kDt);
    EXPECT_FALSE(Find("SpongeGlow")->IsActiveSelf()) << "no glow where the sponge was before it was used";
    // The count comes back from the saved room at 9 without going through the moment of
    // completion, so the burst must not start again.
    EXPECT_EQ(Cleaned(), 9);
    EXPECT_FALSE(Effect("Confetti/Burst")->IsAnimated());
}

INSTANTIATE_TEST_SUITE_P(TabletAndPhone, BathroomOnScreen,
                         ::testing::Values(Vector2(1280, 800), Vector2(2340, 1080)),
                         [](const ::testing::TestParamInfo<Vector2>& p) {
                             // The casts drop the decimals, whose dot is not allowed in a test
                             // name, and give 1280x800 and 2340x1080.
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

// The text in how becomes the test's name, so it may hold only letters, digits and underscores.
struct ComeBackCase {
    const char* how;
    bool quit;
};

class BathroomComesBack : public BathroomRoom, public ::testing::WithParamInterface<ComeBackCase> {
protected:
    // Leaves for the lobby and comes in again, or quits in the room and starts the game again.
    void ComeBack() {
        // Quitting destroys the world, so what comes back must have been read from the data
        // folder. Leaving through the lobby keeps the same world and only changes scenes.
        if (GetParam().quit) {
            Quit();
            Start();
            EnterFromMenu();
        } else {
            TapAt("Canvas/Room/Home");
            EnterFromLobby();
        }
    }
};

// Leaves a room that is half done, compares every saved object with its state before, and then
// finishes the rest to show that the restored counts still lead to a clean room.
TEST_P(BathroomComesBack, EverySpotToyTowelTapAndThePlugAreAsTheyWereLeft) {
    CleanHalf();
    ASSERT_TRUE(Inside("Duck", "Basket"));
    ASSERT_TRUE(Inside("Towel", "Rail"));
    ASSERT_FALSE(Inside("Fold3", "Stack"));
    // The mirror must be rubbed but not clean, so that a count in between is what gets saved and
    // compared.
    ASSERT_GT(Spot("Mirror2")->Counter(), 0);
    ASSERT_FALSE(Spot("Mirror2")->IsDone());
    ASSERT_EQ(Cleaned(), 4) << "two toys, the towel and the plug";
    const std::map<std::string, std::string> before = RoomState();

    ComeBack();
    world->Step(60, kDt);
    const std::map<std::string, std::string> after = RoomState();
    // An object that did not come back reads as "missing" and fails with its id. The comparison of
    // sizes afterwards catches objects that were not there before.
    for (const auto& [id, line] : before) {
        EXPECT_EQ(after.count(id) == 1 ? after.at(id) : "missing", line) << id;
    }
    EXPECT_EQ(after.size(), before.size());
    EXPECT_FALSE(Draggable("Duck")) << "a toy in the basket stays there";
    EXPECT_TRUE(Draggable("Boat"));
    // The plug was hung up before leaving, so the water must come back already drained.
    EXPECT_EQ(Find("Water")->GetImage()->Alpha(), 0.0f);
    EXPECT_FALSE(Effect("Confetti/Burst")->IsAnimated());

    // The room goes on from there: the rest done, it is clean.
    CleanWith("Sponge", {"Tile2", "Tile3", "Tile4", "Tub1", "Tub3"});
    // Tile1 and Tub2 are left out above: the sponge can finish only if they came back clean. The
    // cloth goes on with Mirror2 from its saved rub.
    CleanWith("Cloth", kMirrorSpots);
    CleanWith("Shower", kPuddles);
    // The three tools bring the count from 4 to 7 and the boat to 8, so the burst has to wait for
    // the ball, the ninth.
    DropOn("Boat", Where("Basket"));
    EXPECT_FALSE(Effect("Confetti/Burst")->IsAnimated());
    DropOn("Ball", Where("Basket"));
    EXPECT_EQ(Cleaned(), 9);
    EXPECT_TRUE(Effect("Confetti/Burst")->IsAnimated());
    EXPECT_NE(CleaningFile().find("bathroom"), std::string::npos);
}

TEST_P(BathroomComesBack, FoamOnTheSoapIsWhereItWasLeftAndStaysWithinItsCap) {
    // Places are taken relative to the soap and copied as values, since the nodes themselves do
    // not last when the room is entered again.
    auto foam = [this] {
        std::vector<Vector2> places;
        for (const Node* f : Comp<Pretend::PtdRenderer>("Soap")->Showings()) {
            places.push_back(f->Rect().WorldPosition() - OnScreen("Soap"));
        }
        return places;
    };
    for (const Vector2 at : {Vector2(20, 0), Vector2(-30, 10), Vector2(0, -20)}) {
        world->Tap(OnScreen("Soap") + at);
        world->Step(1, kDt);
    }
    // Lets the foam come to rest, so the places noted are the ones it keeps.
    world->Step(60, kDt);
    const std::vector<Vector2> before = foam();
    ASSERT_EQ(before.size(), 3u);

    ComeBack();
    EXPECT_FALSE(Playing("foam")) << "foam put back makes no sound";
    const std::vector<Vector2> after = foam();
    ASSERT_EQ(after.size(), before.size()) << "the soap's foam is still on it";
    // Compared by index, so the foam must come back in the same order as well as in the same
    // places, give or take a pixel.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(Vector2::Distance(after[i], before[i]), 1.0f) << "foam " << i << " where it was";
    }

    // Past the cap the oldest foam moves to the newest tap, and that is what comes back.
    const size_t cap = Pretend::PtdRenderer::kMaxStamps;
    // Three pieces are there already, so as many taps as the cap holds go three past it, and the
    // size must still equal the cap. The offset runs from -20 to 19 and starts over at the 41st
    // tap, which keeps the taps on the soap.
    for (size_t i = 0; i < cap; ++i) {
        world->Tap(OnScreen("Soap") + Vector2(static_cast<float>(i % 40) - 20.0f, 15));
        world->Step(1, kDt);
    }
    world->Step(10, kDt);
    const std::vector<Vector2> full = foam();
    ASSERT_EQ(full.size(), cap);
    ComeBack();
    const std::vector<Vector2> again = foam();
    ASSERT_EQ(again.size(), cap);
    for (size_t i = 0; i < cap; ++i) {
        // With the cap reached, the order matters again: the pieces kept and their sequence must
        // both survive the return.
        EXPECT_LT(Vector2::Distance(again[i], full[i]), 1.0f) << "foam " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(LeavingAndQuitting, BathroomComesBack,
                         ::testing::Values(ComeBackCase{"LeftForTheLobby", false},
                                           ComeBackCase{"QuitAndStartedAgain", true}),
                         [](const ::testing::TestParamInfo<ComeBackCase>& p) { return p.param.how; });

// Drops things where they do not belong and checks that nothing is counted, that they end on the
// floor and that they can still be dragged.
TEST_F(BathroomRoom, ToysAndTowelsLetGoElsewhereFallToTheFloorAndCanBeTakenAgain) {
    // The boat lies on the floor when the room starts, so its height serves as the floor for the
    // things dropped later.
    const float floorY = OnScreen("Boat").y;
    DropOn("Duck", At(-130, 80));
    EXPECT_FALSE(Inside("Duck", "Basket"));
    EXPECT_NEAR(OnScreen("Duck").y, floorY, 20.0f) << "it fell to the floor";
    EXPECT_TRUE(Draggable("Duck"));
    DropOn("Towel", Where("Tub"));
    EXPECT_FALSE(Inside("Towel", "Rail")) << "only the rail takes the towel";
    // The duck is picked up from where it landed, so this also proves that a fallen toy can be
    // taken again.
    DropOn("Duck", Where("Rail/Hang"));
    EXPECT_FALSE(Inside("Duck", "Rail")) << "the rail takes only the towel";
    EXPECT_EQ(Cleaned(), 0);

    // A folded towel taken off the shelf falls where the duck was, the others close up; put back it goes on
    // top.
    const Vector2 second = OnScreen("Fold2");
    // The place of Fold2 was read before this, as it changes when Fold1 is gone: it sinks by more
    // than 20 pixels into the gap below it.
    DropOn("Fold1", At(-230, -250));
    EXPECT_FALSE(Inside("Fold1", "Stack"));
    EXPECT_LT(OnScreen("Fold2").y, second.y - 20.0f) << "the stack closed up";
    EXPECT_LT(std::abs(OnScreen("Fold1").y - floorY), 80.0f) << "it lies on the floor";
    EXPECT_TRUE(DropOn("Fold1", Where("Stack"), "flump"));
    EXPECT_TRUE(Inside("Fold1", "Stack"));
    // Fold1 began below Fold2 and ends above Fold3, so returning it adds it at the top and does
    // not give it back its old place.
    EXPECT_GT(OnScreen("Fold1").y, OnScreen("Fold3").y + 20.0f) << "on top of the others";
}

TEST_F(BathroomRoom, AToyLeftFallingAsTheChildGoesHomeLandsWhenTheRoomIsEnteredAgain) {
    const float floorY = OnScreen("Boat").y;
    PickUp("Duck");
    CarryTo(At(-130, 80));
    Lift();
    // Only two frames, so the child leaves while the fall has barely begun; the check that follows
    // makes sure the duck really is in the air.
    world->Step(2, kDt);
    ASSERT_GT(OnScreen("Duck").y, floorY + 100.0f) << "still high in the air";
    TapAt("Canvas/Room/Home");
    EnterFromLobby();
    // Time enough for the fall to finish after the return. An object still in action then would be
    // stuck in its fall.
    world->Step(120, kDt);
    EXPECT_NEAR(OnScreen("Duck").y, floorY, 20.0f) << "on the floor, not hanging in the air";
    EXPECT_FALSE(Obj("Duck")->IsInAction());
    EXPECT_TRUE(Draggable("Duck"));
    // Landed, it stays where it lies the next time too.
    const Vector2 lying = OnScreen("Duck");
    TapAt("Canvas/Room/Home");
    EnterFromLobby();
    world->Step(60, kDt);
    // The tolerance leaves room for saved places being whole units; a second fall or a jump to
    // another place would be far larger.
    EXPECT_LT(Vector2::Distance(OnScreen("Duck"), lying), 1.5f);
}

// The tool's centre is held above the spot's by half of both heights and 4 more. For a spot 100
// high and a sponge 80 high that would be 94, which leaves a gap of 4.
TEST_F(BathroomRoom, RubbingBesideASpotCountsNothing) {
    const Vector2 spot = OnScreen("Tile1");
    const Vector2 spotSize = Find("Tile1")->Rect().Size();
    const Vector2 spongeSize = Obj("Sponge")->RootTransform().Size();
    const Vector2 home = OnScreen("Sponge");
    PickUp("Sponge");
    // Just above the spot, a few units short of touching it; on the way the sponge may brush others.
    CarryTo({spot.x, spot.y + (spotSize.y + spongeSize.y) / 2.0f + 4.0f});
    // Gives any wobble started by a spot brushed on the way time to end before the counts are
    // read.
    world->Step(64, kDt);
    // Spots brushed on the way may have a count already, so each is compared with its own value
    // from here and not with zero.
    std::vector<int> before;
    for (const std::string& id : kSpongeSpots) {
        before.push_back(Spot(id)->Counter());
    }
    for (int frame = 0; frame < 40; ++frame) {
        Jiggle();
        EXPECT_FALSE(Playing("scrub"));
    }
    for (size_t i = 0; i < kSpongeSpots.size(); ++i) {
        EXPECT_EQ(Spot(kSpongeSpots[i])->Counter(), before[i]) << kSpongeSpots[i];
    }
    // Tile1 alone must be at zero, not just unchanged: the way there may not touch it either.
    EXPECT_EQ(Spot("Tile1")->Counter(), 0);
    Lift();
    world->Step(40, kDt);
    EXPECT_EQ(OnScreen("Sponge"), home) << "back on the floor";
}

// The fixture's finger holds the sponge all the time, and a second pointer with id 1 tries to take
// it away.
TEST_F(BathroomRoom, ASecondHandOnTheSpongeLeavesItInTheFirstHandRubbing) {
    PickUp("Sponge");
    CarryTo(OnScreen("Tile1"));
    Jiggle();
    const Vector2 held = OnScreen("Sponge");
    // At least one rub must be counted first, so that the sponge is known to be working when the
    // second hand comes.
    const int rubs = Spot("Tile1")->Counter();
    ASSERT_GE(rubs, 1);
    // The other hand grabs the sponge too, pulls it towards the tub and lets go, while the first stays.
    const Vector2 other = held + Vector2(10, 10);
    world->Backend().Down(other, 1);
    world->Step(1, kDt);
    for (int step = 1; step <= 4; ++step) {
        // The second finger moves 240 pixels to the right in four steps. A sponge that followed it
        // even once would leave the 4 pixels allowed around its place.
        world->Backend().Move(other + Vector2(60.0f * static_cast<float>(step), -40.0f), 1);
        world->Step(1, kDt);
        EXPECT_LT(Vector2::Distance(OnScreen("Sponge"), held), 4.0f) << "step " << step;
    }
    // Letting go is a case of its own: the release of the wrong finger must not end the drag and
    // send the sponge home.
    world->Backend().Up(other + Vector2(240, -40), 1);
    world->Step(10, kDt);
    EXPECT_LT(Vector2::Distance(OnScreen("Sponge"), held), 4.0f) << "not sent home from under the first hand";
    EXPECT_TRUE(Comp<Pretend::PtdDragCounter>("Sponge")->IsDragging());
    // The first hand goes on rubbing the spot clean.
    for (int frame = 0; frame < 400 && !Spot("Tile1")->IsDone(); ++frame) {
        Jiggle();
    }
    EXPECT_TRUE(Spot("Tile1")->IsDone());
    Lift();
    world->Step(40, kDt);
}

TEST_F(BathroomRoom, SpongeFlickedPastTheCornerStaysWholeOnTheScreenAndItsGlowGoesOutForGood) {
    Node* glow = Find("SpongeGlow");
    ASSERT_NE(glow, nullptr);
    const Vector2 home = OnScreen("Sponge");
    // With the whole sponge on the screen, its centre can come no nearer to the corner at (0, 0)
    // than half its size, so this is the exact place expected after the flick.
    const Vector2 half = Obj("Sponge")->RootTransform().Size() * 0.5f;
    world->Step(8, kDt);
    EXPECT_TRUE(glow->IsActiveSelf()) << "it glows until the child finds the sponge";
    EXPECT_NE(glow->Rect().LocalScale(), Vector2(1, 1)) << "and breathes";

    PickUp("Sponge");
    // Picking up alone does not put the glow out; it goes once the sponge really moves.
    EXPECT_TRUE(glow->IsActiveSelf()) << "still inside the dead zone";
    MoveFinger({-1500, -700});  // a quick flick down and left, far past the corner of the screen
    Vector2 corners[4];
    Obj("Sponge")->RootTransform().WorldCorners(corners);
    // The corners are checked as well as the centre, since the sponge must be seen whole and not
    // just reach into the screen.
    for (const Vector2& c : corners) {
        EXPECT_GE(c.x, 0.0f);
        EXPECT_GE(c.y, 0.0f);
    }
    EXPECT_EQ(OnScreen("Sponge"), half) << "held in the corner of the room";
    EXPECT_FALSE(glow->IsActiveSelf());
    // The finger went 1500 left and comes back 300, so it is still 1200 left of where it began and
    // the sponge may not follow yet.
    MoveFinger({300, 0});
    EXPECT_EQ(OnScreen("Sponge"), half) << "the finger is still far left of the room";
    // Now the finger is 200 left of its start and the sponge follows it sideways. It is still 700
    // too low, so the height stays at the edge.
    MoveFinger({1000, 0});
    EXPECT_EQ(OnScreen("Sponge").y, half.y) << "sliding along the bottom";
    EXPECT_GT(OnScreen("Sponge").x, half.x);
    Lift();
    world->Step(40, kDt);
    EXPECT_EQ(OnScreen("Sponge"), home);
    EXPECT_FALSE(glow->IsActiveSelf()) << "out for good";
}

// Each tool is rubbed through its last spot with the finger kept down, because the tool has to go
// home by itself and the touch must then reach what lies beneath.
TEST_F(BathroomRoom, AToolDoneWithItsLastSpotGoesHomeAndLeavesWhatWasUnderItToTheFinger) {
    struct Case {
        const char* tool;
        std::vector<std::string> spots;
    };
    const Case cases[] = {{"Sponge", kSpongeSpots}, {"Cloth", kMirrorSpots}, {"Shower", kPuddles}};
    std::map<std::string, Vector2> homes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // The places are also kept in a map, to be compared once more after the room has been left
        // and entered again.
        const Vector2 home = homes[c.tool] = OnScreen(c.tool);
        PickUp(c.tool);
        for (const std::string& spot : c.spots) {
            RubClean(spot);
        }
        ASSERT_TRUE(Comp<Pretend::PtdDragCounter>(c.tool)->IsDone());
        // The finger is still down where the last spot was.
        world->Step(40, kDt);
        EXPECT_EQ(OnScreen(c.tool), home) << "back in its place without waiting for the finger";
        EXPECT_FALSE(Obj(c.tool)->IsInAction()) << "not left busy";
        const Node* hit = Platform::PointerDispatcher::HitTest(world->GetStage(), OnScreen(c.spots.back()));
        // Walks up from the node that was hit, since a child of the tool, such as its effect,
        // would take the touch just as the tool itself would.
        for (const Node* n = hit; n != nullptr; n = n->Parent()) {
            EXPECT_NE(n, &Obj(c.tool)->GetNode()) << "a touch where it finished reaches what is there";
        }
        // The finger is still down from before. Moving it must not pull the finished tool out of
        // its place again.
        MoveFinger({-40, 30});
        EXPECT_EQ(OnScreen(c.tool), home);
        Lift();
        world->Step(40, kDt);
        EXPECT_EQ(OnScreen(c.tool), home);
    }
    EXPECT_EQ(Cleaned(), 3);

    TapAt("Canvas/Room/Home");
    EnterFromLobby();
    world->Step(10, kDt);
    for (const Case& c : cases) {
        // A tool saved while still busy would come back busy and could not be used, so this is
        // checked apart from its place.
        EXPECT_FALSE(Obj(c.tool)->IsInAction()) << c.tool;
        EXPECT_LT(Vector2::Distance(OnScreen(c.tool), homes[c.tool]), 0.5f) << c.tool;
    }
}

// On the widest phone a layout unit is more than a pixel, and saved places are whole units.
class BathroomOnAWidePhone : public BathroomRoom {
protected:
    Vector2 Screen() const override { return {2340, 1080}; }
};

TEST_F(BathroomOnAWidePhone, ToysHeapedOnTheFloorComeBackWhereTheyLayAndInFrontOfEachOtherAsTheyWere) {
    // Let go a few pixels apart, so that they fall onto the floor over each other at places between whole
    // units.
    const Vector2 heap = Where("Tub") + Vector2(-300, 0);
    // Uneven offsets give each toy a place of its own within the heap while they still overlap.
    const Vector2 offsets[] = {{0, 0}, {37, -11}, {-23, 7}, {61, 3}};
    for (size_t i = 0; i < kToys.size(); ++i) {
        DropOn(kToys[i], heap + offsets[i]);
    }
    // The parent is kept because a sibling index means something only among children of the same
    // node.
    struct Lying {
        Vector2 at;
        const Node* parent;
        int order;
    };
    auto lying = [this] {
        std::map<std::string, Lying> out;
        for (const std::string& toy : kToys) {
            const Node& node = Obj(toy)->GetNode();
            out[toy] = {OnScreen(toy), node.Parent(), node.SiblingIndex()};
        }
        return out;
    };
    const std::map<std::string, Lying> before = lying();
    TapAt("Canvas/Room/Home");
    EnterFromLobby();
    world->Step(60, kDt);
    const std::map<std::string, Lying> after = lying();
    // At 1080 pixels of height a layout unit is 1080 / 800 = 1.35 pixels, the most that a cut to
    // whole units may shift a toy.
    const float unit = Screen().y / 800.0f;
    for (const std::string& toy : kToys) {
        SCOPED_TRACE(toy);
        EXPECT_FALSE(Obj(toy)->IsInAction());
        // Whole units lose less than one along each axis: it may shift by a pixel, never land elsewhere.
        EXPECT_LT(std::abs(after.at(toy).at.x - before.at(toy).at.x), unit);
        EXPECT_LT(std::abs(after.at(toy).at.y - before.at(toy).at.y), unit);
        for (const std::string& other : kToys) {
            // Parents are compared within one snapshot only, as the room entered again has nodes
            // of its own. The relative order is checked and not the index, which may differ as
            // long as the same toy lies in front.
            if (other != toy && before.at(toy).parent == before.at(other).parent) {
                EXPECT_EQ(after.at(toy).order < after.at(other).order,
                          before.at(toy).order < before.at(other).order)
                    << "drawn over or under " << other << " as before";
            }
        }
    }
}

TEST_F(BathroomRoom, StickerStripGlidesAfterAFlickStopsWithinItsLimitsAndASingleTapSings) {
    auto* strip = Find("ToyStrip/Toys")->GetBehaviour<Pretend::PtdScrollable>();
    ASSERT_NE(strip, nullptr);
    const Vector2 limit = strip->m_limit;
    // Here x is the lowest position the strip may take and y the highest; it rests at y when the
    // first stickers show.
    ASSERT_LT(limit.x, limit.y);
    auto x = [this] { return Find("ToyStrip/Toys")->Rect().AnchoredPosition().x; };
    EXPECT_EQ(x(), limit.y) << "the first stickers show at the start";

    world->Tap(OnScreen("Duckling"));
    world->Step(1, kDt);
    EXPECT_TRUE(Playing("piano_d")) << "each sticker sings its note";

    // A flick that starts on a sticker: quick movements, then the finger lets go while moving.
    Vector2 finger = OnScreen("Sailboat");
    world->Backend().Down(finger);
    world->Step(1, kDt);
    // Eight movements of 30 take the finger 240 pixels to the left, and the strip must follow for
    // more than 150 of them.
    for (int i = 0; i < 8; ++i) {
        finger.x -= 30.0f;
        world->Backend().Move(finger);
        world->Step(1, kDt);
    }
    const float released = x();
    EXPECT_LT(released, limit.y - 150.0f) << "a drag on a sticker scrolls the strip";
    // The finger is lifted with no resting frame in between, so the strip still has its speed when
    // it is let go.
    world->Backend().Up(finger);
    world->Step(1, kDt);
    float last = x();
    int frames = 0;
    // Stops when the velocity is exactly zero; the limit of 256 frames turns an endless glide into
    // a failure. Along the way the strip may neither turn back nor pass its lower limit.
    for (; frames < 256 && strip->Scroller()->Velocity().x != 0.0f; ++frames) {
        world->Step(1, kDt);
        ASSERT_LE(x(), last) << "glides on the way it was flicked";
        ASSERT_GE(x(), limit.x);
        last = x();
    }
    EXPECT_LT(frames, 256) << "the glide stops";
    const float stopped = x();
    // A strip that has stopped must stay put and not creep on or snap to another place.
    world->Step(10, kDt);
    EXPECT_EQ(x(), stopped);

    // A long drag the other way stops at the first sticker and sings nothing.
    world->Drag(OnScreen("Goldfish"), {OnScreen("Goldfish").x + 2000, OnScreen("Goldfish").y}, 10);
    // The drag ran 2000 pixels to the right, far more than the strip can move, so only its upper
    // limit can hold it.
    world->Step(1, kDt);
    EXPECT_FALSE(Playing("piano_g")) << "a drag is not a tap";
    // Time for any remaining glide to end; the strip must then rest exactly on its limit.
    world->Step(128, kDt);
    EXPECT_EQ(x(), limit.y);
}

TEST_F(BathroomRoom, ThePlugLetGoBesideItsHookGoesBackIntoTheDrainAndTheWaterStays) {
    const Vector2 drain = OnScreen("Plug");
    // Let go in the open room, the plug returns to the drain and does not fall to the floor as
    // toys do. The count and the water must not change for it.
    DropOn("Plug", At(-130, 80));
    EXPECT_LT(Vector2::Distance(OnScreen("Plug"), drain), 0.5f);
    EXPECT_EQ(Find("Water")->GetImage()->Alpha(), 1.0f);
    EXPECT_EQ(Cleaned(), 0);
    // The same plug then goes onto the hook, which shows that the failed try left it usable.
    DropOn("Plug", Where("Hook"));
    EXPECT_EQ(Cleaned(), 1);
    EXPECT_EQ(Find("Water")->GetImage()->Alpha(), 0.0f);
    EXPECT_FALSE(Draggable("Plug")) << "it stays on its hook";
}

TEST_F(BathroomRoom, SoapFoamsWhereItIsTappedAndTheTapTurnsThroughItsStates) {
    world->Tap(OnScreen("Soap") + Vector2(20, 0));
    world->Step(1, kDt);
    EXPECT_TRUE(Playing("foam"));
    // One tap 20 to the right of the centre and one 30 to the left put the two pieces 50 apart.
    // Foam placed at a fixed point of the soap would fail this.
    world->Tap(OnScreen("Soap") - Vector2(30, 0));
    world->Step(1, kDt);
    const auto& foam = Comp<Pretend::PtdRenderer>("Soap")->Showings();
    ASSERT_EQ(foam.size(), 2u);
    EXPECT_NEAR(foam[0]->Rect().WorldPosition().x - foam[1]->Rect().WorldPosition().x, 50.0f, 0.5f)
        << "each where it was tapped";

    for (int i = 0; i < 3; ++i) {
        world->Tap(OnScreen("Tap"));
        world->Step(1, kDt);
        // The index goes 1, 2 and back to 0, so the third tap proves that the states come round.
        EXPECT_EQ(Comp<Pretend::PtdTappable>("Tap")->Index(), (i + 1) % 3);
        // Frames between the taps let one turn finish before the next begins.
        world->Step(20, kDt);
    }
    EXPECT_EQ(Cleaned(), 0) << "the tap and the soap are toys";
}

// 64 frames make a second here. The hand must still be away after three seconds without a touch
// and be there after six, so the check leaves the exact moment open.
TEST_F(BathroomRoom, AHandShowsWhatToDoAfterAWhileWithoutATouchAndATouchSendsItAway) {
    Node* handNode = Find("HintHand");
    auto* hand = handNode->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    world->Step(64 * 3, kDt);
    EXPECT_FALSE(hand->IsShowing()) << "three seconds are not long enough";
    world->Step(64 * 3, kDt);
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->Shown(), 0) << "the sponge to the first tile";
    // The hand fades in, so showing and being seen are checked apart: half a second later it must
    // be more than half opaque.
    world->Step(32, kDt);
    EXPECT_GT(handNode->GetImage()->Alpha(), 0.5f);

    // The touch goes to the bare wall, as any touch has to send the hand away, not just one on
    // something useful.
    world->Backend().Down(Where("Wall") + Vector2(0, 300));
    world->Step(1, kDt);
    EXPECT_FALSE(hand->IsShowing());
    world->Backend().Up(Where("Wall") + Vector2(0, 300));
    // The hand stops showing at once, but its picture needs a few frames to fade out.
    world->Step(8, kDt);
    EXPECT_LT(handNode->GetImage()->Alpha(), 0.01f);

    // With the sponge's and the cloth's work done the hand shows the shower.
    CleanWith("Sponge", kSpongeSpots);
    CleanWith("Cloth", kMirrorSpots);
    // The waiting starts anew with the last touch, so a full seven seconds pass after the cloth
    // was put down.
    world->Step(64 * 7, kDt);
    ASSERT_TRUE(hand->IsShowing());
    // The hints are numbered through all spots: 0 to 6 for the sponge, 7 to 9 for the cloth, so 10
    // is the shower's first puddle. Hints whose work is done are passed over.
    EXPECT_EQ(hand->Shown(), static_cast<int>(kSpongeSpots.size() + kMirrorSpots.size()));
}
