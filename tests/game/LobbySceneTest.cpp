#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/LobbyDoors.h"
#include "game/ScourHintHand.h"
#include "game/ScourPersister.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdRecordNumber.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/input/PtdScrollable.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/ScreenLayout.h"
#include "tween/CTweenChainer.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

constexpr float kDt = 1.0f / 32.0f;
const std::vector<std::string> kRooms = {"hallway", "garden", "bathroom", "bedroom", "kitchen"};

std::string Door(const std::string& room) {
    std::string name = room;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Which rooms a child has cleaned, and which of them last.
struct Progress {
    const char* why;
    std::set<std::string> clean;
    std::string last;
};

void PrintTo(const Progress& progress, std::ostream* os) {
    *os << progress.why;
}

// The real game on a data folder of its own, which a first run fills as a child's play would.
template <class Param>
class LobbyRun : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        m_data = std::filesystem::temp_directory_path() /
                 ("scour-lobby-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
    }
    void TearDown() override {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }

    std::unique_ptr<HeadlessWorld> Boot(Vector2 screen = {1280, 800}) {
        auto w = std::make_unique<HeadlessWorld>(screen, std::vector<std::filesystem::path>{}, m_data);
        Ostrel::Cleaning::RegisterAllBehaviours(w->Rt().Registry());
        std::string error;
        EXPECT_TRUE(w->Rt().Boot(&error)) << error;
        w->Step(1, kDt);
        return w;
    }
    // One run that records the rooms as their recorders do and saves; the game is then closed.
    void PlayEarlier(const Progress& progress) {
        auto earlier = Boot();
        auto* persisters = Core::VantryEngine::Instance()->GetSystem<Core::GamePersisters>();
        ASSERT_NE(persisters, nullptr);
        auto* ptd = persisters->GetPersister<Pretend::PtdPersister>();
        auto* scour = persisters->GetPersister<Ostrel::Cleaning::ScourPersister>();
        ASSERT_NE(ptd, nullptr);
        ASSERT_NE(scour, nullptr);
        Pretend::PtdRecordNumber recorder;
        for (const std::string& room : progress.clean) {
            recorder.Record(room + "_clean", ptd->GetRecord(),
                            Pretend::BaseSenderEv(room, "ev_" + room + "_clean"));
        }
        scour->SetLastCleaned(progress.last);
        persisters->SaveAll();
    }
    void OpenLobby(Vector2 screen = {1280, 800}) {
        world = Boot(screen);
        ASSERT_TRUE(world->Rt().Scenes().LoadScene("Lobby"));
        world->Step(4, kDt);
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    }
    Node* Find(const std::string& path) { return world->GetStage().Find(path); }
    Pretend::PtdObject* Obj(const std::string& id) {
        return world->GetStage()
            .Find("Canvas/Game")
            ->GetBehaviour<Pretend::PtdGameController>()
            ->GetObjectById(id);
    }
    void SavePicture(const std::string& name) {
        std::string error;
        EXPECT_TRUE(world->SavePictureIfAsked(name, &error)) << error;
    }

    std::filesystem::path m_data;
    std::unique_ptr<HeadlessWorld> world;
};

class LobbyScene : public LobbyRun<Progress> {};

}  // namespace

TEST_P(LobbyScene, EveryCleanRoomWearsASparkleAndEveryRoomButTheLastCleanedCalls) {
    const Progress& progress = GetParam();
    PlayEarlier(progress);
    OpenLobby();
    world->Step(8, kDt);
    for (const std::string& room : kRooms) {
        SCOPED_TRACE(room);
        Node* sparkle = Find(Scour::Testing::LobbyDoor(Door(room)) + "/Sparkle");
        ASSERT_NE(sparkle, nullptr);
        const bool clean = progress.clean.count(room) == 1;
        EXPECT_EQ(sparkle->IsActiveInHierarchy(), clean);
        if (clean) {
            EXPECT_TRUE(sparkle->Rect().LocalScale().x > 1.0f) << "the sparkle twinkles";
        }
        EXPECT_EQ(Obj(Door(room))->Tweener().IsTweenPlaying("call"), room != progress.last)
            << "the room cleaned last rests, the others call";
    }
    if (progress.clean.size() == 2) {
        SavePicture("lobby_some_clean.png");
    }
}

