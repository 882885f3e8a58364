/*
 * Sets up a small headless world for rendering tests and turns its stage into pictures that can be
 * checked pixel by pixel. A test adds nodes under the canvas, takes a shot and compares single
 * pixels with expected colours, worked out with the conversion and blending helpers. Positions in
 * a shot count from the lower left corner, as the layout does.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/CanvasScaler.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Text.h"
#include "platform/headless/Picture.h"
#include "platform/sdl/StageRenderer.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// A 320x200 screen with a root canvas of 640x400 layout units (root scale 0.5). A node placed at (x, y)
// units from the centre with size (w, h) covers the pixels from (160 + (x - w/2)/2, 100 + (y - h/2)/2) to
// (160 + (x + w/2)/2, 100 + (y + h/2)/2), y up.
struct RenderScene {
    HeadlessWorld world{{320, 200}};
    // Not owned: the stage in `world` holds the root node.
    Vantry::Platform::Node* canvas = nullptr;

    RenderScene() { MakeCanvas(); }

    // The width ratio 320 / 640 and the height ratio 200 / 400 are both 0.5, so the scale is the
    // same either way. It is applied at once, so that layout is right even before the first shot.
    // Another call adds a further root and points `canvas` at it.
    void MakeCanvas() {
        auto root = std::make_unique<Vantry::Platform::Node>("Canvas");
        auto& scaler = root->AddScaler();
        scaler.SetReferenceResolution({640, 400});
        canvas = world.GetStage().AddRoot(std::move(root));
        world.Rt().ApplyScalers();
    }

    // The parent owns the new node; the pointer returned is for setting it up and lasts as long as
    // the node does.
    static Vantry::Platform::Node* Add(Vantry::Platform::Node* parent, const std::string& name,
                                       Vantry::Platform::Vector2 pos, Vantry::Platform::Vector2 size) {
        auto* n = parent->AddChild(std::make_unique<Vantry::Platform::Node>(name));
        n->Rect().SetAnchoredPosition(pos);
        n->Rect().SetSizeDelta(size);
        return n;
    }
    static Vantry::Platform::Node* Box(Vantry::Platform::Node* parent, const std::string& name,
                                       Vantry::Platform::Vector2 pos, Vantry::Platform::Vector2 size,
                                       Vantry::Platform::Color color) {
        auto* n = Add(parent, name, pos, size);
        n->AddImage().SetColor(color);
        return n;
    }

    const Vantry::Platform::Sprite* GetSprite(const std::string& path) {
        return world.Rt().GetResources().GetSprite(path);
    }

    Vantry::Platform::Picture Shot() {
        // Scalers are applied again in case a test changed the screen or the canvas since the last
        // shot.
        world.Rt().ApplyScalers();
        Vantry::Platform::Picture p;
        std::string error;
        // A failed capture is recorded as a test failure, but the picture is still returned and
        // the test goes on.
        EXPECT_TRUE(world.Backend().Capture(world.GetStage(), p, &error)) << error;
        return p;
    }

    Vantry::Platform::SpriteTextureCache& Sprites() {
        return world.Backend().PictureRenderer()->SpriteTextures();
    }
    Vantry::Platform::TextTextureCache& Texts() { return world.Backend().PictureRenderer()->TextTextures(); }
};

inline Vantry::Platform::Rgba ToRgba(Vantry::Platform::Color c) {
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 and becomes 128. Channels must lie
    // between 0 and 1 to fit a byte.
    auto b = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// `over` blended onto `under` with alpha `a`.
inline Vantry::Platform::Rgba Blend(Vantry::Platform::Rgba over, Vantry::Platform::Rgba under, float a) {
    auto mix = [&](uint8_t o, uint8_t u) { return static_cast<uint8_t>(o * a + u * (1.0f - a) + 0.5f); };
    // The result is opaque, which holds for an opaque `under`. White over black at 0.4 gives 102
    // in each channel.
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

inline const Vantry::Platform::Rgba kBackground = ToRgba(Vantry::Platform::StageRenderer::kBackground);

inline ::testing::AssertionResult ColorNear(const Vantry::Platform::Picture& p, int x, int y,
                                            Vantry::Platform::Rgba expected, int tolerance = 3) {
    const auto a = p.PixelAt(x, y);
    // The largest channel difference decides and alpha is left out. The bytes are widened to int
    // before subtracting, so a negative difference doesn't wrap.
    const int d =
        std::max({std::abs(a.r - expected.r), std::abs(a.g - expected.g), std::abs(a.b - expected.b)});
    if (d <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b)
           << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace Scour::Testing
