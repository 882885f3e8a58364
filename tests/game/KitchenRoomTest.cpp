#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/input/PtdDragCounter.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdStackCloner.h"
#include "pretend/logic/PtdTapCloneableCore.h"
#include "pretend/spatial/PtdGravityable.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;

namespace {

const std::vector<std::string> kPlates = {"Plate1", "Plate2", "Plate3"};
const std::vector<std::string> kCrumbs = {"Crumb1", "Crumb2", "Crumb3", "Crumb4"};
const std::vector<std::string> kDishes = {"Teapot", "Cup", "Bowl"};
const std::vector<std::string> kRubbish = {"Peel", "Core"};
// Each food with the fridge shelf it belongs on.
const std::vector<std::pair<std::string, std::string>> kFood = {
    {"Milk", "FridgeTop"}, {"Juice", "FridgeTop"}, {"Apple", "FridgeBottom"}, {"Carrot", "FridgeBottom"}};

// The real game from its menu to the kitchen, in a data folder that outlives one run when asked.
class KitchenRoom : public Scour::Testing::RoomTest {
protected:
    KitchenRoom() : RoomTest("Kitchen") {}
    void SetUp() override { Start(); }

    // Boots the game; with `keep` the data folder survives this run for the next.
    void Boot(Vector2 screen = {1280, 800}, bool keep = false) {
        if (keep && m_keptFolder.empty()) {
            m_keptFolder = NewFolder("kept");
        }
        MakeWorld(screen, m_keptFolder);
        RoomTest::Boot();
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Menu");
    }
    void Start(Vector2 screen = {1280, 800}, bool keep = false) {
        Boot(screen, keep);
        EnterFromMenu();
    }
    void GoHome() {
        TapAt("Canvas/Room/Home");
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    }

    Vector2 At(const std::string& path) { return Find(path)->Rect().WorldPosition(); }
    int Count() { return Comp<Pretend::PtdCounter>("Cleaning")->Current(); }
    std::string ReadData(const std::string& file) { return ReadFile(world->DataFolder() / file); }

    // Carries an object with a finger and lets it go at `to`, then lets the room settle.
    void Carry(const std::string& id, Vector2 to, int settle = 64) {
        world->Drag(OnScreen(id), to, 8);
        world->Step(settle, kDt);
    }
    // Picks a tool up; the finger stays down until `Lift`.
    void PickUp(const std::string& tool) {
        m_toolHome = OnScreen(tool);
        RoomTest::PickUp(tool);
    }
    // Brings the finger back to where the tool was picked up and lets go; a finished tool is on its way home
    // already.
    void Lift() {
        MoveFinger(m_toolHome - OnScreen(m_held));
        RoomTest::Lift();
        world->Step(79, kDt);
    }
    // Brings the tool onto the spot and rubs it until the spot is done.
    void RubClean(const std::string& spot) {
        MoveFinger(OnScreen(spot) - OnScreen(m_held));
        auto* receiver = Spot(spot);
        ASSERT_NE(receiver, nullptr) << spot;
        for (int frame = 0; frame < 400 && !receiver->IsDone(); ++frame) {
            Jiggle();
        }
        EXPECT_TRUE(receiver->IsDone()) << spot;
    }

    void WashAndStackPlates() {
        PickUp("Sponge");
        for (size_t i = 0; i < kPlates.size(); ++i) {
            RubClean("Grime" + std::to_string(i + 1));
        }
        Lift();
        for (const std::string& plate : kPlates) {
            Carry(plate, At("PlateShelf/Pile"));
        }
    }
    void SweepCrumbs() {
        for (const std::string& crumb : kCrumbs) {
            Carry(crumb, {OnScreen(crumb).x, At("SweepZone").y + 60.0f}, 96);
        }
        PickUp("Broom");
        for (const std::string& crumb : kCrumbs) {
            RubClean(crumb);
        }
        Lift();
    }
    void PutThingsAway() {
        for (const std::string& dish : kDishes) {
            Carry(dish, At("Tray/Row"));
        }
        for (const auto& [food, shelf] : kFood) {
            Carry(food, At(shelf));
        }
        for (const std::string& rubbish : kRubbish) {
            Carry(rubbish, At("Bin/Mouth"));
        }
    }
    // Picks a cream from the board and dots the cake with it `dots` times.
    void DecorateCake(const std::string& cream, int dots) {
        Node* swatch = world->GetStage().Find("Canvas/Room/Creams/" + cream);
        ASSERT_NE(swatch, nullptr) << cream;
        world->Tap(swatch->Rect().WorldPosition());
        world->Step(1, kDt);
        const Vector2 cake = OnScreen("Cake");
        for (int i = 0; i < dots; ++i) {
            world->Tap(cake + Vector2(-56.0f + 16.0f * static_cast<float>(i),
                                      40.0f - 8.0f * static_cast<float>(i % 3)));
            world->Step(2, kDt);
        }
    }

    // Everything a child could tell apart in the room, one line per object.
    std::string Snapshot() {
        std::ostringstream out;
        for (Pretend::PtdObject* obj : Game()->Objects()) {
            const Node& node = obj->GetNode();
            const Vector2 p = node.Rect().AnchoredPosition();
            const Vector2 scale = node.Rect().LocalScale();
            const Platform::Image* image = node.GetImage();
            if (obj->IsDestroyed()) {
                // Swallowed and shrunk to nothing: where it hides is no longer to be seen.
                out << obj->ObjectId() << " destroyed scale " << scale.x << "," << scale.y << "\n";
                continue;
            }
            // Saved places are whole numbers, cut towards zero.
            out << obj->ObjectId() << " in " << (node.Parent() != nullptr ? node.Parent()->Name() : "-")
                << " at " << static_cast<long>(p.x) << "," << static_cast<long>(p.y) << " scale " << scale.x
                << "," << scale.y << (node.IsActiveInHierarchy() ? "" : " hidden");
            if (image != nullptr) {
                out << " alpha " << std::lround(image->Alpha() * 100.0f);
            }
            if (auto* spot = obj->ComponentSystem().GetComponent<Pretend::PtdDragCounterReceiver>()) {
                out << " rubbed " << spot->Counter();
            }
            out << "\n";
        }
        for (const Node* copy : Comp<Pretend::PtdTapCloneableCore>("Cake")->Released()) {
            // Kept to the nearest whole unit.
            out << "cream " << copy->GetImage()->GetSprite()->Name() << " at "
                << std::lround(copy->Rect().AnchoredPosition().x) << ","
                << std::lround(copy->Rect().AnchoredPosition().y) << "\n";
        }
        for (const Node* pancake : Comp<Pretend::PtdStackCloner>("Pancakes")->Stacking()) {
            out << "pancake at " << pancake->Rect().AnchoredPosition().y << "\n";
        }
        out << "count " << Count() << "\n";
        return out.str();
    }
    // Part of everything: a plate washed and stacked, another rubbed once, a crumb on the floor and one
    // swept, a dish on the tray, milk in the fridge and an apple dropped on the drinks' shelf, the peel in
    // the bin, three dots of cream and two pancakes.
    void PlayHalf() {
        PickUp("Sponge");
        RubClean("Grime1");
        MoveFinger(OnScreen("Grime2") - OnScreen("Sponge"));
        for (int frame = 0; frame < 40 && Spot("Grime2")->Counter() < 1; ++frame) {
            Jiggle();
        }
        Lift();
        Carry("Plate1", At("PlateShelf/Pile"));
        Carry("Crumb1", {OnScreen("Crumb1").x - 20.0f, At("SweepZone").y + 60.0f}, 96);
        Carry("Crumb2", {OnScreen("Crumb2").x, At("SweepZone").y + 60.0f}, 96);
        PickUp("Broom");
        RubClean("Crumb2");
        Lift();
        Carry("Teapot", At("Tray/Row"));
        Carry("Milk", At("FridgeTop"));
        Carry("Apple", At("FridgeTop"), 96);
        Carry("Peel", At("Bin/Mouth"));
        DecorateCake("cream_choc", 3);
        for (int i = 0; i < 2; ++i) {
            world->Tap(OnScreen("Pan"));
            world->Step(2, kDt);
        }
        world->Step(64, kDt);
    }

