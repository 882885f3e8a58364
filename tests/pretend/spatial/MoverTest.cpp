/*
 * Drives the path walker and the edge placer, first as bare units on hand-built nodes, then as
 * behaviours in scenes loaded from JSON text. Unit tests call `Move` with chosen time steps and
 * read the node's anchored position back; component tests add, swap or free children between
 * frames and let the headless world step. Steps are binary fractions such as 0.125 and 0.25, so
 * positions can be compared exactly. Since a component notices a changed child list during a
 * frame, the number of frames stepped is part of each expected position there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/BehaviourRegistry.h"
#include "platform/Node.h"
#include "pretend/GameControllerScene.h"
#include "pretend/spatial/MovableUnit.h"
#include "pretend/spatial/PtdMovable.h"
#include "pretend/spatial/PtdObjectMover.h"
#include "pretend/spatial/SpatialBehaviours.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/Names.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Pretend::MovableUnit;
using Pretend::PtdMovable;
using Scour::Testing::HeadlessWorld;

namespace {

// The parent takes ownership of the new node; the returned pointer is a plain view that dies with
// the node. The position is relative to the parent.
Node* AddBox(Node& parent, const std::string& name, Vector2 pos, Vector2 size = {10, 10}) {
    auto n = std::make_unique<Node>(name);
    n->Rect().SetAnchoredPosition(pos);
    n->Rect().SetSizeDelta(size);
    return parent.AddChild(std::move(n));
}

Vector2 Pos(const Node* n) {
    return n->Rect().AnchoredPosition();
}

// Rejects NaN as well as both infinities.
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A scene whose object "Track" moves its children along the path of the nodes below "Points" (one
// segment a second, with the given points); children are added by the tests.
struct MovableWorld {
    // A constructor cannot use gtest's fatal ASSERT macros, since they return from the function. A
    // failed load is therefore recorded and construction goes on, which is why the tests assert
    // that `comp` is not null before using it.
    explicit MovableWorld(const std::vector<Vector2>& points, bool loop = false) {
        // Both registrations come before the load, because the scene text names its behaviours by
        // type.
        Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
        Pretend::RegisterSpatialBehaviours(world.Rt().Registry());
        std::string refs;
        std::string nodes;
        for (size_t i = 0; i < points.size(); ++i) {
            // The same numbered name goes into the node and into the reference path, so the two
            // strings must be built together. With no points both stay empty and the JSON is still
            // well formed.
            const std::string name = Scour::Testing::Numbered("P", static_cast<long long>(i));
            refs += std::string(i == 0 ? "" : ", ") + "\"Scene/Main/Points/" + name + "\"";
            nodes += std::string(i == 0 ? "" : ", ") + R"({"name": ")" + name + R"(", "rect": {"pos": [)" +
                     std::to_string(points[i].x) + ", " + std::to_string(points[i].y) + "]}}";
        }
        std::string error;
        EXPECT_TRUE(world.LoadSceneText(
            Scour::Testing::RuntimeScene(R"({"name": "Points", "children": [)" + nodes + R"(]},
              {"name": "Track", "behaviours": [{"type": "PtdObject"}, {"type": "PtdMovable", "m_speed": 1,
                "m_shouldLoop": )" + (loop ? std::string("true") : std::string("false")) +
                                         R"(, "m_pointReferences": [)" + refs + "]}]}"),
            &error))
            << error;
        track = world.GetStage().Find("Scene/Main/Track");
        // `comp` stays null when the track was not found.
        comp = track != nullptr ? track->GetBehaviour<PtdMovable>() : nullptr;
    }
    // Owns the stage that `track` and `comp` point into, so neither may be used after this object
    // is gone.
    HeadlessWorld world;
    Node* track = nullptr;
    PtdMovable* comp = nullptr;
};

}  // namespace

TEST(MovableUnitTest, WalksFromTheNearestPointAndStopsOrLoopsAtTheEnd) {
    // Three points make two segments. The nodes start at (50, 0), equally far from the first two
    // points, and are expected to count as half-way along the first segment.
    const std::vector<Vector2> corner = {{0, 0}, {100, 0}, {100, 100}};
    Node parent("P");
    Node* stop = AddBox(parent, "Stop", {50, 0});
    Node* loop = AddBox(parent, "Loop", {50, 0});
    MovableUnit once(*stop, corner, 2.0f, false);
    MovableUnit again(*loop, corner, 2.0f, true);
    for (MovableUnit* u : {&once, &again}) {
        // Speed 2 for 0.125 seconds is a quarter of a segment, 25 units here, which takes x from
        // 50 to 75.
        u->Move(0.125f);
    }
    EXPECT_EQ(Pos(stop), Vector2(75, 0)) << "starts where it stands, half a segment in";
    for (int i = 0; i < 7; ++i) {
        once.Move(0.125f);
        again.Move(0.125f);
    }
    // The eighth move ran off the end: the one stops there, the other has started again.
    EXPECT_EQ(Pos(stop), Vector2(100, 100));
    EXPECT_EQ(Pos(loop), Vector2(100, 100));
    once.Move(0.125f);
    EXPECT_EQ(Pos(stop), Vector2(100, 100)) << "a unit that does not loop stays at the last point";
    // No segment leads from the last point back to the first: the node jumps from (100, 100) to a
    // quarter of the way along the first segment.
    again.Move(0.125f);
    EXPECT_EQ(Pos(loop), Vector2(25, 0)) << "a looping unit starts again from the first point";
}

TEST(MovableUnitTest, ShortAndRepeatedPathsNeverMoveToNoNumber) {
    struct Case {
        const char* what;
        std::vector<Vector2> points;
        Vector2 start;
    };
    // A repeated point makes a segment of length zero, where dividing by the length would give
    // NaN. Paths with fewer than two points have no segment at all.
    const std::vector<Case> cases = {
        {"no point", {}, {5, 5}},
        {"one point", {{40, 40}}, {5, 5}},
        {"a repeated point, standing on it", {{0, 0}, {0, 0}, {100, 0}}, {0, 0}},
        {"only one point twice", {{30, 30}, {30, 30}}, {30, 30}},
    };
    for (const Case& c : cases) {
        Node parent("P");
        Node* n = AddBox(parent, "N", c.start);
        MovableUnit unit(*n, c.points, 1.0f, true);
        // Twenty quarter-segment moves are worth five segments, so the looping paths are also
        // taken past their end.
        for (int i = 0; i < 20; ++i) {
            unit.Move(0.25f);
            ASSERT_TRUE(Finite(Pos(n))) << c.what << " step " << i;
        }
        if (c.points.size() < 2) {
            EXPECT_EQ(Pos(n), c.start) << c.what;
        }
    }
}

TEST(MovableUnitTest, ASpeedThatIsNoForwardPaceKeepsTheNodeStill) {
    // Each node stands where a segment begins or half-way along one, on a looping path of four points.
    const std::vector<Vector2> path = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        float speed;
        Vector2 start;
    };
    // Negative speeds are tried both at a segment's start, where going back would leave the
    // segment, and in its middle. At -0.3 a backward step would be 0.0375 of a segment, 3.75
    // units, so even the first move would show it.
    const std::vector<Case> cases = {
        {0.0f, {0, 0}}, {0.0f, {100, 0}}, {-1.0f, {0, 0}}, {-1.0f, {50, 0}}, {-0.3f, {100, 50}}};
    for (const Case& c : cases) {
        Node parent("P");
        Node* n = AddBox(parent, "N", c.start);
        MovableUnit unit(*n, path, c.speed, true);
        for (int i = 0; i < 12; ++i) {
            unit.Move(0.125f);
            ASSERT_EQ(Pos(n), c.start)
                << "speed " << c.speed << " from (" << c.start.x << ", " << c.start.y << "), move " << i;
        }
    }
}

TEST(MovableUnitTest, AFrameWithoutTimeSkipsNoSegment) {
    Node parent("P");
    Node* n = AddBox(parent, "N", {0, 0});
    MovableUnit unit(*n, std::vector<Vector2>{{0, 0}, {100, 0}, {100, 100}}, 1.0f, false);
    // No time means no progress, which must not be taken for a finished segment. Had this move
    // gone on to the second segment, the next one would end at (100, 50) instead of (50, 0).
    unit.Move(0.0f);
    unit.Move(0.5f);
    EXPECT_EQ(Pos(n), Vector2(50, 0));
}

TEST(PtdMovableTest, RebuildsInTheFrameAChildArrivesAndMovesFromTheNext) {
    MovableWorld m({{0, 0}, {100, 0}});
    ASSERT_NE(m.comp, nullptr);
    Node* a = AddBox(*m.track, "A", {0, 0});
    // This frame finds the new child and builds its unit; movement begins with the next frame, by
    // 0.25 of 100 units.
    m.world.Step(1, 0.25f);
    EXPECT_EQ(Pos(a), Vector2(0, 0));
    m.world.Step(1, 0.25f);
    EXPECT_EQ(Pos(a), Vector2(25, 0));
    Node* b = AddBox(*m.track, "B", {0, 0});
    m.world.Step(1, 0.25f);
    EXPECT_EQ(Pos(a), Vector2(25, 0)) << "the rebuilding frame moves nothing";
    EXPECT_EQ(Pos(b), Vector2(0, 0));
    m.world.Step(1, 0.25f);
    EXPECT_EQ(Pos(a), Vector2(50, 0)) << "a rebuilt unit starts from where its node stands";
    EXPECT_EQ(Pos(b), Vector2(25, 0));
}

TEST(PtdMovableTest, AChildSwappedForAnotherInOneFrameIsLetGo) {
    MovableWorld m({{0, 0}, {100, 0}});
    ASSERT_NE(m.comp, nullptr);
    Node* a = AddBox(*m.track, "A", {0, 0});
    m.world.Step(2, 0.25f);
    ASSERT_EQ(Pos(a), Vector2(25, 0));
    // One child leaves and another arrives before the next frame, so the child count stays at one
    // and comparing counts alone would miss the change.
    ASSERT_TRUE(a->SetParent(m.world.GetStage().Find("Scene/Main"), false));
    Node* b = AddBox(*m.track, "B", {0, 0});
    // One frame to rebuild and two to move: 2 * 25 puts the new child at 50.
    m.world.Step(3, 0.25f);
    EXPECT_EQ(Pos(a), Vector2(25, 0)) << "the child that left is not moved any more";
    EXPECT_EQ(Pos(b), Vector2(50, 0));
    ASSERT_EQ(m.comp->Units().size(), 1u);
    EXPECT_EQ(m.comp->Units()[0].m_rectTransform, b);
}

TEST(PtdMovableTest, AFreedChildIsDropped) {
    MovableWorld m({{0, 0}, {100, 0}});
    ASSERT_NE(m.comp, nullptr);
    Node* a = AddBox(*m.track, "A", {0, 0});
    Node* b = AddBox(*m.track, "B", {0, 0});
    m.world.Step(2, 0.25f);
    ASSERT_EQ(m.comp->Units().size(), 2u);
    m.world.GetStage().Free(a);
    // The free has taken effect by the end of this step, and the unit for `a` must be gone with
    // it, or it would hold a dangling node pointer.
    m.world.Step(1, 0.25f);
    ASSERT_EQ(m.comp->Units().size(), 1u) << "dropped when the node goes, before any later look";
    EXPECT_EQ(m.comp->Units()[0].m_rectTransform, b);
    // Three frames have passed since the free, one of them spent rebuilding: 25 + 2 * 25 = 75.
    m.world.Step(2, 0.25f);
    EXPECT_EQ(Pos(b), Vector2(75, 0)) << "one frame to rebuild, then on from where it stands";
}

TEST(PtdMovableTest, APathOfFewerThanTwoPointsKeepsItsChildrenStill) {
    // Looping is switched on, so going back to the first point must not move the child either: it
    // stays at (3, 4) and gets no unit.
    for (const std::vector<Vector2>& points : {std::vector<Vector2>{}, std::vector<Vector2>{{50, 50}}}) {
        MovableWorld m(points, true);
        ASSERT_NE(m.comp, nullptr);
        Node* a = AddBox(*m.track, "A", {3, 4});
        m.world.Step(5, 0.25f);
        EXPECT_EQ(Pos(a), Vector2(3, 4)) << points.size() << " points";
        EXPECT_TRUE(m.comp->Units().empty());
    }
}

namespace {

// `entries` is the inside of the mover's JSON list. Every node in the area starts at (1, 2), so a
// coordinate the mover leaves alone can be told from one it sets.
std::string MoverScene(const std::string& entries) {
    return std::string(R"({"nodes": [)") + Scour::Testing::kRuntimeEngineNode + R"(,
  {"name": "Scene", "rect": {"pos": [640, 400], "size": [1280, 800]},
   "behaviours": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Scene/Mover"]}],
   "children": [
     {"name": "Mover", "behaviours": [{"type": "PtdObjectMover", "m_mainArea": "Scene/Area", "m_objects": [)" +
           entries + R"(]}]},
     {"name": "Area", "rect": {"size": [1000, 600]}, "children": [
       {"name": "Right", "rect": {"pos": [1, 2], "size": [100, 50]}},
       {"name": "Top", "rect": {"pos": [1, 2], "size": [100, 50]}},
       {"name": "Bottom", "rect": {"pos": [1, 2], "size": [100, 50]}},
       {"name": "Left", "rect": {"pos": [1, 2], "size": [100, 50]}},
       {"name": "Odd", "rect": {"pos": [1, 2], "size": [100, 50]}}]}]}]})";
}

}  // namespace

TEST(PtdObjectMoverTest, PutsEachNodeFlushAgainstItsEdgeOneFrameAfterTheStart) {
    HeadlessWorld world;
    Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
    Pretend::RegisterSpatialBehaviours(world.Rt().Registry());
    std::string error;
    // The entry with edge 9 and the last one, which names no node, must both be passed over
    // without disturbing the others.
    ASSERT_TRUE(world.LoadSceneText(MoverScene(R"({"m_anchoredPosition": 0, "m_rect": "Scene/Area/Right"},
        {"m_anchoredPosition": 1, "m_rect": "Scene/Area/Top"},
        {"m_anchoredPosition": 2, "m_rect": "Scene/Area/Bottom"},
        {"m_anchoredPosition": 3, "m_rect": "Scene/Area/Left"},
        {"m_anchoredPosition": 9, "m_rect": "Scene/Area/Odd"},
        {"m_anchoredPosition": 3})"),
                                    &error))
        << error;
    auto at = [&](const char* name) { return Pos(world.GetStage().Find(std::string("Scene/Area/") + name)); };
    EXPECT_EQ(at("Left"), Vector2(1, 2)) << "the layout gets one frame first";
    world.Step(1);
    // The area is 1000 x 600 and a node 100 x 50, so flush means 500 - 50 = 450 sideways and 300 -
    // 25 = 275 up or down. The other coordinate keeps its value.
    EXPECT_EQ(at("Right"), Vector2(450, 2));
    EXPECT_EQ(at("Top"), Vector2(1, 275));
    EXPECT_EQ(at("Bottom"), Vector2(1, -275));
    EXPECT_EQ(at("Left"), Vector2(-450, 2));
    EXPECT_EQ(at("Odd"), Vector2(1, 2)) << "an edge that does not exist changes nothing";
    // Further frames must not shift a placed node again.
    world.Step(3);
    EXPECT_EQ(at("Left"), Vector2(-450, 2));
}

TEST(PtdObjectMoverTest, LetsGoOfANodeThatIsFreed) {
    HeadlessWorld world;
    Scour::Testing::RegisterRuntimeTestBehaviours(world.Rt().Registry());
    Pretend::RegisterSpatialBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.LoadSceneText(MoverScene(R"({"m_anchoredPosition": 0, "m_rect": "Scene/Area/Right"},
        {"m_anchoredPosition": 3, "m_rect": "Scene/Area/Left"})"),
                                    &error))
        << error;
    auto* mover = world.GetStage().Find("Scene/Mover")->GetBehaviour<Pretend::PtdObjectMover>();
    // Freed before the first frame, so the node goes before the mover's delayed placement has run.
    world.GetStage().Free(world.GetStage().Find("Scene/Area/Right"));
    world.Step(2);
    ASSERT_EQ(world.GetStage().Find("Scene/Area/Right"), nullptr);
    // The entry keeps its place in the list; just its node pointer is cleared.
    EXPECT_EQ(mover->m_objects[0].m_rect, nullptr);
    Node* left = world.GetStage().Find("Scene/Area/Left");
    left->Rect().SetAnchoredPosition({0, 0});
    // Placing by hand has to skip the cleared entry and still reach the one after it: -500 + 50 =
    // -450.
    mover->PlaceObjects();
    EXPECT_EQ(Pos(left), Vector2(-450, 0));
}
