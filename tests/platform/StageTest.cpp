/*
 * Runs scenes on a live stage and checks when behaviours wake, start, update and go away, and what
 * becomes of nodes and references on the way. Most tests load a scene text, step the world a known
 * number of frames and read the counters on Probe. Others cover copying, routines, scene changes,
 * reparenting, the frame time clamp and the listeners told of freed nodes. Freed nodes stay alive
 * until the end of the frame, so the order of Free() and Step() matters throughout.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/FreeListener.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Routine.h"
#include "platform/Stage.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;
using Scour::Testing::HeadlessWorld;
using Scour::Testing::Probe;

namespace {

class StageTest : public ::testing::Test {
protected:
    // Registered in the constructor, so the type is known before a test body loads its first
    // scene.
    StageTest() { Scour::Testing::RegisterProbe(world.Rt().Registry()); }
    void Load(const std::string& text) {
        std::string error;
        // ASSERT_TRUE returns from the function without a value, so this helper has to return
        // void.
        ASSERT_TRUE(world.LoadSceneText(text, &error)) << error;
    }
    HeadlessWorld world;
};

// Pool is inactive, so Item and Handle below it can serve as a template that has not woken. Item's
// references point both into its own subtree and out to Outside, which is what the copying test
// needs to tell the two apart.
const char* kTemplateScene = R"({"nodes": [
  {"name": "Outside", "behaviours": [{"type": "Probe"}]},
  {"name": "Pool", "active": false, "children": [
    {"name": "Item", "rect": {"pos": [10, 20]}, "behaviours": [
      {"type": "Probe", "m_label": "item", "m_node": "Pool/Item/Handle", "m_partner": "Pool/Item/Handle",
       "m_nodes": ["Outside", "Pool/Item"], "m_entries": [{"m_target": "Pool/Item/Handle"}]}],
     "children": [{"name": "Handle", "behaviours": [{"type": "Probe", "m_partner": "Outside"}]}]}
  ]},
  {"name": "Shelf"}
]})";

}  // namespace

TEST_F(StageTest, InstantiateDeepCopiesAndRemapsReferencesInsideTheCopy) {
    Load(kTemplateScene);
    Node* item = world.GetStage().Find("Pool/Item");
    Node* outside = world.GetStage().Find("Outside");
    Node* shelf = world.GetStage().Find("Shelf");
    // Shelf is active, so the copy becomes active as soon as it is placed there.
    Node* copy = world.GetStage().Instantiate(*item, shelf);
    ASSERT_EQ(copy->Parent(), shelf);
    Node* handle = copy->FindChild("Handle");
    ASSERT_NE(handle, nullptr);
    auto* p = copy->GetBehaviour<Probe>();
    EXPECT_EQ(p->m_label, "item");
    EXPECT_EQ(p->m_node, handle);
    EXPECT_EQ(p->m_partner, handle->GetBehaviour<Probe>());
    // Item's list named Outside and Item itself. The outer reference still names the original
    // node, while the one to Item now names the copy.
    EXPECT_EQ(p->m_nodes, (std::vector<Node*>{outside, copy}));
    EXPECT_EQ(p->m_entries.at(0).m_target, handle);
    // A reference from inside the copied subtree to a node outside it keeps its target, also when
    // a child holds it.
    EXPECT_EQ(handle->GetBehaviour<Probe>()->m_partner, outside->GetBehaviour<Probe>());
    EXPECT_EQ(copy->Rect().AnchoredPosition(), Vector2(10, 20));
    // The copy is live and awake at once; the template below an inactive node never woke.
    EXPECT_EQ(p->awakeCalls, 1);
    EXPECT_EQ(item->GetBehaviour<Probe>()->awakeCalls, 0);
    world.Step();
    // Start and the first Update both fall within this one step.
    EXPECT_EQ(p->startCalls, 1);
    EXPECT_EQ(p->updates, 1);
}

TEST_F(StageTest, FreeDeactivatesAtOnceAndDestroysAtTheEndOfTheFrame) {
    Load(kTemplateScene);
    Node* outside = world.GetStage().Find("Outside");
    auto* probe = outside->GetBehaviour<Probe>();
    world.Step();
    ASSERT_EQ(probe->updates, 1);
    // From here the node can no longer be found by name, but it is destroyed only during the next
    // step. The probe pointer must not be used after that step.
    world.GetStage().Free(outside);
    EXPECT_FALSE(outside->IsActiveInHierarchy());
    EXPECT_EQ(world.GetStage().Find("Outside"), nullptr);
    world.Step();
    // The template scene has three roots, Outside, Pool and Shelf, so two remain.
    EXPECT_EQ(world.GetStage().Roots().size(), 2u);
}

TEST_F(StageTest, LifecycleWakesInTreeOrderStartsOnceAndSkipsInactive) {
    Load(R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe"}],
        "children": [{"name": "Off", "active": false, "behaviours": [{"type": "Probe"}]}]}]})");
    auto* a = world.GetStage().Find("A")->GetBehaviour<Probe>();
    Node* off = world.GetStage().Find("A/Off");
    auto* b = off->GetBehaviour<Probe>();
    EXPECT_EQ(a->awakeCalls, 1);
    // Start has already run when the load returns, but Update has not: the two steps below bring
    // the count to exactly 2.
    EXPECT_EQ(a->startCalls, 1);
    EXPECT_EQ(b->awakeCalls, 0);
    world.Step(2);
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(b->updates, 0);
    off->SetActive(true);
    // Awake runs inside SetActive itself, without waiting for a frame.
    EXPECT_EQ(b->awakeCalls, 1);
    world.Step();
    EXPECT_EQ(b->startCalls, 1);
    EXPECT_EQ(b->updates, 1);
    // Switching off and on again repeats neither Awake nor Start; both happen once in a
    // behaviour's life.
    off->SetActive(false);
    off->SetActive(true);
    world.Step();
    EXPECT_EQ(b->awakeCalls, 1);
    EXPECT_EQ(b->startCalls, 1);
}

TEST_F(StageTest, SubtreeQueriesFollowTreeOrderAndIncludeInactiveNodes) {
    Load(R"({"nodes": [{"name": "R", "behaviours": [{"type": "Probe", "m_label": "r"}], "children": [
        {"name": "X", "active": false, "behaviours": [{"type": "Probe", "m_label": "x"}],
         "children": [{"name": "Y", "behaviours": [{"type": "Probe", "m_label": "y"}]}]},
        {"name": "Z", "behaviours": [{"type": "Probe", "m_label": "z"}]}]}]})");
    Node* r = world.GetStage().Find("R");
    std::string order;
    // A parent comes before its children and a whole branch before the next sibling: r, then x
    // with its child y, then z.
    for (auto* p : r->GetBehavioursInSubtree<Probe>()) {
        order += p->m_label;
    }
    EXPECT_EQ(order, "rxyz");
    order.clear();
    // With false, inactive nodes are left out. Y's own flag is on, but its parent X is off, so y
    // is missing along with x.
    for (auto* p : r->GetBehavioursInSubtree<Probe>(false)) {
        order += p->m_label;
    }
    EXPECT_EQ(order, "rz");
    // Below an inactive node nothing is active, whichever node the search starts from.
    Node* y = r->FindPath("X/Y");
    EXPECT_TRUE(y->GetBehavioursInSubtree<Probe>(false).empty());
    EXPECT_EQ(y->GetBehaviourInSubtree<Probe>(false), nullptr);
    EXPECT_EQ(y->GetBehavioursInSubtree<Probe>().size(), 1u);
    Node* z = r->FindChild("Z");
    // Moving Z to the front pushes X from index 0 to index 1.
    z->SetAsFirstSibling();
    EXPECT_EQ(z->SiblingIndex(), 0);
    EXPECT_EQ(r->Child(1)->Name(), "X");
}

TEST_F(StageTest, RoutinesWaitFramesAndConditionsAndStopWithTheirOwner) {
    Load(R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe"}]}]})");
    Node* a = world.GetStage().Find("A");
    auto* probe = a->GetBehaviour<Probe>();
    std::vector<std::string> trace;
    bool gate = false;
    // The routine reaches trace and gate through the lambda object, which is not copied into the
    // coroutine. The lambda therefore needs a name and has to outlive the routine; a temporary
    // would be gone at the first resume.
    auto routine = [&]() -> Routine {
        trace.push_back("begin");
        co_await NextFrame{};
        trace.push_back("one frame later");
        co_await WaitUntil{[&] { return gate; }};
        trace.push_back("gate open");
    };
    probe->StartRoutine(routine());
    // StartRoutine runs the body at once up to its first co_await.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    world.Step();
    EXPECT_EQ(trace.back(), "one frame later");
    world.Step(3);
    // Three frames pass with the gate shut, so the trace still has its two entries.
    EXPECT_EQ(trace.size(), 2u);
    gate = true;
    // Setting the flag does not resume the routine by itself; the condition is looked at when a
    // frame runs.
    world.Step();
    EXPECT_EQ(trace.back(), "gate open");
    // A routine that runs to its end is dropped from the stage.
    EXPECT_EQ(world.GetStage().RoutineCount(), 0u);

    int ticks = 0;
    auto forever = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    probe->StartRoutine(forever());
    world.Step(2);
    world.GetStage().Free(a);
    world.Step(3);
    // One tick comes from StartRoutine and two from the two steps. Freeing the owner stops the
    // routine, so the three later steps add none.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(world.GetStage().RoutineCount(), 0u);
}

TEST_F(StageTest, OneFrameWaitsLastAFrameWhereverTheRoutineStarts) {
    Load(R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe"}]}]})");
    auto* probe = world.GetStage().Find("A")->GetBehaviour<Probe>();
    // Stays -1 until the routine resumes, which tells "not yet" apart from a real frame number.
    long resumedIn = -1;
    auto wait = [&]() -> Routine {
        co_await NextFrame{};
        resumedIn = world.Rt().FrameCount();
    };
    // Started from a pointer listener, that is during a frame, before the routines run.
    Node* a = world.GetStage().Find("A");
    a->AddImage();
    // The listener runs while the press is handled, so StartRoutine is called from inside a frame
    // and not between two frames as in the test above.
    a->GetOrAddEventTrigger().AddListener(PointerEventKind::Down, this,
                                          [&](const PointerEventData&) { probe->StartRoutine(wait()); });
    world.Step();
    // Read between two steps, this is the number the coming frame will see, and that is the frame
    // of the press. If it reads 1 here, the routine starts in frame 1 and must resume in frame 2.
    const long pressedIn = world.Rt().FrameCount();
    world.Backend().Down({10, 10});  // a root without a canvas sits at the screen origin
    world.Step();
    EXPECT_EQ(resumedIn, -1) << "resumed in the frame it started in";
    world.Step();
    EXPECT_EQ(resumedIn, pressedIn + 1);
}

TEST_F(StageTest, KeptNodesSurviveSceneLoads) {
    Load(R"({"nodes": [{"name": "Keep"}, {"name": "Drop"}]})");
    // Has to be called before the next load, which drops the roots that were not marked.
    world.GetStage().KeepAcrossLoads(world.GetStage().Find("Keep"));
    Load(R"({"nodes": [{"name": "New"}]})");
    EXPECT_NE(world.GetStage().Find("Keep"), nullptr);
    EXPECT_EQ(world.GetStage().Find("Drop"), nullptr);
    EXPECT_NE(world.GetStage().Find("New"), nullptr);
}

namespace {

// Moves its own node to the top of the tree while it wakes, as a run-long object does.
class Emigrant : public Behaviour {
public:
    VANTRY_BEHAVIOUR(Emigrant)
    void Awake() override { GetNode().GetStage()->KeepAcrossLoads(&GetNode()); }
};

}  // namespace

TEST_F(StageTest, SiblingsWakeOnceWhenAWakingNodeLeavesItsParent) {
    // The tree is built by hand before it joins the stage, so nothing wakes until AddRoot.
    auto root = std::make_unique<Node>("Scene");
    root->AddChild(std::make_unique<Node>("Leaver"))->AddBehaviour<Emigrant>();
    // The references stay valid when the root is moved into the stage: moving a unique_ptr hands
    // over the pointer and leaves the nodes where they are.
    auto& next = root->AddChild(std::make_unique<Node>("Next"))->AddBehaviour<Probe>();
    auto& last = root->AddChild(std::make_unique<Node>("Last"))->AddBehaviour<Probe>();
    // Leaver moves itself out of Scene during its own Awake, so the list of children shrinks while
    // it is being walked. A walk that simply counted on would pass over Next.
    world.GetStage().AddRoot(std::move(root));
    // Found by its bare name, so it is now a root and no longer Scene/Leaver.
    EXPECT_NE(world.GetStage().Find("Leaver"), nullptr);
    EXPECT_EQ(next.awakeCalls, 1);
    EXPECT_EQ(last.awakeCalls, 1);
    world.Step();
    EXPECT_EQ(next.startCalls, 1);
    EXPECT_EQ(next.updates, 1);
}

TEST_F(StageTest, ANodeTakenOutOfTheTreeAndPutBackRunsAgainWithoutWakingTwice) {
    Load(R"({"nodes": [{"name": "A", "children": [{"name": "B", "behaviours": [{"type": "Probe"}]}]},
                       {"name": "C"}]})");
    Node* a = world.GetStage().Find("A");
    auto* probe = a->FindChild("B")->GetBehaviour<Probe>();
    world.Step();
    ASSERT_EQ(probe->updates, 1);
    // The caller now owns the node. While it is held outside the tree it gets no updates, but the
    // probe stays valid because the node is still alive.
    std::unique_ptr<Node> held = a->DetachChild(a->FindChild("B"));
    world.Step();
    EXPECT_EQ(probe->updates, 1);
    world.GetStage().Find("C")->AddChild(std::move(held));
    world.Step(2);
    // One update before the node was taken out and two after it was put back; the step in between
    // adds nothing.
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(probe->awakeCalls, 1);
    EXPECT_EQ(probe->startCalls, 1);
}

TEST(NodeTree, ReparentingOutsideALiveTreeRefusesToMakeARoot) {
    Node root("Root");
    Node* child = root.AddChild(std::make_unique<Node>("Child"));
    Node* grandchild = child->AddChild(std::make_unique<Node>("Grandchild"));
    // Outside a live tree there is no list of roots to become one of.
    EXPECT_FALSE(grandchild->SetParent(nullptr, true));
    // The refusal leaves the tree as it was, with the grandchild still under its old parent.
    EXPECT_EQ(grandchild->Parent(), child);
    EXPECT_EQ(root.FindPath("Child/Grandchild"), grandchild);
}

TEST(Runtime, HugeFrameGapsAreClamped) {
    HeadlessWorld world;
    // A gap of 5 s, such as after a long stall, is cut to the maximum frame time, so time-driven
    // code sees no huge jump. A negative gap becomes 0, and time does not run backwards.
    world.Step(1, 5.0f);
    EXPECT_FLOAT_EQ(world.Rt().DeltaTime(), Runtime::kMaxFrameTime);
    world.Step(1, -1.0f);
    EXPECT_FLOAT_EQ(world.Rt().DeltaTime(), 0.0f);
}

TEST_F(StageTest, EveryFreeListenerHearsEachFreedNodeParentsFirstWhileTheSubtreeStillLives) {
    Load(
        R"({"nodes": [{"name": "A", "children": [{"name": "B", "children": [{"name": "C"}]}]}, {"name": "D"}]})");
    Stage& stage = world.GetStage();
    // The runtime's own listeners (the pointer dispatcher) come first.
    const size_t before = stage.FreeListenerCount();
    std::vector<std::string> heard;
    FreeListener first(stage, [&](const Node& n) {
        // The whole subtree is still there: the child of a node heard first can be reached.
        heard.push_back("1:" + n.Path() + (n.ChildCount() > 0 ? "+" : ""));
    });
    // Made without a stage, it hears nothing until Listen is called below. It therefore registers
    // after the third one, and the calls go 1, 3, 2.
    FreeListener second;
    FreeListener third(stage, [&](const Node& n) { heard.push_back("3:" + n.Name()); });
    second.Listen(stage, [&](const Node& n) {
        heard.push_back("2:" + n.Name());
        // Stopping itself and another listener while being told.
        second.Stop();
        third.Stop();
    });
    EXPECT_EQ(stage.FreeListenerCount(), before + 3);
    stage.Free(stage.Find("A/B"));
    EXPECT_TRUE(heard.empty()) << "freed at the end of the frame";
    world.Step();
    // B is heard by 1, 3 and 2 in the order they registered. Listener 2 then stops itself and 3,
    // so only 1 hears C. The plus sign shows that B still had its child when it was announced, and
    // the full paths show that both were still attached.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:A/B+", "3:B", "2:B", "1:A/B/C"}));
    EXPECT_EQ(stage.FreeListenerCount(), before + 1);
    {
        // The move passes the registration on without adding one, and it ends when the new holder
        // leaves this block.
        FreeListener moved = std::move(first);
        EXPECT_FALSE(first.IsListening());
        EXPECT_TRUE(moved.IsListening());
    }
    // Gone with its last holder.
    EXPECT_EQ(stage.FreeListenerCount(), before);
    heard.clear();
    stage.Free(stage.Find("D"));
    world.Step();
    // The stage does free D, but no listener is left that writes to this list.
    EXPECT_TRUE(heard.empty());
}

TEST_F(StageTest, ReferenceFieldsIntoAFreedSubtreeAreClearedOthersKept) {
    Load(R"({"nodes": [
      {"name": "Keeper", "behaviours": [{"type": "Probe", "m_node": "Gone", "m_partner": "Gone/Inner",
        "m_nodes": ["Gone", "Stays", "Gone/Inner"], "m_entries": [{"m_target": "Gone/Inner"}, {"m_target": "Stays"}]}]},
      {"name": "Gone", "behaviours": [{"type": "Probe", "m_node": "Stays"}],
       "children": [{"name": "Inner", "behaviours": [{"type": "Probe"}]}]},
      {"name": "Stays", "behaviours": [{"type": "Probe", "m_partner": "Keeper"}]}]})");
    Stage& stage = world.GetStage();
    auto* keeper = stage.Find("Keeper")->GetBehaviour<Probe>();
    auto* stays = stage.Find("Stays");
    // The fields still point at live nodes here; they are checked after the step in which the
    // subtree is destroyed.
    stage.Free(stage.Find("Gone"));
    world.Step();
    EXPECT_EQ(keeper->m_node, nullptr);
    // Inner was not freed by name but goes with its parent, so references to its behaviour are
    // cleared too.
    EXPECT_EQ(keeper->m_partner, nullptr);
    // Cleared items become null in place: the list keeps its length and Stays keeps index 1.
    EXPECT_EQ(keeper->m_nodes, (std::vector<Node*>{nullptr, stays, nullptr}));
    ASSERT_EQ(keeper->m_entries.size(), 2u);
    // The clearing also reaches node fields inside a list of records.
    EXPECT_EQ(keeper->m_entries[0].m_target, nullptr);
    EXPECT_EQ(keeper->m_entries[1].m_target, stays);
    // Keeper and Stays both live on, so this reference is left alone.
    EXPECT_EQ(stays->GetBehaviour<Probe>()->m_partner, keeper);
}
