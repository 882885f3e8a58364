/*
 * Feeds seeded random input to a headless world until the frame budget runs out or something
 * fails. Play repeats Act, which draws a gesture from m_rng, hands it to the backend and moves the
 * world on through Frame. Frame is the one place that steps the world: it counts and times the
 * step, puts a failure into the shared m_report and refuses further frames after that, so a
 * gesture under way winds down quickly. Scene loads reach m_loads through a subscription, and Play
 * compares that count around an act to decide when the save files need checking.
 */
#include "monkey/Monkey.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/JsonDataSerializer.h"
#include "game/ScourPersister.h"
#include "game/ScourPersisterData.h"
#include "platform/Node.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Stage.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdPersisterData.h"

namespace Scour::Testing {

using Vantry::Platform::Key;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;

namespace {

// Gathers nodes that carry an event trigger, parents before children. An inactive or soon to be
// freed node ends the walk there, so its whole subtree is left out.
void CollectButtons(Node& node, std::vector<Node*>& out) {
    if (!node.IsActiveInHierarchy() || node.IsPendingFree()) {
        return;
    }
    if (node.GetEventTrigger() != nullptr) {
        out.push_back(&node);
    }
    for (const auto& child : node.Children()) {
        CollectButtons(*child, out);
    }
}

// Returns an empty string when the file is fine or does not exist yet, otherwise the problem in
// words.
template <typename Data>
std::string CheckFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    // This search comes before the existence test, which would pass a folder that holds just the
    // set-aside copy. The error code keeps a folder that cannot be opened from throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().rfind(name + ".corrupt", 0) == 0) {
            return name + " was set aside as " + entry.path().filename().string();
        }
    }
    const auto file = folder / name;
    if (!std::filesystem::exists(file)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tells a file that did not open. An empty file sets the fail bit on text, not on in, so it
    // goes on to the parser as an empty string.
    if (!in) {
        return name + " cannot be read";
    }
    Data data;
    std::string problem;
    if (!Vantry::Core::JsonDataSerializer::FromText(text.str(), data, &problem)) {
        return name + " does not load: " + problem;
    }
    return {};
}

}  // namespace

Monkey::Monkey(HeadlessWorld& world, std::uint32_t seed) : m_world(world), m_rng(seed) {
    m_loadedHandle = m_world.Rt().Scenes().SubscribeLoaded([this](int) { ++m_loads; });
}

Monkey::~Monkey() {
    // The handler captures this, so it has to be gone before the monkey is. The world must
    // therefore outlive the monkey.
    m_world.Rt().Scenes().UnsubscribeLoaded(m_loadedHandle);
}

// The budget is compared with the frames in m_report, which carry over from one call to the next.
// An act that loads several scenes counts as one switch and gets one check, made after the whole
// act.
Monkey::Report Monkey::Play(long frames) {
    m_budget = frames;
    while (m_report.frames < m_budget && m_report.failure.empty()) {
        const int loadsBefore = m_loads;
        Act();
        if (m_loads != loadsBefore && m_report.failure.empty()) {
            ++m_report.switches;
            m_report.failure = CheckSaves();
        }
    }
    return m_report;
}

// Six draws in ten give an ordinary frame of 5 to 50 ms. Case 3 splits into NaN half the time, and
// infinity or a negative time a quarter each.
float Monkey::FrameTime() {
    switch (Below(10)) {
        case 0:
            return 0.0f;
        case 1:
            return 1e-6f;
        case 2:
            return Between(2.0f, 10.0f);
        case 3:
            return Below(2) == 0 ? std::numeric_limits<float>::quiet_NaN()
                                 : (Below(2) == 0 ? std::numeric_limits<float>::infinity() : -1.0f);
        default:
            return Between(0.005f, 0.05f);
    }
}

Vector2 Monkey::Point() {
    const Vector2 screen = m_world.Rt().ScreenSize();
    // One point in twelve lies anywhere within 5000 or ten million pixels of the origin; the
    // others stay within 20 pixels of the current screen.
    if (Below(12) == 0) {
        const float far = Below(2) == 0 ? 1e7f : 5000.0f;
        return {Between(-far, far), Between(-far, far)};
    }
    return {Between(-20.0f, screen.x + 20.0f), Between(-20.0f, screen.y + 20.0f)};
}

