#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "game/GameSceneTest.h"
#include "game/ScourHintHand.h"
#include "platform/Node.h"
#include "platform/Stage.h"

using Scour::Testing::GameScene;
using Scour::Testing::GameSceneTest;
using Vantry::Platform::Node;

namespace {

constexpr float kDt = 1.0f / 32.0f;

const std::string kTarget =
    R"({"name": "Target", "rect": {"pos": [-300, 0], "size": [100, 100]}, "image": {"hitTest": false}})";

// What a check sees of the scene.
struct Seen {
    std::function<Node*(const std::string&)> find;
    const Scour::Testing::ProbeJournal& journal;
};

// One game behaviour that watches another node, the node it watches ("Scene/Main/Target"), what the child
// does to wake the watcher after the target has gone, and what the scene looks like then.
struct Watcher {
    const char* name;
    std::string objects;
    // Sent by the ear before the target goes (empty for none): starts what runs on the target.
    std::string before;
    // Sent by the ear once it has gone (empty for none).
    std::string after;
    std::function<void(const Seen&)> check;
    // The target, when it must be more than a picture.
    std::string target = kTarget;
};

void PrintTo(const Watcher& w, std::ostream* os) {
    *os << w.name;
}

class FreedTargetTest : public GameSceneTest, public ::testing::WithParamInterface<Watcher> {};

}  // namespace

// The stage frees the target mid-scene; the watcher lets go of it and carries on (AddressSanitizer sees any
// read of the freed node).
TEST_P(FreedTargetTest, TheWatcherLetsGoOfItsFreedTargetAndCarriesOn) {
    const Watcher& w = GetParam();
    LoadScene(GameScene(w.objects + ", " + w.target));
    world.Step(2, kDt);
    if (!w.before.empty()) {
        Send(w.before);
        world.Step(1, kDt);
    }
    Node* target = Find("Scene/Main/Target");
    ASSERT_NE(target, nullptr);
    world.GetStage().Free(target);
    world.Step(2, kDt);
    ASSERT_EQ(Find("Scene/Main/Target"), nullptr);
    if (!w.after.empty()) {
        Send(w.after);
    }
    world.Step(40, kDt);
    w.check(Seen{[this](const std::string& path) { return Find(path); }, journal});
}

INSTANTIATE_TEST_SUITE_P(
    Watchers, FreedTargetTest,
    ::testing::Values(
        Watcher{"glow",
                R"({"name": "Glow", "rect": {"size": [120, 120]}, "image": {"hitTest": false},
                    "behaviours": [{"type": "ScourHintGlow", "m_target": "Scene/Main/Target"}]})",
                "", "",
                [](const Seen& seen) {
                    EXPECT_FALSE(seen.find("Scene/Main/Glow")->IsActiveSelf())
                        << "nothing left to show: the glow goes out";
                }},
        Watcher{"lobby pivot",
                R"({"name": "Lobby", "rect": {"size": [100, 100]},
                    "behaviours": [{"type": "PtdObject"},
                      {"type": "LobbyController", "m_anchorToChange": "Scene/Main/Target",
                       "m_onChangeAnchor": [{"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_turn",
                         "m_newAnchor": [0, 1], "m_onAnchorChanged": {"m_senderId": "Lobby",
                                                                     "m_eventId": "ev_turned"}}]}]})",
                "", "ev_turn",
                [](const Seen& seen) {
                    EXPECT_TRUE(!seen.journal.With("ev_turned").empty()) << "the change is still announced";
                }},
        Watcher{"auto scroll mid-slide",
                R"({"name": "List", "rect": {"size": [100, 100]},
                    "behaviours": [{"type": "PtdObject"},
                      {"type": "ScourAutoScrollList", "m_scroll": "Scene/Main/Target",
                       "m_items": [{"m_onDoneEv": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_a"}},
                                   {"m_onDoneEv": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_b"}},
                                   {"m_onDoneEv": {"m_type": 1, "m_senderId": "ear", "m_eventId": "ev_c"}}]}]})",
                "ev_a", "ev_b", [](const Seen& seen) { EXPECT_NE(seen.find("Scene/Main/List"), nullptr); },
                R"({"name": "Target", "rect": {"pos": [-300, 0], "size": [300, 100]},
                    "behaviours": [{"type": "PtdObject"}, {"type": "PtdScrollable", "m_limit": [-200, 0]}]})"},
        Watcher{
            "hint hand",
            R"({"name": "Hand", "rect": {"size": [100, 110]}, "image": {"hitTest": false},
                    "behaviours": [{"type": "ScourHintHand", "m_wait": 0.2, "m_period": 0.5, "m_gestures": [
                      {"m_from": "Scene/Main/Sponge", "m_to": "Scene/Main/Target"}]}]},
                   {"name": "Sponge", "rect": {"pos": [300, 0], "size": [100, 100]}, "image": {}})",
            "", "",
            [](const Seen& seen) {
                EXPECT_EQ(
                    seen.find("Scene/Main/Hand")->GetBehaviour<Ostrel::Cleaning::ScourHintHand>()->Shown(),
                    -1)
                    << "a carry with nowhere to go is not shown, nor turned into a tap";
            }}),
    [](const ::testing::TestParamInfo<Watcher>& p) {
        std::string name;
        for (const char c : std::string(p.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });
