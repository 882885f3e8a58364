/*
 * Checks two ways of leaving marks in a play scene: a dragged brush that lays dabs on the canvases
 * under its tip, and a floor that stamps a print where it is tapped. Canvas(), PaintObjects() and
 * kStampObjects supply the scene text; EffectWorld loads it at a chosen screen scale, turns layout
 * points into finger positions with Screen() and reads dabs back in layout units with Shown(). The
 * expected places are therefore the same numbers at both scales. Both kinds of mark are limited in
 * number, so much of the checking is about what happens when they run out, are flushed or are
 * partly freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/PtdGameController.h"
#include "pretend/effects/EffectTestScene.h"
#include "pretend/effects/PtdCanvas.h"
#include "pretend/effects/PtdDrawingController.h"
#include "pretend/effects/PtdRenderer.h"
#include "util/RectTransformExtensions.h"

using namespace Vantry;
using Generic::RectTransformExtensions;
using Platform::Node;
using Platform::Vector2;
using Pretend::PtdCanvas;
using Pretend::PtdRenderer;
using Scour::Testing::ComponentProbe;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::ProbeJournal;

namespace {

// Seconds per frame. An eighth is exact in binary, so adding up frames brings in no rounding.
constexpr float kDt = 0.125f;

// A brush whose 20 x 20 tip paints red, a sponge without a tip, a 200 x 200 paper at the centre (3 dabs, not
// recyclable), a wall above the brush's path (3 dabs, recyclable), and two canvases without dabs over the
// paper. Canvas dabs are 12 x 12.
std::string Canvas(const char* name, Vector2 pos, Vector2 size, int capacity, bool recycle) {
    // The canvas is its own drawing area and the Dab child its reference. The text ends in a
    // comma, so another object has to follow it; EffectWorld::Load() appends one last object after
    // whatever it is given.
    const std::string n = name;
    return R"({"name": ")" + n + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + "," +
           std::to_string(pos.y) + R"(], "size": [)" + std::to_string(size.x) + "," + std::to_string(size.y) +
           R"(]},
   "image": {"hitTest": false},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdCanvas", "m_canvasArea": "Scene/Main/)" +
           n + R"(", "m_reference": "Scene/Main/)" + n + R"(/Dab", "m_size": [12, 12], "m_maxCapacity": )" +
           std::to_string(capacity) + R"(, "m_isRecycleable": )" + (recycle ? "true" : "false") + R"(}],
   "children": [{"name": "Dab", "rect": {"size": [5, 5]}, "image": {"hitTest": false}}]},)";
}

std::string PaintObjects() {
    // Empty and Negative lie exactly over Paper, so a stroke that paints the paper crosses them
    // too and tries capacities of 0 and -2 on the way.
    return Canvas("Paper", {0, 0}, {200, 200}, 3, false) + Canvas("Wall", {0, 300}, {200, 100}, 3, true) +
           Canvas("Empty", {0, 0}, {200, 200}, 0, false) + Canvas("Negative", {0, 0}, {200, 200}, -2, false) +
           R"(
  {"name": "Brush", "rect": {"pos": [-400, 0], "size": [80, 80]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable"},
     {"type": "PtdDrawer", "m_drawArea": "Scene/Main/Brush/Tip", "m_color": [1, 0, 0, 1]}],
   "children": [{"name": "Tip", "rect": {"size": [20, 20]}}]},
  {"name": "Sponge", "rect": {"pos": [400, -300], "size": [80, 80]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdDraggable"}]},)";
}

// A floor that stamps a 30 x 30 print where it is tapped, into a layer of its own, and wipes them on an
// event.
const char* kStampObjects = R"(
  {"name": "Floor", "rect": {"pos": [0, 0], "size": [1000, 600]}, "image": {},
   "behaviours": [{"type": "PtdObject"},
     {"type": "PtdRenderer", "m_reference": "Scene/Main/Floor/Print", "m_parentArea": "Scene/Main/Prints",
      "m_flushEvs": [{"m_type": 1, "m_eventId": "ev_wipe"}], "m_hasRenderedEv": true,
      "m_onRenderedEv": {"m_eventId": "ev_stamped"}}],
   "children": [{"name": "Print", "rect": {"pos": [200, 200], "size": [30, 30]}, "image": {"hitTest": false}}]},
  {"name": "Prints", "rect": {"size": [1280, 800]}},)";

// One headless world per screen scale: the root canvas is scaled from 1280 x 800.
class EffectWorld {
public:
    explicit EffectWorld(float screenScale)
        : world({1280 * screenScale, 800 * screenScale}), scale(screenScale) {
        ComponentProbe::s_journal = &journal;
        // The scene text names its behaviours by type, so they must be registered before Load()
        // reads it.
        Scour::Testing::RegisterEffectTestBehaviours(world.Rt().Registry());
    }
    // The pointer is static and outlives this world. It is cleared here, before the members are
    // destroyed, so nothing can reach the journal through it afterwards.
    ~EffectWorld() { ComponentProbe::s_journal = nullptr; }

    void Load(const std::string& objects) {
        std::string error;
        // A failed ASSERT leaves only the function it stands in, so after a failed load the
        // calling test still runs on.
        ASSERT_TRUE(world.LoadSceneText(Scour::Testing::ScaledScene(objects + Scour::Testing::kEar), &error))
            << error;
        // One frame passes before a test touches the scene.
        world.Step(1, kDt);
    }
    // The screen position of a point given in the main screen's layout units.
    Vector2 Screen(Vector2 p) const { return {(640 + p.x) * scale, (400 + p.y) * scale}; }
    Node* Find(const std::string& path) { return world.GetStage().Find("Scene/Main/" + path); }
    Pretend::PtdDrawingController* Drawing() {
        // The controllers are held by their base type, so the drawing one is found by a cast. The
        // result is null if there is none, and callers use it unchecked.
        for (const auto& c : Scour::Testing::DragGameController(world)->Controllers()) {
            if (auto* d = dynamic_cast<Pretend::PtdDrawingController*>(c.get())) {
                return d;
            }
        }
        return nullptr;
    }
    template <class T>
    T* Comp(const char* id) {
        return Scour::Testing::ComponentOf<T>(world, id);
    }
    // Centres of the shown dabs of a canvas, in layout units of the main screen.
    std::vector<Vector2> Shown(const char* canvas) {
        std::vector<Vector2> out;
        // Keeps the order of the canvas's dab list, which is not the order of painting once a dab
        // has been reused. Hidden dabs are left out.
        for (const Node* dab : Comp<PtdCanvas>(canvas)->Renderers()) {
            if (dab->IsActiveSelf()) {
                const Platform::Rect r = RectTransformExtensions::RectAgainstRoot(*dab);
                out.emplace_back(r.x, r.y);
            }
        }
        return out;
    }

    // The journal is declared before the world so that it is destroyed after it: members go in
    // reverse order, and probes in the world may still refer to the journal.
    ProbeJournal journal;
    HeadlessWorld world;
    float scale;
};

// Orders by x, then y, for tests that care where dabs are but not which dab is where.
std::vector<Vector2> Sorted(std::vector<Vector2> v) {
    std::sort(v.begin(), v.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return v;
}

}  // namespace

TEST(DrawingTest, ABrushPaintsTheCanvasesItCrossesAndNoOtherAtEveryScreenScale) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        EffectWorld w(scale);
        w.Load(PaintObjects());
        // The two canvases without dabs count as well: they are known to the controller and merely
        // paint nothing.
        ASSERT_EQ(w.Drawing()->Canvases().size(), 4u);
        // Across the middle in steps of 100 units: the tip overlaps the paper at -100, 0 and 100.
        w.world.Drag(w.Screen({-400, 0}), w.Screen({400, 0}), 8);
        // Three places for a canvas of three dabs, so none has to be moved. At -100 the 20-wide
        // tip spans -110 to -90 and still reaches over the paper's edge; at -200 it does not.
        const std::vector<Vector2> want = {{-100, 0}, {0, 0}, {100, 0}};
        EXPECT_EQ(Sorted(w.Shown("Paper")), want);
        for (const Node* dab : w.Comp<PtdCanvas>("Paper")->Renderers()) {
            EXPECT_TRUE(dab->IsActiveSelf());
            // The size comes from the canvas's m_size, not from the 5 x 5 reference.
            EXPECT_EQ(dab->Rect().Size(), Vector2(12, 12));
            EXPECT_EQ(dab->Parent(), w.Find("Paper"));
        }
        // The wall covers y from 250 to 350, while the tip stays between -10 and 10.
        EXPECT_TRUE(w.Shown("Wall").empty());
        EXPECT_TRUE(w.Comp<PtdCanvas>("Empty")->Renderers().empty());
        EXPECT_TRUE(w.Drawing()->Drawers().empty()) << "the release puts the brush away";
    }
}

TEST(DrawingTest, PastItsLastDabACanvasMovesItsLastOrRecyclesItsOldest) {
    struct Case {
        bool recycle;
        std::vector<Vector2> want;
    };
    // Five places for three dabs. Without recycling, -60 and -40 stay and the third dab moves from
    // -20 to 0 to 20. With recycling, 0 takes over the first dab and 20 the second, so the list
    // reads 0, 20, -20.
    const Case cases[] = {{false, {{-60, 0}, {-40, 0}, {20, 0}}}, {true, {{0, 0}, {20, 0}, {-20, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recycle);
        EffectWorld w(1.0f);
        w.Load(Canvas("Pad", {0, 0}, {200, 200}, 3, c.recycle));
        PtdCanvas* pad = w.Comp<PtdCanvas>("Pad");
        ASSERT_EQ(pad->Renderers().size(), 3u);
        const Platform::Color red{1, 0, 0, 1};
        // Draw() is called directly with a screen position, so neither a brush nor a drag plays a
        // part in this test.
        for (float x : {-60.0f, -40.0f, -20.0f, 0.0f, 20.0f}) {
            pad->Draw(w.Screen({x, 0}), red);
            // Held still: nothing more.
            const std::size_t idx = pad->CurIdx();
            pad->Draw(w.Screen({x, 0}), red);
            // A repeat at the same place must not use up a dab. Otherwise a brush held still would
            // soon push out the earlier dabs.
            EXPECT_EQ(pad->CurIdx(), idx);
        }
        std::vector<Vector2> shown = w.Shown("Pad");
        // Not sorted, as the order shows which dab was moved.
        EXPECT_EQ(shown, c.want);
    }
}

TEST(DrawingTest, ACanvasWithoutDabsDrawsNothingAndSaysSo) {
    EffectWorld w(1.0f);
    w.Load(PaintObjects());
    for (const char* id : {"Empty", "Negative"}) {
        SCOPED_TRACE(id);
        PtdCanvas* canvas = w.Comp<PtdCanvas>(id);
        canvas->Draw(w.Screen({5, 5}), {0, 0, 1, 1});
        EXPECT_TRUE(canvas->Renderers().empty());
        EXPECT_EQ(canvas->CurIdx(), 0u);
        // On a canvas with dabs the reference serves as the first one; here there is no dab for it
        // to become, so it stays as the scene made it.
        EXPECT_TRUE(w.Find(std::string(id) + "/Dab")->IsActiveSelf()) << "its reference is left alone";
    }
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("ptd canvas on Empty has no dabs (capacity 0)",
                                               Platform::LogLevel::Info));
}

TEST(DrawingTest, ReleasingAnotherObjectKeepsTheBrushPainting) {
    EffectWorld w(2.0f);
    w.Load(PaintObjects());
    auto& finger = w.world.Backend();
    // Finger 0 holds the brush to the end of the test. A frame is stepped after each input, so
    // that it is handled before the next one arrives.
    finger.Down(w.Screen({-400, 0}), 0);
    w.world.Step(1, kDt);
    finger.Move(w.Screen({-300, 0}), 0);
    w.world.Step(1, kDt);
    // The brush counts as a drawer once it is being dragged.
    ASSERT_EQ(w.Drawing()->Drawers().size(), 1u);
    // A second finger drags the sponge and lets it go while the brush is held.
    finger.Down(w.Screen({400, -300}), 1);
    w.world.Step(1, kDt);
    finger.Move(w.Screen({300, -300}), 1);
    w.world.Step(1, kDt);
    finger.Up(w.Screen({300, -300}), 1);
    w.world.Step(1, kDt);
    // The sponge's release must take only the sponge out of play; clearing the list at just any
    // release would stop the brush here.
    EXPECT_EQ(w.Drawing()->Drawers().size(), 1u);
    finger.Move(w.Screen({50, 0}), 0);
    w.world.Step(1, kDt);
    // The tip's real place is read back instead of being taken as (50, 0), so the test doesn't
    // depend on how exactly the brush follows the finger.
    const Platform::Rect tip = RectTransformExtensions::RectAgainstRoot(*w.Find("Brush/Tip"));
    ASSERT_LE(std::abs(tip.x), 100.0f) << "the tip is over the paper";
    // A single dab: the move jumps from -300 straight onto the paper, and nothing is painted along
    // the way between the two frames.
    EXPECT_EQ(w.Shown("Paper"), std::vector<Vector2>{Vector2(tip.x, tip.y)});
    finger.Up(w.Screen({50, 0}), 0);
    w.world.Step(1, kDt);
    EXPECT_TRUE(w.Drawing()->Drawers().empty());
}

TEST(DrawingTest, AFreedCanvasOrTipIsNoLongerPainted) {
    EffectWorld w(1.0f);
    w.Load(PaintObjects());
    // Frees the paper, and the first dab of the wall.
    w.world.GetStage().Free(w.Find("Paper"));
    w.world.GetStage().Free(w.Find("Wall/Dab"));
    w.world.Step(1, kDt);
    // Four canvases less the freed paper. The step before this gives the controller a frame in
    // which to drop it.
    EXPECT_EQ(w.Drawing()->Canvases().size(), 3u);
    // The reference is itself one of the wall's three dabs, so freeing it leaves the two copies.
    ASSERT_EQ(w.Comp<PtdCanvas>("Wall")->Renderers().size(), 2u);
    // Along the old paper, then up and across the wall in steps of 100 units.
    const auto dragBrush = [&w](Vector2 to, int steps) {
        // Each stroke starts from where the brush is now, because a drag has to take hold of it
        // there and earlier strokes have moved it.
        const Platform::Rect at = RectTransformExtensions::RectAgainstRoot(*w.Find("Brush"));
        w.world.Drag(w.Screen({at.x, at.y}), w.Screen(to), steps);
    };
    dragBrush({300, 0}, 7);
    EXPECT_TRUE(w.Shown("Wall").empty());
    // This way up misses the wall: the line from (300, 0) to (-400, 300) is only at about y = 171
    // when it passes the wall's left edge at x = -100, well below 250.
    dragBrush({-400, 300}, 6);
    const Platform::Rect at = RectTransformExtensions::RectAgainstRoot(*w.Find("Brush"));
    // Half the wall's height plus half the tip's is 50 + 10 = 60, the furthest apart their centres
    // may be for the two to meet.
    ASSERT_LE(std::abs(at.y - 300.0f), 60.0f) << "the tip reaches the wall";
    dragBrush({400, at.y}, 8);
    const std::vector<Vector2> painted = w.Shown("Wall");
    // The stroke meets the wall at three places, but only two dabs are left, so the wall has to
    // recycle one without touching the freed one.
    EXPECT_EQ(painted.size(), 2u);
    w.world.GetStage().Free(w.Find("Brush/Tip"));
    w.world.Step(1, kDt);
    dragBrush({-400, at.y}, 8);
    // The wall recycles, so a stroke that still painted would move its dabs. Equal lists show that
    // a brush without its tip leaves no mark.
    EXPECT_EQ(w.Shown("Wall"), painted);
}

TEST(StampTest, TapsStampWhereTheFingerIsAndAFlushHidesThemForReuse) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        EffectWorld w(scale);
        w.Load(kStampObjects);
        auto* stamps = w.Comp<PtdRenderer>("Floor");
        ASSERT_NE(stamps, nullptr);
        // The print is only a pattern until the first tap, so it must not show at its own place.
        EXPECT_FALSE(w.Find("Floor/Print")->IsActiveSelf());
        for (int i = 0; i < 10; ++i) {
            // Runs from (-250, 100) to (200, -80), which stays on the 1000 x 600 floor.
            const Vector2 at{-250.0f + 50.0f * static_cast<float>(i), 100.0f - 20.0f * static_cast<float>(i)};
            w.world.Tap(w.Screen(at));
            ASSERT_EQ(stamps->Showings().size(), static_cast<size_t>(i + 1));
            const Node* stamp = stamps->Showings().back();
            // Checked on the screen and then in layout units: at scale 2 the two differ, and a
            // stamp placed in the wrong space would fail one of them.
            EXPECT_EQ(stamp->Rect().WorldPosition(), w.Screen(at));
            const Platform::Rect r = RectTransformExtensions::RectAgainstRoot(*stamp);
            EXPECT_EQ(Vector2(r.x, r.y), at);
            // The layer is already scaled by the root canvas, so a stamp with a scale of its own
            // would come out too large or too small.
            EXPECT_EQ(stamp->Rect().LocalScale(), Vector2(1, 1));
        }
        Node* layer = w.Find("Prints");
        ASSERT_EQ(layer->ChildCount(), 10u);
        int copies = 0;
        for (const auto& c : layer->Children()) {
            copies += c->Name() == "renderer" ? 1 : 0;
        }
        // Ten stamps but nine copies: one child of the layer carries another name and was not made
        // as a copy.
        EXPECT_EQ(copies, 9);
        EXPECT_EQ(w.journal.With("ear got ev_stamped").size(), 10u);

        Scour::Testing::DragGameController(w.world)->BroadcastEvent(nullptr,
                                                                    Pretend::BaseSenderEv("ev_wipe"));
        EXPECT_TRUE(stamps->Showings().empty());
        // A flush moves the stamps from the showing list to the free list; the nodes stay in the
        // layer, hidden.
        EXPECT_EQ(stamps->FreeStamps().size(), 10u);
        for (const auto& c : layer->Children()) {
            EXPECT_FALSE(c->IsActiveSelf());
        }
        // Ten taps on one spot still give ten stamps, unlike a canvas, which ignores a repeat at
        // the same place. The unchanged child count shows that the free stamps were used again.
        for (int i = 0; i < 10; ++i) {
            w.world.Tap(w.Screen({0, 0}));
        }
        EXPECT_EQ(layer->ChildCount(), 10u);
        EXPECT_EQ(stamps->Showings().size(), 10u);
    }
}

TEST(StampTest, PastTheCapTheOldestStampMoves) {
    EffectWorld w(1.0f);
    w.Load(kStampObjects);
    auto* stamps = w.Comp<PtdRenderer>("Floor");
    // Steps of 7 units from x = -400 keep the taps on the floor, whose right edge is at 500, up to
    // i = 128. A cap above 124 would need smaller steps, as the last tap is at kMaxStamps + 4.
    const auto at = [](int i) { return Vector2(-400.0f + 7.0f * static_cast<float>(i), -200.0f); };
    const int taps = static_cast<int>(PtdRenderer::kMaxStamps) + 5;
    for (int i = 0; i < taps; ++i) {
        w.world.Tap(w.Screen(at(i)));
    }
    EXPECT_EQ(stamps->Showings().size(), PtdRenderer::kMaxStamps);
    EXPECT_EQ(w.Find("Prints")->ChildCount(), PtdRenderer::kMaxStamps);
    // Five taps past the cap move the stamps of taps 0 to 4, so the oldest left is that of tap 5,
    // at x = -365. A moved stamp goes to the back of the list.
    EXPECT_EQ(stamps->Showings().front()->Rect().WorldPosition(), w.Screen(at(5)));
    EXPECT_EQ(stamps->Showings().back()->Rect().WorldPosition(), w.Screen(at(taps - 1)));
}

TEST(StampTest, WithoutAStampTapsStampNothingAndSaySo) {
    EffectWorld w(1.0f);
    // The renderer has no m_reference but does have an event to send, so the test can tell that a
    // tap without a stamp stays silent too.
    w.Load(R"({"name": "Floor", "rect": {"size": [400, 400]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdRenderer", "m_parentArea": "Scene/Main/Floor",
     "m_hasRenderedEv": true, "m_onRenderedEv": {"m_eventId": "ev_stamped"}}]},)");
    w.world.Tap(w.Screen({0, 0}));
    EXPECT_TRUE(w.Comp<PtdRenderer>("Floor")->Showings().empty());
    EXPECT_EQ(w.Find("Floor")->ChildCount(), 0u);
    EXPECT_TRUE(w.journal.With("ev_stamped").empty());
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("ptd renderer on Floor has no stamp: taps stamp nothing",
                                               Platform::LogLevel::Info));
}
