#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "game/RoomTest.h"
#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "testkit/HeadlessWorld.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Scour::Testing::HeadlessWorld;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// The bathroom on a screen shape, from the shipped scene or from a copy placed before it.
class Bathroom {
public:
    Bathroom(Vector2 screen, const std::vector<std::filesystem::path>& roots, const std::string& tag)
        : m_data(std::filesystem::temp_directory_path() /
                 ("scour-ground-" + std::to_string(::getpid()) + "-" + tag)) {
        std::filesystem::remove_all(m_data);
        world = std::make_unique<HeadlessWorld>(screen, roots, m_data);
        Ostrel::Cleaning::RegisterAllBehaviours(world->Rt().Registry());
        std::string error;
        EXPECT_TRUE(world->Rt().Boot(&error)) << error;
        EXPECT_TRUE(world->LoadScene("Bathroom"));
        world->Step(2, kDt);
    }
    ~Bathroom() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }
    Bathroom(const Bathroom&) = delete;
    Bathroom& operator=(const Bathroom&) = delete;

    Pretend::PtdObject* Obj(const std::string& id) {
        return world->GetStage()
            .Find("Canvas/Game")
            ->GetBehaviour<Pretend::PtdGameController>()
            ->GetObjectById(id);
    }
    // Where the thing's centre is, in the room's units from the room's centre.
    Vector2 InRoom(const std::string& id) {
        const Node* room = world->GetStage().Find("Canvas/Room");
        Vector2 local;
        room->Rect().WorldToLocal(Obj(id)->RootTransform().WorldPosition(), local);
        return local;
    }
    // Picks the thing up, carries it to the room point and lets it go there; then lets it fall and settle.
    void DropAt(const std::string& id, Vector2 roomPoint) {
        const Node* room = world->GetStage().Find("Canvas/Room");
        Vector2 finger = Obj(id)->RootTransform().WorldPosition();
        const Vector2 to = room->Rect().LocalToWorld().Apply(roomPoint);
        world->Backend().Down(finger);
        world->Step(1, kDt);
        for (int i = 1; i <= 8; ++i) {
            world->Backend().Move(finger + (to - finger) * (static_cast<float>(i) / 8.0f));
            world->Step(1, kDt);
        }
        world->Backend().Up(to);
        world->Step(180, kDt);
    }

    std::unique_ptr<HeadlessWorld> world;

private:
    std::filesystem::path m_data;
};

// The shipped bathroom has its floor line in a centred node of its own. This copy puts the line where it
// belongs, inside the floor that is anchored to the room's bottom edge, at the same place (-350).
std::filesystem::path BathroomWithItsGroundInTheFloor() {
    return Scour::Testing::RoomEdited("Bathroom", "ground-in-floor", [](nlohmann::ordered_json& room) {
        for (auto& child : room["children"]) {
            if (child.value("name", "") != "Floor") {
                continue;
            }
            // The floor hangs from its top edge, 180 units above the room's bottom edge (-400): at -220. The
            // line runs 130 below that top edge, across the floor's whole width.
            child["children"].push_back(nlohmann::ordered_json::parse(
                R"({"name": "Line", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pos": [0, -130],
                    "size": [0, 20]}})"));
            for (auto& behaviour : child["behaviours"]) {
                if (behaviour.value("type", "") == "PtdGroundable") {
                    behaviour["m_groundArea"] = "Canvas/Room/Floor/Line";
                }
            }
        }
    });
}

class GroundAnchors : public ::testing::TestWithParam<Vector2> {};

}  // namespace

TEST_P(GroundAnchors, AToyLetGoHighUpLandsOnTheFloorWhereverTheFloorLineIsAnchored) {
    const std::filesystem::path copy = BathroomWithItsGroundInTheFloor();
    struct Case {
        const char* what;
        std::vector<std::filesystem::path> roots;
    };
    const Case cases[] = {{"shipped", {}}, {"line-in-floor", {copy}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bathroom room(GetParam(), c.roots, c.what);
        // The floor line lies from -360 to -340; the duck, 92 high, lands with its bottom on it, sunk in by
        // at most the line's height in the last step of its fall.
        const float rest = -340.0f + 46.0f;
        for (const float x : {-200.0f, 80.0f}) {
            room.DropAt("Duck", {x, 260});
            EXPECT_LE(room.InRoom("Duck").y, rest + 0.5f) << "let go at x " << x;
            EXPECT_GE(room.InRoom("Duck").y, rest - 20.0f) << "let go at x " << x;
            EXPECT_NEAR(room.InRoom("Duck").x, x, 0.5f);
            EXPECT_FALSE(room.Obj("Duck")->IsInAction()) << "it settled";
        }
    }
    std::filesystem::remove_all(copy);
}

INSTANTIATE_TEST_SUITE_P(TabletAndPhone, GroundAnchors,
                         ::testing::Values(Vector2(1024, 768), Vector2(2340, 1080)),
                         [](const ::testing::TestParamInfo<Vector2>& shape) {
                             return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.y));
                         });
