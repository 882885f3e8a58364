/*
 * Draws a crowded stage of turned boxes, sprites, masks, labels and faded groups, and checks that
 * repeated frames cost no allocation. A renderer separate from the scene's own draws the same
 * unchanged stage, first to fill its caches and then three times between two readings of the
 * allocation counter. The measurement is repeated after enough frames for the sprite sizes to
 * settle.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "platform/headless/SoftwareCanvas.h"
#include "platform/render/RenderScene.h"
#include "testkit/Names.h"

using namespace Vantry::Platform;
using Scour::Testing::RenderScene;

TEST(SteadyDrawing, AFrameLikeTheLastAllocatesNothing) {
    RenderScene s;
    for (int i = 0; i < 30; ++i) {
        Node* n =
            RenderScene::Box(s.canvas, Scour::Testing::Numbered("N", i),
                             {float(i * 20 - 300), float(i % 5) * 30}, {60, 60}, {0.2f, 0.4f, 0.9f, 0.8f});
        n->Rect().SetLocalRotation(float(i % 4) * 15);
        if (i % 3 == 0) {
            n->GetImage()->SetSprite(
                s.GetSprite(i % 2 == 0 ? "sprites/test/disc" : "sprites/test/quadrants_bitmap"));
        }
        // Taken for i = 0, 5, 10, 15, 20 and 25, which gives the six renderings expected of the
        // text cache below. The number at the end makes the six strings differ, so no two can
        // share a texture.
        if (i % 5 == 0) {
            n->AddMask();
            Text& t = RenderScene::Add(n, "Label", {0, 0}, {60, 60})->AddText();
            t.SetString("a label longer than a short string " + std::to_string(i));
            t.SetFontSize(14);
        }
        if (i % 7 == 0) {
            n->AddGroupAlpha().SetAlpha(0.5f);
        }
    }
    s.Shot();
    std::string error;
    auto canvas = SoftwareCanvas::Create(320, 200, error);
    ASSERT_TRUE(canvas) << error;
    StageRenderer& renderer = canvas->Renderer();
    renderer.Draw(s.world.GetStage(), {320, 200});
    renderer.Draw(s.world.GetStage(), {320, 200});
    // Read after two warm-up draws, because filling the caches may itself allocate.
    const long before = Scour::Testing::AllocationCount();
    for (int i = 0; i < 3; ++i) {
        renderer.Clear();
        renderer.Draw(s.world.GetStage(), {320, 200});
    }
    EXPECT_EQ(Scour::Testing::AllocationCount() - before, 0);
    EXPECT_EQ(renderer.TextTextures().RenderCount(), 6);
    // Once the sprites have settled at the sizes drawn and been rasterised at them, frames allocate nothing
    // again.
    for (int i = 0; i < 2 * SpriteTextureCache::kSettleFrames; ++i) {
        renderer.Clear();
        renderer.Draw(s.world.GetStage(), {320, 200});
    }
    const long settled = Scour::Testing::AllocationCount();
    for (int i = 0; i < 3; ++i) {
        renderer.Clear();
        renderer.Draw(s.world.GetStage(), {320, 200});
    }
    EXPECT_EQ(Scour::Testing::AllocationCount() - settled, 0);
}
