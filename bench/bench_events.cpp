// Event broadcast through the game controller in a scene of 200 objects with 5 components each, against a
// baseline loop making the same number of virtual calls and case-insensitive comparisons. Each measured
// piece is a function of its own (BroadcastOnce, BaselineOnce) whose calls are counted, so instructions can
// be taken of it alone: valgrind --tool=callgrind --toggle-collect='*BroadcastOnce*' (total / calls).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/StringExt.h"
#include "testkit/NoStarter.h"

using namespace Vantry;

namespace {

constexpr int kObjects = 200;
constexpr int kComponentsPerObject = 5;
constexpr int kDeliveries = kObjects * kComponentsPerObject;

// A component in the usual shape: an activation pattern and one own pattern, neither of which matches the
// broadcast event (so nothing answers), both comparing sender and event ids.
class BenchComponent : public Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(BenchComponent)
    BenchComponent() {
        Pretend::ActivatorEv on;
        on.m_type = Pretend::EventScope::Global;
        on.m_senderId = "bench_sender";
        on.m_eventId = "ev_bench_wakes";
        on.m_flag = true;
        m_activateEvs.push_back(on);
        m_own.m_type = Pretend::EventScope::Global;
        m_own.m_senderId = "bench_sender";
        m_own.m_eventId = "ev_bench_other";
    }
    bool OnReceiveEvent(const Pretend::BaseSenderEv& ev, Pretend::EventScope scope) override {
        PtdComponentActive::OnReceiveEvent(ev, scope);
        if (!IsActive()) {
            return false;
        }
        return m_own.Matches(ev, scope, false);
    }
    Pretend::BaseReceiverEv m_own;
};

struct BenchScene {
    BenchScene() : root("Root") {
        auto main = std::make_unique<Platform::Node>("Main");
        for (int i = 0; i < kObjects; ++i) {
            auto n = std::make_unique<Platform::Node>("Obj" + std::to_string(i));
            n->AddBehaviour<Pretend::PtdObject>();
            for (int c = 0; c < kComponentsPerObject; ++c) {
                n->AddBehaviour<BenchComponent>();
            }
            main->AddChild(std::move(n));
        }
        Platform::Node* mainNode = root.AddChild(std::move(main));
        gc = &root.AddBehaviour<Pretend::PtdGameController>();
        gc->m_mainScreen = mainNode;
        gc->StartSceneController(starter);
        sender = gc->Objects().front();
    }
    Platform::LogSink log{false};
    Platform::Node root;
    Scour::Testing::NoStarter starter;
    Pretend::PtdGameController* gc = nullptr;
    Pretend::PtdObject* sender = nullptr;
};

long g_calls[2] = {0, 0};

[[gnu::noinline]] void BroadcastOnce(BenchScene& scene, const Pretend::BaseSenderEv& ev) {
    ++g_calls[0];
    scene.gc->BroadcastEvent(scene.sender, ev);
    benchmark::ClobberMemory();
}

void BM_BroadcastEvent(benchmark::State& state) {
    BenchScene scene;
    const Pretend::BaseSenderEv ev("bench_sender", "ev_bench_event");
    for (auto _ : state) {
        BroadcastOnce(scene, ev);
    }
    state.SetItemsProcessed(state.iterations() * kDeliveries);
}
BENCHMARK(BM_BroadcastEvent);

// What each delivery cannot avoid: one virtual call and, per pattern, a sender and an event id comparison.
class IReceiver {
public:
    virtual ~IReceiver() = default;
    virtual bool Receive(const std::string& sender, const std::string& eventId) = 0;
};
class Receiver : public IReceiver {
public:
    bool Receive(const std::string& sender, const std::string& eventId) override {
        bool any = false;
        for (const auto& p : m_patterns) {
            any |= Pretend::StringExt::IsEqual(sender, p.first) &&
                   Pretend::StringExt::IsEqual(eventId, p.second);
        }
        return any;
    }
    std::vector<std::pair<std::string, std::string>> m_patterns = {{"bench_sender", "ev_bench_wakes"},
                                                                   {"bench_sender", "ev_bench_other"}};
};

[[gnu::noinline]] void BaselineOnce(std::vector<std::unique_ptr<IReceiver>>& receivers,
                                    const std::string& sender, const std::string& eventId) {
    ++g_calls[1];
    int hits = 0;
    for (auto& r : receivers) {
        hits += r->Receive(sender, eventId) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}

void BM_BaselineCompareAndCall(benchmark::State& state) {
    std::vector<std::unique_ptr<IReceiver>> receivers;
    for (int i = 0; i < kDeliveries; ++i) {
        receivers.push_back(std::make_unique<Receiver>());
    }
    const std::string sender = "bench_sender";
    const std::string eventId = "ev_bench_event";
    for (auto _ : state) {
        BaselineOnce(receivers, sender, eventId);
    }
    state.SetItemsProcessed(state.iterations() * kDeliveries);
}
BENCHMARK(BM_BaselineCompareAndCall);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Scour::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_BroadcastEvent", "BM_BaselineCompareAndCall", "broadcast against the bare loop");
    std::printf("calls: broadcast %ld, baseline %ld\n", g_calls[0], g_calls[1]);
    benchmark::Shutdown();
    return 0;
}
