/*
 * Builds small scenes as JSON text and checks how the lobby controller and the auto-scrolling list
 * answer events. A test loads a scene, sends events by name, steps the world where movement is
 * involved, then reads the result from the journal or from a node's rect. The room calls are
 * compared as an ordered list, so a changed order fails as surely as a missing call. Sliding needs
 * frames to pass, so the list tests depend on where the steps fall between the sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameBehaviours.h"
#include "game/GameSceneTest.h"
#include "game/ScourAutoScrollList.h"
#include "platform/Node.h"

using namespace Vantry;
using Platform::Node;

namespace {

std::string Scene(const std::string& objects, const std::string& earAnswers = "[]") {
    return Scour::Testing::GameScene(objects, "lobby", earAnswers);
}

const std::string kLobby = R"({"name": "Lobby", "rect": {"size": [400, 200], "pivot": [0.5, 0.5]},
  "behaviours": [{"type": "PtdObject"}, {"type": "LobbyController",
    "m_onLastSceneEv": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_", "m_compareEvType": 2},
    "m_onChangeAnchor": [{"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_look_left", "m_newAnchor": [0, 0.5],
      "m_onAnchorChanged": {"m_senderId": "lobby", "m_eventId": "ev_looked"}}]}]})";

class LobbyTest : public Scour::Testing::GameSceneTest {
protected:
    void Load(const std::string& text) { LoadScene(text, 2); }
    // Gives the event ids of the room calls in journal order. Each line is taken to start with
    // "ear got ", eight characters, and the id runs up to the next space: "ear got
    // ev_garden_circular " has that space at 26, so 18 characters are kept.
    std::vector<std::string> Circulars() const {
        std::vector<std::string> out;
        for (const std::string& line : journal.With("_circular ")) {
            out.push_back(line.substr(std::string("ear got ").size(), line.find(' ', 8) - 8));
        }
        return out;
    }
};

struct LastRoomCase {
    const char* event;
    std::vector<std::string> circulars;
};

// LobbyTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LobbyLastRoomTest : public LobbyTest, public ::testing::WithParamInterface<LastRoomCase> {};

}  // namespace

TEST_P(LobbyLastRoomTest, EveryRoomButTheOneCleanedLastCallsInOrder) {
    Load(Scene(kLobby));
    Send(GetParam().event);
    EXPECT_EQ(Circulars(), GetParam().circulars);
}

// "ev_" names no room and "ev_attic" an unknown one, so all five call. "ev_KITCHEN" and
// "ev_Garden" show that letter case doesn't matter when the room is matched.
INSTANTIATE_TEST_SUITE_P(
    Rooms, LobbyLastRoomTest,
    ::testing::Values(LastRoomCase{"ev_",
                                   {"ev_hallway_circular", "ev_garden_circular", "ev_bathroom_circular",
                                    "ev_bedroom_circular", "ev_kitchen_circular"}},
                      LastRoomCase{"ev_KITCHEN",
                                   {"ev_hallway_circular", "ev_garden_circular", "ev_bathroom_circular",
                                    "ev_bedroom_circular"}},
                      LastRoomCase{"ev_Garden",
                                   {"ev_hallway_circular", "ev_bathroom_circular", "ev_bedroom_circular",
                                    "ev_kitchen_circular"}},
                      LastRoomCase{"ev_attic",
                                   {"ev_hallway_circular", "ev_garden_circular", "ev_bathroom_circular",
                                    "ev_bedroom_circular", "ev_kitchen_circular"}}));

TEST_F(LobbyTest, AListenerThatCallsTheLobbyAgainDoesNotUpsetTheRoomsItHears) {
    // The ear answers the garden's call by announcing the garden as cleaned, in the middle of the calls.
    Load(Scene(kLobby, R"([{"m_on": {"m_type": 1, "m_senderId": "Lobby", "m_eventId": "ev_garden_circular"},
                           "m_send": {"m_senderId": "ear", "m_eventId": "ev_garden"}}])"));
    // The inner round leaves out the garden, so the ear isn't prompted a second time and the
    // nesting ends there: two calls, then four, then the remaining three.
    Send("ev_");
    // The answer's four calls come first, then the first calls go on as they began.
    const std::vector<std::string> expected = {
        "ev_hallway_circular",  "ev_garden_circular",  "ev_hallway_circular",
        "ev_bathroom_circular", "ev_bedroom_circular", "ev_kitchen_circular",
        "ev_bathroom_circular", "ev_bedroom_circular", "ev_kitchen_circular"};
    EXPECT_EQ(Circulars(), expected);
}

TEST_F(LobbyTest, AnAnchorRequestMovesThePivotAndAnnouncesIt) {
    Load(Scene(kLobby));
    Send("ev_look_left");
    EXPECT_EQ(Find("Scene/Main/Lobby")->Rect().Pivot(), Platform::Vector2(0, 0.5f));
    EXPECT_EQ(journal.With("got ev_looked ").size(), 1u);
}

namespace {

// Makes a strip 1000 wide whose item i is done when the ear sends "ev_done" followed by i. The
// limits are pasted in as JSON text, so they must be a valid array.
std::string ListScene(const char* limits, int items = 4) {
    std::string list;
    for (int i = 0; i < items; ++i) {
        list += std::string(i > 0 ? ", " : "") +
                R"({"m_onDoneEv": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_done)" +
                std::to_string(i) + R"("}})";
    }
    return Scene(R"({"name": "Strip", "rect": {"size": [1000, 200]}, "behaviours": [{"type": "PtdObject"},
      {"type": "PtdScrollable", "m_limit": )" +
                 std::string(limits) + R"(}, {"type": "ScourAutoScrollList", "m_scroll": "Scene/Main/Strip",
      "m_items": [)" +
                 list + "]}]}");
}

struct SlideCase {
    const char* limits;
    float expected;
};

class AutoScrollTest : public LobbyTest, public ::testing::WithParamInterface<SlideCase> {};

}  // namespace

TEST_P(AutoScrollTest, TheListSlidesToTheFirstRoomNotDone) {
    Load(ListScene(GetParam().limits));
    Node* strip = Find("Scene/Main/Strip");
    Send("ev_done0");
    Send("ev_done1");
    // The slide must still be under way after 0.125 seconds and finished by 0.375.
    world.Step(1, 0.125f);
    EXPECT_GT(strip->Rect().AnchoredPosition().x, GetParam().expected) << "it glides";
    world.Step(2, 0.125f);
    EXPECT_FLOAT_EQ(strip->Rect().AnchoredPosition().x, GetParam().expected);

    Send("ev_done3");  // item 2 is still the first not done
    world.Step(3, 0.125f);
    EXPECT_FLOAT_EQ(strip->Rect().AnchoredPosition().x, GetParam().expected);

    // Puts the strip at a place no slide would choose, so that any further movement shows.
    strip->Rect().SetAnchoredPosition({-123, 0});
    Send("ev_done2");  // the last open item: nothing moves
    world.Step(3, 0.125f);
    EXPECT_FLOAT_EQ(strip->Rect().AnchoredPosition().x, -123.0f);
}

// Four items on 1000 are 250 each, so the third, at index 2, asks for -500. The second case stops
// at its lower limit, -400.
INSTANTIATE_TEST_SUITE_P(Limits, AutoScrollTest,
                         ::testing::Values(SlideCase{"[-600, 0]", -500.0f}, SlideCase{"[-400, 0]", -400.0f}));

TEST_F(LobbyTest, ItemsAllDoneBeforeAFramePassesLeaveTheListWhereItWas) {
    // As a lobby hears its clean rooms on arrival: one after another, before anything has moved.
    Load(ListScene("[-600, 0]"));
    // No step may come between these sends: a frame after the first two could start the slide
    // towards -500.
    for (int i = 0; i < 4; ++i) {
        Send("ev_done" + std::to_string(i));
    }
    world.Step(3, 0.125f);
    EXPECT_FLOAT_EQ(Find("Scene/Main/Strip")->Rect().AnchoredPosition().x, 0.0f);
}

TEST_F(LobbyTest, AListWithoutItemsHasNothingToSlide) {
    Load(ListScene("[-600, 0]", 0));
    auto* list = Find("Scene/Main/Strip")->GetBehaviour<Ostrel::Cleaning::ScourAutoScrollList>();
    // Sharing the width among no items must give 0, where a plain float division would give
    // infinity.
    EXPECT_EQ(list->ItemSize(), 0.0f);
    Send("ev_done0");
    world.Step(2);
    EXPECT_EQ(Find("Scene/Main/Strip")->Rect().AnchoredPosition().x, 0.0f);
}
