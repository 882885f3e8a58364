/*
 * Plays the bedroom through simulated touches and checks what a child would see, hear and find
 * again later. The fixture's helpers turn taps, drags and rubs into finger moves, then step the
 * world by a fixed number of frames so that tweens and falls can end before anything is read.
 * Looks, counters and drawings are read from the live nodes, while the record of the last cleaned
 * room is read from its file. State() flattens the room into text, so the tests that leave or quit
 * can compare before and after as a whole. The last part replays the whole room on three screen
 * sizes.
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
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "game/LobbyDoors.h"
#include "game/RoomTest.h"
#include "game/ScourHintHand.h"
#include "game/ScourKeepMarks.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/effects/PtdRenderer.h"
#include "pretend/input/PtdDragCounterReceiver.h"
#include "pretend/input/PtdTappable.h"
#include "pretend/logic/PtdCounter.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;

namespace {

const std::vector<std::string> kSmudges = {"Smudge1", "Smudge2", "Smudge3"};
const std::vector<std::string> kStains = {"Stain1", "Stain2", "Stain3", "Stain4"};
const std::vector<std::string> kToys = {"Ball", "Blocks", "Car", "Rocket"};
// Each kind serves twice: as the end of a palette node's name ("stamp_moon") and, with a capital,
// as the name of the stamp's template ("Moon").
const std::vector<std::string> kStampKinds = {"flower", "heart", "moon", "star"};

// The step is the unit counted in: 0.42 with a step of 0.01 gives "42". Halves go away from zero,
// so -2.5 gives "-3".
std::string Rounded(float v, float step = 1.0f) {
    return std::to_string(static_cast<int>(std::lround(v / step)));
}
// As an object's saved place is kept: whole numbers, cut toward zero.
std::string Place(Vector2 p) {
    // The cast differs from Rounded() for fractions: -80.7 becomes -80 here but -81 there.
    // Swapping the two would make State() differ by one for a place that was kept correctly.
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}
// As a mark on the paper is kept: the nearest whole numbers.
std::string MarkPlace(Vector2 p) {
    return Rounded(p.x) + "," + Rounded(p.y);
}

class BedroomRoom : public Scour::Testing::RoomTest {
protected:
    BedroomRoom() : RoomTest("Bedroom", 6) { m_jiggle = 14.0f; }
    void SetUp() override { EnterWithEar(R"({"pos": [0, -395], "size": [4, 4]})"); }
    // Stays within the same running world, unlike the tests that call Start() again, so it covers
    // going through the lobby but not a fresh start.
    void LeaveAndComeBack() {
        TapAt("Canvas/Room/Home");
        EnterFromLobby();
    }
    // `settle` is in frames. The default is for reading the result once things have come to rest;
    // tests that need to catch something still moving pass less, such as 1 for a twinkle or 8 for
    // the teddy's dance.
    void TapOn(const std::string& name, int settle = 30) {
        TapAt("Canvas/Room/" + name);
        world->Step(settle, kDt);
    }

    // A node without an image or a sprite gives "", but the node itself has to exist, because the
    // result of Find() is used directly.
    std::string SpriteOf(const std::string& name) {
        const Platform::Image* image = Find(name)->GetImage();
        return image != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->Path() : "";
    }

    // Rubs `rubs` more times, or until the spot is clean, and lets the last reaction end.
    void Rub(const std::string& spot, int rubs = 1000) {
        CarryTo(OnScreen(spot));
        auto* receiver = Spot(spot);
        // The cap is what makes the default of 1000 mean "until clean": a spot at 0 asked for 2
        // rubs aims at 2, while 1000 is cut down to the spot's own maximum.
        const int wanted = std::min(receiver->Counter() + rubs, receiver->m_maxCounter);
        // A reaction still playing keeps the loop going even when the count is reached. The limit
        // of 400 frames turns a spot that never responds into a failed check instead of an endless
        // test.
        for (int frame = 0; frame < 400 && (receiver->Counter() < wanted || receiver->IsPlaying()); ++frame) {
            Jiggle();
        }
        // Equality also catches a rub too many. A failing ASSERT leaves only this helper, not the
        // test that called it, which is why CleanWith() checks IsDone() for itself.
        ASSERT_EQ(receiver->Counter(), wanted) << spot;
    }
    // The tool stays in hand from spot to spot and is let go once, after the last. The frames at
    // the end give it time to travel home.
    void CleanWith(const std::string& tool, const std::vector<std::string>& spots) {
        PickUp(tool);
        for (const std::string& spot : spots) {
            Rub(spot);
            ASSERT_TRUE(Spot(spot)->IsDone()) << spot;
        }
        Lift();
        world->Step(30, kDt);
    }
    // Drags the thing onto `screen` and lets it go there; then lets it fall and glide.
    void DropOn(const std::string& thing, Vector2 screen) {
        PickUp(thing);
        CarryTo(screen);
        Lift();
        world->Step(90, kDt);
    }
    void PutOnShelf(const std::string& toy, float dx = 0) {
        // Screen y grows upward, so the toy is let go 60 above the row and `dx` to the side of its
        // middle.
        DropOn(toy, OnScreen("Shelf/Row") + Vector2(dx, 60));
    }
    // Goes by the parent, not the position: a toy merely hovering in front of the shelf does not
    // count.
    bool OnShelf(const std::string& toy) { return Obj(toy)->Parent() == Obj("Shelf"); }
    // Draws a stroke with the crayon across the paper, from its left to its right.
    void Draw(const std::string& crayon, float height) {
        PickUp(crayon);
        const Vector2 paper = OnScreen("Paper");
        // The offset from the crayon to its tip is taken after the pick-up, with the crayon as it
        // is held. Subtracting it below puts the tip, not the crayon's own point, at the start of
        // the stroke.
        const Vector2 tip = Find(crayon + "/Tip")->Rect().WorldPosition() - OnScreen(crayon);
        CarryTo(paper + Vector2(-100, height) - tip);
        // Ten moves of 20 carry the tip 200 across, from 100 left of the paper's point to 100
        // right of it.
        for (int i = 0; i < 10; ++i) {
            MoveFinger({20, 0});
        }
        Lift();
        world->Step(30, kDt);
    }
    void ChooseStamp(const std::string& kind) { TapOn("StampHolder/Palette/stamp_" + kind, 10); }
    void Stamp(Vector2 offset) {
        world->Tap(OnScreen("Paper") + offset);
        world->Step(5, kDt);
    }
    // The stamp component of that kind of stamp, whose template is named after it ("Star").
    Pretend::PtdRenderer* StampsOf(std::string kind) {
        // `kind` is a copy, so the caller's string keeps its small letter. It has to be a
        // non-empty lower-case word: "star" becomes "Star".
        kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
        for (Pretend::PtdRenderer* r :
             Obj("Paper")->ComponentSystem().GetComponents<Pretend::PtdRenderer>()) {
            if (r->m_reference != nullptr && r->m_reference->Name() == kind) {
                return r;
            }
        }
        // Callers use the result without checking it, so every name in kStampKinds needs a
        // matching template on the paper.
        return nullptr;
    }
    // Nodes that are switched off are skipped, as they are no visible part of the drawing. The
    // canvas's order is kept, and the crayon test relies on the newest dab being last.
    std::vector<const Node*> Dabs() {
        std::vector<const Node*> out;
        for (const Node* dab : Comp<Pretend::PtdCanvas>("Paper")->Renderers()) {
            if (dab->IsActiveSelf()) {
                out.push_back(dab);
            }
        }
        return out;
    }

    // Everything a child can change in the room, as text.
    std::map<std::string, std::string> State() {
        std::map<std::string, std::string> s;
        for (const auto& spots : {kSmudges, kStains}) {
            for (const std::string& spot : spots) {
                // A spot rubbed twice and half faded would read "2 rubs, alpha 50". Count and
                // alpha are both kept, so a spot that comes back with the right count but the
                // wrong look is noticed.
                s[spot] = std::to_string(Spot(spot)->Counter()) + " rubs, alpha " +
                          Rounded(Find(spot)->GetImage()->Alpha(), 0.01f) +
                          (Find(spot)->IsActiveSelf() ? "" : ", off");
            }
        }
        for (const std::string& toy : kToys) {
            // The anchored place is relative to the parent, so the same numbers mean different
            // spots on the shelf and on the floor; the word in front tells them apart. The
            // draggable mark catches a toy that returns to its place but can be moved when it
            // could not before, or the reverse.
            s[toy] = (OnShelf(toy) ? "shelf " : "floor ") +
                     Place(Obj(toy)->RootTransform().AnchoredPosition()) +
                     (Comp<Pretend::PtdComponentActive>(toy)->IsActive() ? ", draggable" : "");
        }
        for (const char* thing : {"Pillow", "Blanket", "Curtains", "Lamp"}) {
            const Platform::LayoutRect& rt = Find(thing)->Rect();
            // The tap index stands beside the sprite so that two things that look alike but are at
            // different taps still compare as different.
            s[thing] = SpriteOf(thing) + " tap " +
                       std::to_string(Comp<Pretend::PtdTappable>(thing)->Index()) + " turn " +
                       Rounded(rt.LocalRotation()) + " size " + Rounded(rt.LocalScale().x, 0.01f);
        }
        const Platform::Color shade = Find("Lamp/Shade")->GetImage()->GetColor();
        s["Shade"] = Rounded(shade.r, 0.01f) + " " + Rounded(shade.g, 0.01f) + " " + Rounded(shade.b, 0.01f);
        s["LampLight"] = Find("LampLight")->IsActiveSelf() ? "on" : "off";
        s["Choice"] = SpriteOf("Choice/Ink");
        std::string dabs;
        for (const Node* dab : Dabs()) {
            const Platform::Color c = dab->GetImage()->GetColor();
            // Red and green are written together without a gap: the red crayon's 1.0 and 0.42 give
            // "10042", the blue one's 0.35 and 0.66 give "3566".
            dabs += MarkPlace(dab->Rect().AnchoredPosition()) + " " + Rounded(c.r, 0.01f) +
                    Rounded(c.g, 0.01f) + "; ";
        }
        s["Dabs"] = dabs;
        for (const std::string& kind : kStampKinds) {
            Pretend::PtdRenderer* r = StampsOf(kind);
            // Marks the chosen kind even when it has no stamps on the paper yet, so losing the
            // choice shows up as a difference.
            std::string stamps = r->IsActive() ? "chosen: " : "";
            for (const Node* stamp : r->Showings()) {
                stamps += MarkPlace(stamp->Rect().AnchoredPosition()) + "; ";
            }
            s["Stamps " + kind] = stamps;
        }
        s["Cleaned"] = std::to_string(Cleaned());
        return s;
    }

    // Thirteen things count in a full clean: 3 smudges, 4 stains, 4 toys, the pillow and the
    // blanket.
    int Cleaned() { return Comp<Pretend::PtdCounter>("Cleaning")->Current(); }
    // Read from disk on each call, so a test sees what has really been written while the game is
    // still running.
    std::string CleaningFile() const { return ReadFile(m_data / "cleaning.txt"); }
    // Written only when SCOUR_SCREENSHOT_DIR names a folder: bedroom-NAME-WxH.png.
    void SavePicture(const std::string& name) { SavePictureIfAsked(ShapedName("bedroom-" + name)); }
    void CleanEverything() {
        CleanWith("Duster", kSmudges);
        CleanWith("Sponge", kStains);
        for (size_t i = 0; i < kToys.size(); ++i) {
            // Spreads the four toys over the row at -120, -40, 40 and 120.
            PutOnShelf(kToys[i], -120.0f + 80.0f * static_cast<float>(i));
        }
        TapOn("Pillow");
        TapOn("Blanket");
    }
    // Tells how many of the four twinkle effects are running at this moment, so it has to be
    // called before they run out.
    int Twinkling() {
        int n = 0;
        for (int i = 1; i <= 4; ++i) {
            n += Effect("Sparkles/Twinkle" + std::to_string(i))->IsAnimated() ? 1 : 0;
        }
        return n;
    }
    // A missing node gives nullptr instead of a crash in here, but the tests use the result
    // directly.
    Pretend::PtdParticleController* Effect(const std::string& path) {
        Node* n = Find(path);
        return n != nullptr ? n->GetBehaviour<Pretend::PtdParticleController>() : nullptr;
    }

    // A half-done room with a bit of every kind of change in it.
    void DoHalfTheRoom() {
        // Smudge3, the car, the ball and the pillow end up done, which accounts for the 4 the
        // leaving test asks for at least. Smudge1 and Stain2 get only some rubs, to test that a
        // count in between is kept.
        PickUp("Duster");
        Rub("Smudge1", 2);
        Rub("Smudge3");
        Lift();
        world->Step(30, kDt);
        PickUp("Sponge");
        Rub("Stain2", 1);
        Lift();
        world->Step(30, kDt);
        PutOnShelf("Car");
        PutOnShelf("Ball", -80);
        // The rocket is moved but not put away, so a changed place on the floor has to be kept
        // too.
        DropOn("Rocket", OnScreen("Rocket") + Vector2(-90, 120));
        TapOn("Pillow");
        TapOn("SwatchBlue");
        TapOn("Curtains");
        TapOn("Lamp");
        Draw("CrayonGreen", 30);
        ChooseStamp("heart");
        Stamp({-60, -40});
        Stamp({40, -60});
        world->Step(30, kDt);
    }

    // Puts a letter into the third mark (the second, when there are two) of every saved drawing below `j`.
    static void Damage(nlohmann::ordered_json& j, int& damaged) {
        // rfind with position 0 matches only at the start, so it tests whether "k" begins with the
        // key; whatever follows the key may differ from one drawing to the next.
        if (j.is_object() && j.contains("k") && j["k"].is_string() && j.contains("v") && j["v"].is_string() &&
            j["k"].get<std::string>().rfind(Ostrel::Cleaning::ScourKeepMarks::kKey, 0) == 0) {
            std::string marks = j["v"].get<std::string>();
            const size_t first = marks.find(';');
            const size_t second = first == std::string::npos ? first : marks.find(';', first + 1);
            // Marks are parted by ';'. "a;b;c" becomes "a;b;xc" and "a;b" becomes "a;xb". A single
            // mark has no ';', so it is left whole and not counted as damaged.
            if (first != std::string::npos) {
                marks.insert((second != std::string::npos ? second : first) + 1, "x");
                j["v"] = marks;
                ++damaged;
            }
            return;
        }
        // Only objects and arrays are entered; plain values end the recursion. Children are taken
        // by reference, so the change lands in the caller's document.
        if (j.is_structured()) {
            for (auto& child : j) {
                Damage(child, damaged);
            }
        }
    }
};

TEST_F(BedroomRoom, PlayedCleanFromTheLobbyTheRoomIsRecordedAndTheLobbySparklesForIt) {
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":""})");
    // The homes are noted before anything is dragged, as afterwards there would be nothing to
    // compare with.
    const Vector2 dusterHome = OnScreen("Duster");
    const Vector2 spongeHome = OnScreen("Sponge");
    CleanWith("Duster", kSmudges);
    EXPECT_EQ(Heard("duster ev_duster_done"), 1);
    CleanWith("Sponge", kStains);
    // A finished tool does not stay lying where its last rub was, on a toy the child still needs.
    EXPECT_NEAR((OnScreen("Duster") - dusterHome).Length(), 0.0f, 0.5f);
    EXPECT_NEAR((OnScreen("Sponge") - spongeHome).Length(), 0.0f, 0.5f);
    for (const std::string& toy : kToys) {
        PutOnShelf(toy);
        EXPECT_TRUE(OnShelf(toy)) << toy;
    }
    TapOn("Pillow");
    // 3 smudges, 4 stains, 4 toys and the pillow make 12, one short of a clean room.
    EXPECT_EQ(Cleaned(), 12);
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":""})") << "not yet";
    EXPECT_EQ(Heard("bedroom ev_bedroom_clean"), 0);
    TapOn("Blanket");
    EXPECT_EQ(Cleaned(), 13);
    EXPECT_EQ(Heard("bedroom ev_bedroom_clean"), 1);
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":"bedroom"})") << "written at once";
    EXPECT_TRUE(Effect("Confetti/Burst")->IsAnimated());
    EXPECT_EQ(SpriteOf("Pillow"), "sprites/bedroom/pillow_plump");
    EXPECT_EQ(SpriteOf("Blanket"), "sprites/bedroom/blanket_made");

    // Tapping a finished bed again must neither undo it nor push the counter past 13.
    TapOn("Pillow");
    TapOn("Blanket");
    EXPECT_EQ(SpriteOf("Blanket"), "sprites/bedroom/blanket_made") << "a made bed stays made";
    EXPECT_EQ(Cleaned(), 13);
    auto* hand = Find("HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    world->Step(64 * 6, kDt);
    EXPECT_EQ(hand->Shown(), -1) << "nothing is left to show in a clean room";

    TapAt("Canvas/Room/Home");
    // The lookups below need the lobby's nodes, so the test stops here if the room was not left.
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    world->Step(2, kDt);
    auto* lobby = world->GetStage().Find("Canvas/Game")->GetBehaviour<Pretend::PtdGameController>();
    EXPECT_FALSE(lobby->GetObjectById("Bedroom")->Tweener().IsTweenPlaying("call"))
        << "the room cleaned last does not call";
    EXPECT_TRUE(world->GetStage().Find(Scour::Testing::LobbyDoor("Bedroom") + "/Sparkle")->IsActiveSelf());
    // The kitchen door is the counter-check: a sparkle on every door would satisfy the line above.
    EXPECT_FALSE(world->GetStage().Find(Scour::Testing::LobbyDoor("Kitchen") + "/Sparkle")->IsActiveSelf());
}

TEST_F(BedroomRoom, RubbingRaisesDustOrSplashesAndEveryCleanThingTwinkles) {
    PickUp("Duster");
    // Checked before any rubbing, so picking the duster up is enough to start the dust.
    EXPECT_TRUE(Effect("Duster/Dust")->IsAnimated()) << "dust as the duster goes to work";
    Rub("Smudge2");
    Lift();
    PickUp("Sponge");
    EXPECT_TRUE(Effect("Sponge/Splash")->IsAnimated()) << "drops fly off the wet sponge";
    Lift();
    EXPECT_EQ(Twinkling(), 1) << "the clean smudge twinkles";
    // Lets the twinkle run out, so that the next count of 1 can only come from the next thing
    // cleaned.
    world->Step(64 * 3, kDt);
    EXPECT_EQ(Twinkling(), 0);
    TapOn("Pillow", 1);
    EXPECT_EQ(Twinkling(), 1) << "so does the plumped pillow";
    world->Step(64 * 3, kDt);
    PickUp("Blocks");
    CarryTo(OnScreen("Shelf/Row"));
    Lift();
    // Steps just 20 frames where DropOn() would take 90, to look while the twinkle is still
    // running.
    world->Step(20, kDt);
    ASSERT_TRUE(OnShelf("Blocks"));
    EXPECT_EQ(Twinkling(), 1) << "and the toy put away";
    EXPECT_EQ(Heard("Smudge2 ev_spot_clean"), 1);
    EXPECT_EQ(Find("Smudge2")->GetImage()->Alpha(), 0.0f) << "the clean smudge is gone";
}

TEST_F(BedroomRoom, ToysOnTheShelfStandInARowByWhereTheyWerePutAndStayThere) {
    // Dropped in the order car, ball, blocks, but at 60, -60 and 150, so the row must read ball,
    // car, blocks. This tells sorting by place from sorting by arrival.
    PutOnShelf("Car", 60);
    PutOnShelf("Ball", -60);
    PutOnShelf("Blocks", 150);
    for (const char* toy : {"Car", "Ball", "Blocks"}) {
        ASSERT_TRUE(OnShelf(toy)) << toy;
    }
    // Left to right by where they were dropped, side by side without overlapping, all on the plank.
    const Platform::LayoutRect& ball = Find("Shelf/Row/Ball")->Rect();
    const Platform::LayoutRect& car = Find("Shelf/Row/Car")->Rect();
    const Platform::LayoutRect& blocks = Find("Shelf/Row/Blocks")->Rect();
    // The toys are 78, 100 and 86 wide with gaps of 10, so the centres lie 89 + 10 = 99 and 93 +
    // 10 = 103 apart.
    EXPECT_NEAR(car.AnchoredPosition().x - ball.AnchoredPosition().x, (78 + 100) / 2.0f + 10, 0.01f);
    EXPECT_NEAR(blocks.AnchoredPosition().x - car.AnchoredPosition().x, (100 + 86) / 2.0f + 10, 0.01f);
    // The whole row is 78 + 10 + 100 + 10 + 86 = 284 wide, so its ends belong at -142 and 142,
    // with the ball's centre at -103 and the blocks' at 99.
    EXPECT_NEAR(ball.AnchoredPosition().x - 78 / 2.0f, -(blocks.AnchoredPosition().x + 86 / 2.0f), 0.01f)
        << "the row is centred on the shelf";
    for (const auto* toy : {&ball, &car, &blocks}) {
        EXPECT_NEAR(toy->AnchoredPosition().y, toy->SizeDelta().y / 2.0f, 0.01f) << "standing on the shelf";
    }
    EXPECT_EQ(Heard("shelf ev_toy_on_shelf"), 3);

    // A toy on the shelf does not come off again; one dropped beside the shelf falls back to the floor.
    const Vector2 carAt = OnScreen("Shelf/Row/Car");
    world->Drag(carAt, carAt + Vector2(0, -300), 6);
    world->Step(60, kDt);
    EXPECT_TRUE(OnShelf("Car"));
    EXPECT_NEAR(OnScreen("Shelf/Row/Car").y, carAt.y, 0.5f);
    DropOn("Rocket", OnScreen("Shelf") + Vector2(-380, 60));
    EXPECT_FALSE(OnShelf("Rocket"));
    EXPECT_LT(OnScreen("Rocket").y, OnScreen("Bed").y) << "it fell to the floor";
    EXPECT_EQ(Cleaned(), 3);
}

TEST_F(BedroomRoom, EachToyPutAwayIsCountedWithANumberThatShowsForAMoment) {
    const Platform::Text* count = Find("Shelf/Count")->GetText();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetColor().a, 0.0f) << "nothing to read before a toy is up";
    const auto putUp = [&](const std::string& toy) {
        PickUp(toy);
        CarryTo(OnScreen("Shelf/Row"));
        Lift();
        // Short enough to catch the number while it is still showing.
        world->Step(24, kDt);
    };
    putUp("Rocket");
    SavePicture("count");
    EXPECT_EQ(count->GetString(), "1");
    EXPECT_GT(count->GetColor().a, 0.9f);
    world->Step(64 * 2, kDt);
    EXPECT_EQ(count->GetColor().a, 0.0f) << "and gone again";
    putUp("Car");
    EXPECT_EQ(count->GetString(), "2");
    world->Step(64 * 2, kDt);

    LeaveAndComeBack();
    // Looked up again because the room was left and entered anew; the earlier pointer belongs to
    // the room that was left.
    count = Find("Shelf/Count")->GetText();
    EXPECT_EQ(count->GetColor().a, 0.0f) << "coming back shows no number";
    putUp("Ball");
    EXPECT_EQ(count->GetString(), "3") << "the count goes on from the toys already up";
    EXPECT_GT(count->GetColor().a, 0.9f);
}

TEST_F(BedroomRoom, CrayonsDrawTheirColourOnThePaperOnlyAndGoBackToTheirPot) {
    const Vector2 home = OnScreen("CrayonRed");
    Draw("CrayonRed", 40);
    const std::vector<const Node*> red = Dabs();
    // The stroke has ten moves; asking for 8 dabs leaves some slack instead of fixing the exact
    // spacing.
    ASSERT_GE(red.size(), 8u);
    for (const Node* dab : red) {
        EXPECT_EQ(dab->GetImage()->GetColor(), Platform::Color(1.0f, 0.42f, 0.42f, 1.0f));
        EXPECT_TRUE(Find("Paper")->Rect().ContainsWorldPoint(dab->Rect().WorldPosition()));
    }
    EXPECT_NEAR((OnScreen("CrayonRed") - home).Length(), 0.0f, 0.5f) << "back in the pot";

    Draw("CrayonBlue", -40);
    const std::vector<const Node*> both = Dabs();
    EXPECT_GE(both.size(), red.size() + 8);
    EXPECT_EQ(both.back()->GetImage()->GetColor(), Platform::Color(0.35f, 0.66f, 0.94f, 1.0f));

    // Carried over the wall beside the paper, a crayon leaves nothing.
    PickUp("CrayonGreen");
    CarryTo(OnScreen("Curtains"));
    for (int i = 0; i < 6; ++i) {
        MoveFinger({12, 0});
    }
    Lift();
    EXPECT_EQ(Dabs().size(), both.size());
}

TEST_F(BedroomRoom, ATapOnThePaperStampsTheStampPickedLastAndShowsItBeside) {
    EXPECT_EQ(SpriteOf("Choice/Ink"), "sprites/bedroom/stamps/stamp_star");
    Stamp({-80, 0});
    EXPECT_EQ(StampsOf("star")->Showings().size(), 1u) << "the star is chosen at first";
    ChooseStamp("moon");
    EXPECT_EQ(Heard("stamps stamp_moon"), 1);
    EXPECT_EQ(SpriteOf("Choice/Ink"), "sprites/bedroom/stamps/stamp_moon");
    Stamp({0, 0});
    Stamp({60, 50});
    EXPECT_EQ(StampsOf("moon")->Showings().size(), 2u);
    EXPECT_EQ(StampsOf("star")->Showings().size(), 1u);
    const Node* last = StampsOf("moon")->Showings().back();
    EXPECT_NEAR((last->Rect().WorldPosition() - (OnScreen("Paper") + Vector2(60, 50))).Length(), 0.0f, 0.5f);
    // One star and two moons; picking a stamp from the palette does not count as stamping.
    EXPECT_EQ(Heard("paper ev_stamped"), 3);
    for (const std::string& kind : kStampKinds) {
        ChooseStamp(kind);
        EXPECT_EQ(SpriteOf("Choice/Ink"), "sprites/bedroom/stamps/stamp_" + kind);
        // Checks every kind against every pick, so a stamp left active beside the new one is
        // caught as well as one that fails to switch on.
        for (const std::string& other : kStampKinds) {
            EXPECT_EQ(StampsOf(other)->IsActive(), other == kind) << kind << " picked, " << other;
        }
    }
}

TEST_F(BedroomRoom, TheLampLightsTheCornerAndWhenItGoesOffTheDancingTeddyLiesStill) {
    EXPECT_FALSE(Find("LampLight")->IsActiveSelf());
    TapOn("Lamp");
    EXPECT_TRUE(Find("LampLight")->IsActiveSelf());
    // Red well above blue is what counts as warm; with the lamp off the two must be within 0.1 of
    // each other.
    EXPECT_GT(Find("Lamp/Shade")->GetImage()->GetColor().r - Find("Lamp/Shade")->GetImage()->GetColor().b,
              0.4f)
        << "a warm shade";
    // Eight frames leave the teddy in mid-dance, so its turn is not zero when it is read below.
    TapOn("Teddy", 8);
    ASSERT_TRUE(Obj("Teddy")->Tweener().IsTweenPlaying("dance"));
    EXPECT_NE(Rounded(Find("Teddy")->Rect().LocalRotation()), "0");
    TapOn("Lamp", 40);
    EXPECT_FALSE(Find("LampLight")->IsActiveSelf());
    EXPECT_FALSE(Obj("Teddy")->Tweener().IsTweenPlaying("dance")) << "bedtime";
    EXPECT_EQ(Rounded(Find("Teddy")->Rect().LocalRotation()), "0");
    EXPECT_EQ(Heard("teddy ev_teddy_sleeps"), 1);
    const Platform::Color off = Find("Lamp/Shade")->GetImage()->GetColor();
    EXPECT_LT(off.r - off.b, 0.1f);
}

TEST_F(BedroomRoom, CurtainsOpenAndShutAndTakeTheColourOfTheSwatchTapped) {
    struct Step {
        const char* tap;
        const char* sprite;
    };
    // Each step starts from the one before, so the order matters. A swatch changes the colour but
    // leaves the curtains open or shut, a tap on them does the opposite, and the second blue tap
    // must change nothing.
    const Step steps[] = {
        {"Curtains", "curtain_pink_closed"},   {"SwatchYellow", "curtain_yellow_closed"},
        {"Curtains", "curtain_yellow_open"},   {"SwatchBlue", "curtain_blue_open"},
        {"SwatchBlue", "curtain_blue_open"},   {"Curtains", "curtain_blue_closed"},
        {"SwatchPink", "curtain_pink_closed"}, {"Curtains", "curtain_pink_open"},
    };
    EXPECT_EQ(SpriteOf("Curtains"), "sprites/bedroom/curtain_pink_open");
    for (const Step& step : steps) {
        TapOn(step.tap, 24);
        EXPECT_EQ(SpriteOf("Curtains"), std::string("sprites/bedroom/") + step.sprite)
            << "after " << step.tap;
    }
}

TEST_F(BedroomRoom, AHalfDoneRoomIsTheSameAfterLeavingAndComingBack) {
    DoHalfTheRoom();
    const auto before = State();
    ASSERT_GE(std::stoi(before.at("Cleaned")), 4);
    // Without this, a stroke that drew nothing would let the comparison below pass with two empty
    // drawings.
    ASSERT_NE(before.at("Dabs"), "");
    LeaveAndComeBack();
    world->Step(30, kDt);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Heard("Smudge3 ev_spot_clean"), 1) << "coming back cleans nothing again";

    // And it goes on from there.
    PickUp("Duster");
    // Smudge1 was left at 2 rubs, so one more finishes it only if those two were kept.
    Rub("Smudge1", 1);
    EXPECT_TRUE(Spot("Smudge1")->IsDone());
    Lift();
    Stamp({0, 60});
    // The two hearts from before plus the new one, stamped without choosing again, so the choice
    // has been kept as well.
    EXPECT_EQ(StampsOf("heart")->Showings().size(), 3u);
}

TEST_F(BedroomRoom, QuitInsideTheRoomAndStartedAgainEverythingIsWhereTheChildLeftIt) {
    DoHalfTheRoom();
    const auto before = State();
    // The window closed in the middle of the room, without going back to the lobby.
    world->Rt().RequestQuit();
    world->Step(1, kDt);

    Start();
    EnterFromMenu();
    world->Step(30, kDt);
    EXPECT_EQ(State(), before);
    TapOn("Pillow");
    EXPECT_EQ(std::to_string(Cleaned()), before.at("Cleaned")) << "a plumped pillow is not plumped twice";
}

TEST_F(BedroomRoom, ADamagedDrawingInTheSaveKeepsTheMarksBeforeTheDamage) {
    Draw("CrayonRed", 0);
    ChooseStamp("flower");
    Stamp({-50, 0});
    Stamp({50, 0});
    const size_t dabs = Dabs().size();
    TapAt("Canvas/Room/Home");
    // The running world has to be gone before the save is edited, so that nothing still playing
    // can write over the change.
    world.reset();

    // Break the third dab and the second stamp of the saved drawing.
    const std::filesystem::path file = m_data / "ptddata.txt";
    nlohmann::ordered_json saved = nlohmann::ordered_json::parse(std::ifstream(file));
    int damaged = 0;
    Damage(saved, damaged);
    // One is the crayon drawing, the other the two flowers. The kinds without stamps have no ';'
    // and stay untouched.
    ASSERT_EQ(damaged, 2) << saved.dump();
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before Start() reads it.
    std::ofstream(file) << saved.dump();

    Start();
    EnterFromMenu();
    world->Step(2, kDt);
    // The third dab is broken, so the two before it stay and all after it are lost; of the two
    // flowers, only the first is left.
    EXPECT_EQ(Dabs().size(), 2u) << "the dabs before the damaged one of " << dabs;
    EXPECT_EQ(StampsOf("flower")->Showings().size(), 1u);
    Draw("CrayonBlue", 50);
    EXPECT_GT(Dabs().size(), 2u) << "and the paper takes new drawing";
}

TEST_F(BedroomRoom, TheHintHandShowsTheDusterTheWayToTheWindowAndThenTheSpongeToTheFloor) {
    auto* hand = Find("HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    // Turns the hand's waiting time into frames, with 8 to spare for it to appear.
    world->Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    ASSERT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->Shown(), 0) << "the duster to the first smudge";
    world->Tap({5, 5});
    EXPECT_FALSE(hand->IsShowing()) << "a touch stops it";
    CleanWith("Duster", kSmudges);
    world->Step(static_cast<int>(hand->m_wait / kDt) + 8, kDt);
    ASSERT_TRUE(hand->IsShowing());
    // The hints run through the smudges first, 0 to 2, so the first stain is number 3.
    EXPECT_EQ(hand->Shown(), static_cast<int>(kSmudges.size())) << "then the sponge to the floor";
}

// The room played through on a tablet and on a wide phone, by one finger, as a child would.
class BedroomTour : public BedroomRoom, public ::testing::WithParamInterface<Vector2> {
protected:
    // The test parameter becomes the screen size; all the helpers work from positions found on
    // that screen, so they need no change.
    Vector2 Screen() const override { return GetParam(); }
};

TEST_P(BedroomTour, FromDirtyToConfettiEverythingTheChildNeedsStaysOnTheScreen) {
    world->Step(40, kDt);
    SavePicture("dirty");
    const Vector2 screen = Screen();
    for (const char* thing :
         {"Home", "Duster", "Sponge", "Lamp", "Curtains", "Paper", "Pillow", "Blanket", "Teddy"}) {
        // Only each thing's own point is checked, so an edge may still reach past the screen.
        const Vector2 at = OnScreen(thing);
        EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y) << thing;
    }
    Draw("CrayonRed", 40);
    Draw("CrayonBlue", 0);
    ChooseStamp("heart");
    Stamp({-100, -60});
    Stamp({100, -60});
    TapOn("Lamp");
    TapOn("SwatchYellow");
    TapOn("Curtains");
    TapOn("Teddy", 10);
    SavePicture("play");
    // A second tap undoes the first, so the curtains are open again for the later pictures.
    TapOn("Curtains");
    CleanEverything();
    ASSERT_EQ(Heard("bedroom ev_bedroom_clean"), 1);
    world->Step(30, kDt);
    SavePicture("confetti");
    // Gives the confetti time to end before the picture of the clean room is taken.
    world->Step(64 * 12, kDt);
    SavePicture("clean");
    EXPECT_EQ(CleaningFile(), R"({"m_lastCleanedScene":"bedroom"})");
}

INSTANTIATE_TEST_SUITE_P(TabletAndPhone, BedroomTour,
                         ::testing::Values(Vector2(1024, 768), Vector2(1280, 800), Vector2(2340, 1080)),
                         [](const ::testing::TestParamInfo<Vector2>& p) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is joined with an "x", as in "1024x768".
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
