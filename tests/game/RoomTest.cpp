/*
 * Plays the shipped game headlessly with one finger, from its menu into a chosen room, so that the
 * room's tests can begin inside it. An edited copy of the room goes into a temporary folder, a
 * world is built with that folder as an asset root, and taps lead through menu, story and lobby to
 * the room's door. The drag helpers share m_held and m_finger, so PickUp has to come before
 * CarryTo, and Lift ends the drag. Events reach m_heard through a static pointer that TearDown
 * clears.
 */
#include "game/RoomTest.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <utility>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/VantryEngine.h"
#include "game/GameBehaviours.h"
#include "game/LobbyDoors.h"
#include "platform/Node.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdGameController.h"
#include "pretend/input/PtdDragCounterReceiver.h"

namespace Scour::Testing {

using Vantry::Platform::Node;

// The copy keeps the scene's file name, which is how it can stand in for the shipped one. The
// folder name holds only the tag and the process id, so a second call with the same tag and scene
// overwrites the first copy. Removing the folder is left to the caller.
std::filesystem::path RoomEdited(const std::string& sceneName, const std::string& folderTag,
                                 const std::function<void(nlohmann::ordered_json& room)>& edit) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("scour-" + folderTag + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ifstream in(std::filesystem::path(SCOUR_ASSETS_DIR) / "scenes" / (sceneName + ".json"));
    // ordered_json keeps the keys in the order of the shipped file. If the scene could not be
    // opened, parse throws on the empty input.
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
    for (auto& root : scene["nodes"]) {
        if (root.value("name", "") != "Canvas") {
            continue;
        }
        for (auto& child : root["children"]) {
            if (child.value("name", "") == "Room") {
                edit(child);
            }
        }
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller gets the path.
    std::ofstream(dir / "scenes" / (sceneName + ".json")) << scene.dump(1);
    return dir;
}

namespace {

// A copy of a shipped room with one node added under Canvas/Room.
std::filesystem::path RoomWithNode(const std::string& sceneName, const std::string& folderTag,
                                   const std::string& nodeJson) {
    return RoomEdited(sceneName, folderTag, [&nodeJson](nlohmann::ordered_json& room) {
        room["children"].push_back(nlohmann::ordered_json::parse(nodeJson));
    });
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// Static because the ear is created from its type name in the scene's JSON, which leaves the test
// no moment to hand it a pointer.
std::vector<std::string>* RoomEar::s_heard = nullptr;

// The base class handles the event first, then the line is noted. The result is false whatever the
// base answered.
bool RoomEar::OnReceiveEvent(const Vantry::Pretend::BaseSenderEv& ev, Vantry::Pretend::EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (s_heard != nullptr) {
        s_heard->push_back(ev.m_senderId + " " + ev.m_eventId);
    }
    return false;
}

RoomTest::RoomTest(std::string room, int buildIndex, int settle)
    : m_room(std::move(room)), m_buildIndex(buildIndex), m_settle(settle) {}

// The order matters: the pointer goes first, so that nothing sent while the world is torn down is
// recorded and no later test writes into this fixture's dead m_heard. The world goes before the
// folders it runs on. The error_code overload keeps a failed removal from throwing.
void RoomTest::TearDown() {
    RoomEar::s_heard = nullptr;
    world.reset();
    std::error_code ec;
    for (const std::filesystem::path& folder : m_folders) {
        std::filesystem::remove_all(folder, ec);
    }
}

// Works only while a test is running, since it asks for the current test's name. Asking twice for
// the same tag within a test empties the folder again.
std::filesystem::path RoomTest::NewFolder(const std::string& tag) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised tests have names such as "Opens/0", whose slash would otherwise make a nested
    // folder; it becomes "Opens-0".
    std::replace(test.begin(), test.end(), '/', '-');
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("scour-" + Lower(m_room) + "-" + tag + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    m_folders.push_back(folder);
    return folder;
}

// Call this before MakeWorld, which reads m_ear to choose the asset roots and to register RoomEar.
void RoomTest::AddEar(const std::string& rectJson) {
    RoomEar::s_heard = &m_heard;
    m_ear = RoomWithNode(m_room, Lower(m_room),
                         R"({"name": "Ear", "rect": )" + rectJson +
                             R"(, "behaviours": [{"type": "PtdObject"}, {"type": "RoomEar"}]})");
    m_folders.push_back(m_ear);
}

void RoomTest::MakeWorld(Vector2 screen, const std::filesystem::path& dataFolder) {
    // Without this reset the assignment below would build the new world while the old one was
    // still alive, perhaps on the same data folder.
    world.reset();
    std::vector<std::filesystem::path> roots;
    if (!m_ear.empty()) {
        roots.push_back(m_ear);
    }
    world = dataFolder.empty() ? std::make_unique<HeadlessWorld>(screen, roots)
                               : std::make_unique<HeadlessWorld>(screen, roots, dataFolder);
    Ostrel::Cleaning::RegisterAllBehaviours(world->Rt().Registry());
    if (!m_ear.empty()) {
        world->Rt().Registry().Register<RoomEar>();
    }
}

// A failed ASSERT leaves only the function it stands in, here and in the helpers below; the
// calling test carries on unless it checks for a fatal failure itself.
void RoomTest::Boot() {
    std::string error;
    ASSERT_TRUE(world->Rt().Boot(&error)) << error;
    world->Step(1, kDt);
}

void RoomTest::Start() {
    MakeWorld(Screen(), m_data);
    Boot();
}

void RoomTest::EnterFromMenu() {
    TapAt("Canvas/Play");
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Intro");
    TapAt("Canvas/Story");
    EnterFromLobby();
}

// The data folder is kept in m_data, so a later Start in the same test opens the game on the same
// saved data.
void RoomTest::EnterWithEar(const std::string& earRectJson) {
    AddEar(earRectJson);
    m_data = NewFolder("data");
    Start();
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Menu");
    EnterFromMenu();
}

void RoomTest::EnterFromLobby() {
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), "Lobby");
    ASSERT_TRUE(OpenLobbyDoor(*world, m_room, kDt));
    ASSERT_EQ(world->Rt().Scenes().ActiveName(), m_room);
    if (m_buildIndex >= 0) {
        ASSERT_EQ(world->Rt().Scenes().ActiveIndex(), m_buildIndex);
    }
    world->Step(m_settle, kDt);
}

void RoomTest::TapAt(const std::string& path) {
    Node* node = world->GetStage().Find(path);
    ASSERT_NE(node, nullptr) << path;
    world->Tap(node->Rect().WorldPosition());
    world->Step(1, kDt);
}

Node* RoomTest::Find(const std::string& path) {
    return world->GetStage().Find("Canvas/Room/" + path);
}

Vantry::Pretend::PtdGameController* RoomTest::Game() {
    return world->GetStage().Find("Canvas/Game")->GetBehaviour<Vantry::Pretend::PtdGameController>();
}

Vantry::Pretend::PtdObject* RoomTest::Obj(const std::string& id) {
    return Game()->GetObjectById(id);
}

// An object id wins over a node path of the same name. EXPECT is used because ASSERT cannot return
// from a function with a result; a missing thing is reported and gives a default vector.
RoomTest::Vector2 RoomTest::OnScreen(const std::string& name) {
    Vantry::Pretend::PtdObject* obj = Obj(name);
    Node* node = obj != nullptr ? &obj->GetNode() : Find(name);
    EXPECT_NE(node, nullptr) << name;
    return node != nullptr ? node->Rect().WorldPosition() : Vector2();
}

Vantry::Pretend::PtdDragCounterReceiver* RoomTest::Spot(const std::string& id) {
    return Comp<Vantry::Pretend::PtdDragCounterReceiver>(id);
}

Vantry::Audio::SfxManager* RoomTest::Sfx() {
    return Vantry::Core::VantryEngine::Instance()
        ->GetSystem<Vantry::Audio::AudioSystem>()
        ->GetManager<Vantry::Audio::SfxManager>();
}

bool RoomTest::Playing(const std::string& clip) {
    return Sfx()->IsSoundPlaying(clip);
}

// Counts whole lines that match exactly, over everything heard since the test began.
int RoomTest::Heard(const std::string& line) const {
    return static_cast<int>(std::count(m_heard.begin(), m_heard.end(), line));
}

std::string RoomTest::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RoomTest::ShapedName(const std::string& name) const {
    const Vector2 screen = Screen();
    return name + "-" + std::to_string(static_cast<int>(screen.x)) + "x" +
           std::to_string(static_cast<int>(screen.y)) + ".png";
}

void RoomTest::SavePictureIfAsked(const std::string& fileName) {
    std::string error;
    EXPECT_TRUE(world->SavePictureIfAsked(fileName, &error)) << error;
}

void RoomTest::PickUp(const std::string& thing) {
    m_held = thing;
    m_finger = OnScreen(thing);
    world->Backend().Down(m_finger);
    world->Step(1, kDt);
    MoveFinger({10, 0});
}

// Each step covers an equal share of what is left, measured anew from where the thing really is.
// For 400 pixels the factors 1/4, 1/3, 1/2 and 1 give four moves of 100, and the last one makes up
// for any lag or grip offset.
void RoomTest::CarryTo(Vector2 screen) {
    for (int i = 0; i < 4; ++i) {
        MoveFinger((screen - OnScreen(m_held)) * (1.0f / static_cast<float>(4 - i)));
    }
}

void RoomTest::MoveFinger(Vector2 by) {
    m_finger += by;
    world->Backend().Move(m_finger);
    world->Step(1, kDt);
}

void RoomTest::Jiggle() {
    // The sign flips before the move, so the finger goes 3 left, then 3 right, and is back where
    // it was after two calls.
    MoveFinger({(m_jiggle = -m_jiggle), 0});
}

void RoomTest::Lift() {
    world->Backend().Up(m_finger);
    world->Step(1, kDt);
}

}  // namespace Scour::Testing