TEST_P(LobbyScene, ThePianoDoorCallsOnEveryVisit) {
    PlayEarlier(GetParam());
    OpenLobby();
    world->Step(8, kDt);
    Pretend::PtdObject* piano = Obj("Piano");
    ASSERT_NE(piano, nullptr);
    EXPECT_TRUE(piano->Tweener().IsTweenPlaying("call")) << "the piano is never cleaned, so it always calls";
    // One wiggle however many rooms call: it never swings past its own angle.
    float widest = 0.0f;
    for (int i = 0; i < 96; ++i) {
        world->Step(1, kDt);
        widest = std::max(widest, std::abs(Find("Canvas/Room/Piano")->Rect().LocalRotation()));
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 6.0f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LobbyScene,
    ::testing::Values(Progress{"nothing cleaned yet", {}, ""},
                      Progress{"the bathroom", {"bathroom"}, "bathroom"},
                      Progress{"two rooms, the kitchen last", {"hallway", "kitchen"}, "kitchen"},
                      Progress{
                          "every room", {"hallway", "garden", "bathroom", "bedroom", "kitchen"}, "garden"}),
    [](const ::testing::TestParamInfo<Progress>& p) {
        std::string name;
        for (const char c : std::string(p.param.why)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

namespace {

using Scour::Testing::kLobbyStrip;
using Scour::Testing::LobbyDoor;
using Scour::Testing::LobbyDoorInView;

// Tablets, a laptop, phones in landscape, a squarish window and a window stood upright.
const std::vector<Vector2> kShapes = {{1024, 768},  {1280, 800},  {2340, 1080},
                                      {2560, 1080}, {1000, 1000}, {800, 1280}};

std::string ShapeName(Vector2 shape) {
    return std::to_string(static_cast<int>(shape.x)) + "x" + std::to_string(static_cast<int>(shape.y));
}

// Where the strip comes to rest when a child with these clean rooms comes into the lobby.
struct Arrival {
    const char* why;
    std::set<std::string> clean;
    int slideTo;  // the door the strip slides to, counted from the first, as far as its limits let it
    const char* firstOpen;  // the first room not yet clean, which must show; none when all are clean
    const char* picture;    // the screenshot's name, or none
};

void PrintTo(const Arrival& arrival, std::ostream* os) {
    *os << arrival.why;
}

class LobbyArrival : public LobbyRun<std::tuple<Arrival, Vector2>> {
protected:
    Pretend::PtdScrollable& Scroll() { return *Find(kLobbyStrip)->GetBehaviour<Pretend::PtdScrollable>(); }
    float StripX() { return Find(kLobbyStrip)->Rect().AnchoredPosition().x; }
};

class LobbyStrip : public LobbyRun<Vector2> {
protected:
    float StripX() { return Find(kLobbyStrip)->Rect().AnchoredPosition().x; }
    Vector2 Limits() { return Find(kLobbyStrip)->GetBehaviour<Pretend::PtdScrollable>()->m_limit; }
};

}  // namespace

TEST_P(LobbyArrival, TheStripSlidesToTheFirstRoomNotYetClean) {
    const auto& [arrival, screen] = GetParam();
    PlayEarlier({arrival.why, arrival.clean, ""});
    world = Boot(screen);
    ASSERT_TRUE(world->Rt().Scenes().LoadScene("Lobby"));
    world->Step(1, kDt);
    ASSERT_NE(Find(kLobbyStrip), nullptr);
    const Vector2 limits = Scroll().m_limit;
    // The doors stand a door's width apart; the strip starts at its highest place, with the first door in
    // view, and slides by whole doors from there.
    const float spacing = Find(LobbyDoor("Garden"))->Rect().AnchoredPosition().x -
                          Find(LobbyDoor("Hallway"))->Rect().AnchoredPosition().x;
    const float rest =
        std::clamp(limits.y - static_cast<float>(arrival.slideTo) * spacing, limits.x, limits.y);
    std::vector<float> seen = {StripX()};
    for (int i = 0; i < 16; ++i) {
        world->Step(1, kDt);
        seen.push_back(StripX());
    }
    EXPECT_FLOAT_EQ(seen.front(), limits.y) << "the strip starts with the first room in view";
    EXPECT_FLOAT_EQ(seen.back(), rest);
    for (const float x : seen) {
        EXPECT_GE(x, limits.x);
        EXPECT_LE(x, limits.y);
    }
    // The scene starts in the first frame and slides from the next one on.
    const int tenth = 1 + static_cast<int>(0.1f / kDt);
    const int afterSlide = 2 + static_cast<int>(0.2f / kDt);
    if (rest != seen.front()) {
        EXPECT_LT(std::abs(seen[tenth] - seen.front()), std::abs(rest - seen.front()))
            << "it slides rather than jumps";
        EXPECT_NE(seen[tenth], seen.front()) << "it slides at once";
    } else {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size()))
            << "nothing moves";
    }
    EXPECT_FLOAT_EQ(seen[afterSlide], rest) << "the slide takes a fifth of a second";
    if (arrival.firstOpen != nullptr) {
        EXPECT_TRUE(LobbyDoorInView(*world, Door(arrival.firstOpen)))
            << "the " << arrival.firstOpen << "'s door shows whole";
    }
    if (arrival.picture != nullptr) {
        world->Step(24, kDt);
        SavePicture(std::string(arrival.picture) + "-" + ShapeName(screen) + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CleanRooms, LobbyArrival,
    ::testing::Combine(
        ::testing::Values(
            Arrival{"nothing clean", {}, 0, "hallway", "lobby"},
            Arrival{"the hallway", {"hallway"}, 1, "garden", nullptr},
            Arrival{"the hallway and the garden", {"hallway", "garden"}, 2, "bathroom", "lobby-two-clean"},
            Arrival{
                "all but the hallway", {"garden", "bathroom", "bedroom", "kitchen"}, 0, "hallway", nullptr},
            Arrival{"every room",
                    {"hallway", "garden", "bathroom", "bedroom", "kitchen"},
                    0,
                    nullptr,
                    "lobby-all-clean"}),
        ::testing::ValuesIn(kShapes)),
    [](const ::testing::TestParamInfo<std::tuple<Arrival, Vector2>>& p) {
        std::string name;
        for (const char c : std::string(std::get<0>(p.param).why)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name + "_" + ShapeName(std::get<1>(p.param));
    });

TEST_P(LobbyStrip, EveryDoorCanBeDraggedIntoViewAndATapOpensItsRoom) {
    for (const std::string& room : kRooms) {
        SCOPED_TRACE(room);
        OpenLobby(GetParam());
        ASSERT_TRUE(Scour::Testing::DragLobbyDoorIntoView(*world, Door(room), kDt));
        EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Lobby") << "dragging opens nothing";
        EXPECT_GE(StripX(), Limits().x);
        EXPECT_LE(StripX(), Limits().y);
        EXPECT_TRUE(Scour::Testing::OpenLobbyDoor(*world, Door(room), kDt));
        EXPECT_EQ(world->Rt().Scenes().ActiveName(), Door(room));
        world.reset();
    }
}

TEST_P(LobbyStrip, ADragMovesTheStripWithinItsLimitsAndOpensNoRoom) {
    OpenLobby(GetParam());
    world->Step(32, kDt);
    const Vector2 limits = Limits();
    const float start = StripX();
    Node* door = Find(LobbyDoor("Bathroom"));
    ASSERT_NE(door, nullptr);
    Platform::HeadlessBackend& finger = world->Backend();
    // Moves the finger in even steps, a frame each, and lets the strip come to rest; it never leaves its
    // limits on the way.
    auto stroke = [&](Vector2 from, Vector2 to, int steps) {
        finger.Down(from);
        world->Step(1, kDt);
        for (int i = 1; i <= steps; ++i) {
            finger.Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            world->Step(1, kDt);
            EXPECT_GE(StripX(), limits.x);
            EXPECT_LE(StripX(), limits.y);
        }
    };
    auto release = [&](Vector2 at) {
        finger.Up(at);
        for (int i = 0; i < 64; ++i) {
            world->Step(1, kDt);
            EXPECT_GE(StripX(), limits.x);
            EXPECT_LE(StripX(), limits.y);
        }
    };

    // A short drag on the bathroom's door: the door follows the finger, which is still on it when let go.
    const Scour::Testing::ScreenBox box = Scour::Testing::BoxOnScreen(*door);
    const Vector2 press = box.Centre();
    const float span = (box.x1 - box.x0) * 0.6f;
    // How far the strip's right end may still come in, in pixels: on a wide screen the strip all but fits.
    const float room = Scour::Testing::BoxOnScreen(*Find(kLobbyStrip)).x1 -
                       Scour::Testing::BoxOnScreen(*Find(Scour::Testing::kLobbyWindow)).x1;
    stroke(press, {press.x - span, press.y}, 20);
    const Scour::Testing::ScreenBox moved = Scour::Testing::BoxOnScreen(*door);
    if (room >= span) {
        EXPECT_LT(StripX(), start);
        EXPECT_TRUE(moved.x0 <= press.x - span && press.x - span <= moved.x1) << "the finger is on the door";
    } else {
        EXPECT_FLOAT_EQ(StripX(), limits.x) << "it follows the finger as far as its end comes";
    }
    release({press.x - span, press.y});
    EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Lobby") << "a drag on a door does not open it";
    if (limits.x < start) {
        EXPECT_LT(StripX(), start);
    } else {
        EXPECT_FLOAT_EQ(StripX(), start) << "a strip that fits the screen stays put";
    }

    // Right across the screen and back: the strip stops at each end.
    const Vector2 screen = GetParam();
    stroke({screen.x * 0.9f, press.y}, {screen.x * 0.1f, press.y}, 24);
    release({screen.x * 0.1f, press.y});
    EXPECT_FLOAT_EQ(StripX(), limits.x);
    stroke({screen.x * 0.1f, press.y}, {screen.x * 0.9f, press.y}, 24);
    release({screen.x * 0.9f, press.y});
    EXPECT_FLOAT_EQ(StripX(), limits.y);
    EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
}

TEST_P(LobbyStrip, TheCallingDoorsTouchNothingAtEitherEndOfTheStrip) {
    OpenLobby(GetParam());
    // Every door and the piano swing while they call; a few swings at each end of the strip.
    auto watch = [&](const char* where) {
        for (int i = 0; i < static_cast<int>(3.0f / kDt); ++i) {
            world->Step(1, kDt);
            const std::vector<std::string> faults =
                Scour::Testing::ScreenLayoutFaults(world->GetStage(), GetParam());
            ASSERT_TRUE(faults.empty()) << where << ", frame " << i << ": " << faults.front();
        }
    };
    watch("at the start");
    const Vector2 screen = GetParam();
    const float y = Scour::Testing::BoxOnScreen(*Find(LobbyDoor("Bathroom"))).Centre().y;
    world->Drag({screen.x * 0.9f, y}, {screen.x * 0.1f, y}, 12);
    world->Step(static_cast<int>(1.0f / kDt), kDt);
    ASSERT_FLOAT_EQ(StripX(), Limits().x);
    watch("at the far end");
}

TEST_P(LobbyStrip, AtEitherEndTheStripMeetsTheWindowsEdgeOrItStaysCentred) {
    const Vector2 screen = GetParam();
    // Every room clean, so that every door wears its sparkle.
    PlayEarlier({"every room", {"hallway", "garden", "bathroom", "bedroom", "kitchen"}, "kitchen"});
    OpenLobby(screen);
    world->Step(32, kDt);
    const Scour::Testing::ScreenBox window = Scour::Testing::BoxOnScreen(*Find(Scour::Testing::kLobbyWindow));
    EXPECT_NEAR(window.x0, 0.0f, 0.5f) << "the doors' window spans the screen";
    EXPECT_NEAR(window.x1, screen.x, 0.5f);
    const float y = Scour::Testing::BoxOnScreen(*Find(LobbyDoor("Bathroom"))).Centre().y;
    // A long stroke each way, then the strip's ends are where the child sees them.
    struct End {
        const char* where;
        float from;
        float to;
    };
    for (const End& end : {End{"the last doors", 0.9f, 0.1f}, End{"the first doors", 0.1f, 0.9f}}) {
        SCOPED_TRACE(end.where);
        world->Drag({screen.x * end.from, y}, {screen.x * end.to, y}, 24);
        world->Step(static_cast<int>(1.5f / kDt), kDt);
        const Scour::Testing::ScreenBox strip = Scour::Testing::BoxOnScreen(*Find(kLobbyStrip));
        if (strip.x1 - strip.x0 > window.x1 - window.x0) {
            // No wall shows past the strip's end, and the strip has gone as far as it goes.
            const bool left = end.to > end.from;
            EXPECT_NEAR(left ? strip.x0 : strip.x1, left ? window.x0 : window.x1, 0.5f);
        } else {
            EXPECT_NEAR(strip.Centre().x, window.Centre().x, 0.5f) << "a short strip stays in the middle";
        }
    }
    // Whatever stands on the strip lies on it when it is at rest (neither swinging nor twinkling), so the
    // window's edge cuts nothing off the last door at either end.
    std::vector<Node*> pending = {Find(kLobbyStrip)};
    const Scour::Testing::ScreenBox strip = Scour::Testing::BoxOnScreen(*Find(kLobbyStrip));
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        node->Rect().SetLocalRotation(0.0f);
        node->Rect().SetLocalScale({1, 1});
        for (const auto& child : node->Children()) {
            pending.push_back(child.get());
        }
    }
    pending = {Find(kLobbyStrip)};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->GetImage() != nullptr && node->IsActiveInHierarchy()) {
            EXPECT_TRUE(Scour::Testing::BoxHolds(strip, Scour::Testing::BoxOnScreen(*node))) << node->Path();
        }
        for (const auto& child : node->Children()) {
            pending.push_back(child.get());
        }
    }
}

TEST_P(LobbyStrip, AFingerThatTakesTheStripMidSlideKeepsIt) {
    const Vector2 screen = GetParam();
    PlayEarlier({"two rooms", {"hallway", "garden"}, "garden"});
    world = Boot(screen);
    ASSERT_TRUE(world->Rt().Scenes().LoadScene("Lobby"));
    world->Step(3, kDt);
    const Vector2 limits = Limits();
    const float sliding = StripX();
    if (limits.x == limits.y) {
        // The strip fits the screen: there is no slide to take, and a finger moves nothing.
        world->Drag(
            Scour::Testing::BoxOnScreen(*Find(Scour::Testing::kLobbyWindow)).Centre(),
            Scour::Testing::BoxOnScreen(*Find(Scour::Testing::kLobbyWindow)).Centre() + Vector2(160, 0), 10);
        world->Step(32, kDt);
        EXPECT_FLOAT_EQ(StripX(), limits.x);
        EXPECT_FLOAT_EQ(sliding, limits.x);
        EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
        return;
    }
    ASSERT_LT(sliding, limits.y) << "the strip is on its way to the bathroom";
    ASSERT_GT(sliding, limits.x);
    // A finger comes down on the strip and starts to drag, then holds still.
    const Vector2 press = Scour::Testing::BoxOnScreen(*Find(Scour::Testing::kLobbyWindow)).Centre();
    Platform::HeadlessBackend& finger = world->Backend();
    finger.Down(press);
    world->Step(1, kDt);
    finger.Move({press.x + 12.0f, press.y});
    world->Step(1, kDt);
    const float held = StripX();
    world->Step(16, kDt);
    EXPECT_FLOAT_EQ(StripX(), held) << "the slide gives way to the finger";
    EXPECT_GT(held, limits.x);
    // The finger then carries the strip back towards the first doors.
    for (int i = 1; i <= 10; ++i) {
        finger.Move({press.x + 12.0f + 15.0f * static_cast<float>(i), press.y});
        world->Step(1, kDt);
    }
    EXPECT_GT(StripX(), held);
    finger.Up({press.x + 162.0f, press.y});
    world->Step(32, kDt);
    EXPECT_GT(StripX(), held);
    EXPECT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
}

INSTANTIATE_TEST_SUITE_P(TabletsAndPhones, LobbyStrip, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Vector2>& shape) {
                             return ShapeName(shape.param);
                         });

namespace {

// Which door the lobby's hand shows a child who has cleaned these rooms.
struct HandCase {
    const char* why;
    std::set<std::string> clean;
    const char* shown;  // the room whose door it taps; none when every room is clean
};

void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.why;
}

class LobbyHand : public LobbyRun<std::tuple<HandCase, Vector2>> {};

}  // namespace

