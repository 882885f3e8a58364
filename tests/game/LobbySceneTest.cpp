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
#include <vector>

#include "core/GamePersisters.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/ScourPersister.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdRecordNumber.h"
#include "pretend/events/BaseSenderEv.h"
#include "testkit/HeadlessWorld.h"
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

class LobbyScene : public ::testing::TestWithParam<Progress> {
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

    std::unique_ptr<HeadlessWorld> Boot() {
        auto w =
            std::make_unique<HeadlessWorld>(Vector2(1280, 800), std::vector<std::filesystem::path>{}, m_data);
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
    void OpenLobby() {
        world = Boot();
        ASSERT_TRUE(world->Rt().Scenes().LoadScene("Lobby"));
        world->Step(4, kDt);
        ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    }
    Node* Find(const std::string& path) { return world->GetStage().Find(path); }
    Pretend::PtdObject* Obj(const std::string& id) {
        return Find("Canvas/Game")->GetBehaviour<Pretend::PtdGameController>()->GetObjectById(id);
    }
    void SavePicture(const std::string& name) {
        const char* dir = std::getenv("SCOUR_SCREENSHOT_DIR");
        if (dir == nullptr) {
            return;
        }
        std::string error;
        EXPECT_TRUE(world->Backend().SaveScreenshot(world->GetStage(), world->Rt().GetResources(),
                                                    std::string(dir) + "/" + name, &error))
            << error;
    }

    std::filesystem::path m_data;
    std::unique_ptr<HeadlessWorld> world;
};

}  // namespace

TEST_P(LobbyScene, EveryCleanRoomWearsASparkleAndEveryRoomButTheLastCleanedCalls) {
    const Progress& progress = GetParam();
    PlayEarlier(progress);
    OpenLobby();
    world->Step(8, kDt);
    for (const std::string& room : kRooms) {
        SCOPED_TRACE(room);
        Node* sparkle = Find("Canvas/Room/" + Door(room) + "/Sparkle");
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
