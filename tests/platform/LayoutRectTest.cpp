/*
 * Checks the rectangle arithmetic of nodes: anchors, pivot, size and offsets within a parent, then
 * world position, rotation and scale through a chain of parents, and what re-parenting keeps. The
 * tests build the same three-level Tree, change a few properties and compare the results with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/Node.h"

using namespace Vantry::Platform;

namespace {

// The tolerance takes up float rounding from turns and scales.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Root is 400 x 200, parent 200 x 100 and child 20 x 10. The root owns the others, so the two raw
// pointers hold as long as the tree does.
struct Tree {
    std::unique_ptr<Node> root = std::make_unique<Node>("Root");
    Node* parent;
    Node* child;
    Tree() {
        root->Rect().SetSizeDelta({400, 200});
        parent = root->AddChild(std::make_unique<Node>("Parent"));
        parent->Rect().SetSizeDelta({200, 100});
        child = parent->AddChild(std::make_unique<Node>("Child"));
        child->Rect().SetSizeDelta({20, 10});
    }
};

}  // namespace

TEST(LayoutRect, PointAnchorsPlaceThePivotRelativeToTheAnchor) {
    struct Case {
        Vector2 anchor, pivot, pos, expectLocal;
    };
    // Parent is 200 x 100 with its pivot in the middle, so its rectangle runs from (-100, -50) to (100, 50).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {{0, 0}, {0.5f, 0.5f}, {0, 0}, {-100, -50}},
        {{1, 1}, {0, 0}, {5, 7}, {105, 57}},
        {{0, 1}, {1, 1}, {-3, 0}, {-103, 50}},
    };
    // The local position is that of the pivot: anchor point plus anchored position. For anchor (1,
    // 1) that is (100, 50) + (5, 7) = (105, 57), whatever the pivot.
    for (const auto& c : cases) {
        Tree t;
        t.child->Rect().SetAnchorMin(c.anchor);
        t.child->Rect().SetAnchorMax(c.anchor);
        t.child->Rect().SetPivot(c.pivot);
        t.child->Rect().SetAnchoredPosition(c.pos);
        ExpectNear(t.child->Rect().LocalPosition(), c.expectLocal);
        ExpectNear(t.child->Rect().Size(), {20, 10});
    }
}

TEST(LayoutRect, StretchedAnchorsTakeTheirShareOfTheParent) {
    Tree t;
    auto& rt = t.child->Rect();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 0.5f});
    rt.SetSizeDelta({-20, 0});
    rt.SetPivot({0.5f, 0.5f});
    // The anchors span 200 x 50 of the parent, and the size delta is added to that: 200 - 20 = 180
    // wide, 50 high.
    ExpectNear(rt.Size(), {180, 50});
    // Span centre: x halfway across, y a quarter up from the bottom edge at -50.
    ExpectNear(rt.LocalPosition(), {0, -25});
    ExpectNear(rt.OffsetMin(), {10, 0});
    ExpectNear(rt.OffsetMax(), {-10, 0});
    // Moving the lower-left offset leaves the upper-right edge in place, so the width loses 30 -
    // 10 = 20 and the height 5.
    rt.SetOffsetMin({30, 5});
    ExpectNear(rt.Size(), {160, 45});
    ExpectNear(rt.OffsetMin(), {30, 5});
    ExpectNear(rt.OffsetMax(), {-10, 0});
}

// With the pivot in the middle the extra 20 is split, 10 to each side, so the left edge goes from
// -50 to -60. With the pivot at the lower left it all goes to the right.
TEST(LayoutRect, SetSizeGrowsAboutThePivot) {
    Tree t;
    auto& rt = t.child->Rect();
    rt.SetSizeDelta({100, 100});
    rt.SetSize({120, 100});
    ExpectNear(rt.OffsetMin(), {-60, -50});
    ExpectNear(rt.OffsetMax(), {60, 50});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({100, 100});
    const Vector2 leftBefore = rt.OffsetMin();
    rt.SetSize({120, 100});
    ExpectNear(rt.OffsetMin(), leftBefore);
    ExpectNear(rt.OffsetMax() - leftBefore, {120, 100});
}

TEST(LayoutRect, WorldPlacementCombinesScalesRotationsAndPositions) {
    Tree t;
    t.root->Rect().SetAnchoredPosition({640, 400});
    t.root->Rect().SetLocalScale({2, 2});
    t.parent->Rect().SetAnchoredPosition({10, 0});
    t.parent->Rect().SetLocalRotation(90);
    t.child->Rect().SetAnchoredPosition({5, 0});
    // Parent at 640 + 2*10; the child's +x turns into +y under the 90 degree turn, doubled by the root.
    ExpectNear(t.parent->Rect().WorldPosition(), {660, 400});
    // From the inside out: (5, 0) turned is (0, 5), plus the parent's (10, 0) is (10, 5), doubled
    // is (20, 10), plus (640, 400) is (660, 410).
    ExpectNear(t.child->Rect().WorldPosition(), {660, 410});
    EXPECT_NEAR(t.child->Rect().WorldRotation(), 90, 1e-4f);
    ExpectNear(t.child->Rect().LossyScale(), {2, 2});

    Vector2 corners[4];
    t.child->Rect().WorldCorners(corners);
    // 20 x 10 turned a quarter: the lower-left corner (-10, -5) lands at (+5*2, -10*2) from the centre.
    ExpectNear(corners[0], {660 + 10, 410 - 20});
}

// Setting a world position has to undo the parent's 33 degree turn and the root's unequal scales
// to find the local one.
TEST(LayoutRect, WorldPositionRoundTripsThroughScaleAndRotation) {
    Tree t;
    t.root->Rect().SetLocalScale({1.5f, 0.5f});
    t.parent->Rect().SetLocalRotation(33);
    t.parent->Rect().SetAnchoredPosition({12, -7});
    for (Vector2 target : {Vector2{0, 0}, Vector2{100, -40}, Vector2{-3.5f, 77}}) {
        t.child->Rect().SetWorldPosition(target);
        ExpectNear(t.child->Rect().WorldPosition(), target);
    }
    t.child->Rect().SetWorldRotation(-90);
    EXPECT_NEAR(t.child->Rect().WorldRotation(), -90, 1e-4f);
}

TEST(LayoutRect, ReparentKeepsWorldOrLocalPlacement) {
    Tree t;
    t.parent->Rect().SetAnchoredPosition({50, 20});
    t.parent->Rect().SetLocalScale({2, 2});
    Node* other = t.root->AddChild(std::make_unique<Node>("Other"));
    other->Rect().SetAnchoredPosition({-30, 0});
    t.child->Rect().SetAnchoredPosition({4, 4});
    const Vector2 world = t.child->Rect().WorldPosition();

    // A detached tree has no stage: re-parenting inside it still works through the parent chain.
    ASSERT_TRUE(t.child->SetParent(other, true));
    // Both before and after the move the child is at (50, 20) + 2 * (4, 4) = (58, 28) from the
    // root. The new parent has scale 1, so the child's own scale becomes 2 to keep its world
    // scale.
    ExpectNear(t.child->Rect().WorldPosition(), world);
    ExpectNear(t.child->Rect().LossyScale(), {2, 2});

    // Without keeping the world placement the local scale of 2 stays as it is, now under a parent
    // that doubles it again.
    ASSERT_TRUE(t.child->SetParent(t.parent, false));
    ExpectNear(t.child->Rect().LocalScale(), {2, 2});
}

// A node can go neither under its own descendant nor under itself, and a refused call leaves the
// parents as they were.
TEST(NodeTree, ReparentRefusesCycles) {
    Tree t;
    EXPECT_FALSE(t.parent->SetParent(t.child, false));
    EXPECT_FALSE(t.parent->SetParent(t.parent, false));
    EXPECT_EQ(t.child->Parent(), t.parent);
    EXPECT_EQ(t.parent->Parent(), t.root.get());
}