TEST_P(LobbyHand, AfterAWhileAHandTapsTheDoorOfTheFirstRoomNotYetClean) {
    const auto& [c, screen] = GetParam();
    PlayEarlier({c.why, c.clean, ""});
    OpenLobby(screen);
    auto* hand = Find("Canvas/Room/HintHand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>();
    ASSERT_NE(hand, nullptr);
    world->Step(6 * 64, kDt);
    if (c.shown == nullptr) {
        EXPECT_EQ(hand->Shown(), -1) << "nothing is left to show";
        return;
    }
    ASSERT_GE(hand->Shown(), 0);
    const Node* tapped = hand->m_gestures[static_cast<size_t>(hand->Shown())].m_from;
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->Path(), LobbyDoor(Door(c.shown)));
    EXPECT_TRUE(LobbyDoorInView(*world, Door(c.shown))) << "where the child can see it";
    // The hand itself comes down on that door, whole on the screen.
    bool onDoor = false;
    for (int i = 0; i < 4 * 64 && !onDoor; ++i) {
        world->Step(1, kDt);
        const Node* drawn = Find("Canvas/Room/HintHand");
        if (!drawn->IsActiveInHierarchy() || drawn->GetImage() == nullptr ||
            drawn->GetImage()->Alpha() < 0.9f) {
            continue;
        }
        const Scour::Testing::ScreenBox box = Scour::Testing::BoxOnScreen(*drawn);
        EXPECT_TRUE(Scour::Testing::BoxHolds(Scour::Testing::ScreenBox{0, 0, screen.x, screen.y}, box));
        const Scour::Testing::ScreenBox door = Scour::Testing::BoxOnScreen(*Find(LobbyDoor(Door(c.shown))));
        const Vector2 at = box.Centre();
        onDoor = at.x >= door.x0 && at.x <= door.x1 && at.y >= door.y0 && at.y <= door.y1;
    }
    EXPECT_TRUE(onDoor) << "the hand shows the door it means";
}

INSTANTIATE_TEST_SUITE_P(
    CleanRooms, LobbyHand,
    ::testing::Combine(
        ::testing::Values(
            HandCase{"nothing clean", {}, "hallway"},
            HandCase{"the bathroom, out of turn", {"bathroom"}, "hallway"},
            HandCase{"the first three", {"hallway", "garden", "bathroom"}, "bedroom"},
            HandCase{"all but the kitchen", {"hallway", "garden", "bathroom", "bedroom"}, "kitchen"},
            HandCase{"every room", {"hallway", "garden", "bathroom", "bedroom", "kitchen"}, nullptr}),
        ::testing::ValuesIn(kShapes)),
    [](const ::testing::TestParamInfo<std::tuple<HandCase, Vector2>>& p) {
        std::string name;
        for (const char c : std::string(std::get<0>(p.param).why)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name + "_" + ShapeName(std::get<1>(p.param));
    });
