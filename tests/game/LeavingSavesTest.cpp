/*
 * Plays the bathroom in a headless run of the real game, makes the game go away in one of several
 * ways without going back to the lobby, then boots a second run on the same data folder and looks
 * for the same tap state. `GameRun` does the booting and the walk through the menu, and each
 * `LeaveCase` supplies the way of going. The folder is all that the two runs are meant to share,
 * so the first must be destroyed before the second starts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "game/GameBehaviours.h"
#include "platform/Node.h"
#include "platform/QuitGate.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/input/PtdTappable.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::InputEvent;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

// A power of two, so steps add up without rounding: 64 make exactly one second and 128 exactly
// two.
constexpr float kDt = 1.0f / 64.0f;

InputEvent Event(InputEvent::Type type) {
    InputEvent ev;
    ev.type = type;
    return ev;
}

struct LeaveCase {
    const char* name;
    std::function<void(HeadlessWorld&)> leave;
    // Whether the game should be asking to quit one step after `leave`; going to the background
    // must not end it.
    bool quits;
};

// A run of the real game in `folder` that enters the bathroom from the menu.
class GameRun {
public:
    explicit GameRun(const std::filesystem::path& folder) : world({1280, 800}, {}, folder, true) {
        Ostrel::Cleaning::RegisterAllBehaviours(world.Rt().Registry());
        std::string error;
        EXPECT_TRUE(world.Rt().Boot(&error)) << error;
        world.Step(1, kDt);
        // Menu, story, lobby, bathroom door.
        for (const char* path : {"Canvas/Play", "Canvas/Story", "Canvas/Room/Doors/Strip/Bathroom"}) {
            Node* button = world.GetStage().Find(path);
            // A button that isn't found is passed over; the scene check after the loop is what
            // catches a walk that went astray.
            if (button != nullptr) {
                world.Tap(button->Rect().WorldPosition());
                world.Step(1, kDt);
            }
        }
        EXPECT_EQ(world.Rt().Scenes().ActiveName(), "Bathroom");
    }
    Pretend::PtdObject* TheTap() {
        Node* game = world.GetStage().Find("Canvas/Game");
        auto* gc = game != nullptr ? game->GetBehaviour<Pretend::PtdGameController>() : nullptr;
        return gc != nullptr ? gc->GetObjectById("Tap") : nullptr;
    }
    int TapIndex() {
        Pretend::PtdObject* tap = TheTap();
        auto* t = tap != nullptr ? tap->ComponentSystem().GetComponent<Pretend::PtdTappable>() : nullptr;
        // -1 stands for a missing controller, object or component, so it can't be mistaken for the
        // index of 2 the test expects.
        return t != nullptr ? t->Index() : -1;
    }

    HeadlessWorld world;
};

// Escape, a hold let go after one second (the game plays on), then one of two seconds.
void HoldTheQuitDoor(HeadlessWorld& w) {
    w.Backend().PressKey(Platform::Key::Escape);
    w.Step(1, kDt);
    Platform::QuitGate* gate = w.Rt().GetQuitGate();
    ASSERT_NE(gate, nullptr);
    const Vector2 door = gate->HoldButton()->Rect().WorldPosition();
    w.Backend().Down(door);
    w.Step(64, kDt);
    w.Backend().Up(door);
    w.Step(1, kDt);
    EXPECT_FALSE(w.Rt().QuitRequested());
    EXPECT_EQ(w.Rt().Scenes().ActiveName(), "Bathroom");
    w.Backend().Down(door);
    // 127 steps are one short of two seconds, so the quit has to come with the very next step.
    w.Step(127, kDt);
    EXPECT_FALSE(w.Rt().QuitRequested());
    w.Step(1, kDt);
}

}  // namespace

// A child plays in a room and the game goes away without leaving the room: the visit is in the next run.
TEST(LeavingSaves, TheRoomIsSavedWhenTheGameIsClosedStoppedOrSentAway) {
    const LeaveCase cases[] = {
        {"window closed", [](HeadlessWorld& w) { w.Backend().Queue(Event(InputEvent::Type::Quit)); }, true},
        {"sent to the background",
         [](HeadlessWorld& w) { w.Backend().Queue(Event(InputEvent::Type::Background)); }, false},
        {"SIGTERM", [](HeadlessWorld&) { std::raise(SIGTERM); }, true},
        {"SIGINT", [](HeadlessWorld&) { std::raise(SIGINT); }, true},
        {"Escape, then a grown-up holding the door", [](HeadlessWorld& w) { HoldTheQuitDoor(w); }, true},
    };
    for (const LeaveCase& c : cases) {
        // The process id and case name keep parallel runs and the cases from sharing saves.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("scour-leaving-" + std::to_string(::getpid()) + "-" + c.name);
        std::filesystem::remove_all(folder);
        {
            GameRun first(folder);
            ASSERT_NE(first.TheTap(), nullptr) << c.name;
            for (int i = 0; i < 2; ++i) {
                first.world.Tap(first.TheTap()->RootTransform().WorldPosition());
                first.world.Step(20, kDt);
            }
            ASSERT_EQ(first.TapIndex(), 2) << c.name;
            c.leave(first.world);
            first.world.Step(1, kDt);
            EXPECT_EQ(first.world.Rt().QuitRequested(), c.quits) << c.name;
        }
        {
            GameRun next(folder);
            EXPECT_EQ(next.TapIndex(), 2) << c.name << ": the running tap was not kept";
        }
        std::filesystem::remove_all(folder);
    }
}
