// One frame of 10 looping particle controllers of 100 particles each (two of every kind), driven by the
// game controller, against a baseline that writes the same per-particle values (position, rotation, alpha)
// to as many plain nodes. Prints the time ratio and the heap allocations per frame of each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RatioReporter.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/effects/PtdParticleController.h"
#include "testkit/NoStarter.h"

using namespace Vantry;

namespace {

// Builds a small node tree of particle controllers, runs it until it is past its start-up, then
// times the game controller's update of it. The second benchmark moves the same number of image
// nodes by hand, with nothing but arithmetic and setters. Both read the allocation counter at the
// start, before the timed loop and after it, so setup and per-frame allocations are reported
// apart. The reporter keeps the two times by benchmark name, and main divides one by the other
// once both have run.
constexpr int kControllers = 10;
constexpr int kParticles = 100;
constexpr float kFrame = 1.0f / 60.0f;

// The root owns the tree; gc and controllers only borrow from it and are good for as long as the
// scene lives.
struct ParticleScene {
    ParticleScene() : root("Root") {
        auto main = std::make_unique<Platform::Node>("Main");
        for (int i = 0; i < kControllers; ++i) {
            std::string name = "Fx";
            name += std::to_string(i);
            auto obj = std::make_unique<Platform::Node>(std::move(name));
            obj->AddBehaviour<Pretend::PtdObject>();
            auto fx = std::make_unique<Platform::Node>("Area");
            fx->Rect().SetSizeDelta({600, 400});
            auto templ = std::make_unique<Platform::Node>("Template");
            templ->AddImage();
            auto& c = fx->AddBehaviour<Pretend::PtdParticleController>();
            // Controllers 0 and 5 get type 0, 1 and 6 get type 1, and so on up to type 4.
            c.m_type = static_cast<Pretend::PtdParticleController::ParticleType>(i % 5);
            c.m_total = kParticles;
            c.m_isLoop = true;
            // Moving a unique_ptr leaves the node where it is, so this pointer still holds after
            // fx and obj are moved into their parents.
            c.m_template = fx->AddChild(std::move(templ));
            // Fixed seeds, 1 to 10, give each controller its own sequence and the same one on
            // every run.
            c.SetRandomSeed(static_cast<std::uint64_t>(i) + 1);
            controllers.push_back(&c);
            obj->AddChild(std::move(fx));
            main->AddChild(std::move(obj));
        }
        Platform::Node* mainNode = root.AddChild(std::move(main));
        gc = &root.AddBehaviour<Pretend::PtdGameController>();
        gc->m_mainScreen = mainNode;
        gc->StartSceneController(starter);
        for (Pretend::PtdParticleController* c : controllers) {
            c->OnParticleStart();
        }
    }
    Platform::LogSink log{false};
    Platform::Node root;
    Scour::Testing::NoStarter starter;
    Pretend::PtdGameController* gc = nullptr;
    std::vector<Pretend::PtdParticleController*> controllers;
};

void Ours(benchmark::State& state) {
    const long atStart = Scour::Testing::AllocationCount();
    ParticleScene scene;
    // Every particle through whole cycles of delay, fades and flight first.
    for (int f = 0; f < 600; ++f) {
        // 600 steps of 1/60 s are ten simulated seconds; their allocations count as setup.
        scene.gc->UpdateSceneController(kFrame);
    }
    const long before = Scour::Testing::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        scene.gc->UpdateSceneController(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Scour::Testing::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["allocs_setup"] = static_cast<double>(before - atStart);
    // A result below 10 means some controllers had stopped, so the time covers less work than
    // intended.
    int playing = 0;
    for (Pretend::PtdParticleController* c : scene.controllers) {
        playing += c->IsAnimated() ? 1 : 0;
    }
    state.counters["controllers_playing"] = playing;
}

// What a particle cannot avoid each frame: move, turn and fade its node.
void Baseline(benchmark::State& state) {
    const long atStart = Scour::Testing::AllocationCount();
    Platform::Node root("Root");
    struct Plain {
        Platform::Node* node;
        Platform::Image* image;
        float vx, vy, vr;
    };
    std::vector<Plain> plain;
    for (int i = 0; i < kControllers * kParticles; ++i) {
        // Appended, not "p" + ...: GCC's optimiser warns of an overlap that cannot happen.
        std::string name = "p";
        name += std::to_string(i);
        Platform::Node* n = root.AddChild(std::make_unique<Platform::Node>(std::move(name)));
        // Spreads the speeds: x from -18 to 18, y from -26 to 26, turn from 0 to 180 in steps of
        // 30. Node 40 gets -15, 14 and 150.
        plain.push_back({n, &n->AddImage(), static_cast<float>(i % 37) - 18.0f,
                         static_cast<float>(i % 53) - 26.0f, static_cast<float>(i % 7) * 30.0f});
    }
    const long before = Scour::Testing::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        for (Plain& p : plain) {
            Platform::LayoutRect& r = p.node->Rect();
            const Platform::Vector2 pos = r.AnchoredPosition();
            r.SetAnchoredPosition({pos.x + p.vx * kFrame, pos.y + p.vy * kFrame});
            r.SetLocalRotation(r.LocalRotation() + p.vr * kFrame);
            // Loses 0.5 per second, so a fade from 1 takes about 120 frames, then starts again at
            // 1.
            const float a = p.image->Alpha() - 0.5f * kFrame;
            p.image->SetAlpha(a < 0.0f ? 1.0f : a);
        }
        // Makes the compiler assume memory is read here, so the writes above cannot be dropped.
        benchmark::ClobberMemory();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Scour::Testing::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["allocs_setup"] = static_cast<double>(before - atStart);
}

// PrintRatio looks these names up as exact text and prints nothing on a mismatch. Both use the
// same unit because the stored times are in each benchmark's own unit.
BENCHMARK(Ours)->Name("Frame_10x100_particles/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Baseline)->Name("Frame_10x100_particles/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Frame_10x100_particles/ours", "Frame_10x100_particles/baseline", "ours / baseline",
                        "");
    benchmark::Shutdown();
    return 0;
}