    // Its bottom edge rests within the line the floor holds things on.
    bool OnTheFloor(const std::string& id) {
        const Vector2 line = Find("FloorLine")->Rect().AnchoredPosition();
        const float halfLine = Find("FloorLine")->Rect().Size().y / 2.0f;
        const float bottom =
            Obj(id)->RootTransform().AnchoredPosition().y - Obj(id)->RootTransform().Size().y / 2.0f;
        return bottom >= line.y - halfLine - 1.0f && bottom <= line.y + halfLine + 1.0f &&
               !Comp<Pretend::PtdGravityable>(id)->ShouldFall();
    }

    std::filesystem::path m_keptFolder;
    Vector2 m_toolHome;
};

TEST_F(KitchenRoom, HalfDoneTheRoomIsAsItWasLeftWhenTheChildComesBack) {
    const std::string fresh = Snapshot();
    PlayHalf();
    const std::string left = Snapshot();
    ASSERT_NE(left, fresh);
    EXPECT_EQ(Count(), 6) << "a plate, a crumb, the teapot, milk, apple and peel";
    EXPECT_EQ(Obj("Apple")->GetNode().Parent()->Name(), "FridgeBottom")
        << "the drinks' shelf lets the apple drop onto the fruit's shelf below";
    GoHome();
    EnterFromLobby();
    world->Step(64, kDt);
    EXPECT_EQ(Snapshot(), left);
}

TEST_F(KitchenRoom, HalfDoneTheRoomIsAsItWasLeftAfterQuittingAndStartingTheGameAgain) {
    Start({1280, 800}, true);
    PlayHalf();
    const std::string left = Snapshot();
    world->Rt().RequestQuit();
    world->Step(1, kDt);
    Start({1280, 800}, true);
    world->Step(64, kDt);
    EXPECT_EQ(Snapshot(), left);
}

TEST_F(KitchenRoom, ACakeDecoratedOnTheFirstVisitIsStillDecoratedWhenThePowerWentOutRightAfter) {
    Start({1280, 800}, true);
    Carry("Teapot", At("Tray/Row"));
    DecorateCake("cream_pink", 8);
    world->Step(32, kDt);
    ASSERT_EQ(Comp<Pretend::PtdTapCloneableCore>("Cake")->Released().size(), 8u);
    ASSERT_EQ(Count(), 2) << "the teapot and the cake";
    const std::string done = Snapshot();
    // The cake's own save was the last thing written: the game is gone without leaving the room.
    world.reset();
    Start({1280, 800}, true);
    world->Step(64, kDt);
    EXPECT_EQ(Snapshot(), done);
}

TEST_F(KitchenRoom, CrumbsPushedOffTheTableFallToTheFloorWhereOnlyTheBroomReaches) {
    const Vector2 onTable = OnScreen("Crumb3");
    PickUp("Broom");
    MoveFinger(onTable - OnScreen("Broom"));
    for (int frame = 0; frame < 40; ++frame) {
        MoveFinger({(m_jiggle = -m_jiggle), 0});
    }
    EXPECT_EQ(Comp<Pretend::PtdDragCounterReceiver>("Crumb3")->Counter(), 0)
        << "the broom keeps to the floor";
    // The zone is 170 high and the broom 100: its centre stays within 35 of the zone's.
    EXPECT_LE(OnScreen("Broom").y, At("SweepZone").y + 35.0f + 0.01f);
    Lift();

    // Let go in the air beside the table, it falls faster and faster and stops on the floor.
    world->Drag(onTable, {onTable.x, At("SweepZone").y + 200.0f}, 8);
    auto* fall = Comp<Pretend::PtdGravityable>("Crumb3");
    std::vector<float> ys;
    for (int frame = 0; frame < 40; ++frame) {
        ys.push_back(Obj("Crumb3")->RootTransform().AnchoredPosition().y);
        world->Step(1, kDt);
    }
    EXPECT_GT(ys[0] - ys[1], 0.0f);
    EXPECT_GT(ys[2] - ys[3], ys[0] - ys[1]) << "speeding up";
    EXPECT_FALSE(fall->ShouldFall()) << "landed";
    EXPECT_TRUE(OnTheFloor("Crumb3"));
    PickUp("Broom");
    RubClean("Crumb3");
    Lift();
    EXPECT_EQ(Count(), 1);
    EXPECT_LT(Find("Crumb3")->GetImage()->Alpha(), 0.01f);
    const Vector2 gone = OnScreen("Crumb3");
    world->Drag(gone, gone + Vector2(0, 200), 8);
    world->Step(32, kDt);
    EXPECT_EQ(OnScreen("Crumb3"), gone) << "a swept crumb is not picked up again";
    EXPECT_EQ(Obj("Crumb3")->RootTransform().LocalScale(), Vector2(0, 0)) << "nor does it catch touches";
}

TEST_F(KitchenRoom, TheFridgeTakesEachFoodOnItsOwnShelfAndWhatItRefusesFallsBack) {
    struct Drop {
        const char* thing;
        const char* onto;
        const char* endsIn;
    };
    const Drop drops[] = {
        {"Milk", "FridgeBottom", "Room"},         // not with the fruit: down to the floor
        {"Carrot", "FridgeTop", "FridgeBottom"},  // not with the drinks: it drops onto its shelf below
        {"Juice", "FridgeTop", "FridgeTop"},       {"Cup", "FridgeTop", "Room"},  // a dish goes on the tray
        {"Apple", "FridgeBottom", "FridgeBottom"},
    };
    for (const Drop& d : drops) {
        Carry(d.thing, At(d.onto), 128);
        EXPECT_EQ(Obj(d.thing)->GetNode().Parent()->Name(), d.endsIn) << d.thing << " onto " << d.onto;
        if (std::string(d.endsIn) == "Room") {
            EXPECT_TRUE(OnTheFloor(d.thing)) << d.thing;
        }
    }
    EXPECT_EQ(Count(), 3);
    // Side by side from the left of each shelf, in the order they came.
    EXPECT_EQ(Obj("Carrot")->RootTransform().AnchoredPosition(), Vector2(-45, -30));
    EXPECT_EQ(Obj("Apple")->RootTransform().AnchoredPosition(), Vector2(-45 + 96 + 14, -30));
    EXPECT_EQ(Obj("Juice")->RootTransform().AnchoredPosition(), Vector2(-45, -20));
}

TEST_F(KitchenRoom, DishesOnTheTrayLineUpInTheOrderTheyStand) {
    Carry("Bowl", At("Tray/Row") + Vector2(60, 0));
    Carry("Teapot", At("Tray/Row") + Vector2(-60, 0));
    Carry("Cup", At("Tray/Row"));
    // Teapot 90, cup 72 and bowl 92 wide with 12 between: 278 in all, centred on the tray, bottoms on it.
    EXPECT_EQ(Obj("Teapot")->RootTransform().AnchoredPosition(), Vector2(-139 + 45, 38));
    EXPECT_EQ(Obj("Cup")->RootTransform().AnchoredPosition(), Vector2(-139 + 90 + 12 + 36, 30));
    EXPECT_EQ(Obj("Bowl")->RootTransform().AnchoredPosition(), Vector2(139 - 46, 27));
    EXPECT_EQ(Count(), 3);
    const Vector2 cup = OnScreen("Cup");
    world->Drag(cup, cup + Vector2(0, -300), 8);
    world->Step(32, kDt);
    EXPECT_EQ(OnScreen("Cup"), cup) << "a dish on the tray stays there";
}

TEST_F(KitchenRoom, TheOvenCountsDownToADingAndThePanFlipsPancakesThatATapEats) {
    const Platform::Text* display = Find("Oven/Display")->GetText();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetString(), "0");
    world->Tap(OnScreen("Oven"));
    EXPECT_TRUE(Sfx()->IsSoundPlaying("kitchen_tick"));
    world->Step(1, kDt);
    EXPECT_EQ(display->GetString(), "5");
    world->Step(64 * 2, kDt);
    EXPECT_EQ(display->GetString(), "3");
    EXPECT_FALSE(Sfx()->IsSoundPlaying("kitchen_ding"));
    world->Step(64 * 3, kDt);
    EXPECT_EQ(display->GetString(), "0");
    world->Step(4, kDt);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("kitchen_ding"));

    auto* pile = Comp<Pretend::PtdStackCloner>("Pancakes");
    for (int i = 0; i < 10; ++i) {
        world->Tap(OnScreen("Pan"));
        EXPECT_TRUE(Sfx()->IsSoundPlaying("kitchen_flip"));
        world->Step(2, kDt);
    }
    world->Step(32, kDt);
    ASSERT_EQ(pile->Stacking().size(), 8u) << "the plate holds eight";
    for (size_t i = 0; i < pile->Stacking().size(); ++i) {
        EXPECT_EQ(pile->Stacking()[i]->Rect().AnchoredPosition().y, -30.0f + 16.0f * static_cast<float>(i))
            << i;
    }
    const Node* bottom = pile->Stacking().front();
    world->Tap(OnScreen("Pancakes"));
    EXPECT_TRUE(Sfx()->IsSoundPlaying("kitchen_chomp"));
    world->Step(32, kDt);
    ASSERT_EQ(pile->Stacking().size(), 7u);
    EXPECT_FALSE(bottom->IsActiveSelf());
    EXPECT_EQ(pile->Stacking().front()->Rect().AnchoredPosition().y, -30.0f) << "the others slid down";
    EXPECT_EQ(Count(), 0) << "toys: nothing to clean";
}

