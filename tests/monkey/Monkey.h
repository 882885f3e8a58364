#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "testkit/HeadlessWorld.h"

namespace Scour::Testing {

// Plays a headless game at random, reproducibly from its seed: one to three fingers tapping, dragging,
// rubbing and flicking (presses left without a release and releases of fingers never pressed among them),
// points far off the screen, frame times from none to infinite, screens down to one pixel, the save key and
// taps on the scene's own buttons. After every scene switch the save files must load.
class Monkey {
public:
    struct Report {
        long frames = 0;
        int switches = 0;
        // Empty while nothing went wrong; otherwise the first failure, with the frame.
        std::string failure;
    };

    Monkey(HeadlessWorld& world, std::uint32_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    // Plays `frames` frames, stopping at the first failure.
    Report Play(long frames);

    // The longest frame of real time allowed before it counts as a hang. A sanitised build on a machine
    // that others share takes over a second for some frames (a scene load drawing its pictures); a frame
    // that hangs takes for ever, so the bound is far above any real frame.
    static constexpr double kHangSeconds = 20.0;

private:
    float FrameTime();
    Vantry::Platform::Vector2 Point();
    void Act();
    void TapButton();
    void Stroke(int finger, Vantry::Platform::Vector2 from, Vantry::Platform::Vector2 to, int steps,
                bool lift);
    // A frame, timed. False (with the failure set) when it took too long.
    bool Frame(float dt);
    std::string CheckSaves() const;
    int Below(int n) { return static_cast<int>(m_rng() % static_cast<std::uint32_t>(n)); }
    float Between(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(m_rng() % 1000000u) / 1000000.0f;
    }

    HeadlessWorld& m_world;
    std::mt19937 m_rng;
    Report m_report;
    long m_budget = 0;
    int m_loads = 0;
    int m_loadedHandle = 0;
};

}  // namespace Scour::Testing
