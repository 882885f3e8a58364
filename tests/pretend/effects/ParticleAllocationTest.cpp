#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "pretend/effects/ParticleScene.h"
#include "testkit/Names.h"

using Scour::Testing::ParticleObject;
using Scour::Testing::ParticleWorld;
using Vantry::Pretend::PtdParticleController;

namespace {

// One controller of every kind, 20 particles each.
std::string EveryKind(const std::string& fields) {
    std::string objects;
    for (int kind = 0; kind < 5; ++kind) {
        // Appended piece by piece: GCC 12 at -O3 takes `"," + text` for an overlapping copy.
        objects += kind == 0 ? "" : ",";
        objects += ParticleObject(Scour::Testing::Numbered("K", kind), kind, 20, 600, 400, fields);
    }
    return objects;
}

PtdParticleController* Kind(ParticleWorld& w, int kind) {
    return w.Controller(Scour::Testing::Numbered("K", kind).c_str());
}

}  // namespace

TEST(ParticleAllocation, LoopingParticlesOfEveryKindAllocateNothingFrameAfterFrame) {
    ParticleWorld w(EveryKind(R"("m_isLoop": true)"));
    for (int kind = 0; kind < 5; ++kind) {
        Kind(w, kind)->SetRandomSeed(static_cast<std::uint64_t>(kind) + 1);
        Kind(w, kind)->OnParticleStart();
    }
    // Long enough for every particle to have been through whole cycles.
    auto frames = [&](int n) {
        for (int f = 0; f < n; ++f) {
            for (int kind = 0; kind < 5; ++kind) {
                Kind(w, kind)->UpdateComponent(Scour::Testing::kParticleDt);
            }
        }
    };
    frames(64 * 8);
    const long before = Scour::Testing::AllocationCount();
    frames(64 * 10);
    EXPECT_EQ(Scour::Testing::AllocationCount() - before, 0);
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_TRUE(Kind(w, kind)->IsAnimated()) << kind;
    }
}

TEST(ParticleAllocation, BurstAfterBurstAllocatesNothing) {
    ParticleWorld w(EveryKind(""));
    // Plays a burst of every kind to its end.
    auto burst = [&] {
        for (int kind = 0; kind < 5; ++kind) {
            Kind(w, kind)->OnParticleStart();
        }
        for (int f = 0; f < 64 * 30; ++f) {
            bool any = false;
            for (int kind = 0; kind < 5; ++kind) {
                Kind(w, kind)->UpdateComponent(Scour::Testing::kParticleDt);
                any = any || Kind(w, kind)->IsAnimated();
            }
            if (!any) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(burst());
    // The log keeps its lines; with room made, the end-of-burst line ("PARTICLE DONE" fits a short string)
    // costs nothing.
    for (int i = 0; i < 64; ++i) {
        Vantry::Platform::Log::Debug("PARTICLE DONE");
    }
    w.Log().ClearLines();
    const long before = Scour::Testing::AllocationCount();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(burst()) << i;
    }
    EXPECT_EQ(Scour::Testing::AllocationCount() - before, 0);
    EXPECT_EQ(w.Log().Count("PARTICLE DONE"), 15);
}