namespace {
// What the game's own thread spent, which a machine busy with other work does not stretch.
double ThreadCpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace

// Also returns false, without stepping, once the budget is spent or a failure stands, so gestures
// can use it as their loop condition.
bool Monkey::Frame(float dt) {
    if (m_report.frames >= m_budget || !m_report.failure.empty()) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    m_world.Rt().Step(dt);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    ++m_report.frames;
    // Processor time shows a step that computes too long; elapsed time also shows one that waits,
    // which uses hardly any processor time.
    if (cpu > kHangSeconds || took > kBlockedSeconds) {
        m_report.failure = "frame " + std::to_string(m_report.frames) + " took " + std::to_string(took) +
                           " s (" + std::to_string(cpu) + " s on the processor)";
        return false;
    }
    return true;
}

// With steps at 0 the loop is skipped, and with it the division, which makes a tap of two frames.
// With lift false the finger stays down.
void Monkey::Stroke(int finger, Vector2 from, Vector2 to, int steps, bool lift) {
    auto& backend = m_world.Backend();
    backend.Down(from, finger);
    if (!Frame(FrameTime())) {
        return;
    }
    for (int i = 1; i <= steps; ++i) {
        backend.Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
        if (!Frame(FrameTime())) {
            return;
        }
    }
    if (lift) {
        backend.Up(to, finger);
    }
    Frame(FrameTime());
}

void Monkey::TapButton() {
    std::vector<Node*> buttons;
    for (const auto& root : m_world.GetStage().Roots()) {
        CollectButtons(*root, buttons);
    }
    // No frame is spent here; Play simply draws another act.
    if (buttons.empty()) {
        return;
    }
    Vector2 corners[4];
    buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))]->Rect().WorldCorners(corners);
    // The middle of a diagonal is the centre for a turned rectangle too. It is worked out before
    // Stroke steps the world, so no node pointer is used after a frame.
    const Vector2 centre = Vector2::Lerp(corners[0], corners[2], 0.5f);
    Stroke(0, centre, centre, 0, true);
}

void Monkey::Act() {
    auto& backend = m_world.Backend();
    const int finger = Below(3);
    switch (Below(16)) {
        case 0: {  // tap
            const Vector2 p = Point();
            Stroke(finger, p, p, 0, true);
            break;
        }
        case 1:
        case 2: {  // drag
            Stroke(finger, Point(), Point(), 2 + Below(12), true);
            break;
        }
        case 3: {  // rub: back and forth on one spot
            const Vector2 p = Point();
            backend.Down(p, finger);
            // The limit is drawn anew on each pass, so a rub has 8 to 27 moves if the frames hold
            // out, with short ones likelier.
            for (int i = 0; i < 8 + Below(20) && Frame(FrameTime()); ++i) {
                backend.Move({p.x + Between(-60.0f, 60.0f), p.y + Between(-60.0f, 60.0f)}, finger);
            }
            backend.Up(p, finger);
            Frame(FrameTime());
            break;
        }
        case 4: {  // flick: far in one short frame
            Stroke(finger, Point(), Point(), 1, true);
            break;
        }
        case 5: {  // two or three fingers at once
            const int count = 2 + Below(2);
            for (int f = 0; f < count; ++f) {
                backend.Down(Point(), f);
            }
            for (int i = 0; i < 4 && Frame(FrameTime()); ++i) {
                for (int f = 0; f < count; ++f) {
                    backend.Move(Point(), f);
                }
            }
            for (int f = 0; f < count; ++f) {
                backend.Up(Point(), f);
            }
            Frame(FrameTime());
            break;
        }
        case 6:  // a press never released
            backend.Down(Point(), finger);
            Frame(FrameTime());
            break;
        case 7:  // a release never pressed, a move of no finger
            // Presses in this class use fingers 0 to 2, so 3 to 7 are unknown to the game.
            backend.Up(Point(), 3 + Below(5));
            backend.Move(Point(), 3 + Below(5));
            Frame(FrameTime());
            break;
        case 8: {  // the window resized, sometimes to one pixel
            const bool tiny = Below(3) == 0;
            backend.SetScreenSize(tiny ? Vector2{1, 1}
                                       : Vector2{Between(1.0f, 2600.0f), Between(1.0f, 1600.0f)});
            Frame(FrameTime());
            // Half the time the odd size stays for the acts that follow, and Point then draws from
            // that screen.
            if (Below(2) == 0) {
                backend.SetScreenSize({1280, 800});
            }
            break;
        }
        case 9:
            backend.PressKey(Key::S);
            Frame(FrameTime());
            break;
        case 10:
        case 11:
            TapButton();
            break;
        default:
            for (int i = 0; i < 1 + Below(6) && Frame(FrameTime()); ++i) {
            }
            break;
    }
}

// Reports the first bad file. Play raises the switch count before calling this, so the first
// switch is number 1.
std::string Monkey::CheckSaves() const {
    const auto& folder = m_world.DataFolder();
    std::string failure =
        CheckFile<Vantry::Pretend::PtdPersisterData>(folder, Vantry::Pretend::PtdPersister::kFileName);
    if (failure.empty()) {
        failure = CheckFile<Ostrel::Cleaning::ScourPersisterData>(folder,
                                                                  Ostrel::Cleaning::ScourPersister::filename);
    }
    return failure.empty() ? failure : "after switch " + std::to_string(m_report.switches) + ": " + failure;
}

}  // namespace Scour::Testing
