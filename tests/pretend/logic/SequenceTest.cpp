/*
 * Loads small scenes written as JSON text into a headless world, drives them with named events,
 * taps and fixed time steps, and checks what the components did through their getters and the
 * world's journal of heard events. The first half steps a sequence of pages forwards and
 * backwards, where the timing of each send against the running transition decides the outcome. The
 * second half loads palettes whose items come from a sprite folder and checks which item a tap
 * picks. The scene texts end with a comma because they are fragments of an object list, not whole
 * documents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "pretend/PtdObject.h"
#include "pretend/logic/LogicTestScene.h"
#include "pretend/logic/PtdSelection.h"
#include "pretend/logic/PtdSelectionWithContainer.h"
#include "pretend/logic/PtdSequential.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenBehaviours.h"

using Scour::Testing::LogicWorld;
using Scour::Testing::OnScreen;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;
using Vantry::Pretend::PtdSelection;
using Vantry::Pretend::PtdSelectionWithContainer;
using Vantry::Pretend::PtdSequential;

namespace {

// Builds one rotation tween as JSON around the given id and angle. Minimum and maximum duration
// are both 0.5, so the length is fixed and the step counts in the tests can rely on it.
std::string Turn(const char* id, float degrees) {
    return std::string(R"({"type": "TweenRotation", "m_tweenData": {"m_id": ")") + id +
           R"("}, "m_type": 2, "m_rotationData": [{"m_rotation": )" + std::to_string(degrees) +
           R"(, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]})";
}
// Each page carries both tweens the book asks for by id, "in" turning to 10 and "out" to -10. The
// text ends with a comma so that pages can be joined directly.
std::string Page(int i) {
    return R"({"name": "P)" + std::to_string(i) + R"(", "rect": {"size": [50, 50]},
      "behaviours": [{"type": "PtdObject"}, )" +
           Turn("in", 10) + ", " + Turn("out", -10) + "]},";
}

// A book of three pages that come in and go out in 0.5 s each, and an empty book.
const std::string kBook = std::string(R"({"name": "EarlyEar", "rect": {"size": [10, 10]},
  "behaviours": [{"type": "PtdObject"}, {"type": "ComponentProbe", "m_tag": "early"}]},)") +
                          Page(0) + Page(1) + Page(2) + R"(
  {"name": "Book", "rect": {"size": [10, 10]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdSequential",
     "m_sequences": ["Scene/Main/P0", "Scene/Main/P1", "Scene/Main/P2"],
     "m_startTweenId": "in", "m_doneTweenId": "out",
     "m_nextEvs": [{"m_type": 1, "m_eventId": "next"}], "m_prevEvs": [{"m_type": 1, "m_eventId": "prev"}],
     "m_hasLastEv": true, "m_onLastEv": {"m_eventId": "book_done"}}]},
  {"name": "Blank", "rect": {"size": [10, 10]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdSequential", "m_hasLastEv": true,
     "m_onLastEv": {"m_eventId": "blank_done"}}]},)";

// Gives each test a freshly loaded book whose first page is still coming in, because no time is
// stepped here after the load. A test that wants to move on has to call Settle first.
class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Load: the pages contain TweenRotation behaviours, and the registry has
        // to know that type when the scene is built.
        Vantry::Tween::RegisterTweenBehaviours(w.world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(w.Load(kBook, &error)) << error;
    }
    // Looks the component up on each call and dereferences it unchecked, so it needs a scene that
    // loaded and has a node named Book.
    PtdSequential& Book() { return *w.Comp<PtdSequential>("Book"); }
    // Which pages are shown, as "P0 P2".
    std::string Shown() {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            const std::string id = "P" + std::to_string(i);
            // Reads the page's own active flag. A page on its way out still counts as shown until
            // the sequence switches it off.
            if (w.Gc()->GetObjectById(id)->GetNode().IsActiveSelf()) {
                out += (out.empty() ? "" : " ") + id;
            }
        }
        return out;
    }
    // Eight steps of 0.125 s make 1 s, twice the length of a 0.5 s tween, so a transition that was
    // running is over afterwards.
    void Settle() { w.world.Step(8, 0.125f); }

    LogicWorld w;
};

TEST_F(SequenceTest, StepsWaitForTheTransitionAndTheReplacedPageHides) {
    // Checked before this test sends or steps anything: the Blank series has no pages, so its last
    // event is already in the journal, and just once.
    EXPECT_EQ(std::count(w.journal.lines.begin(), w.journal.lines.end(), "early got blank_done Global"), 1)
        << "an empty series is over at once";
    EXPECT_EQ(Shown(), "P0");
    EXPECT_TRUE(Book().IsPlaying()) << "the first page is coming in";
    // This send is dropped, not queued. If it were kept, the next one further down would end at
    // index 2 instead of 1.
    w.Send("next");
    EXPECT_EQ(Book().Index(), 0) << "no step while a page comes in";
    Settle();
    EXPECT_FALSE(Book().IsPlaying());

    w.Send("next");
    EXPECT_EQ(Book().Index(), 1);
    EXPECT_EQ(Shown(), "P0 P1") << "P0 still on its way out";
    // Two steps are 0.25 s, half of the 0.5 s tween, so the following send falls into the middle
    // of the transition.
    w.world.Step(2, 0.125f);
    w.Send("next");
    EXPECT_EQ(Book().Index(), 1) << "no step while a page goes out";
    Settle();
    EXPECT_EQ(Shown(), "P1");

    w.Send("next");
    Settle();
    EXPECT_EQ(Shown(), "P2");
    w.Send("next");
    // Index 3 equals the number of pages and stands for "past the end". Reaching it is what sends
    // book_done.
    EXPECT_EQ(Book().Index(), 3);
    EXPECT_EQ(w.Heard("book_done").size(), 1u);
    // Without this wait the last send could be refused because of the running transition, and the
    // check would say nothing about the end of the series.
    Settle();
    w.Send("next");
    EXPECT_EQ(w.Heard("book_done").size(), 1u) << "past the end, next does nothing";
}

TEST_F(SequenceTest, BackFromPastTheEndShowsTheLastPageAgain) {
    // The wait comes before each send, since a send during a transition is ignored. From index 0
    // the three accepted sends lead to 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        Settle();
        w.Send("next");
    }
    Settle();
    ASSERT_EQ(Book().Index(), 3);
    // Going from 3 back to 2 brings in the same page that was just sent out, so the page coming in
    // and the page to hide could be mixed up.
    w.Send("prev");
    EXPECT_EQ(Book().Index(), 2);
    Settle();
    // A little extra time after the transition, 1.25 s in total, so that a late hide of the page
    // would show up in the check.
    w.world.Step(2, 0.125f);
    EXPECT_EQ(Shown(), "P2") << "shown, not hidden as the page that went";
    w.Send("prev");
    Settle();
    EXPECT_EQ(Shown(), "P1");
    w.Send("prev");
    Settle();
    // The earlier sends went 3 to 2, 2 to 1 and 1 to 0. This fourth one is made at index 0 and
    // must leave the first page where it is.
    w.Send("prev");
    Settle();
    EXPECT_EQ(Book().Index(), 0);
    EXPECT_EQ(Shown(), "P0");
}

// A palette of the four stickers below a 600 x 100 strip that scrolls sideways between -200 and 200.
const char* kPalettes = R"(
  {"name": "Strip", "rect": {"pos": [0, -200], "size": [1200, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdSelection", "m_axis": 0, "m_limit": [-200, 200],
     "m_reference": "Scene/Main/Strip/Item", "m_spriteFolder": "sprites/logic/stickers", "m_maxSize": 60,
     "m_hasSelectedEv": true, "m_senderId": "strip"}],
   "children": [{"name": "Item", "rect": {"size": [10, 10]}, "image": {}}]},
  {"name": "Shelf", "rect": {"pos": [0, 200], "size": [600, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdSelectionWithContainer", "m_axis": 0,
     "m_limit": [-200, 200], "m_reference": "Scene/Main/Shelf/Box", "m_spriteFolder": "sprites/logic/stickers",
     "m_hasSelectedEv": true, "m_senderId": "shelf"}],
   "children": [{"name": "Box", "rect": {"size": [10, 10]}, "children": [
     {"name": "Pic", "rect": {"size": [10, 10]}, "image": {}}]}]},)";

// Covers both palette kinds with the same four sprites. The first item is the reference node
// itself and the others are numbered copies of it, in the order of the sprite names.
TEST(SelectionTest, ATapPicksTheNearestItemWithin200Units) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kPalettes, &error)) << error;
    PtdSelection& strip = *w.Comp<PtdSelection>("Strip");
    ASSERT_EQ(strip.Items().size(), 4u);
    const char* names[] = {"mid", "small", "tile", "wide"};
    const char* nodes[] = {"Item", "Item1", "Item2", "Item3"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(strip.Items()[i].first, names[i]);
        Node* item = strip.Items()[i].second;
        EXPECT_EQ(item->Name(), nodes[i]);
        // Items take no hits of their own, so the choice depends on the distance to the tap and
        // not on which image lies under it.
        EXPECT_FALSE(item->GetImage()->IsHitTarget());
        // The scene's layout would place them; here they stand 100 apart.
        item->Rect().SetAnchoredPosition({-150.0f + 100.0f * static_cast<float>(i), 0});
    }
    // The longer side is brought down to m_maxSize with the proportions kept: 60 / 200 = 0.3, so
    // 200 x 100 becomes 60 x 30.
    EXPECT_EQ(strip.Items()[2].second->Rect().Size(), Vector2(60, 30)) << "200 x 100 shrunk to 60";
    EXPECT_EQ(strip.Items()[1].second->Rect().Size(), Vector2(50, 20)) << "small ones keep their size";

    // With the items at -150 and -50 both are exactly 50 away. The earlier item wins the tie,
    // which is why "mid" is expected.
    w.world.Tap(OnScreen({-100, -200}));  // between mid and small
    w.world.Tap(OnScreen({40, -180}));    // near tile
    // Still inside the strip, which is 1200 wide and reaches to -600, so the distance limit is
    // what rejects this tap.
    w.world.Tap(OnScreen({-560, -200}));  // 410 from the nearest
    // The whole list is compared, so it also proves that the third tap sent nothing.
    EXPECT_EQ(w.Heard(""), (std::vector<std::string>{"mid", "tile"}));

    PtdSelectionWithContainer& shelf = *w.Comp<PtdSelectionWithContainer>("Shelf");
    ASSERT_EQ(shelf.Containers().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        Node* box = shelf.Containers()[i];
        // Here the container takes the sprite's name, while the sprite itself goes to the image on
        // its first child.
        EXPECT_EQ(box->Name(), names[i]);
        EXPECT_EQ(box->Child(0)->GetImage()->GetSprite()->Name(), names[i]);
        box->Rect().SetAnchoredPosition({-150.0f + 100.0f * static_cast<float>(i), 0});
    }
    w.world.Tap(OnScreen({160, 210}));
    // Only the newest entry is read, because the strip's two picks are already in the same list.
    EXPECT_EQ(w.Heard("").back(), "wide");
}

// A palette whose reference item is the palette itself: a copy of it would hold every copy made before.
const char* kPaletteAsItsOwnItem = R"(
  {"name": "Strip", "rect": {"pos": [0, -200], "size": [1200, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdSelection", "m_axis": 0, "m_limit": [-200, 200],
     "m_reference": "Scene/Main/Strip", "m_spriteFolder": "sprites/logic/stickers",
     "m_hasSelectedEv": true, "m_senderId": "strip"}]},)";

// The folder holds four sprites, as the test above shows, yet only one item may result. The
// palette keeps working with its own node as that item and leaves a note in the log.
TEST(SelectionTest, APaletteThatIsItsOwnReferenceMakesNoCopiesOfItself) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kPaletteAsItsOwnItem, &error)) << error;
    PtdSelection& strip = *w.Comp<PtdSelection>("Strip");
    ASSERT_EQ(strip.Items().size(), 1u) << "the reference alone";
    EXPECT_EQ(strip.Items()[0].first, "mid");
    EXPECT_TRUE(strip.GetNode().Children().empty()) << "no copy inside it";
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("selection on Strip has its own area as reference",
                                               Vantry::Platform::LogLevel::Info));
}

}  // namespace
