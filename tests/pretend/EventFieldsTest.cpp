/*
 * Loads a scene written as JSON text and checks that the event records in it arrive in typed C++
 * fields. EventHolder lists the fields under their JSON names, the fixture registers it so that
 * the scene can create it, and the tests then read the loaded component. Covered are nested
 * records, lists, enums given as numbers, and references to nodes and behaviours by path. A second
 * test checks that an enum number out of range makes the whole load fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/Node.h"
#include "pretend/PtdObject.h"
#include "pretend/events/EffectEvents.h"
#include "pretend/events/InputEvents.h"
#include "pretend/events/LogicEvents.h"
#include "pretend/events/RecordEvents.h"
#include "pretend/events/SelectArrayEv.h"
#include "pretend/events/SpatialEvents.h"
#include "testkit/HeadlessWorld.h"

namespace Vantry::Pretend {
namespace {

// Holds one of several catalogue records, as components do, so a scene file can fill them.
class EventHolder : public Platform::Behaviour {
public:
    VANTRY_BEHAVIOUR(EventHolder)
    void Fields(Platform::FieldVisitor& v) override {
        // The string is the key looked up in the scene text, so it has to match kScene letter for
        // letter. A new field needs an entry here as well as a member below.
        v.Field("m_activateEvs", m_activateEvs);
        v.Field("m_show", m_show);
        v.Field("m_stick", m_stick);
        v.Field("m_visual", m_visual);
        v.Field("m_counter", m_counter);
        v.Field("m_track", m_track);
        v.Field("m_random", m_random);
        v.Field("m_drag", m_drag);
        v.Field("m_select", m_select);
        v.Field("m_audioVisual", m_audioVisual);
        v.Field("m_taps", m_taps);
        v.Field("m_attach", m_attach);
        v.Field("m_collision", m_collision);
    }
    std::vector<ActivatorEv> m_activateEvs;
    VisibilityEv m_show;
    StickableEv m_stick;
    VisualEv m_visual;
    CounterDeltaEv m_counter;
    TrackNumberEv m_track;
    RandomNumberEvent m_random;
    DragSenderEv m_drag;
    SelectArrayEv m_select;
    AudioVisualEv m_audioVisual;
    std::vector<TapSenderEv> m_taps;
    AttachEv m_attach;
    CollisionSenderEv m_collision;
};

// Enums are written as plain numbers, and the first test pins their meaning: m_type 1 is Global
// for an activator, m_compareEvType 2 is StartsWith, m_compareSenderType 1 is Contain and a drag's
// m_type 2 is Ended. Reordering those enumerators would change the meaning of scene data.
// References such as "Lamp" and "Shelf/Top" are paths from the top of the stage.
const char* const kScene = R"({"nodes": [
  {"name": "Lamp"},
  {"name": "Shelf", "behaviours": [{"type": "PtdObject"}], "children": [{"name": "Top"}]},
  {"name": "Holder", "behaviours": [{"type": "EventHolder",
    "m_activateEvs": [{"m_type": 1, "m_eventId": "ev_on", "m_compareEvType": 2, "m_senderId": "switch",
                       "m_compareSenderType": 1, "m_flag": true}],
    "m_show": {"m_eventId": "ev_show", "m_flag": true, "m_otherObject": "Lamp"},
    "m_stick": {"m_eventId": "ev_stick", "m_centerToParent": true, "m_offset": [3, -4], "m_duration": 0.25,
                "m_onStickedEv": {"m_senderId": "cup", "m_eventId": "ev_stuck"}},
    "m_visual": {"m_data": [{"m_tweenId": "shake", "m_shouldStop": true}], "m_onDoneTweenEv": {"m_eventId": "ev_shaken"}},
    "m_counter": {"m_resetFirst": true, "m_delta": -2},
    "m_track": {"m_recordId": "bath", "m_isTemporary": true, "m_threshold": 3, "m_isRepeatable": true,
                "m_onNotFoundEv": {"m_eventId": "ev_missing"}, "m_onDoneEv": {"m_eventId": "ev_three"}},
    "m_random": {"m_onRandomNumberEv": {"m_eventId": "ev_roll_", "m_minNumber": 1, "m_maxNumber": 6}},
    "m_drag": {"m_eventId": "ev_drag", "m_type": 2},
    "m_select": {"m_ids": ["a", "b"], "m_selectEvs": [{"m_eventId": "ev_next", "m_delta": 1}]},
    "m_audioVisual": {"m_eventId": "ev_splash", "m_tween": {"m_tweenId": "wobble"},
                      "m_sfxs": [{"m_sfxName": "splash", "m_loopCount": 2}], "m_onDoneTweenEv": {"m_eventId": "ev_w"}},
    "m_collision": {"m_senderId": "tub", "m_eventId": "ev_splash"},
    "m_attach": {"m_eventId": "ev_put", "m_parent": "Shelf", "m_parentArea": "Shelf/Top",
                 "m_onAttachedEv": {"m_eventId": "ev_on_shelf"}},
    "m_taps": [{"m_eventId": "ev_tap_0", "m_sfxs": [{"m_sfxName": "pop"}]}, {"m_eventId": "ev_tap_1"}]
  }]}
]})";

class EventFieldsTest : public ::testing::Test {
protected:
    // Both types must be registered before a scene is loaded, since kScene names them as
    // behaviours.
    void SetUp() override {
        world.Rt().Registry().Register<EventHolder>();
        world.Rt().Registry().Register<PtdObject>();
    }
    Scour::Testing::HeadlessWorld world;
};

TEST_F(EventFieldsTest, CatalogueRecordsLoadFromSceneData) {
    std::string error;
    // A fatal check, because the lines after it follow pointers into the loaded stage.
    ASSERT_TRUE(world.LoadSceneText(kScene, &error)) << error;
    auto* h = world.GetStage().Find("Holder")->GetBehaviour<EventHolder>();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(h->m_activateEvs.size(), 1u);
    const ActivatorEv& a = h->m_activateEvs[0];
    EXPECT_EQ(a.m_type, EventScope::Global);
    EXPECT_EQ(a.m_compareEvType, ComparisonType::StartsWith);
    EXPECT_EQ(a.m_compareSenderType, ComparisonType::Contain);
    EXPECT_TRUE(a.m_flag);
    // Shows the settings at work together: "light_switch" contains "switch", "ev_on_now" starts
    // with "ev_on", and the scope equals the configured Global. Neither id is equal to the
    // configured one, so a plain comparison would fail.
    EXPECT_TRUE(a.Matches(BaseSenderEv("light_switch", "ev_on_now"), EventScope::Global));

    // The path has become a pointer to the very node in the stage, not a copy or a name.
    EXPECT_EQ(h->m_show.m_otherObject, world.GetStage().Find("Lamp"));
    EXPECT_TRUE(h->m_show.m_flag);
    EXPECT_TRUE(h->m_stick.m_centerToParent);
    EXPECT_FLOAT_EQ(h->m_stick.m_offset.y, -4.0f);
    EXPECT_FLOAT_EQ(h->m_stick.m_duration, 0.25f);
    EXPECT_EQ(h->m_stick.m_onStickedEv.ToString(), "Event ID = ev_stuck, Sender ID = cup");
    ASSERT_EQ(h->m_visual.m_data.size(), 1u);
    EXPECT_EQ(h->m_visual.m_data[0].m_tweenId, "shake");
    EXPECT_TRUE(h->m_visual.m_data[0].m_shouldStop);
    EXPECT_EQ(h->m_visual.m_onDoneTweenEv.m_eventId, "ev_shaken");
    EXPECT_TRUE(h->m_counter.m_resetFirst);
    EXPECT_EQ(h->m_counter.m_delta, -2);
    EXPECT_EQ(h->m_track.m_recordId, "bath");
    EXPECT_EQ(h->m_track.m_threshold, 3);
    EXPECT_EQ(h->m_track.m_onNotFoundEv.m_eventId, "ev_missing");
    EXPECT_EQ(h->m_track.m_onDoneEv.m_eventId, "ev_three");
    EXPECT_EQ(h->m_random.m_onRandomNumberEv.m_maxNumber, 6);
    EXPECT_EQ(h->m_drag.m_type, DragType::Ended);
    // Matching is not a mere question here: it moves the selection by the delta of 1 configured
    // for "ev_next", which lands on "b". The next check depends on this call having been made, and
    // made once.
    EXPECT_TRUE(h->m_select.Matches(BaseSenderEv("ev_next"), EventScope::Internal));
    EXPECT_EQ(h->m_select.GetSelected(), "b");
    EXPECT_EQ(h->m_audioVisual.m_tween.m_tweenId, "wobble");
    ASSERT_EQ(h->m_audioVisual.m_sfxs.size(), 1u);
    EXPECT_EQ(h->m_audioVisual.m_sfxs[0].m_loopCount, 2);
    EXPECT_EQ(h->m_audioVisual.m_onDoneTweenEv.m_eventId, "ev_w");
    ASSERT_EQ(h->m_taps.size(), 2u);
    EXPECT_EQ(h->m_taps[0].m_sfxs[0].m_sfxName, "pop");
    // Both references are written as paths, but the type of the field decides what they become:
    // m_parent is the PtdObject behaviour on the Shelf node, m_parentArea the node Top itself.
    EXPECT_EQ(h->m_attach.m_parent, world.GetStage().Find("Shelf")->GetBehaviour<PtdObject>());
    EXPECT_EQ(h->m_attach.m_parentArea, world.GetStage().Find("Shelf/Top"));
    EXPECT_EQ(h->m_attach.m_onAttachedEv.m_eventId, "ev_on_shelf");
    EXPECT_EQ(h->m_collision.ToString(), "Event ID = ev_splash, Sender ID = tub");
    // The scene gives no collider, so the pointer has to be null and not left unset.
    EXPECT_EQ(h->m_collision.m_data.m_collider, nullptr);
    // A typed copy made from a configured step carries the ids only.
    const TapSenderEv sent(static_cast<const BaseSenderEv&>(h->m_taps[0]));
    EXPECT_EQ(sent.m_eventId, "ev_tap_0");
    // The source does hold a sound, "pop", as checked above, so an empty list shows that it was
    // left behind in the copy.
    EXPECT_TRUE(sent.m_sfxs.empty());
}

// The value 3 is one past Ended, which is 2. The load has to fail and name the field, so that
// whoever wrote the scene can find the mistake.
TEST_F(EventFieldsTest, DragTypeOutOfRangeIsRefused) {
    std::string error;
    EXPECT_FALSE(world.LoadSceneText(
        R"({"nodes": [{"name": "H", "behaviours": [{"type": "EventHolder", "m_drag": {"m_type": 3}}]}]})",
        &error));
    EXPECT_NE(error.find("m_type"), std::string::npos) << error;
}

}  // namespace
}  // namespace Vantry::Pretend
