#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Vector2.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdObject.h"
#include "testkit/HeadlessWorld.h"

namespace Vantry::Audio {
class SfxManager;
}
namespace Vantry::Platform {
class Node;
}
namespace Vantry::Pretend {
class PtdDragCounterReceiver;
class PtdGameController;
}  // namespace Vantry::Pretend

namespace Scour::Testing {

// A copy of a shipped room changed by `edit`, which gets its node Canvas/Room, in a folder of its own to put
// before the shipped assets.
std::filesystem::path RoomEdited(const std::string& sceneName, const std::string& folderTag,
                                 const std::function<void(nlohmann::ordered_json& room)>& edit);

// Hears every event of the room it is put in: "<sender id> <event id>".
class RoomEar : public Vantry::Pretend::PtdComponentActive {
public:
    VANTRY_BEHAVIOUR(RoomEar)
    static std::vector<std::string>* s_heard;
    bool OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) override;
};

// The shipped game played by one finger from its menu into one room, for that room's tests: the way in, the
// room's things by object id or by their path below "Canvas/Room", and a finger that stays down while it
// carries a thing.
class RoomTest : public ::testing::Test {
protected:
    using Vector2 = Vantry::Platform::Vector2;
    static constexpr float kDt = 1.0f / 64.0f;

    // `room` names the scene and its door on the lobby's strip; the room's build index is checked on the way
    // in unless it is -1; `settle` frames play once the room is entered.
    explicit RoomTest(std::string room, int buildIndex = -1, int settle = 1);
    void TearDown() override;

    virtual Vector2 Screen() const { return {1280, 800}; }

    // An empty folder of this test's own in the temporary folder, removed when the test ends.
    std::filesystem::path NewFolder(const std::string& tag);
    // Puts a RoomEar with this rectangle into a copy of the room, heard in `m_heard`; the copy is the first
    // asset folder of every world made after.
    void AddEar(const std::string& rectJson);

    // A new run of the game with every game behaviour (and the ear) registered, on `dataFolder` (a fresh
    // one of its own when empty); `Boot` starts it as a child opening the game.
    void MakeWorld(Vector2 screen, const std::filesystem::path& dataFolder = {});
    void Boot();
    // Starts the game on `m_data`, as a child opening it again.
    void Start();
    // Menu, story, lobby, the room's door: the way a child comes in.
    void EnterFromMenu();
    // The game started on a data folder of this test's own, with an ear in the room, and the room entered.
    void EnterWithEar(const std::string& earRectJson);
    void EnterFromLobby();
    // Taps the node at that path from the stage's root, and lets one more frame play.
    void TapAt(const std::string& path);

    // The node at that path below "Canvas/Room".
    Vantry::Platform::Node* Find(const std::string& path);
    Vantry::Pretend::PtdGameController* Game();
    Vantry::Pretend::PtdObject* Obj(const std::string& id);
    template <class T>
    T* Comp(const std::string& objectId) {
        Vantry::Pretend::PtdObject* obj = Obj(objectId);
        return obj != nullptr ? obj->ComponentSystem().GetComponent<T>() : nullptr;
    }
    // Where an object (by id) or else a node (by path below the room) is on the screen.
    Vector2 OnScreen(const std::string& name);
    Vantry::Pretend::PtdDragCounterReceiver* Spot(const std::string& id);
    Vantry::Audio::SfxManager* Sfx();
    bool Playing(const std::string& clip);
    int Heard(const std::string& line) const;
    static std::string ReadFile(const std::filesystem::path& file);

    // "NAME-WxH.png" for this test's screen.
    std::string ShapedName(const std::string& name) const;
    // Writes what the screen shows as `fileName` when SCOUR_SCREENSHOT_DIR names a folder.
    void SavePictureIfAsked(const std::string& fileName);

    // Puts a finger on the thing and starts a drag; the finger stays down.
    void PickUp(const std::string& thing);
    // Moves the finger in four steps so that the held thing's centre lands on `screen`.
    void CarryTo(Vector2 screen);
    void MoveFinger(Vector2 by);
    void Jiggle();
    void Lift();

    std::unique_ptr<HeadlessWorld> world;
    // The data folder of `Start`: one of each world's own while it is empty.
    std::filesystem::path m_data;
    std::vector<std::string> m_heard;
    std::string m_held;
    Vector2 m_finger;
    float m_jiggle = 3.0f;

private:
    std::string m_room;
    int m_buildIndex;
    int m_settle;
    std::filesystem::path m_ear;
    std::vector<std::filesystem::path> m_folders;
};

}  // namespace Scour::Testing
