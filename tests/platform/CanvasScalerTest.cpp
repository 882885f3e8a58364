/*
 * Checks how CanvasScaler turns a screen size into a scale, and how Apply then sizes and places a
 * root node so that its children land on the right pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/CanvasScaler.h"
#include "platform/Node.h"

using namespace Vantry::Platform;

// At 2560 x 800 the width ratio is 2 and the height ratio 1; a match of 0.5 gives their geometric
// mean, the square root of 2. At 1280 x 1600 the ratios are 1 and 2: Expand takes the smaller,
// Shrink the larger. A screen of no size yields 1.
TEST(CanvasScaler, ScaleFollowsTheMatchMode) {
    struct Case {
        ScreenMatchMode mode;
        float match;
        Vector2 screen;
        float expected;
    };
    // Reference 1280 x 800.
    const Case cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0.0f, {2560, 800}, 2.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 1.0f, {2560, 800}, 1.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2560, 800}, std::sqrt(2.0f)},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1280, 800}, 1.0f},
        {ScreenMatchMode::Expand, 0.0f, {1280, 1600}, 1.0f},
        {ScreenMatchMode::Shrink, 0.0f, {1280, 1600}, 2.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {0, 0}, 1.0f},
    };
    for (const auto& c : cases) {
        CanvasScaler s;
        s.SetMatchMode(c.mode);
        s.SetMatch(c.match);
        EXPECT_NEAR(s.ScaleFor(c.screen), c.expected, 1e-5f) << static_cast<int>(c.mode) << " " << c.match;
    }
}

TEST(CanvasScaler, RootCoversTheScreenInLayoutUnits) {
    Node root("Canvas");
    CanvasScaler& s = root.AddScaler();
    s.SetMatch(0.0f);
    // Match 0 follows the width: 2560 / 1280 = 2. The size is in layout units, the position in
    // pixels, at the screen's middle.
    s.Apply(root, {2560, 1600});
    EXPECT_EQ(root.Rect().LocalScale(), Vector2(2, 2));
    EXPECT_EQ(root.Rect().Size(), Vector2(1280, 800));
    EXPECT_EQ(root.Rect().AnchoredPosition(), Vector2(1280, 800));
    // A child pinned to the upper-right corner lands at the screen's corner pixel.
    Node* corner = root.AddChild(std::make_unique<Node>("Corner"));
    corner->Rect().SetAnchorMin({1, 1});
    corner->Rect().SetAnchorMax({1, 1});
    EXPECT_EQ(corner->Rect().WorldPosition(), Vector2(2560, 1600));
}
