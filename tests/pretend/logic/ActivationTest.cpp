/*
 * Loads a small scene from JSON and checks, event by event, how activators, toggles and text
 * components change their nodes. The fixture gives each test a freshly loaded world; the test
 * sends named events and reads the nodes straight from the stage. What leaves no trace on a node
 * is checked through the log or the events heard. Expectations within a test build on one another,
 * because a change stays until another event alters it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/RectMask.h"
#include "platform/Text.h"
#include "pretend/logic/LogicTestScene.h"

using Scour::Testing::LogicWorld;
using Strings = std::vector<std::string>;
using Vantry::Platform::LogLevel;
using Vantry::Platform::Node;

namespace {

// A door that hides and shows itself, a curtain with a mask, a lamp that toggles, a label with text and a
// label without.
const char* kObjects = R"(
  {"name": "Door", "behaviours": [{"type": "PtdObject"}, {"type": "PtdActivator", "m_visibilityEv": [
     {"m_type": 1, "m_eventId": "ev_close", "m_flag": false},
     {"m_type": 1, "m_eventId": "ev_open", "m_flag": true},
     {"m_type": 1, "m_eventId": "ev_hide_lamp", "m_flag": false, "m_otherObject": "Scene/Main/Lamp"}]}]},
  {"name": "Curtain", "mask": {}, "behaviours": [{"type": "PtdObject"}, {"type": "PtdActivator", "m_objectType": 1,
     "m_visibilityEv": [{"m_type": 1, "m_eventId": "ev_unmask", "m_flag": true},
                        {"m_type": 1, "m_eventId": "ev_unmask_door", "m_otherObject": "Scene/Main/Door"}]}]},
  {"name": "Lamp", "behaviours": [{"type": "PtdObject"},
     {"type": "PtdToggleActive", "m_toggleEvs": [{"m_type": 1, "m_eventId": "ev_toggle"}]}]},
  {"name": "Label", "text": {"text": "old"}, "behaviours": [{"type": "PtdObject"}, {"type": "PtdTextable",
     "m_text": "Scene/Main/Label", "m_hasShowEv": true, "m_onShowEv": {"m_eventId": "ev_shown"},
     "m_textEvs": [{"m_type": 1, "m_eventId": "ev_name", "m_text": "Duck"},
                   {"m_type": 1, "m_eventId": "ev_blank", "m_text": ""}]}]},
  {"name": "Mute", "behaviours": [{"type": "PtdObject"}, {"type": "PtdTextable",
     "m_text": "Scene/Main/Mute", "m_hasShowEv": true, "m_onShowEv": {"m_eventId": "ev_mute_shown"},
     "m_textEvs": [{"m_type": 1, "m_eventId": "ev_name", "m_text": "Duck"}]}]},)";

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here keeps the test body from running, so the tests can count on the
        // objects of kObjects being there.
        ASSERT_TRUE(w.Load(kObjects, &error)) << error;
    }
    // The name must belong to an object directly under Scene/Main, since the result of the lookup
    // is dereferenced unchecked.
    Node& N(const char* name) { return *w.world.GetStage().Find(std::string("Scene/Main/") + name); }
    LogicWorld w;
};

}  // namespace

TEST_F(ActivationTest, AnActivatorHidesAndShowsItsObjectOrAnotherAndStillHearsWhileHidden) {
    w.Send("ev_close");
    EXPECT_FALSE(N("Door").IsActiveSelf());
    // The door is inactive at this point, so this works only if a hidden object's activator still
    // receives events.
    w.Send("ev_open");
    EXPECT_TRUE(N("Door").IsActiveSelf());
    w.Send("ev_hide_lamp");
    EXPECT_FALSE(N("Lamp").IsActiveSelf());
    // An entry with m_otherObject acts on that object alone; the door carrying the activator stays
    // as it was.
    EXPECT_TRUE(N("Door").IsActiveSelf());
}

TEST_F(ActivationTest, AMaskActivatorSwitchesTheMaskOffWhateverTheFlagAndSkipsATargetWithout) {
    w.Send("ev_unmask");
    // The matching entry has m_flag true, yet the mask ends up off.
    EXPECT_FALSE(N("Curtain").GetMask()->IsEnabled());
    w.Send("ev_unmask_door");
    // Without a mask to switch, the activator must not fall back on hiding the node.
    EXPECT_TRUE(N("Door").IsActiveSelf());
    EXPECT_EQ(N("Door").GetMask(), nullptr);
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("ptd activator on Curtain: Door has no mask to switch off",
                                               LogLevel::Info));
}

TEST_F(ActivationTest, TwoTogglesLeaveTheObjectAsItWas) {
    w.Send("ev_toggle");
    EXPECT_FALSE(N("Lamp").IsActiveSelf());
    w.Send("ev_toggle");
    EXPECT_TRUE(N("Lamp").IsActiveSelf());
}

TEST_F(ActivationTest, ATextableSetsItsTextAndAnnouncesItEvenEmptyButWithoutTextDoesNothing) {
    w.Send("ev_name");
    EXPECT_EQ(N("Label").GetText()->GetString(), "Duck");
    w.Send("ev_blank");
    EXPECT_EQ(N("Label").GetText()->GetString(), "");
    // One announcement is for "Duck" and one for the empty text.
    EXPECT_EQ(w.Heard("ev_shown"), (Strings{"ev_shown", "ev_shown"}));
    // Mute hears the same ev_name as Label but has no text element, so it stays silent.
    EXPECT_TRUE(w.Heard("ev_mute_shown").empty());
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("ptd textable on Mute has no text element", LogLevel::Info));
}
