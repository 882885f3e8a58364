/*
 * Checks how pools of ready-made node copies are filled, shown, taken back, saved and restored for
 * three kinds of owner: boards with one area, cores that spread copies over tap areas, and stacks.
 * Each test loads a JSON scene, drives it with events or taps, steps the world where something
 * takes time, and reads the owner's lists of waiting and shown copies. Copies move between those
 * lists and are switched on or off on the way, so the counts in a test depend on what was sent
 * before. The later tests load a scene twice to see what a save brings back, or ask for pools that
 * are too large or badly placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "pretend/KVData.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveObjectData.h"
#include "pretend/input/CGestureHandler.h"
#include "pretend/logic/ClonePools.h"
#include "pretend/logic/LogicTestScene.h"
#include "pretend/logic/PtdCloneable.h"
#include "pretend/logic/PtdStackCloner.h"
#include "pretend/logic/PtdTapCloneable.h"
#include "pretend/logic/PtdTapCloneableCore.h"

using Scour::Testing::LogicWorld;
using Scour::Testing::OnScreen;
using Vantry::Platform::LogLevel;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;
using Vantry::Pretend::PtdCloneable;
using Vantry::Pretend::PtdStackCloner;
using Vantry::Pretend::PtdTapCloneableCore;

namespace {

// Two sticker boards over the same folders ("extra" has a second "wide", left out). Board sizes its copies
// to a larger side of 100; Half halves them first and caps them at 100. "twice" is matched by two undo
// patterns of Board.
const char* kBoards = R"(
  {"name": "Board", "rect": {"size": [400, 400]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdCloneable",
     "m_reference": "Scene/Main/Board/Sticker", "m_cloneArea": "Scene/Main/Board",
     "m_spriteFolders": ["sprites/logic/stickers", "sprites/logic/extra"], "m_maxCount": 3,
     "m_cloneEvs": [{"m_type": 1, "m_eventId": "wide", "m_maxSize": 100},
                    {"m_type": 1, "m_eventId": "small", "m_maxSize": 100},
                    {"m_type": 1, "m_eventId": "ghost", "m_maxSize": 100},
                    {"m_type": 1, "m_eventId": "round"}],
     "m_undoEvs": [{"m_type": 1, "m_eventId": "undo"}, {"m_type": 1, "m_eventId": "twice"},
                   {"m_type": 1, "m_eventId": "twice"}],
     "m_hasClonedEv": true, "m_clonedEv": {"m_eventId": "cloned"},
     "m_hasUndoneEv": true, "m_undoneEv": {"m_eventId": "undone"}}],
   "children": [{"name": "Sticker", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "Half", "rect": {"pos": [0, 300], "size": [100, 100]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdCloneable",
     "m_reference": "Scene/Main/Half/Sticker", "m_cloneArea": "Scene/Main/Half",
     "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": 2,
     "m_cloneEvs": [{"m_type": 1, "m_eventId": "wide", "m_compareEvType": 0, "m_nativeSizeRatio": 0.5,
                     "m_maxSize": 100},
                    {"m_type": 1, "m_eventId": "mid", "m_nativeSizeRatio": 0.5, "m_maxSize": 100}],
     "m_undoEvs": [{"m_type": 1, "m_eventId": "undo"}]}],
   "children": [{"name": "Sticker", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},)";

// Both owners in kBoards listen to "wide" and "undo", so one such event can move a copy on each of
// them.
class CloneableTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(w.Load(kBoards, &error)) << error;
    }
    PtdCloneable& Board() { return *w.Comp<PtdCloneable>("Board"); }
    Node* Copy(const char* path) { return w.world.GetStage().Find(path); }
    static std::string SpriteOf(const Node* n) {
        // A copy can have an image without a sprite, as after "ghost"; the path is then empty.
        const auto* s = n->GetImage()->GetSprite();
        return s != nullptr ? s->Path() : "";
    }
    // Names of the shown copies, the latest last.
    std::vector<std::string> Shown() {
        // Released() keeps the order in which copies were shown, so comparing the names also
        // checks that order.
        std::vector<std::string> out;
        for (const Node* n : Board().Released()) {
            out.push_back(n->Name());
        }
        return out;
    }

    LogicWorld w;
};

TEST_F(CloneableTest, CopiesComeFromTheTopOfThePoolAndUndoTakesTheLatestBack) {
    // The whole pool of m_maxCount 3 exists before any event. The reference Sticker is itself one
    // of the three; Sticker1 and Sticker2 are made beside it.
    ASSERT_EQ(Board().Items().size(), 3u);
    for (const char* name : {"Sticker", "Sticker1", "Sticker2"}) {
        const Node* n = Copy((std::string("Scene/Main/Board/") + name).c_str());
        ASSERT_NE(n, nullptr) << name;
        EXPECT_FALSE(n->IsActiveSelf()) << name;
    }
    w.Send("wide");
    w.Send("small");
    w.Send("round");
    // Copies are taken from the back of the pool: the last one made goes out first and the
    // reference last.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sticker2", "Sticker1", "Sticker"}));
    for (const Node* n : Board().Released()) {
        EXPECT_TRUE(n->IsActiveSelf());
    }
    // Order among siblings decides what is drawn over what. The reference is the last of three
    // children here because a copy goes to the end when it is shown.
    EXPECT_EQ(Copy("Scene/Main/Board")->Child(2)->Name(), "Sticker") << "the latest is drawn on top";
    w.Send("wide");
    EXPECT_EQ(Shown().size(), 3u) << "an empty pool shows nothing more";
    // The fourth request found no copy, so it was not announced either.
    EXPECT_EQ(w.Heard("cloned").size(), 3u);

    w.Send("undo");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sticker2", "Sticker1"}));
    EXPECT_FALSE(Copy("Scene/Main/Board/Sticker")->IsActiveSelf());
    // Each undo entry that matches takes one copy back, so this single event returns both copies
    // still out.
    w.Send("twice");
    EXPECT_TRUE(Shown().empty()) << "two matching undo patterns take two copies back";
    // One from "undo" and two from "twice".
    EXPECT_EQ(w.Heard("undone").size(), 3u);
    w.Send("undo");
    EXPECT_EQ(w.Heard("undone").size(), 3u) << "nothing shown, nothing undone";
    // The copies go out again last in, first out.
    w.Send("wide");
    // The undos put back Sticker, then Sticker1, then Sticker2, so Sticker2 is on top of the pool
    // again.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sticker2"}));
}

TEST_F(CloneableTest, CopiesAreSizedByRatioAndMaximumFromTheFirstSpriteOfAName) {
    // One event, and the size and sprite expected of the copy that the named object shows for it.
    struct Case {
        const char* object;
        const char* ev;
        Vector2 size;
        const char* sprite;
    };
    // The ratio, where one is given, is applied to the sprite's size first. Without a ratio the
    // larger side is brought to m_maxSize in either direction, so 50 x 20 doubles to 100 x 40.
    // With a ratio the maximum only caps: "mid" is 50 x 20 after halving and stays there.
    const Case cases[] = {
        {"Board", "round", {10, 10}, "sprites/logic/extra/round"},      // no sizing asked: kept
        {"Board", "wide", {100, 40}, "sprites/logic/stickers/wide"},    // 300 x 120 shrinks to 100
        {"Board", "small", {100, 40}, "sprites/logic/stickers/small"},  // 50 x 20 grows to 100
        {"Half", "wide", {100, 40}, "sprites/logic/stickers/wide"},     // 150 x 60, capped at 100
        {"Half", "mid", {50, 20}, "sprites/logic/stickers/mid"},        // 50 x 20, under the cap
    };
    for (const Case& c : cases) {
        w.Send(c.ev);
        const Node* copy = w.Comp<PtdCloneable>(c.object)->Released().back();
        EXPECT_EQ(copy->Rect().Size(), c.size) << c.object << " " << c.ev;
        EXPECT_EQ(SpriteOf(copy), c.sprite) << c.object << " " << c.ev;
        // Refills both pools for the next row. Half has two copies and both "wide" rows reach it,
        // so without this "mid" would find its pool empty and back() would still be a copy made
        // for "wide".
        w.Send("undo");
    }
    // Folders count in the order the scene lists them, so the "wide" in stickers wins over the one
    // in extra.
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("name wide twice: sprites/logic/extra/wide is left out",
                                               LogLevel::Info));
}

TEST_F(CloneableTest, ACopyWithoutASpriteShowsEmptyAndKeepsItsSize) {
    w.Send("ghost");
    // A name without a sprite still uses up a copy on a board; the stack cloner below treats this
    // differently.
    ASSERT_EQ(Shown().size(), 1u);
    const Node* copy = Board().Released().back();
    EXPECT_EQ(copy->GetImage()->GetSprite(), nullptr);
    // The entry sets m_maxSize to 100, yet the copy keeps the 10 x 10 of the reference.
    EXPECT_EQ(copy->Rect().Size(), Vector2(10, 10)) << "no sprite, nothing to size from";
}

TEST_F(CloneableTest, FreedCopiesLeaveBothStacks) {
    w.Send("wide");
    w.Send("small");
    // Sticker2 and Sticker1 are out and the reference Sticker is waiting. Freeing Sticker1 and
    // Sticker takes one node out of each list, and the owner must drop both instead of handing
    // them out later.
    Node* shown = Board().Released().back();
    Node* hidden = Board().Items().back();
    w.world.GetStage().Free(shown);
    w.world.GetStage().Free(hidden);
    w.world.Step(1, 0.125f);
    EXPECT_EQ(Board().Released().size(), 1u);
    EXPECT_TRUE(Board().Items().empty());
    // Two undo entries match but only Sticker2 is left to take back; the second entry has to cope
    // with an empty list.
    w.Send("twice");
    EXPECT_TRUE(Board().Released().empty());
    w.Send("wide");
    // The pool still works with its one surviving copy, even though the reference itself was
    // freed.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sticker2"}));
}

// A core over three tap areas; Pad is a fourth object that places where it is tapped.
const char* kTapBoards = R"(
  {"name": "Core", "rect": {"size": [10, 10]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneableCore", "m_isAutoPlacement": true,
     "m_tapCloneable": ["Scene/Main/A0", "Scene/Main/A1", "Scene/Main/A2"],
     "m_reference": "Scene/Main/Core/Foam", "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": 4,
     "m_cloneEvs": [{"m_type": 1, "m_eventId": "tile", "m_maxSize": 20}],
     "m_spriteSelectedEv": {"m_eventId": "selected"}, "m_allReleasedEv": {"m_eventId": "all_out"}}],
   "children": [{"name": "Foam", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "A0", "rect": {"pos": [-400, 0], "size": [200, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneable"}]},
  {"name": "A1", "rect": {"pos": [0, 0], "size": [200, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneable"}]},
  {"name": "A2", "rect": {"pos": [400, 0], "size": [200, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneable"}]},
  {"name": "Pad", "rect": {"pos": [0, 250], "size": [300, 200]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneableCore",
     "m_tapCloneable": ["Scene/Main/Pad"], "m_reference": "Scene/Main/Pad/Drop",
     "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": 2,
     "m_particleController": "Scene/Main/Sparkle",
     "m_cloneEvs": [{"m_type": 1, "m_eventId": "mid"}, {"m_type": 1, "m_eventId": "ghost"}],
     "m_undoEvs": [{"m_type": 1, "m_eventId": "undo"}],
     "m_hasClonedEv": true, "m_clonedEv": {"m_eventId": "placed"},
     "m_hasUndoneEv": true, "m_undoneEv": {"m_eventId": "unplaced"},
     "m_allReleasedEv": {"m_eventId": "pad_full"}}, {"type": "PtdTapCloneable"}],
   "children": [{"name": "Drop", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "Sparkle", "rect": {"pos": [-600, -300], "size": [10, 10]}},)";

// Core listens to "tile" and Pad to "mid", "ghost" and "undo", so a test can drive one without
// moving the other.
class TapCloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(w.Load(kTapBoards, &error)) << error;
    }
    PtdTapCloneableCore& Core(const char* id) { return *w.Comp<PtdTapCloneableCore>(id); }
    LogicWorld w;
};

TEST_F(TapCloneTest, AutoPlacementGoesRoundTheAreasNearTheirCentres) {
    PtdTapCloneableCore& core = Core("Core");
    // The scene does not say which area comes first, so the test reads the starting index and
    // expects everything else relative to it.
    const int k = core.ActiveIndexPlacement();
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 3);
    const char* areas[] = {"A0", "A1", "A2"};
    for (int i = 0; i < 4; ++i) {
        w.Send("tile");
        ASSERT_EQ(core.Released().size(), static_cast<size_t>(i + 1));
        const Node* copy = core.Released().back();
        // The areas are used in turn and wrap round: starting at k = 2, the four copies land in
        // A2, A0, A1 and A2.
        EXPECT_EQ(copy->Parent()->Name(), areas[(k + i) % 3]) << i;
        const Vector2 p = copy->Rect().AnchoredPosition();
        // Positions are relative to the area that is now the parent. The limits are half of its
        // 200 x 100, so the copy's position lies within it.
        EXPECT_LE(std::abs(p.x), 100.0f) << i;
        EXPECT_LE(std::abs(p.y), 50.0f) << i;
        EXPECT_EQ(p.x, std::floor(p.x)) << "whole numbers";
        // m_maxSize 20 sets the larger side and the other follows the sprite's proportions,
        // whatever the 10 x 10 of the reference.
        EXPECT_EQ(copy->Rect().Size(), Vector2(20, 10));
        // Sizing goes into the rect's size and leaves the scale at 1.
        EXPECT_EQ(copy->Rect().LocalScale(), Vector2(1, 1));
    }
    // With auto placement each event both selects the sprite and places a copy, so no taps are
    // needed here.
    EXPECT_EQ(w.Heard("selected").size(), 4u);
    EXPECT_EQ(w.Heard("all_out").size(), 1u) << "the fourth copy empties the pool";
    // A fifth request meets an empty pool and must leave the four copies as they are.
    w.Send("tile");
    EXPECT_EQ(core.Released().size(), 4u);
}

TEST_F(TapCloneTest, TapsPlaceTheSelectedSpriteWhereTappedUntilThePoolIsEmpty) {
    PtdTapCloneableCore& pad = Core("Pad");
    w.world.Tap(OnScreen({0, 250}));
    EXPECT_TRUE(pad.Released().empty()) << "nothing selected yet";
    // Pad has no auto placement: the event only selects the sprite, and the tap that follows
    // places the copy.
    w.Send("mid");
    w.world.Tap(OnScreen({30, 270}));
    w.world.Step(1, 0.125f);
    ASSERT_EQ(pad.Released().size(), 1u);
    const Node* copy = pad.Released().back();
    EXPECT_EQ(copy->Parent()->Name(), "Pad");
    // Pad's centre is at (0, 250), so the tap at (30, 270) is (30, 20) away from it.
    EXPECT_EQ(copy->Rect().AnchoredPosition(), Vector2(30, 20));
    EXPECT_EQ(copy->Rect().Size(), Vector2(10, 10)) << "no sizing asked";
    const Node* sparkle = w.world.GetStage().Find("Scene/Main/Sparkle");
    // The two nodes have different parents, so they are compared by world position.
    EXPECT_EQ(sparkle->Rect().WorldPosition(), copy->Rect().WorldPosition()) << "particles follow the copy";
    EXPECT_EQ(w.Heard("placed").size(), 1u);

    // A selection is not used up by placing a copy: this second tap needs no new event. It takes
    // the last of the two copies, which is what sets off "pad_full".
    w.world.Tap(OnScreen({-50, 200}));
    w.world.Step(1, 0.125f);
    EXPECT_EQ(pad.Released().size(), 2u);
    EXPECT_EQ(w.Heard("pad_full").size(), 1u);
    // The sprite is still selected, so only the empty pool stops this tap.
    w.world.Tap(OnScreen({0, 250}));
    w.world.Step(1, 0.125f);
    EXPECT_EQ(pad.Released().size(), 2u);

    w.Send("undo");
    EXPECT_EQ(pad.Released().size(), 1u);
    // The copy taken back goes to the end of the waiting list, where the next request will find
    // it.
    EXPECT_FALSE(pad.Items().back()->IsActiveSelf());
    EXPECT_EQ(w.Heard("unplaced").size(), 1u);
    // A name the table lacks clears the selection: taps place nothing.
    w.Send("ghost");
    EXPECT_EQ(pad.SelectedSprite(), nullptr);
    // One copy is free after the undo, so it is the missing selection, not an empty pool, that
    // makes this tap do nothing.
    w.world.Tap(OnScreen({0, 250}));
    w.world.Step(1, 0.125f);
    EXPECT_EQ(pad.Released().size(), 1u);
}

// A stack on a tappable object: the stack cloner shares the object's gesture handler with the tap area.
const char* kStack = R"(
  {"name": "Tube", "rect": {"pos": [0, 0], "size": [300, 300]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdStackCloner", "m_creamRef": "Scene/Main/Tube/Pile/Cream",
     "m_maxItem": 3, "m_spriteFolder": "sprites/logic/cream", "m_creamContainer": "Scene/Main/Tube/Pile",
     "m_cloneEvs": [{"m_type": 1, "m_eventId": "blob"}, {"m_type": 1, "m_eventId": "big"},
                    {"m_type": 1, "m_eventId": "none"}]}],
   "children": [{"name": "Pile", "rect": {"size": [100, 100]}, "children": [
     {"name": "Cream", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]}]},)";

TEST(StackClonerTest, CopiesStackUpwardsAndATapTakesTheBottomOneAway) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kStack, &error)) << error;
    PtdStackCloner& stack = *w.Comp<PtdStackCloner>("Tube");
    // The stack cloner must use the handler its object already has, so that both answer to the
    // same taps.
    EXPECT_EQ(stack.Gestures(), w.Gc()->GetObjectById("Tube")->Gestures()) << "one handler per object";
    w.Send("none");
    // Unlike a board, the stack takes no copy from its pool for a name it has no sprite for.
    EXPECT_TRUE(stack.Stacking().empty()) << "a name without a sprite stacks nothing";
    for (int i = 0; i < 3; ++i) {
        w.Send("blob");
    }
    w.Send("blob");
    ASSERT_EQ(stack.Stacking().size(), 3u) << "three copies in the pool";
    // Two steps make 0.25 s, longer than the slide, so the copies are at rest when their heights
    // are read.
    w.world.Step(2, 0.125f);
    // Reads the heights afresh on each call, from the bottom of the stack to the top.
    auto ys = [&] {
        std::vector<float> out;
        for (const Node* n : stack.Stacking()) {
            out.push_back(n->Rect().AnchoredPosition().y);
        }
        return out;
    };
    // Copies rest 40 apart although each is 50 high, so neighbours overlap by 10.
    EXPECT_EQ(ys(), (std::vector<float>{0, 40, 80}));
    EXPECT_EQ(stack.Stacking()[0]->Rect().Size(), Vector2(60, 50));
    // Kept before the tap, because afterwards index 0 is the copy that was second.
    const Node* bottom = stack.Stacking()[0];

    // The tap lands on the image of Tube; the copies come from Cream, whose image has hit testing
    // off, so they do not catch it.
    w.world.Tap(OnScreen({0, 0}));
    ASSERT_EQ(stack.Stacking().size(), 2u);
    // The copy is hidden, not destroyed.
    EXPECT_FALSE(bottom->IsActiveSelf());
    w.world.Step(2, 0.125f);
    // Each remaining copy has moved down one place, from 40 and 80 to 0 and 40.
    EXPECT_EQ(ys(), (std::vector<float>{0, 40}));
    // The slide takes 0.2 s.
    stack.OnTap({});
    // The steps add up to 0.0625, 0.1875 and 0.25 s, which puts two checks inside the 0.2 s slide
    // and one after it. These fractions are exact in binary, so the sums carry no rounding.
    w.world.Step(1, 0.0625f);
    ASSERT_EQ(stack.Stacking().size(), 1u);
    EXPECT_GT(ys()[0], 0.0f);
    EXPECT_LT(ys()[0], 40.0f);
    w.world.Step(1, 0.125f);
    EXPECT_GT(ys()[0], 0.0f) << "still sliding at 0.1875 s";
    w.world.Step(1, 0.0625f);
    // The last step runs past the end of the slide, and the copy must stop exactly at 0 instead of
    // overshooting.
    EXPECT_EQ(ys(), (std::vector<float>{0}));

    w.Send("big");
    w.world.Step(2, 0.125f);
    // kStack gives no maximum size, so the limit of 200 is the cloner's own. Both sides are
    // halved, which keeps the proportions.
    EXPECT_EQ(stack.Stacking().back()->Rect().Size(), Vector2(200, 50)) << "400 x 100 shrunk to 200";
}

// A saveable pad that takes taps, and a saveable stack, to be left and loaded again.
const char* kKeptCopies = R"(
  {"name": "Pad", "rect": {"pos": [0, 250], "size": [300, 200]}, "image": {},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "PtdTapCloneableCore",
     "m_tapCloneable": ["Scene/Main/Pad"], "m_reference": "Scene/Main/Pad/Drop",
     "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": 3,
     "m_cloneEvs": [{"m_type": 1, "m_eventId": "mid", "m_maxSize": 40}, {"m_type": 1, "m_eventId": "tile"}],
     "m_undoEvs": [{"m_type": 1, "m_eventId": "undo"}],
     "m_hasClonedEv": true, "m_clonedEv": {"m_eventId": "placed"},
     "m_allReleasedEv": {"m_eventId": "pad_full"}}, {"type": "PtdTapCloneable"}],
   "children": [{"name": "Drop", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "Tube", "rect": {"pos": [0, -150], "size": [300, 300]}, "image": {},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "PtdStackCloner",
     "m_creamRef": "Scene/Main/Tube/Pile/Cream", "m_maxItem": 3, "m_spriteFolder": "sprites/logic/cream",
     "m_creamContainer": "Scene/Main/Tube/Pile", "m_cloneEvs": [{"m_type": 1, "m_eventId": "", "m_compareEvType": 1}]}],
   "children": [{"name": "Pile", "rect": {"size": [100, 100]}, "children": [
     {"name": "Cream", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]}]},)";

// What a shown copy looks like: its parent, place, size and sprite.
std::vector<std::string> Looks(const std::vector<Node*>& copies) {
    // Strings rather than nodes are compared, so a look taken before a load can be held against
    // one taken after it. Each copy must have a sprite, since its name is read unchecked.
    std::vector<std::string> out;
    for (const Node* n : copies) {
        const Vector2 p = n->Rect().AnchoredPosition();
        const Vector2 size = n->Rect().Size();
        // std::to_string writes six decimals for these values, so an x of 5 reads "5.000000" in
        // expected lines. The " hidden" ending makes a copy that came back inactive differ from a
        // shown one.
        out.push_back(n->Parent()->Name() + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                      std::to_string(size.x) + "x" + std::to_string(size.y) + " " +
                      n->GetImage()->GetSprite()->Name() + (n->IsActiveSelf() ? "" : " hidden"));
    }
    return out;
}

TEST(KeptCopiesTest, CopiesPlacedByTapsAndStackedComeBackAsTheyWereWhenTheRoomIsLoadedAgain) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kKeptCopies, &error)) << error;
    PtdTapCloneableCore* pad = w.Comp<PtdTapCloneableCore>("Pad");
    w.Send("mid");
    // This copy is a "mid"; the two taps after the next event place "tile" copies, because a tap
    // uses the latest selection.
    w.world.Tap(OnScreen({30, 270}));
    w.Send("tile");
    w.world.Tap(OnScreen({-50, 200}));
    w.world.Tap(OnScreen({100, 300}));
    // The third copy goes back, which leaves one "mid" and one "tile" out and one copy free.
    w.Send("undo");
    // Stacks blob, big, blob, which uses up the pool of three; the "blob" sent after the loop is
    // ignored.
    for (int i = 0; i < 3; ++i) {
        w.Send(i == 1 ? "big" : "blob");
    }
    w.Send("blob");
    w.Comp<PtdStackCloner>("Tube")->OnTap({});  // the bottom one goes
    // Half a second is well over the slide's length. Looks taken earlier would record heights in
    // mid-slide, which a restored stack would not match.
    w.world.Step(4, 0.125f);
    const std::vector<std::string> placed = Looks(pad->Released());
    // The counts are checked here so that the comparison after the load cannot succeed on two
    // empty lists.
    ASSERT_EQ(placed.size(), 2u);
    const std::vector<std::string> stacked = Looks(w.Comp<PtdStackCloner>("Tube")->Stacking());
    ASSERT_EQ(stacked.size(), 2u);
    w.Gc()->Save();

    // Placing the copies and emptying the pool have already been announced once. Clearing the
    // journal leaves only what the second load sends.
    w.journal.lines.clear();
    ASSERT_TRUE(w.Load(kKeptCopies, &error)) << error;
    // The scene was built again, so the components are looked up anew instead of using the
    // pointers from the first load.
    pad = w.Comp<PtdTapCloneableCore>("Pad");
    PtdStackCloner* tube = w.Comp<PtdStackCloner>("Tube");
    EXPECT_EQ(Looks(pad->Released()), placed);
    // No step has run since the load, so the heights must be right from the start.
    EXPECT_EQ(Looks(tube->Stacking()), stacked) << "in their places at once, not sliding there";
    // Restoring copies is silent: neither the single placements nor a full pad may set off events
    // again.
    EXPECT_TRUE(w.Heard("placed").empty());
    EXPECT_TRUE(w.Heard("pad_full").empty());
    EXPECT_EQ(pad->SelectedSprite(), nullptr) << "a cream is picked anew";
    // Two of the three copies came back as shown, so one is waiting.
    EXPECT_EQ(pad->Items().size(), 1u);

    // The one copy left in the pool fills it up.
    w.Send("mid");
    w.world.Tap(OnScreen({0, 250}));
    // The restored copies count as out, so a single new one empties the pool and is announced.
    EXPECT_EQ(w.Heard("pad_full").size(), 1u);
    // Takes another copy off the stack, leaving one for the second save to record.
    tube->OnTap({});
    w.Gc()->Save();
    ASSERT_TRUE(w.Load(kKeptCopies, &error)) << error;
    // This time the pool is saved with all its copies out, and all three must return.
    EXPECT_EQ(w.Comp<PtdTapCloneableCore>("Pad")->Released().size(), 3u);
    EXPECT_EQ(w.Comp<PtdStackCloner>("Tube")->Stacking().size(), 1u);
}

TEST(KeptCopiesTest, SavedCopiesThatDoNotFitAreLeftOutAndTheRestComeBack) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kKeptCopies, &error)) << error;
    auto& pad = w.Gc()->GetObjectById("Pad")->ObjectData();
    // A saved line holds the index of the tap area, x and y, width and height, and the sprite's
    // name. Each unusable line breaks one of these in its own way.
    const std::vector<std::string> broken = {
        "0 10 10 20 20 ghost",   // a sprite the folder lacks
        "1 10 10 20 20 mid",     // an area the core lacks
        "0 999999 0 20 20 mid",  // far off any screen
        "0 0 0 0 20 mid",        // no size
        "0 0 0 20 99999 mid",    // too large
        "zero 0 0 20 20 mid",    // not a number
        "0 5 -7 30 12 tile",     // sound
        "0 1 2 30 12 wide",      // sound
        "0 3 4 30 12 small",     // sound
        "0 7 8 30 12 mid"};      // sound, but the three copies of the pool are out
    // Empties the list first, because AddPair adds to the values under a key and does not replace
    // them.
    pad.SetStrings("tap_clone0", {});
    for (const std::string& line : broken) {
        pad.AddPair(Vantry::Pretend::KVData("tap_clone0", line));
    }
    auto& tube = w.Gc()->GetObjectById("Tube")->ObjectData();
    // "nothing" has no sprite and must not cost a place: blob, big and the next blob fill the pool
    // of three, and the last blob finds none free.
    for (const char* name : {"blob", "nothing", "big", "blob", "blob"}) {
        tube.AddPair(Vantry::Pretend::KVData("stack_clone0", name));
    }
    w.Gc()->Save();
    ASSERT_TRUE(w.Load(kKeptCopies, &error)) << error;
    // Position and size are taken from the record as they stand, not worked out again from the
    // sprite. The six refused lines ahead of these used up no copies.
    EXPECT_EQ(Looks(w.Comp<PtdTapCloneableCore>("Pad")->Released()),
              (std::vector<std::string>{"Pad 5.000000,-7.000000 30.000000x12.000000 tile",
                                        "Pad 1.000000,2.000000 30.000000x12.000000 wide",
                                        "Pad 3.000000,4.000000 30.000000x12.000000 small"}));
    for (size_t i = 0; i < broken.size(); ++i) {
        // Rows 6 to 8 are the sound ones that find a copy. Row 9 is sound too but comes after the
        // pool has run out, so it is logged like the broken ones.
        const bool shown = i >= 6 && i < 9;
        EXPECT_EQ(
            w.world.Rt().GetLog().Contains("leaves out saved copy \"" + broken[i] + "\"", LogLevel::Info),
            !shown)
            << broken[i];
    }
    std::vector<std::string> names;
    for (const Node* n : w.Comp<PtdStackCloner>("Tube")->Stacking()) {
        names.push_back(n->GetImage()->GetSprite()->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"blob", "big", "blob"}))
        << "the unknown name and the fourth left out";
    // Loading trims the stored list to the copies really shown, so the names left out do not
    // linger in the object's data.
    EXPECT_EQ(w.Gc()->GetObjectById("Tube")->ObjectData().GetStrings("stack_clone0"), names)
        << "the record says what is shown";
}

// Pool owners whose scene asks for far more copies than a room can show; each has a pool of `count`.
std::string HugePools(const std::string& count) {
    // The count is pasted into the JSON as it stands, so it must be the text of a number. Only Pad
    // gets clone events; for Board and Tube the size of the pool is all that is looked at.
    return R"(
  {"name": "Board", "rect": {"size": [400, 400]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdCloneable", "m_reference": "Scene/Main/Board/Sticker",
     "m_cloneArea": "Scene/Main/Board", "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": )" +
           count + R"(}],
   "children": [{"name": "Sticker", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "Pad", "rect": {"pos": [0, 250], "size": [300, 200]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneableCore", "m_isAutoPlacement": true,
     "m_tapCloneable": ["Scene/Main/Pad"], "m_reference": "Scene/Main/Pad/Drop",
     "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": )" +
           count + R"(, "m_cloneEvs": [{"m_type": 1, "m_eventId": "mid"}],
     "m_allReleasedEv": {"m_eventId": "pad_full"}}, {"type": "PtdTapCloneable"}],
   "children": [{"name": "Drop", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "Tube", "rect": {"pos": [0, -150], "size": [300, 300]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdStackCloner", "m_creamRef": "Scene/Main/Tube/Pile/Cream",
     "m_maxItem": )" +
           count + R"(, "m_spriteFolder": "sprites/logic/cream", "m_creamContainer": "Scene/Main/Tube/Pile"}],
   "children": [{"name": "Pile", "rect": {"size": [100, 100]}, "children": [
     {"name": "Cream", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]}]},)";
}

TEST(ClonePoolSizeTest, APoolSizeBeyondAnyRoomIsHeldToTheLimitAndTheLastCopyOutIsStillAnnounced) {
    // Taken from the pools' own constant, so the test follows when the limit changes.
    constexpr int kLimit = Vantry::Pretend::ClonePools::kMaxCopies;
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(HugePools(std::to_string(kLimit * 3)), &error)) << error;
    // An unsigned copy of the limit, to compare with size() without mixing signs.
    const size_t limit = kLimit;
    EXPECT_EQ(w.Comp<PtdCloneable>("Board")->Items().size(), limit);
    EXPECT_EQ(w.Comp<PtdStackCloner>("Tube")->Pools().size(), limit);
    PtdTapCloneableCore& pad = *w.Comp<PtdTapCloneableCore>("Pad");
    // A fatal check, because the loop below relies on this exact number to stop one copy short.
    ASSERT_EQ(pad.Items().size(), limit);
    EXPECT_TRUE(w.world.Rt().GetLog().Contains(
        "pool of Drop asks for " + std::to_string(kLimit * 3) + " copies: it gets " + std::to_string(kLimit),
        LogLevel::Info));
    // Runs limit - 1 times. Pad places by itself, so each event puts one copy out without a tap.
    for (size_t i = 0; i + 1 < limit; ++i) {
        w.Send("mid");
    }
    EXPECT_TRUE(w.Heard("pad_full").empty()) << "one copy is still free";
    // The announcement has to go by the copies really made. Waiting for the number the scene asked
    // for, three times the limit, would mean it did not come at all.
    w.Send("mid");
    EXPECT_EQ(w.Heard("pad_full").size(), 1u) << "the pool it got is empty";
    // Asking an empty pool again must not repeat the announcement.
    w.Send("mid");
    EXPECT_EQ(w.Heard("pad_full").size(), 1u);
}

// Copies whose container is the reference itself, or lies inside it: each new copy would copy every copy
// made before it.
const char* kCopiesInTheReference = R"(
  {"name": "Board", "rect": {"size": [400, 400]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdCloneable", "m_reference": "Scene/Main/Board/Sticker",
     "m_cloneArea": "Scene/Main/Board/Sticker", "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": 6}],
   "children": [{"name": "Sticker", "rect": {"size": [10, 10]}, "image": {"hitTest": false}}]},
  {"name": "Pad", "rect": {"pos": [0, 250], "size": [300, 200]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdTapCloneableCore", "m_tapCloneable": ["Scene/Main/Pad"],
     "m_reference": "Scene/Main/Pad", "m_spriteFolders": ["sprites/logic/stickers"], "m_maxCount": 6},
     {"type": "PtdTapCloneable"}]},
  {"name": "Tube", "rect": {"pos": [0, -150], "size": [300, 300]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdStackCloner", "m_creamRef": "Scene/Main/Tube/Pile",
     "m_maxItem": 6, "m_spriteFolder": "sprites/logic/cream", "m_creamContainer": "Scene/Main/Tube/Pile/Inside"}],
   "children": [{"name": "Pile", "rect": {"size": [100, 100]}, "children": [{"name": "Inside"}]}]},)";

// Nodes in the subtree of `node` (itself included) whose name begins with `prefix`.
int CountNamed(const Node& node, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    int n = node.Name().rfind(prefix, 0) == 0 ? 1 : 0;
    for (const auto& child : node.Children()) {
        // Goes into matching nodes as well, so copies nested in other copies are counted and push
        // the total up.
        n += CountNamed(*child, prefix);
    }
    return n;
}

TEST(ClonePoolSizeTest, AContainerInsideTheReferenceGetsNoCopiesOfCopies) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kCopiesInTheReference, &error)) << error;
    // Counting starts above all three owners because the copies of Pad, whose reference is Pad
    // itself, are placed beside it under Main.
    const Node& main = *w.world.GetStage().Find("Scene/Main");
    // An unusable container does not cost any copies: each owner still gets the six it asked for.
    EXPECT_EQ(w.Comp<PtdCloneable>("Board")->Items().size(), 6u);
    EXPECT_EQ(w.Comp<PtdTapCloneableCore>("Pad")->Items().size(), 6u);
    EXPECT_EQ(w.Comp<PtdStackCloner>("Tube")->Pools().size(), 6u);
    // If each copy took along those made before it, the number would double every time: 1, 2, 4,
    // 8, 16 and then 32 after five copies.
    EXPECT_EQ(CountNamed(main, "Sticker"), 6) << "the reference and five copies, none inside another";
    EXPECT_EQ(CountNamed(main, "Pad"), 6);
    EXPECT_EQ(CountNamed(main, "Pile"), 6);
    // Numbering starts after the reference, so 5 is the last of six. Finding it at this path shows
    // that it has the same parent as the reference.
    for (const char* copy : {"Scene/Main/Board/Sticker5", "Scene/Main/Pad5", "Scene/Main/Tube/Pile5"}) {
        EXPECT_NE(w.world.GetStage().Find(copy), nullptr) << copy << ": beside the reference";
    }
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("copies of Sticker cannot go inside it", LogLevel::Info));
}

}  // namespace
