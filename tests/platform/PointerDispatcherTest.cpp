/*
 * Checks which node a screen point hits and which pointer events then reach which listeners.
 * PointerTest loads a small scene; Listen adds recorders that write node and kind to one shared
 * log, so the order across nodes can be compared as well. Most tests feed the backend a press,
 * move or release and then step the world, since the events are sent out during the step. The last
 * test has a scene of its own, for pictures faded to nothing.
 */
#include <gtest/gtest.h>

#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/RectMask.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry::Platform;
using Scour::Testing::HeadlessWorld;

namespace {

// Screen 1000 x 600, root canvas at scale 1: layout position (0, 0) is the screen centre (500, 300).
class PointerTest : public ::testing::Test {
protected:
    // A layout position plus (500, 300) is the screen point, with y growing upwards. Back covers x
    // 300 to 700 and y 100 to 500; Front and Ghost cover x 500 to 600 and y 250 to 350, with Deco
    // at x 530 to 570; Window is centred on (400, 450).
    PointerTest() : world({1000, 600}) {
        std::string error;
        // A constructor cannot hold an ASSERT, so a scene that fails to load is recorded here and
        // the test body still runs.
        EXPECT_TRUE(world.LoadSceneText(R"({"nodes": [{"name": "Canvas",
            "scaler": {"referenceResolution": [1000, 600]}, "children": [
              {"name": "Back", "rect": {"size": [400, 400]}, "image": {}},
              {"name": "Front", "rect": {"pos": [50, 0], "size": [100, 100]}, "image": {},
               "children": [{"name": "Deco", "rect": {"size": [40, 40]}, "image": {}}]},
              {"name": "Ghost", "rect": {"pos": [50, 0], "size": [100, 100]}, "image": {"hitTest": false}},
              {"name": "Faded", "rect": {"pos": [-150, 0], "size": [60, 60]}, "groupAlpha": {"blocksPointer": false},
               "image": {}},
              {"name": "Window", "rect": {"pos": [-100, 150], "size": [50, 50]}, "mask": {},
               "children": [{"name": "Wide", "rect": {"size": [300, 20]}, "image": {}}]}
            ]}]})",
                                        &error))
            << error;
    }
    Node* N(const char* path) { return world.GetStage().Find(std::string("Canvas/") + path); }
    // Records "<node>:<kind>" for every listened kind on the node.
    void Listen(Node* node, std::initializer_list<PointerEventKind> kinds) {
        for (auto kind : kinds) {
            node->GetOrAddEventTrigger().AddListener(
                kind, this, [this, node, kind](const PointerEventData& d) {
                    log.push_back(node->Name() + ":" + std::to_string(static_cast<int>(kind)));
                    last = d;
                });
        }
    }
    // Must build the same text as the recorder in Listen, or no expected log would match.
    static std::string K(const char* node, PointerEventKind kind) {
        return std::string(node) + ":" + std::to_string(static_cast<int>(kind));
    }
    HeadlessWorld world;
    std::vector<std::string> log;
    // Overwritten by each recorded event, so a check on it speaks of the latest one.
    PointerEventData last;
};

using Kind = PointerEventKind;

}  // namespace

// Later siblings and children are drawn on top and are asked first. Ghost comes after Front on the
// same spot, so it would win if it took hits. Wide reaches from x 250 to 550, but its mask shows
// just 375 to 425, so x 260 misses it, and Back begins only at 300.
TEST_F(PointerTest, TopMostImageInDrawOrderIsHit) {
    struct Case {
        Vector2 screen;
        const char* expected;
    };
    const Case cases[] = {
        {{550, 300}, "Deco"},   // inside Front's child, drawn last over Front; Ghost does not take hits
        {{590, 300}, "Front"},  // inside Front only
        {{400, 300}, "Back"},  {{350, 300}, "Back"},  // Faded ignores the pointer, so Back below it is hit
        {{400, 450}, "Wide"},                         // inside the mask window
        {{260, 450}, nullptr},                        // Wide reaches here but the mask clips it
        {{10, 10}, nullptr},
    };
    for (const auto& c : cases) {
        Node* hit = PointerDispatcher::HitTest(world.GetStage(), c.screen);
        if (c.expected == nullptr) {
            EXPECT_EQ(hit, nullptr) << c.screen.x << "," << c.screen.y;
        } else {
            ASSERT_NE(hit, nullptr) << c.expected;
            EXPECT_EQ(hit->Name(), c.expected);
        }
    }
}

