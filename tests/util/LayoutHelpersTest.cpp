/*
 * Checks the layout helpers on small node trees built in memory: sizes, rotations, positions
 * against a parent or the root canvas, screen conversion and overlap, then the text, image,
 * tree-walking and event helpers. Rectangles from the helpers carry their centre in x and y, with
 * y growing upwards, and the expected numbers rest on that. A parent owns its children through
 * unique_ptr, so the raw pointers used here last only as long as their root. Several tests change
 * one node step by step, so their later checks depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/CanvasScaler.h"
#include "platform/Image.h"
#include "platform/LayoutRect.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "testkit/HeadlessWorld.h"
#include "util/EventTriggerExt.h"
#include "util/ImageExtensions.h"
#include "util/NodeTreeExt.h"
#include "util/RectExt.h"
#include "util/RectTransformExtensions.h"
#include "util/TextExt.h"

using namespace Vantry::Generic;
using Vantry::Platform::Node;
using Vantry::Platform::Rect;
using Vantry::Platform::Vector2;
using RT = RectTransformExtensions;

namespace {

// Root canvas (scale 2, half-size 320 x 200 layout units) > panel at (100, 50) > item at (10, 20).
struct CanvasTree {
    // Owns the whole tree; panel and item below are borrowed pointers into it and die with it.
    std::unique_ptr<Node> root = std::make_unique<Node>("Canvas");
    Node* panel = nullptr;
    Node* item = nullptr;
    CanvasTree() {
        root->AddScaler();
        // Half the canvas size times its scale: 320 x 2 and 200 x 2.
        root->Rect().SetAnchoredPosition({640, 400});
        root->Rect().SetLocalScale({2, 2});
        root->Rect().SetSizeDelta({640, 400});
        panel = root->AddChild(std::make_unique<Node>("Panel"));
        // The panel gets no size here, so it keeps the default 100 x 100 that a later test expects
        // of it.
        panel->Rect().SetAnchoredPosition({100, 50});
        item = panel->AddChild(std::make_unique<Node>("Item"));
        item->Rect().SetAnchoredPosition({10, 20});
        item->Rect().SetSizeDelta({40, 30});
    }
};

}  // namespace

TEST(RectExtTest, CentreBasedIntersectionCountsTouchingEdges) {
    struct Case {
        Rect a, b;
        bool expected;
    };
    // Boxes meet when the centre distance on both axes is at most half the sum of the sizes: 10
    // against (10 + 10) / 2 touches, 10.01 does not. In the last row 6 exceeds (4 + 4) / 2 on x,
    // so the overlap on y does not help.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, true},  // touching on x
        {{0, 0, 10, 10}, {10.01f, 0, 10, 10}, false},
        {{0, 0, 10, 10}, {0, -10, 10, 10}, true},  // touching on y
        {{0, 0, 10, 10}, {0, 10.01f, 10, 10}, false},
        {{0, 0, 10, 10}, {3, 3, 2, 2}, true},  // inside
        {{0, 0, 4, 40}, {6, 0, 4, 4}, false},  // overlap on y only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectExt::Intersects(c.a, c.b), c.expected) << c.b.x << "," << c.b.y;
        // The answer must not depend on which rectangle comes first.
        EXPECT_EQ(RectExt::Intersects(c.b, c.a), c.expected) << "swapped " << c.b.x << "," << c.b.y;
    }
}

TEST(RectTransformTest, SetSizeMovesEdgesAboutThePivot) {
    struct Case {
        Vector2 pivot;
        float leftMove, rightMove;
    };
    // The width grows from the default 100 to 120, and the pivot decides how the extra 20 is
    // shared: 10 to each side from the middle, all to the right with the pivot at the left edge,
    // all to the left with it at the right edge.
    const Case cases[] = {{{0.5f, 0.5f}, -10, 10}, {{0, 0}, 0, 20}, {{1, 0}, -20, 0}};
    for (const auto& c : cases) {
        Node parent("P");
        Node* n = parent.AddChild(std::make_unique<Node>("N"));
        n->Rect().SetPivot(c.pivot);
        n->Rect().SetAnchoredPosition({5, 5});
        // The edges are noted before the resize because the table holds movements, not positions.
        const Vector2 lo = n->Rect().OffsetMin();
        const Vector2 hi = n->Rect().OffsetMax();
        RT::SetSize(n->Rect(), Vector2(120, 100));
        EXPECT_FLOAT_EQ(n->Rect().OffsetMin().x - lo.x, c.leftMove);
        EXPECT_FLOAT_EQ(n->Rect().OffsetMax().x - hi.x, c.rightMove);
        EXPECT_FLOAT_EQ(n->Rect().OffsetMin().y, lo.y);
        EXPECT_EQ(RT::Size(n->Rect()), Vector2(120, 100));
        EXPECT_EQ(n->Rect().AnchorMin(), Vector2(0.5f, 0.5f));
    }
}

TEST(RectTransformTest, SetSizeKeepsStretchedAnchors) {
    Node parent("P");
    parent.Rect().SetSizeDelta({200, 200});
    Node* n = parent.AddChild(std::make_unique<Node>("N"));
    n->Rect().SetAnchorMin({0, 0});
    n->Rect().SetAnchorMax({1, 1});
    n->Rect().SetSizeDelta({0, 0});
    // With anchors on the parent's corners, the size is the parent's 200 x 200 plus the size
    // delta. The setter therefore has to arrive at a delta of (-50, 50) instead of storing 150 x
    // 250 directly, which would give 350 x 450.
    RT::SetSize(n->Rect(), Vector2(150, 250));
    EXPECT_EQ(RT::Size(n->Rect()), Vector2(150, 250));
    EXPECT_EQ(n->Rect().AnchorMax(), Vector2(1, 1));
}

TEST(RectTransformTest, SetMaxSizeScalesOnlyWhenTooLarge) {
    Node n("N");
    n.Rect().SetSizeDelta({200, 100});
    // The larger side is brought to the limit and the other follows: 50 / 200 = 0.25, so 100
    // becomes 25.
    RT::SetMaxSize(n.Rect(), 50);
    EXPECT_EQ(RT::Size(n.Rect()), Vector2(50, 25));
    n.Rect().SetSizeDelta({40, 30});
    // 40 x 30 already fits; the limit does not enlarge it to 50.
    RT::SetMaxSize(n.Rect(), 50);
    EXPECT_EQ(RT::Size(n.Rect()), Vector2(40, 30));
}

TEST(RectTransformTest, SizeRoundsToTwoDecimalsWhenAsked) {
    Node n("N");
    n.Rect().SetSizeDelta({10.126f, 3.3349f});
    EXPECT_FLOAT_EQ(RT::Size(n.Rect(), true).x, 10.13f);
    EXPECT_FLOAT_EQ(RT::Size(n.Rect(), true).y, 3.33f);
    EXPECT_FLOAT_EQ(RT::Size(n.Rect(), false).x, 10.126f);
}

TEST(RectTransformTest, RotationReadsWholeDegreesWithinOneTurn) {
    struct Case {
        float parent, self, expected;
    };
    // Parent and own angle are added, rounded with halves to even, then wrapped: 30 + 40.5 = 70.5
    // gives 70, while 41.5 gives 42. Rounding has to come before wrapping, or 359.7 would read 360
    // instead of 0.
    const Case cases[] = {{0, -90, 270},   {30, 40.5f, 70}, {0, 41.5f, 42},
                          {180, 360, 180}, {0, 359.7f, 0},  {0, -720, 0}};
    for (const auto& c : cases) {
        Node parent("P");
        parent.Rect().SetLocalRotation(c.parent);
        Node* n = parent.AddChild(std::make_unique<Node>("N"));
        n->Rect().SetLocalRotation(c.self);
        EXPECT_EQ(RT::Rotation(n->Rect()), c.expected) << c.parent << " + " << c.self;
    }
    Node parent("P");
    parent.Rect().SetLocalRotation(30);
    Node* n = parent.AddChild(std::make_unique<Node>("N"));
    // The angle given is the total one, so the parent's 30 is taken off before it is stored
    // locally.
    RT::SetRotation(n->Rect(), 90.0f);
    EXPECT_FLOAT_EQ(n->Rect().LocalRotation(), 60.0f);
}

TEST(RectTransformTest, PositionsAgainstRootAndOther) {
    CanvasTree t;
    EXPECT_EQ(RT::GetRect(t.item->Rect()), (Rect{10, 20, 40, 30}));
    // The anchored positions add up, 10 + 100 and 20 + 50; the canvas scale of 2 plays no part.
    EXPECT_EQ(RT::RectAgainstRoot(*t.item), (Rect{110, 70, 40, 30}));
    // The offset covers the ancestors only; the item's own (10, 20) is left out.
    EXPECT_EQ(RT::OffsetToRoot(*t.item), Vector2(100, 50));
    EXPECT_EQ(RT::RectAgainstOther(*t.item, t.panel), (Rect{10, 20, 40, 30}));
    EXPECT_EQ(RT::RectAgainstOther(*t.item, t.root.get()), (Rect{110, 70, 40, 30}));
    EXPECT_EQ(RT::RectAgainstRoot(*t.panel), (Rect{100, 50, 100, 100}));
    EXPECT_EQ(RT::RectWithOffset(t.item->Rect(), t.panel->Rect()), (Rect{110, 70, 40, 30}));
    // A rectangle passed as its own offset is not added twice, which would give (20, 40).
    EXPECT_EQ(RT::RectWithOffset(t.item->Rect(), t.item->Rect()), (Rect{10, 20, 40, 30}));
}

TEST(RectTransformTest, RectanglesAgainstRootFollowAnchorsAndPivots) {
    // The canvas is 640 x 400 (scaled 2: scales are left out); Panel is the canvas's centred 200 x 100 box
    // at (100, 50). Each case puts Item, 40 x 30, into Panel by anchors, pivot and anchored position.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        Vector2 centre;
    };
    // Seen from the canvas centre, the panel spans x 0 to 200 and y 0 to 100. The bottom-edge
    // anchor is thus (100, 0), and adding (10, 20) gives (110, 20); hanging from the top at y 100,
    // an item 30 high has its centre at 85.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 30}, {110, 70}},
        {"on the bottom edge", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {10, 20}, {40, 30}, {110, 20}},
        {"lower-left corner, pivot there", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 30}, {20, 15}},
        {"top edge, hanging from its top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {40, 30}, {100, 85}},
        {"stretched along the bottom", {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 15}, {0, 30}, {100, 15}},
        {"stretched over the whole panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}},
    };
    for (const auto& c : cases) {
        CanvasTree t;
        t.panel->Rect().SetSizeDelta({200, 100});
        Vantry::Platform::LayoutRect& rt = t.item->Rect();
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.pos);
        // Set after the anchors because its meaning depends on them: a delta of 0 is no extent at
        // all between equal anchors, but the full parent extent between stretched ones.
        rt.SetSizeDelta(c.sizeDelta);
        const Rect r = RT::RectAgainstRoot(*t.item);
        EXPECT_EQ(Vector2(r.x, r.y), c.centre) << c.what;
        EXPECT_EQ(Vector2(r.width, r.height), rt.Size()) << c.what;
        // Anchors and pivot are absorbed by the offset, so a plain sum with the anchored position
        // still lands on the centre. For the item hanging from the top the offset is (100, 85),
        // not the panel's (100, 50).
        EXPECT_EQ(rt.AnchoredPosition() + RT::OffsetToRoot(*t.item), c.centre) << c.what;
        // Against the panel, the origin is the panel's centre, hence the subtraction of (100, 50).
        const Rect inPanel = RT::RectAgainstOther(*t.item, t.panel);
        EXPECT_EQ(Vector2(inPanel.x, inPanel.y), c.centre - Vector2(100, 50)) << c.what;
    }
    // The parent's own anchors and pivot count the same way: the panel hangs from the canvas's top edge.
    CanvasTree t;
    t.panel->Rect().SetSizeDelta({200, 100});
    t.panel->Rect().SetAnchorMin({0.5f, 1});
    t.panel->Rect().SetAnchorMax({0.5f, 1});
    t.panel->Rect().SetPivot({0.5f, 1});
    t.panel->Rect().SetAnchoredPosition({100, -10});
    const Rect r = RT::RectAgainstRoot(*t.item);
    // From the canvas's top edge at 200, go down 10 to the panel's pivot and 50 to its centre,
    // then up 20 to the item.
    EXPECT_EQ(Vector2(r.x, r.y), Vector2(110, 200 - 10 - 50 + 20));
}

TEST(RectTransformTest, RootCanvasPointsAndEdges) {
    CanvasTree t;
    EXPECT_EQ(RT::GetRootCanvasScaler(*t.item, false), t.root->GetScaler());
    EXPECT_EQ(RT::CenterRootPoint(*t.item), Vector2(320, 200));
    // Against the right edge: 320 - 20; against the upper-left corner: (-300, 185) plus the offset.
    EXPECT_EQ(RT::AnchoredPosFromRoot(*t.item, {1, 0}, {0, 0}), Vector2(300, 0));
    // -320 + 20 and 200 - 15 put the item inside the corner at (-300, 185); the extra (1, 1) is
    // then added unscaled.
    EXPECT_EQ(RT::AnchoredPosFromRoot(*t.item, {-1, 1}, {1, 1}), Vector2(-299, 186));
    EXPECT_EQ(RT::GetScaledPos(*t.item, {10, -4}), Vector2(5, -2));
    // This moves the item by the scaled amount and does not place it there: (10, 20) + (5, -2) =
    // (15, 18). The width and height checks that follow start from this position.
    RT::SetScaledPos(*t.item, {10, -4});
    EXPECT_EQ(RT::Pos(t.item->Rect()), Vector2(15, 18));

    // Width counts the ancestors: |15 + 100| + 40 > 320 + 20 is false; at x 200 it just touches.
    EXPECT_FALSE(RT::IsOutOfWidth(*t.item));
    RT::SetX(t.item->Rect(), 200.0f);
    EXPECT_FALSE(RT::IsOutOfWidth(*t.item));
    // 200.5 + 100 + 40 = 340.5 passes the limit of 340, whereas exactly 340 still counts as
    // inside.
    RT::SetX(t.item->Rect(), 200.5f);
    EXPECT_TRUE(RT::IsOutOfWidth(*t.item));
    // Height uses the element's own y only: |18 + 170| + 30 > 200 + 15.
    EXPECT_TRUE(RT::IsOutOfHeight(*t.item, {0, 170}));
    // 18 + 167 + 30 = 215 equals the limit of 200 + 15, so touching is allowed for the height as
    // well.
    EXPECT_FALSE(RT::IsOutOfHeight(*t.item, {0, 167}));
    // Gives the sign per axis of the difference between the anchored positions, ancestors left
    // out: 200.5 is right of 100 and 18 is below 50. Counted from the root, the item's y would be
    // 68 and the second sign would flip.
    EXPECT_EQ(RT::PivotAgainstOther(t.item->Rect(), t.panel->Rect()), Vector2(1, -1));
}

TEST(RectTransformTest, CanvasScalerFoundAmongDescendantsOnlyWhenAsked) {
    Node root("Root");
    Node* a = root.AddChild(std::make_unique<Node>("A"));
    Node* b = a->AddChild(std::make_unique<Node>("B"));
    // The scaler sits on a sibling branch, not above C, so walking up from C cannot reach it; the
    // search has to go to the root and down again.
    b->AddScaler();
    Node* c = root.AddChild(std::make_unique<Node>("C"));
    EXPECT_EQ(RT::GetRootCanvasScaler(*c, false), nullptr);
    EXPECT_EQ(RT::GetRootCanvasScalerNode(*c, true), b);
    EXPECT_EQ(RT::GetRootCanvasScalerRectTransform(*c, true), &b->Rect());
}

TEST(RectTransformTest, ScreenPositionToCanvasUsesTheRuntimeScreen) {
    // Sets the screen size that the conversions below read, so it has to exist before them.
    Scour::Testing::HeadlessWorld world({1280, 800});
    auto canvas = std::make_unique<Node>("Canvas");
    canvas->Rect().SetSizeDelta({640, 400});
    // The stage takes over the canvas; the returned pointer stays usable while the world lives.
    Node* c = world.GetStage().AddRoot(std::move(canvas));
    Node* n = c->AddChild(std::make_unique<Node>("N"));
    EXPECT_EQ(RT::ScreenToAnchoredPos(*c, {640, 400}), Vector2(0, 0));
    EXPECT_EQ(RT::ScreenToAnchoredPos(*c, {0, 0}), Vector2(-320, -200));
    // The 1280 x 800 screen maps onto the 640 x 400 canvas at one half, with the origin moved to
    // the centre: 1280 / 2 - 320 = 320 and 200 / 2 - 200 = -100.
    EXPECT_EQ(RT::ScreenToAnchoredPos(*c, {1280, 200}), Vector2(320, -100));
    RT::SetFromScreenPos(n->Rect(), *c, {960, 600});
    EXPECT_EQ(RT::Pos(n->Rect()), Vector2(160, 100));
}

TEST(RectTransformTest, IntersectsWithOffsetPlacesTheFirstRectangle) {
    Node a("A");
    Node b("B");
    a.Rect().SetSizeDelta({10, 10});
    b.Rect().SetSizeDelta({10, 10});
    b.Rect().SetAnchoredPosition({30, 0});
    EXPECT_FALSE(RT::Intersects(a.Rect(), b.Rect()));
    // With the offset, the first centre is at 20 and the second at 30: a distance of 10 equals
    // half of 10 + 10, so they touch. At 19.9 the gap is 10.1 and they do not.
    EXPECT_TRUE(RT::Intersects(a.Rect(), b.Rect(), {20, 0}));
    EXPECT_FALSE(RT::Intersects(a.Rect(), b.Rect(), {19.9f, 0}));
}

TEST(RectTransformTest, FloatArraySettersUseWhatIsGiven) {
    Node n("N");
    n.Rect().SetAnchoredPosition({1, 2});
    const float one[] = {7};
    // One value replaces x alone and y keeps its 2; of the three values used further down, the
    // third is ignored.
    RT::SetPos(n.Rect(), one);
    EXPECT_EQ(RT::Pos(n.Rect()), Vector2(7, 2));
    const float three[] = {3, 4, 5};
    RT::SetPos(n.Rect(), three);
    EXPECT_EQ(RT::Pos(n.Rect()), Vector2(3, 4));
    RT::SetScale(n.Rect(), three);
    EXPECT_EQ(RT::Scale(n.Rect()), Vector2(3, 4));
    RT::SetDefaultScale(n.Rect());
    EXPECT_EQ(RT::Scale(n.Rect()), Vector2(1, 1));
    // It is the position that gets clamped, each axis to its own limits: x 3 is cut to 2, and y 4
    // is already within 0 to 10.
    RT::Clamp(n.Rect(), {0, 0}, {2, 10});
    EXPECT_EQ(RT::Pos(n.Rect()), Vector2(2, 4));
}

TEST(TextExtTest, ColourChannelsGivenReplaceOnlyThoseAndAlphaIsTheFourth) {
    Node n("Label");
    Vantry::Platform::Text& text = n.AddText();
    text.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    const float two[] = {1.0f, 0.5f};
    // Two values reach red and green only; blue 0.3 and alpha 0.4 must survive.
    TextExt::SetColor(text, two);
    EXPECT_EQ(text.GetColor(), Vantry::Platform::Color(1.0f, 0.5f, 0.3f, 0.4f));
    TextExt::SetAlpha(text, 0.25f);
    EXPECT_EQ(TextExt::Alpha(text), 0.25f);
    EXPECT_EQ(text.GetColor().r, 1.0f);
}

TEST(ImageExtensionsTest, ImageDataRoundTrip) {
    Node parent("P");
    Node* n = parent.AddChild(std::make_unique<Node>("N"));
    auto& img = n->AddImage();
    EXPECT_EQ(ImageExtensions::SpriteName(img), "");
    const Vantry::Platform::Sprite sprite("sprites/room/sun", "sun.svg", {64, 32}, true);
    // The sprite comes from the pointer, and the name inside the data has no effect: reading back
    // gives "sun", not "ignored".
    ImageExtensions::SetImageData(img, &sprite, ImageData("ignored", {12, -3}, {40.004f, 20}, 90));
    const ImageData d = ImageExtensions::ImageData(img);
    EXPECT_EQ(d.m_spriteName, "sun");
    EXPECT_EQ(d.m_pos, Vector2(12, -3));
    // Sizes are read back rounded to two decimals, so 40.004 comes out as 40.
    EXPECT_FLOAT_EQ(d.m_size.x, 40.0f);
    EXPECT_EQ(d.m_rotation, 90.0f);

    // 16 / 40 = 0.4 scales both sides, so the height goes from 20 to 8.
    ImageExtensions::SetMaxSize(img, 16);
    EXPECT_EQ(RT::Size(n->Rect()), Vector2(16, 8));

    const float rg[] = {0.5f, 0.25f};
    ImageExtensions::SetColor(img, rg);
    EXPECT_EQ(img.GetColor(), Vantry::Platform::Color(0.5f, 0.25f, 1, 1));
    ImageExtensions::SetAlpha(img, 0.75f);
    EXPECT_EQ(ImageExtensions::Alpha(img), 0.75f);
    EXPECT_EQ(img.GetColor().g, 0.25f);
}

TEST(NodeTreeExtTest, DepthFirstOnlyWhereAsked) {
    Node root("R");
    Node* a = root.AddChild(std::make_unique<Node>("a"));
    a->AddChild(std::make_unique<Node>("a1"));
    Node* b = root.AddChild(std::make_unique<Node>("b"));
    b->AddChild(std::make_unique<Node>("b1"))->AddChild(std::make_unique<Node>("b11"));
    root.AddChild(std::make_unique<Node>("c"));
    std::string seen;
    // The callback's return value decides whether a node's children are visited. "a" returns
    // false, so a1 is skipped; "b" and "b1" return true and are entered before "c" is reached. The
    // root itself is not passed to the callback.
    NodeTreeExt::IterateChildren(root, [&seen](Node& n) {
        seen += n.Name() + " ";
        return n.Name()[0] == 'b';
    });
    EXPECT_EQ(seen, "a b b1 b11 c ");
}

TEST(EventTriggerExtTest, SameListenerIsNeverAddedTwice) {
    using Vantry::Platform::PointerEventKind;
    Vantry::Platform::PointerEventTrigger trigger;
    int first = 0;
    int second = 0;
    // Two separate objects with equal values: a listener is recognised by the address of its key.
    // Comparing the values would refuse the second listener and leave its counter at 0.
    const int keyA = 0;
    const int keyB = 0;
    EventTriggerExt::AddEventTriggerListener(trigger, PointerEventKind::Click, &keyA,
                                             [&](const auto&) { ++first; });
    EventTriggerExt::AddEventTriggerListener(trigger, PointerEventKind::Click, &keyB,
                                             [&](const auto&) { ++second; });
    // A new lambda under a key already in use for this event kind is not added. Lambdas cannot be
    // compared with each other, so only the key can reveal the repeat.
    EventTriggerExt::AddEventTriggerListener(trigger, PointerEventKind::Click, &keyA,
                                             [&](const auto&) { ++first; });
    EXPECT_EQ(trigger.ListenerCount(PointerEventKind::Click), 2u);
    trigger.Invoke(PointerEventKind::Click, {});
    // Had the repeated listener been added, one click would count 2 here.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(trigger.HasListeners(PointerEventKind::Down));
}
