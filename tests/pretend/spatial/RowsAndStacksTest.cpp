/*
 * Checks how two container components place their child nodes. PtdAllignable centres a row on x =
 * 0 with each child half its height above y = 0, and PtdStackable sets one child after another
 * from a start position. The Container helper updates one component by hand, while the scene tests
 * load both from scene text and step a whole world. An update that finds the children changed only
 * rebuilds the slots, and the updates after it glide the children there, so the tests step at
 * least twice before they compare positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/Stage.h"
#include "pretend/GameControllerScene.h"
#include "pretend/spatial/CAlligner.h"
#include "pretend/spatial/CStacker.h"
#include "pretend/spatial/PtdAllignable.h"
#include "pretend/spatial/PtdStackable.h"
#include "pretend/spatial/SpatialBehaviours.h"
#include "testkit/Names.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Pretend::CAlligner;
using Pretend::CStacker;
using Pretend::PtdAllignable;
using Pretend::PtdStackable;

namespace {

// The parent takes ownership of the new node, so the returned pointer is usable only while whoever
// owns the node keeps it.
Node* AddBox(Node& parent, const std::string& name, Vector2 pos, Vector2 size) {
    auto n = std::make_unique<Node>(name);
    n->Rect().SetAnchoredPosition(pos);
    n->Rect().SetSizeDelta(size);
    return parent.AddChild(std::move(n));
}

Vector2 Pos(const Node* n) {
    return n->Rect().AnchoredPosition();
}

// A container node with its component; the container's own size does not matter to its children's slots.
template <class Comp>
struct Container {
    Container() : comp(&root.AddBehaviour<Comp>()) {}
    void Update(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            comp->UpdateComponent(dt);
        }
    }
    // Must stay declared before comp: members are initialised in declaration order, and comp's
    // initialiser adds the behaviour to this node.
    Node root{"Box"};
    Comp* comp;
};

}  // namespace

TEST(RowTest, CentresTheRowOnZeroInTheOrderTheChildrenStand) {
    Container<PtdAllignable> row;
    row.comp->m_duration = 0.5f;
    // Child order is not standing order: the narrow one stands left.
    Node* right = AddBox(row.root, "R", {300, 40}, {100, 30});
    Node* narrow = AddBox(row.root, "N", {-300, -20}, {50, 60});
    Node* mid = AddBox(row.root, "M", {0, 0}, {100, 20});
    row.Update(0.25f);
    EXPECT_EQ(Pos(right), Vector2(300, 40)) << "the frame that builds the row moves nothing";
    // Building the row used none of the 0.5 s, so this is the first half of the glide: N goes from
    // (-300, -20) to (-110, 30), and halfway is (-205, 5).
    row.Update(0.25f);
    EXPECT_EQ(Pos(narrow), Vector2(-205, 5)) << "halfway after half the time";
    row.Update(0.25f);
    // 50 + 100 + 100 and two gaps of 10: 270 wide, from -135.
    EXPECT_EQ(Pos(narrow), Vector2(-110, 30));
    // M follows N and one gap: -135 + 50 + 10 + 50 = -25. R comes next at -25 + 50 + 10 + 50 = 85.
    // Each y is half the child's height, 10 for M and 15 for R.
    EXPECT_EQ(Pos(mid), Vector2(-25, 10));
    EXPECT_EQ(Pos(right), Vector2(85, 15));
    // Pinned: a child moved while it sits in the row is pulled back on the next frame.
    right->Rect().SetAnchoredPosition({500, 500});
    row.Update(0.25f);
    EXPECT_EQ(Pos(right), Vector2(85, 15));
}

TEST(RowTest, TheFittedCaseFromTheMiddleAndThenWithoutIt) {
    Container<PtdAllignable> row;
    Node* a = AddBox(row.root, "A", {-10, 0}, {100, 10});
    Node* b = AddBox(row.root, "B", {0, 0}, {50, 10});
    Node* c = AddBox(row.root, "C", {10, 0}, {100, 10});
    row.Update(0.0f);
    row.Update(1.0f);
    EXPECT_EQ(Pos(a).x, -85.0f);
    EXPECT_EQ(Pos(b).x, 0.0f);
    EXPECT_EQ(Pos(c).x, 85.0f);
    // The detached node lives on in `taken`, so this is about leaving the row and not about being
    // freed. The next update rebuilds for A and C and the one after moves them: 100 + 10 + 100 is
    // 210 wide, so the centres are at -105 + 50 = -55 and at 55.
    std::unique_ptr<Node> taken = row.root.DetachChild(b);
    row.Update(1.0f);
    row.Update(1.0f);
    EXPECT_EQ(Pos(a).x, -55.0f);
    EXPECT_EQ(Pos(c).x, 55.0f);
    EXPECT_EQ(row.comp->Arranger()->Units().size(), 2u);
}

TEST(RowTest, OneChildLeavingAndOneArrivingInTheSameFrameRebuilds) {
    Container<PtdAllignable> row;
    Node* a = AddBox(row.root, "A", {-100, 0}, {100, 10});
    Node* b = AddBox(row.root, "B", {100, 0}, {100, 10});
    row.Update(0.0f);
    row.Update(1.0f);
    ASSERT_EQ(Pos(b).x, 55.0f);
    // Same count, different children: the one that left is let go, the one that came gets a slot.
    Node elsewhere("Elsewhere");
    ASSERT_TRUE(b->SetParent(&elsewhere, false));
    Node* c = AddBox(row.root, "C", {400, 0}, {100, 10});
    // Set after B has left the row. 777 is far from both slots, so a single further pull by the
    // row would show.
    b->Rect().SetAnchoredPosition({777, 0});
    row.Update(1.0f);
    row.Update(1.0f);
    EXPECT_EQ(Pos(b).x, 777.0f) << "a departed child is no longer pulled into the row";
    EXPECT_EQ(Pos(a).x, -55.0f);
    EXPECT_EQ(Pos(c).x, 55.0f);
    ASSERT_EQ(row.comp->Arranger()->Units().size(), 2u);
    // C comes last because it stood at 400 when the row was rebuilt, to the right of A at -55.
    EXPECT_EQ(row.comp->Arranger()->Units()[1].m_rectTransform, c);
}

TEST(RowTest, LosingEveryChildDropsTheRow) {
    Container<PtdAllignable> row;
    Node* a = AddBox(row.root, "A", {0, 0}, {10, 10});
    row.Update(0.1f);
    ASSERT_NE(row.comp->Arranger(), nullptr);
    std::unique_ptr<Node> taken = row.root.DetachChild(a);
    row.Update(0.1f);
    EXPECT_EQ(row.comp->Arranger(), nullptr);
    // An empty container keeps being updated every frame, and must bear it with no arranger left
    // to call.
    row.Update(0.1f);
}

TEST(RowTest, ChildrenStandingAtTheSameXKeepTheirChildOrder) {
    // Many equal keys used to reach the sort with a comparator that never said "equal".
    Node root("Row");
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        nodes.push_back(AddBox(root, Scour::Testing::Numbered("N", i), {0, 0}, {10, 10}));
    }
    // A place that is no number sorts as 0 and glides nowhere through it.
    nodes[7]->Rect().SetAnchoredPosition({std::numeric_limits<float>::quiet_NaN(), 0});
    CAlligner row(nodes, 0.0f, 0.0f);
    row.Arrange(0.0f);
    ASSERT_EQ(row.Units().size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(row.Units()[i].m_rectTransform, nodes[i]) << i;
        // 40 children of width 10 make a row from -200 to 200: node 0 is centred at -195, node 7
        // at -125 and node 39 at 195. Node 7 is held to the same rule, so its bad start must not
        // leak into its end.
        EXPECT_EQ(Pos(nodes[i]).x, -200.0f + 5.0f + 10.0f * static_cast<float>(i)) << i;
    }
}

struct StackCase {
    UI::SwipeAxis axis;
    int direction;
    float spacing;
    std::vector<Vector2> slots;
};

// Each step is the size of the node before, times the direction, and the spacing is then added
// with its own sign. Upwards that gives 40 + 5 = 45, but downwards -40 + 5 = -35, so there a
// positive spacing makes the nodes overlap. Sideways A is 30 wide and B 20, giving 30 and 50; C's
// own width plays no part.
TEST(StackTest, SlotsStepByTheEarlierNodeAndTheSignedSpacing) {
    const std::vector<StackCase> cases = {
        {UI::SwipeAxis::Vertical, 1, 5.0f, {{0, 0}, {0, 45}, {0, 90}}},
        {UI::SwipeAxis::Vertical, -1, 5.0f, {{0, 0}, {0, -35}, {0, -70}}},
        {UI::SwipeAxis::Horizontal, 1, 0.0f, {{0, 0}, {30, 0}, {50, 0}}},
    };
    for (const StackCase& c : cases) {
        Node root("Stack");
        std::vector<Node*> nodes = {AddBox(root, "A", {300, 300}, {30, 40}),
                                    AddBox(root, "B", {-300, 0}, {20, 40}),
                                    AddBox(root, "C", {0, -300}, {10, 40})};
        CStacker stack(nodes, {0, 0}, c.axis, c.direction, c.spacing, 0.2f);
        stack.Arrange(0.2f);
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(Pos(nodes[i]), c.slots[i]) << "case direction " << c.direction << " node " << i;
        }
    }
}

TEST(StackTest, AGlideOfNoTimeLandsAtOnceEvenWithoutTime) {
    // With no duration and no time step, elapsed over duration would be 0 / 0, which is no number,
    // and over an infinite duration any elapsed time stays 0. All three values have to count as no
    // glide at all.
    for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        Container<PtdStackable> stack;
        stack.comp->m_axis = UI::SwipeAxis::Vertical;
        stack.comp->m_startPos = {10, 20};
        stack.comp->m_duration = duration;
        Node* a = AddBox(stack.root, "A", {300, 300}, {30, 40});
        stack.Update(0.0f);
        stack.Update(0.0f);
        const Vector2 p = Pos(a);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << duration;
        EXPECT_EQ(p, Vector2(10, 20)) << duration;
    }
}

TEST(StackTest, RebuildsWhenTheChildrenChangeAndKeepsChildOrder) {
    Container<PtdStackable> stack;
    stack.comp->m_axis = UI::SwipeAxis::Vertical;
    stack.comp->m_spacing = 5.0f;
    Node* a = AddBox(stack.root, "A", {0, 500}, {30, 40});
    stack.Update(0.0f);
    stack.Update(0.0f);
    EXPECT_EQ(Pos(a), Vector2(0, 0));
    Node* b = AddBox(stack.root, "B", {0, -500}, {30, 40});
    stack.Update(0.0f);
    EXPECT_EQ(Pos(b), Vector2(0, -500)) << "nothing moves in the frame that rebuilds";
    stack.Update(0.0f);
    EXPECT_EQ(Pos(b), Vector2(0, 45)) << "a new child goes on top, whatever its place";
    // The set of children stays the same and only their order changes, so comparing members alone
    // would miss it. B takes the start slot and A goes up to 40 + 5 = 45.
    b->SetSiblingIndex(0);
    stack.Update(0.0f);
    stack.Update(0.0f);
    EXPECT_EQ(Pos(b), Vector2(0, 0)) << "a new child order is a change too";
    EXPECT_EQ(Pos(a), Vector2(0, 45));
}

TEST(RowsAndStacksSceneTest, ContainersFromASceneFileArrangeTheirChildren) {
    Scour::Testing::HeadlessWorld world;
    Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
    Pretend::RegisterSpatialBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(Scour::Testing::RuntimeScene(R"(
      {"name": "Shelf", "behaviours": [{"type": "PtdObject"}, {"type": "PtdAllignable", "m_duration": 0.5, "m_spacing": 20}],
       "children": [{"name": "A", "rect": {"pos": [50, 0], "size": [40, 10]}}, {"name": "B", "rect": {"pos": [-50, 0], "size": [60, 30]}}]},
      {"name": "Towels", "behaviours": [{"type": "PtdObject"}, {"type": "PtdStackable", "m_axis": 1, "m_direction": -1,
         "m_spacing": 5, "m_startPos": [10, 100], "m_duration": 0.25}],
       "children": [{"name": "T1", "rect": {"size": [80, 20]}}, {"name": "T2", "rect": {"size": [80, 20]}}]})"),
                                    &error))
        << error;
    world.Step(1, 0.25f);
    // The frame before only built the slots. These two add up to 0.5 s, the whole of the shelf's
    // glide and twice what the towels need.
    world.Step(2, 0.25f);
    Platform::Stage& stage = world.GetStage();
    // 60 + 20 + 40 is 120 wide, from -60: B stands left and is centred at -60 + 30 = -30, A at -60
    // + 60 + 20 + 20 = 40.
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Shelf/B")), Vector2(-30, 15));
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Shelf/A")), Vector2(40, 5));
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Towels/T1")), Vector2(10, 100));
    // Going down with the signed spacing: 100 - 20 + 5 = 85.
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Towels/T2")), Vector2(10, 85));
}

TEST(RowsAndStacksSceneTest, AFreedChildIsLetGoAndTheOthersCloseTheGap) {
    Scour::Testing::HeadlessWorld world;
    Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
    Pretend::RegisterSpatialBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(Scour::Testing::RuntimeScene(R"(
      {"name": "Shelf", "behaviours": [{"type": "PtdObject"}, {"type": "PtdAllignable", "m_duration": 0, "m_spacing": 0}],
       "children": [{"name": "A", "rect": {"pos": [-50, 0], "size": [40, 10]}}, {"name": "B", "rect": {"pos": [50, 0], "size": [40, 10]}}]},
      {"name": "Towels", "behaviours": [{"type": "PtdObject"}, {"type": "PtdStackable", "m_axis": 1, "m_direction": 1}],
       "children": [{"name": "T1", "rect": {"size": [80, 20]}}, {"name": "T2", "rect": {"size": [80, 20]}}]})"),
                                    &error))
        << error;
    world.Step(2);
    Platform::Stage& stage = world.GetStage();
    Node* shelf = stage.Find("Scene/Main/Shelf");
    Node* towels = stage.Find("Scene/Main/Towels");
    // These two pointers outlive the frees below, which take children and not the containers that
    // carry the components.
    const auto* row = shelf->GetBehaviour<PtdAllignable>();
    const auto* stack = towels->GetBehaviour<PtdStackable>();
    ASSERT_EQ(Pos(stage.Find("Scene/Main/Shelf/B")), Vector2(20, 5));
    stage.Free(stage.Find("Scene/Main/Shelf/A"));
    stage.Free(stage.Find("Scene/Main/Towels/T1"));
    world.Step(1);
    EXPECT_EQ(row->Arranger()->Units().size(), 1u) << "the freed child's glide is dropped with it";
    EXPECT_EQ(stack->Stacker()->Units().size(), 1u);
    // A newcomer in the freed one's place is a change, whatever memory it took.
    auto c = std::make_unique<Node>("C");
    c->Rect().SetSizeDelta({40, 10});
    shelf->AddChild(std::move(c), 0);
    // One frame rebuilds the row with C in it and the next one places it, as the shelf's duration
    // is 0. Two widths of 40 without a gap put the centres at -20 and 20.
    world.Step(2);
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Shelf/B")), Vector2(20, 5));
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Shelf/C")), Vector2(-20, 5));
    EXPECT_EQ(Pos(stage.Find("Scene/Main/Towels/T2")), Vector2(0, 0));
}