// The hit node and the receiving node differ: the hit is Deco, and since it has no listeners its
// parent Front gets the whole tap, click included.
TEST_F(PointerTest, EventsBubbleToTheNearestListeningAncestor) {
    Listen(N("Front"), {Kind::Down, Kind::Up, Kind::Click});
    world.Tap({550, 300});  // lands on Deco, which listens to nothing
    EXPECT_EQ(log, (std::vector<std::string>{K("Front", Kind::Down), K("Front", Kind::Up),
                                             K("Front", Kind::Click)}));
}

TEST_F(PointerTest, UpGoesToTheDownNodeAndClickOnlyWhenReleasedOverIt) {
    Listen(N("Front"), {Kind::Down, Kind::Up, Kind::Click});
    auto& b = world.Backend();
    b.Down({590, 300});
    world.Step();
    // This point lies left of both Front and Back, so the release is over nothing. Front still
    // gets its Up, because it took the Down, but no Click.
    b.Move({200, 300});
    world.Step();
    b.Up({200, 300});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{K("Front", Kind::Down), K("Front", Kind::Up)}));
    EXPECT_EQ(last.position, Vector2(200, 300));
}

// Both nodes listen to the same kinds, so an event that went to Back by mistake would show in the
// log.
TEST_F(PointerTest, DragsGoToTheStartNodeAndReleaseOrderIsUpClickEndDrag) {
    Listen(N("Front"), {Kind::Down, Kind::Up, Kind::Click, Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
    Listen(N("Back"), {Kind::Down, Kind::Up, Kind::Click, Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
    auto& b = world.Backend();
    b.Down({590, 300});
    world.Step();
    b.Move({593, 300});  // under the drag threshold
    world.Step();
    EXPECT_EQ(log.size(), 1u);
    // Now (5, 10) from the press and past the threshold, so BeginDrag and the first Drag come in
    // the same step. The delta counts from the last position, (593, 300), and not from the press:
    // (2, 10).
    b.Move({595, 310});
    world.Step();
    EXPECT_EQ(last.delta, Vector2(2, 10));
    b.Move({400, 300});  // over Back now: the drag stays with Front
    world.Step();
    b.Move({590, 290});
    world.Step();
    // The finger is over Front again, so a Click follows even though it has dragged. Had it been
    // released over Back, Front would get Up and EndDrag alone.
    b.Up({590, 290});
    world.Step();
    const std::vector<std::string> expected = {K("Front", Kind::Down),  K("Front", Kind::BeginDrag),
                                               K("Front", Kind::Drag),  K("Front", Kind::Drag),
                                               K("Front", Kind::Drag),  K("Front", Kind::Up),
                                               K("Front", Kind::Click), K("Front", Kind::EndDrag)};
    EXPECT_EQ(log, expected);
    // The press position stays where the finger went down, however far it has moved since.
    EXPECT_EQ(last.pressPosition, Vector2(590, 300));
}

// Each finger has its own press node and drag. The moves of 40 and 50 pixels pass the threshold at
// once, and within the step one finger's BeginDrag and Drag stay together before the other's.
// Finger 2 lifts first, which ends the drag on Back and leaves the one on Front running.
TEST_F(PointerTest, TwoFingersAreTwoPointers) {
    Listen(N("Front"), {Kind::Down, Kind::Up, Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
    Listen(N("Back"), {Kind::Down, Kind::Up, Kind::BeginDrag, Kind::Drag, Kind::EndDrag});
    auto& b = world.Backend();
    b.Down({590, 300}, 1);
    b.Down({400, 300}, 2);
    world.Step();
    b.Move({590, 340}, 1);
    b.Move({400, 250}, 2);
    world.Step();
    b.Up({400, 250}, 2);
    world.Step();
    b.Up({590, 340}, 1);
    world.Step();
    const std::vector<std::string> expected = {K("Front", Kind::Down),      K("Back", Kind::Down),
                                               K("Front", Kind::BeginDrag), K("Front", Kind::Drag),
                                               K("Back", Kind::BeginDrag),  K("Back", Kind::Drag),
                                               K("Back", Kind::Up),         K("Back", Kind::EndDrag),
                                               K("Front", Kind::Up),        K("Front", Kind::EndDrag)};
    EXPECT_EQ(log, expected);
}

TEST_F(PointerTest, InactiveOrFreedTargetsGetNothingMore) {
    Listen(N("Front"), {Kind::Down, Kind::Up, Kind::Click});
    auto& b = world.Backend();
    b.Down({590, 300});
    world.Step();
    // Front is freed while the finger holds it down. The release that follows must neither reach
    // it nor turn into a Click, so the log keeps the Down alone.
    world.GetStage().Free(N("Front"));
    world.Step();
    b.Up({590, 300});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{K("Front", Kind::Down)}));
}

TEST_F(PointerTest, ScaledCanvasHitsInScreenPixels) {
    world.Backend().SetScreenSize({2000, 1200});  // the canvas doubles
    // The scaler has to take up the new screen size before the hit test.
    world.Step();
    // The centre is now (1000, 600) and a layout unit is 2 pixels, so this is 90 units to the
    // right: inside Front, which ends at 100, and beyond Deco, which ends at 70.
    Node* hit = PointerDispatcher::HitTest(world.GetStage(), {1000 + 2 * 90, 600});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Front");
}

// A picture at alpha 0 lets the touch through, while an image without a sprite takes it at any
// alpha shown here. An image's own alpha does not count for its children, so Kernel is hit inside
// the faded Shell; a group's alpha does, so InGroup is not.
TEST(PointerFadedTest, PicturesFadedToNothingLetTouchesThroughToWhatIsUnder) {
    HeadlessWorld world({1000, 600});
    std::string error;
    // Every overlay lies on Back, each at its own x; y = 0 is the screen's middle row.
    ASSERT_TRUE(world.LoadSceneText(R"({"nodes": [{"name": "Canvas",
        "scaler": {"referenceResolution": [1000, 600]}, "children": [
          {"name": "Back", "rect": {"size": [1000, 600]}, "image": {}},
          {"name": "Clear", "rect": {"pos": [-400, 0], "size": [80, 80]},
           "image": {"sprite": "sprites/test/disc", "color": [1, 1, 1, 0]}},
          {"name": "Faint", "rect": {"pos": [-300, 0], "size": [80, 80]},
           "image": {"sprite": "sprites/test/disc", "color": [1, 1, 1, 0.02]}},
          {"name": "Area", "rect": {"pos": [-200, 0], "size": [80, 80]}, "image": {"color": [1, 1, 1, 0]}},
          {"name": "Group", "rect": {"pos": [-100, 0], "size": [80, 80]}, "groupAlpha": {"alpha": 0},
           "image": {"sprite": "sprites/test/disc"},
           "children": [{"name": "InGroup", "rect": {"size": [20, 20]}, "image": {"sprite": "sprites/test/disc"}}]},
          {"name": "Shell", "rect": {"pos": [100, 0], "size": [80, 80]},
           "image": {"sprite": "sprites/test/disc", "color": [1, 1, 1, 0]},
           "children": [{"name": "Kernel", "rect": {"size": [20, 20]}, "image": {"sprite": "sprites/test/disc"}}]},
          {"name": "Fading", "rect": {"pos": [300, 0], "size": [80, 80]}, "image": {"sprite": "sprites/test/disc"}}
        ]}]})",
                                    &error))
        << error;
    // The last one fades out as a tween or a colour change leaves it.
    world.GetStage().Find("Canvas/Fading")->GetImage()->SetAlpha(0.0f);
    struct Case {
        float x;
        const char* expected;
    };
    const Case cases[] = {
        {-400, "Back"},   // a picture of colour alpha 0
        {-300, "Faint"},  // faint is still there
        {-200, "Area"},   // a touch area without a picture is meant to be unseen
        {-100, "Back"},   // inside a group faded to nothing, its pictures and their children
        {100, "Kernel"},  // a faded picture's child that can be seen
        {130, "Back"},    // beside the child, the faded picture itself
        {300, "Back"},    // faded after the scene started
    };
    for (const auto& c : cases) {
        // No frame is stepped after the fade, so the hit test has to read the alpha as it stands
        // at the call. Back fills the screen, which is why a hit is expected in each case.
        Node* hit = PointerDispatcher::HitTest(world.GetStage(), {500 + c.x, 300});
        ASSERT_NE(hit, nullptr) << c.x;
        EXPECT_EQ(hit->Name(), c.expected) << "at x " << c.x;
    }
}