TEST_F(KitchenRoom, AfterAWhileWithoutATouchAHandShowsTheNextThingToDo) {
    auto* hand =
        world->GetStage().Find("Canvas/Room/HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    world->Step(64 * 5, kDt);
    EXPECT_EQ(hand->Shown(), 0) << "the sponge to the first plate";
    PickUp("Sponge");
    EXPECT_FALSE(hand->IsShowing());
    for (const char* grime : {"Grime1", "Grime2", "Grime3"}) {
        RubClean(grime);
    }
    Lift();
    world->Step(64 * 5, kDt);
    EXPECT_EQ(hand->Shown(), 3) << "a clean plate up to its shelf";
}

// The same room on a tablet, a wide phone and an old square tablet.
class KitchenOnScreen : public KitchenRoom, public ::testing::WithParamInterface<Vector2> {
protected:
    void SetUp() override { Start(GetParam()); }
    std::string Shape() const {
        return std::to_string(static_cast<int>(GetParam().x)) + "x" +
               std::to_string(static_cast<int>(GetParam().y));
    }
};

}  // namespace

TEST_P(KitchenOnScreen, PlayedCleanFromTheLobbyTheRoomIsRecordedAndTheLobbySparkles) {
    EXPECT_EQ(Count(), 0);
    world->Step(8, kDt);
    SavePictureIfAsked("kitchen-dirty-" + Shape() + ".png");
    WashAndStackPlates();
    EXPECT_EQ(Count(), 3);
    SweepCrumbs();
    EXPECT_EQ(Count(), 7);
    PutThingsAway();
    EXPECT_EQ(Count(), 16);
    EXPECT_EQ(ReadData("cleaning.txt").find("kitchen"), std::string::npos) << "not yet clean";
    DecorateCake("cream_pink", 8);
    world->Step(32, kDt);
    EXPECT_EQ(Count(), 17);
    EXPECT_EQ(ReadData("cleaning.txt"), R"({"m_lastCleanedScene":"kitchen"})");
    EXPECT_NE(ReadData("ptddata.txt").find("kitchen_clean"), std::string::npos);
    EXPECT_TRUE(Sfx()->IsSoundPlaying("fanfare"));
    EXPECT_FALSE(Sfx()->IsSoundPlaying("kitchen_squirt")) << "the clean room hushes every other sound";
    for (const Node* cream : Comp<Pretend::PtdTapCloneableCore>("Cake")->Released()) {
        EXPECT_EQ(cream->GetImage()->GetSprite()->Name(), "cream_pink");
    }
    world->Step(200, kDt);
    SavePictureIfAsked("kitchen-clean-" + Shape() + ".png");

    GoHome();
    world->Step(2, kDt);
    Node* sparkle = world->GetStage().Find(Scour::Testing::LobbyDoor("Kitchen") + "/Sparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_TRUE(sparkle->IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(TabletAndWidePhone, KitchenOnScreen,
                         ::testing::Values(Vector2(1280, 800), Vector2(2340, 1080), Vector2(1024, 768)),
                         [](const ::testing::TestParamInfo<Vector2>& shape) {
                             return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.y));
                         });
