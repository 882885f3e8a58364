/*
 * Runs the shipped scenes on six screen sizes and measures what ends up where. The parameterized
 * tests boot a headless world of the given size, load scenes into it and let two frames pass
 * before they look: one asks the layout check for faults, one compares heights above the floor
 * with a second world of 1280 x 800, and one reads the pixels along the edges of a captured
 * picture. The plain test at the end turns to the layout check itself and feeds it small scenes
 * with known faults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameBehaviours.h"
#include "platform/BuildList.h"
#include "platform/Node.h"
#include "platform/headless/Picture.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/ScreenLayout.h"

using Scour::Testing::HeadlessWorld;
using Scour::Testing::ScreenLayoutFaults;
using Vantry::Platform::BuildList;
using Vantry::Platform::Picture;
using Vantry::Platform::Rgba;
using Vantry::Platform::Vector2;

namespace {

constexpr float kDt = 1.0f / 64.0f;

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += "\n  " + l;
    }
    return out;
}

// Tablets from 4:3 to 16:10, phones in landscape from 19.5:9 to 21:9, a square window and an upright one.
class EveryScreenShape : public ::testing::TestWithParam<Vector2> {};

}  // namespace

// One world serves the whole list, so a later scene is loaded where others have already run, and
// the trace names the scene in whatever fails inside the loop.
TEST_P(EveryScreenShape, EverySceneOfTheBuildListShowsItsTextsAndTouchTargetsWholeAndApart) {
    const Vector2 screen = GetParam();
    BuildList list;
    std::string error;
    ASSERT_TRUE(
        BuildList::Load(std::filesystem::path(SCOUR_ASSETS_DIR) / "scenes" / "build.json", list, error))
        << error;
    // An empty list would let the loop below pass without having looked at a single scene.
    ASSERT_GT(list.Count(), 0);
    HeadlessWorld world(screen);
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    ASSERT_TRUE(world.Rt().Boot(&error)) << error;
    for (const std::string& name : list.Names()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(world.LoadScene(name));
        world.Step(2, kDt);
        const std::vector<std::string> faults = ScreenLayoutFaults(world.GetStage(), screen);
        EXPECT_TRUE(faults.empty()) << name << " at " << screen.x << "x" << screen.y << ":" << Lines(faults);
    }
}

// Loads the listed scenes side by side in a world of 1280 x 800 and in one of the tested size, and
// asks for the same height above the floor in both. Only heights are compared, so a thing may
// shift sideways with the width of the screen.
TEST_P(EveryScreenShape, WhatStandsOnAFloorStandsOnItAsOnTheShapeTheSceneWasMadeFor) {
    // A thing and the floor it stands on (or the wall strip it hangs above), in the scene made for 1280 x
    // 800.
    struct Case {
        const char* scene;
        const char* thing;
        const char* floor;
    };
    const Case cases[] = {
        {"Lobby", "Canvas/Room/Doors", "Canvas/Room/Floor"},
        {"Lobby", "Canvas/Room/Piano", "Canvas/Room/Floor"},
        {"Piano", "Canvas/Room/Body", "Canvas/Room/Floor"},
        {"Piano", "Canvas/Room/Keys/Key0", "Canvas/Room/Floor"},
        {"Piano", "Canvas/Room/Note", "Canvas/Room/Floor"},
        {"Hallway", "Canvas/Room/Table", "Canvas/Room/Floor"},
        {"Garden", "Canvas/Room/Trunk", "Canvas/Room/Lawn"},
        {"Bathroom", "Canvas/Room/Tub", "Canvas/Room/Floor"},
        {"Bedroom", "Canvas/Room/Bed", "Canvas/Room/Floor"},
        {"Kitchen", "Canvas/Room/Fridge", "Canvas/Room/Floor"},
    };
    // The thing's bottom and top above the floor's top edge, in layout units.
    auto heights = [](HeadlessWorld& world, const Case& c, std::string& error) -> std::pair<float, float> {
        const Vantry::Platform::Node* canvas = world.GetStage().Find("Canvas");
        const Vantry::Platform::Node* thing = world.GetStage().Find(c.thing);
        const Vantry::Platform::Node* floor = world.GetStage().Find(c.floor);
        if (canvas == nullptr || thing == nullptr || floor == nullptr) {
            // The returned pair is zeros here, which would match the zeros of the other world, so
            // the caller must look at the error before it compares.
            error = std::string("no ") + c.thing + " or " + c.floor + " in " + c.scene;
            return {};
        }
        // Boxes come in screen pixels; divided by the canvas scale they become layout units that
        // can be compared between screens. At a scale of 1.5, a table 90 pixels above the floor's
        // edge stands 60 units above it.
        const float scale = canvas->Rect().LocalScale().y;
        const float top = Scour::Testing::BoxOnScreen(*floor).y1;
        const Scour::Testing::ScreenBox box = Scour::Testing::BoxOnScreen(*thing);
        // Both values count upwards from the floor's top edge, so a thing whose foot stands lower
        // on the floor has a negative bottom: 120 against an edge at 200, at scale 1, gives -80.
        return {(box.y0 - top) / scale, (box.y1 - top) / scale};
    };
    auto open = [](Vector2 screen) {
        auto world = std::make_unique<HeadlessWorld>(screen);
        Ostrel::Cleaning::RegisterAllBehaviours(world->Rt().Registry());
        std::string error;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a lambda that
        // hands back the world cannot do.
        EXPECT_TRUE(world->Rt().Boot(&error)) << error;
        return world;
    };
    const Vector2 screen = GetParam();
    // At the 1280 x 800 parameter both worlds have the same size, and the comparison holds a scene
    // against itself.
    auto made = open({1280, 800});
    auto here = open(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.thing);
        ASSERT_TRUE(made->LoadScene(c.scene));
        ASSERT_TRUE(here->LoadScene(c.scene));
        made->Step(2, kDt);
        here->Step(2, kDt);
        std::string error;
        const auto want = heights(*made, c, error);
        const auto got = heights(*here, c, error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_NEAR(got.first, want.first, 0.5f) << "its bottom";
        EXPECT_NEAR(got.second, want.second, 0.5f) << "its top";
    }
}

// Captures a scene with nothing to draw first, to learn the bare colour, then looks for that
// colour just inside the four edges of each listed scene. Colours are compared exactly, so a
// picture that shows the very same colour there would count as bare too.
TEST_P(EveryScreenShape, EveryScenesPicturesReachEveryEdgeOfTheScreen) {
    const Vector2 screen = GetParam();
    HeadlessWorld world(screen);
    Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
    std::string error;
    ASSERT_TRUE(world.Rt().Boot(&error)) << error;
    // What the screen shows where a scene draws nothing.
    ASSERT_TRUE(world.LoadSceneText(R"({"nodes": [{"name": "Canvas", "scaler": {}, "rect": {}}]})", &error))
        << error;
    world.Step(1, kDt);
    Picture bare;
    ASSERT_TRUE(world.Backend().Capture(world.GetStage(), bare, &error)) << error;
    const Rgba backdrop = bare.PixelAt(bare.Width() / 2, bare.Height() / 2);
    BuildList list;
    ASSERT_TRUE(
        BuildList::Load(std::filesystem::path(SCOUR_ASSETS_DIR) / "scenes" / "build.json", list, error))
        << error;
    for (const std::string& name : list.Names()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(world.LoadScene(name));
        world.Step(2, kDt);
        Picture picture;
        ASSERT_TRUE(world.Backend().Capture(world.GetStage(), picture, &error)) << error;
        // A pixel in from each edge, all the way along it.
        const int w = picture.Width();
        const int h = picture.Height();
        // One line of pixels: where it starts, the step from one pixel to the next and how many
        // there are.
        struct Edge {
            const char* where;
            int x0, y0, dx, dy, count;
        };
        // Row 0 is the bottom one. On a 1280 x 800 picture the top line starts at (0, 798) and
        // runs 1280 pixels to the right, and the right line starts at (1278, 0) and runs 800
        // pixels up.
        for (const Edge& e : {Edge{"bottom", 0, 1, 1, 0, w}, Edge{"top", 0, h - 2, 1, 0, w},
                              Edge{"left", 1, 0, 0, 1, h}, Edge{"right", w - 2, 0, 0, 1, h}}) {
            // Counts the bare pixels of the whole edge, whether or not they lie together; first
            // stays -1 until one is found.
            int bareRun = 0;
            int first = -1;
            for (int i = 0; i < e.count; ++i) {
                if (picture.PixelAt(e.x0 + i * e.dx, e.y0 + i * e.dy) == backdrop) {
                    bareRun += 1;
                    first = first < 0 ? i : first;
                }
            }
            EXPECT_EQ(bareRun, 0) << name << " at " << screen.x << "x" << screen.y << ": " << bareRun
                                  << " pixels of bare screen along the " << e.where << " edge, the first at "
                                  << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TabletsAndPhones, EveryScreenShape,
                         ::testing::Values(Vector2(1024, 768), Vector2(1280, 800), Vector2(2340, 1080),
                                           Vector2(2560, 1080), Vector2(1000, 1000), Vector2(800, 1280)),
                         // Not `info`: the macro's own parameter has that name.
                         [](const ::testing::TestParamInfo<Vector2>& shape) {
                             // std::to_string of a float would write 1024.000000, and a dot is not
                             // allowed in a test name; the casts give 1024x768.
                             return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.y));
                         });

// The check itself, on small scenes of a 1280 x 800 screen whose root puts (0, 0) at the screen's centre.
TEST(ScreenLayoutCheck, FindsWhatIsCutOffOrCrowdedAndLetsWhatIsMeantBe) {
    // A touch target: the title's bubble takes clicks.
    const std::string touch = R"("behaviours": [{"type": "ScourTitleBounce"}])";
    struct Case {
        const char* why;
        std::string nodes;
        std::vector<std::string> faults;  // a part of each fault line, in order
    };
    // The boxes in the expected lines follow from the root at (640, 400). A word at (0, 380), 400
    // x 60, has its centre at (640, 780) and covers 440..840 x 750..810, ten units above the
    // screen's top at 800. The ball at -620 covers -30..70 across, and the cube at 90 begins at
    // 680, ten units before the ball's right edge at 690.
    const Case cases[] = {
        {"apart and on the screen",
         R"({"name": "Word", "rect": {"pos": [0, 300], "size": [400, 60]}, "text": {"text": "Hello"}},
            {"name": "Ball", "rect": {"pos": [0, 0], "size": [100, 100]}, "image": {}, )" +
             touch + "}",
         {}},
        {"a text cut off at the top",
         R"({"name": "Word", "rect": {"pos": [0, 380], "size": [400, 60]}, "text": {"text": "Hello"}})",
         {"text 'Screen/Word' [440..840 x 750..810] is not wholly on the screen"}},
        {"a touch target past the left edge",
         R"({"name": "Ball", "rect": {"pos": [-620, 0], "size": [100, 100]}, "image": {}, )" + touch + "}",
         {"touch target 'Screen/Ball' [-30..70 x 350..450] is not wholly on the screen"}},
        {"two touch targets on each other",
         R"({"name": "Ball", "rect": {"pos": [0, 0], "size": [100, 100]}, )" + touch + R"(},
            {"name": "Cube", "rect": {"pos": [90, 0], "size": [100, 100]}, )" +
             touch + "}",
         {"touch target 'Screen/Ball' [590..690 x 350..450] overlaps touch target 'Screen/Cube'"}},
        {"a text over a touch target",
         R"({"name": "Ball", "rect": {"pos": [0, 0], "size": [100, 100]}, )" + touch + R"(},
            {"name": "Word", "rect": {"pos": [0, 60], "size": [400, 60]}, "text": {"text": "Hello"}})",
         {"touch target 'Screen/Ball' [590..690 x 350..450] overlaps text 'Screen/Word'"}},
        {"a text running into a picture",
         R"({"name": "House", "rect": {"pos": [0, 0], "size": [300, 300]}, "image": {}},
            {"name": "Word", "rect": {"pos": [0, 160], "size": [400, 60]}, "text": {"text": "Hello"}})",
         {"text 'Screen/Word' [440..840 x 530..590] runs into picture 'Screen/House'"}},
        {"a picture drawn over a text",
         R"({"name": "Word", "rect": {"pos": [0, 160], "size": [400, 60]}, "text": {"text": "Hello"}},
            {"name": "House", "rect": {"pos": [0, 0], "size": [300, 300]}, "image": {}})",
         {"text 'Screen/Word' [440..840 x 530..590] runs into picture 'Screen/House'"}},
        {"a text on a sign that holds it, a label on its button",
         R"({"name": "Sign", "rect": {"pos": [0, 200], "size": [500, 100]}, "image": {}},
            {"name": "Word", "rect": {"pos": [0, 200], "size": [400, 60]}, "text": {"text": "Hello"}},
            {"name": "Button", "rect": {"size": [200, 100]}, "image": {}, )" +
             touch + R"(, "children": [
              {"name": "Label", "rect": {"size": [300, 50]}, "text": {"text": "Go"}}]})",
         {}},
        {"tiles marked as meant to lie behind the text",
         R"({"name": "Tiles", "mayOverlap": true, "children": [
              {"name": "Tile", "rect": {"pos": [150, 200], "size": [256, 256]}, "image": {}}]},
            {"name": "Word", "rect": {"pos": [0, 200], "size": [400, 60]}, "text": {"text": "Hello"}})",
         {}},
        {"hidden things: inactive, transparent, cut away by a mask",
         R"({"name": "Gone", "active": false, "rect": {"pos": [0, 500]}, "text": {"text": "Hello"}},
            {"name": "Ghost", "rect": {"pos": [0, 500]}, "text": {"text": "Hello", "color": [0, 0, 0, 0]}},
            {"name": "Strip", "rect": {"pos": [0, -300], "size": [400, 100]}, "mask": {}, "children": [
              {"name": "Toys", "rect": {"size": [1600, 100]}, )" +
             touch + R"(, "children": [
                {"name": "Far", "rect": {"pos": [700, 0]}, )" +
             touch + R"(}]}]})",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new world for each case, so nothing of an earlier scene can add a fault.
        HeadlessWorld world;
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(
            R"({"nodes": [{"name": "Screen", "rect": {"pos": [640, 400], "size": [1280, 800]},
            "children": [)" +
                c.nodes + "]}]}",
            &error))
            << error;
        world.Step(1, kDt);
        const std::vector<std::string> faults = ScreenLayoutFaults(world.GetStage(), {1280, 800});
        // Fatal on a mismatch, because the loop below uses one index for both lists. A case with
        // an empty list passes only when the check reports nothing.
        ASSERT_EQ(faults.size(), c.faults.size()) << Lines(faults);
        for (size_t i = 0; i < faults.size(); ++i) {
            // The table holds only a part of each line, so the match is by substring: the overlap
            // cases stop at the second node's path.
            EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
        }
    }
}
