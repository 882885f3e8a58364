#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/headless/SoftwareCanvas.h"
#include "platform/render/RenderScene.h"

// Counts C++ allocations while a test asks for it; otherwise the same as the library's own.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace Vantry::Platform;
using Scour::Testing::RenderScene;

TEST(SteadyDrawing, AFrameLikeTheLastAllocatesNothing) {
    RenderScene s;
    for (int i = 0; i < 30; ++i) {
        Node* n =
            RenderScene::Box(s.canvas, "N" + std::to_string(i), {float(i * 20 - 300), float(i % 5) * 30},
                             {60, 60}, {0.2f, 0.4f, 0.9f, 0.8f});
        n->Rect().SetLocalRotation(float(i % 4) * 15);
        if (i % 3 == 0) {
            n->GetImage()->SetSprite(
                s.GetSprite(i % 2 == 0 ? "sprites/test/disc" : "sprites/test/quadrants_bitmap"));
        }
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
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 3; ++i) {
        renderer.Clear();
        renderer.Draw(s.world.GetStage(), {320, 200});
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(renderer.TextTextures().RenderCount(), 6);
}
