// 10,000 running move tweens with mixed easings, one frame per iteration: ours through a chainer, and the
// same workload on tweeny. Prints the time ratio and the heap allocations per frame of each.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RatioReporter.h"
#include "platform/Node.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"

namespace {

using Vantry::Platform::Node;
using Vantry::Platform::Vector2;
namespace T = Vantry::Tween;

constexpr int kTweens = 10000;
// The same step in the units the two sides take, milliseconds for tweeny and seconds for ours.
// Change both together, or the two no longer do the same work per frame.
constexpr int kFrameMs = 16;
constexpr float kFrame = 0.016f;

// Picked by i % 9, in the order of the cases in MakeTweeny: entry 4, OutExpo, pairs with
// exponentialOut there. Adding or moving an entry means changing that switch and both uses of 9.
const T::Easing kEases[] = {T::Easing::Linear,  T::Easing::OutQuad,   T::Easing::InOutCubic,
                            T::Easing::InQuart, T::Easing::OutExpo,   T::Easing::InOutCirc,
                            T::Easing::InQuint, T::Easing::OutBounce, T::Easing::InOutBack};

// Both benchmarks take their end points from here, so node i travels to the same place in each:
// tween 650 goes to (10, 250).
Vector2 EndOf(int i) {
    return {static_cast<float>(i % 640), static_cast<float>(i % 400)};
}

// Each node is a heap object of its own, so the raw pointers Ours takes from the vector stay valid
// when the vector is moved or grows.
std::vector<std::unique_ptr<Node>> MakeNodes() {
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < kTweens; ++i) {
        std::string name = "n";
        name += std::to_string(i);
        nodes.push_back(std::make_unique<Node>(std::move(name)));
    }
    return nodes;
}

void Ours(benchmark::State& state) {
    const long atStart = Scour::Testing::AllocationCount();
    auto nodes = MakeNodes();
    std::vector<std::unique_ptr<T::CTweenMove>> tweens;
    std::vector<T::ITween*> group;
    for (int i = 0; i < kTweens; ++i) {
        // Durations spread between 0.5 and 1.5 s so the passes end on different frames.
        const float duration = 0.5f + static_cast<float>(i % 11) * 0.1f;
        // The duration repeats every 11 tweens and the easing every 9, so all 99 pairs occur:
        // tween 20 gets 0.5 + 9 * 0.1 = 1.4 s with InOutCubic.
        tweens.push_back(std::make_unique<T::CTweenMove>("move", nodes[i].get(), EndOf(i), duration,
                                                         kEases[i % 9], T::TargetType::RectTransform));
        // Looping back and forth without end keeps all the tweens running however many frames the
        // benchmark asks for.
        tweens.back()->SetLoop(-1, T::Loop::Yoyo);
        group.push_back(tweens.back().get());
    }
    T::CTweenChainer chainer;
    chainer.PlayOnly(group);
    // Warm up one full pass so every tween has been through its turns.
    for (int f = 0; f < 200; ++f) {
        // 200 frames of 0.016 s are 3.2 s, longer than the slowest tween's way out and back (2 *
        // 1.5 s).
        chainer.Update(kFrame);
    }
    // Taken after the warm-up, so allocs_setup includes what the warm-up allocated, and
    // allocs_per_frame covers the measured loop alone.
    const long before = Scour::Testing::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        chainer.Update(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Scour::Testing::AllocationCount() - before) / static_cast<double>(frames);
    // Shows the counter works: setting up allocates plenty.
    state.counters["allocs_setup"] = static_cast<double>(before - atStart);
    benchmark::DoNotOptimize(nodes.front()->Rect().AnchoredPosition());
}

using Tweeny2 = tweeny::tween<float, float>;

// A switch rather than a table like kEases, because each tweeny easing is an object of its own
// type.
Tweeny2 MakeTweeny(int i, Vector2 from, Vector2 to, int durationMs) {
    auto t = tweeny::from(from.x, from.y).to(to.x, to.y).during(durationMs);
    switch (i % 9) {
        case 0:
            t.via(tweeny::easing::linear);
            break;
        case 1:
            t.via(tweeny::easing::quadraticOut);
            break;
        case 2:
            t.via(tweeny::easing::cubicInOut);
            break;
        case 3:
            t.via(tweeny::easing::quarticIn);
            break;
        case 4:
            t.via(tweeny::easing::exponentialOut);
            break;
        case 5:
            t.via(tweeny::easing::circularInOut);
            break;
        case 6:
            t.via(tweeny::easing::quinticIn);
            break;
        case 7:
            t.via(tweeny::easing::bounceOut);
            break;
        // Stands for 8, the only remainder left, and pairs with InOutBack.
        default:
            t.via(tweeny::easing::backInOut);
            break;
    }
    return t;
}

void Tweeny(benchmark::State& state) {
    const long atStart = Scour::Testing::AllocationCount();
    auto nodes = MakeNodes();
    std::vector<Tweeny2> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        // The durations of Ours in milliseconds: i = 3 gives 800 here and 0.8 s there.
        const int duration = 500 + (i % 11) * 100;
        tweens.push_back(MakeTweeny(i, nodes[i]->Rect().AnchoredPosition(), EndOf(i), duration));
    }
    // The same ping-pong for ever: turn at either end, and write each frame's values to the node.
    auto frame = [&] {
        for (int i = 0; i < kTweens; ++i) {
            Tweeny2& t = tweens[i];
            const auto& v = t.step(kFrameMs);
            nodes[i]->Rect().SetAnchoredPosition({std::get<0>(v), std::get<1>(v)});
            // Tested after the values are written, so the end position reaches the node before the
            // tween turns. Steps need not land on the end: a 500 ms tween gets there on its 32nd
            // step, at 512 ms.
            if (t.direction() > 0 && t.progress() >= 1.0f) {
                t.backward();
            } else if (t.direction() < 0 && t.progress() <= 0.0f) {
                t.forward();
            }
        }
    };
    // As many warm-up frames as in Ours, so both are measured from the same point of the movement.
    for (int f = 0; f < 200; ++f) {
        frame();
    }
    const long before = Scour::Testing::AllocationCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Scour::Testing::AllocationCount() - before) / static_cast<double>(frames);
    // Shows the counter works: setting up allocates plenty.
    state.counters["allocs_setup"] = static_cast<double>(before - atStart);
    benchmark::DoNotOptimize(nodes.front()->Rect().AnchoredPosition());
}

BENCHMARK(Ours)->Name("Frame_10000_tweens/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweeny)->Name("Frame_10000_tweens/tweeny")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Finds the results by name, so it has to follow the run, and both names must equal those
    // given to Name() above.
    reporter.PrintRatio("Frame_10000_tweens/ours", "Frame_10000_tweens/tweeny", "ours / tweeny",
                        " (below 1 is faster)");
    benchmark::Shutdown();
    return 0;
}
