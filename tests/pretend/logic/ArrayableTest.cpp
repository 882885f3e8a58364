#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "pretend/KVData.h"
#include "pretend/logic/LogicTestScene.h"
#include "pretend/logic/PtdArrayable.h"

using Scour::Testing::LogicWorld;
using Vantry::Pretend::KVData;
using Vantry::Pretend::PtdArrayable;

namespace {

// A saved sign over a table of pictures: "ducks" holds p1 (duck; a second p1 is dropped) and p2 (boat),
// "spots" the three spots, "none" nothing, and a second "ducks" set is dropped. Events name keys and values;
// a select list steps through ducks, spots, none; "ev_flip" plays the current set at 0.25 s a picture.
const char* kSign = R"(
  {"name": "Sign", "rect": {"size": [100, 100]}, "image": {},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "PtdArrayable",
     "m_target": "Scene/Main/Sign", "m_defaultKeyId": "ducks", "m_defaultValueId": "p2", "m_onAppearAlpha": 0.8,
     "m_keyData": [
       {"m_id": "ducks", "m_valueData": [{"m_id": "p1", "m_sprite": "sprites/bathroom/duck"},
                                         {"m_id": "p2", "m_sprite": "sprites/bathroom/boat"},
                                         {"m_id": "p1", "m_sprite": "sprites/bathroom/fish"}]},
       {"m_id": "spots", "m_valueData": [{"m_id": "s1", "m_sprite": "sprites/bathroom/spot1"},
                                         {"m_id": "s2", "m_sprite": "sprites/bathroom/spot2"},
                                         {"m_id": "s3", "m_sprite": "sprites/bathroom/spot3"}]},
       {"m_id": "ducks", "m_valueData": [{"m_id": "p1", "m_sprite": "sprites/bathroom/star"}]},
       {"m_id": "none", "m_valueData": []}],
     "m_keyEvs": [{"m_type": 1, "m_eventId": "ducks"}, {"m_type": 1, "m_eventId": "spots"},
                  {"m_type": 1, "m_eventId": "none"}, {"m_type": 1, "m_eventId": "nokey"}],
     "m_valueEvs": [{"m_type": 1, "m_eventId": "p1"}, {"m_type": 1, "m_eventId": "s2"},
                    {"m_type": 1, "m_eventId": "missing"}],
     "m_selectKeyEvs": [{"m_ids": ["ducks", "spots", "none"],
       "m_selectEvs": [{"m_type": 1, "m_eventId": "ev_next", "m_delta": 1},
                       {"m_type": 1, "m_eventId": "ev_prev", "m_delta": -1},
                       {"m_type": 1, "m_eventId": "ev_far", "m_delta": 5}]}],
     "m_animEvs": [{"m_type": 1, "m_eventId": "ev_flip", "m_duration": 0.25}]}]},)";

class ArrayableTest : public ::testing::Test {
protected:
    void SetUp() override { Load(); }
    void Load() {
        std::string error;
        ASSERT_TRUE(w.Load(kSign, &error)) << error;
    }
    PtdArrayable* Sign() { return w.Comp<PtdArrayable>("Sign"); }
    Vantry::Platform::Image& Image() { return *w.world.GetStage().Find("Scene/Main/Sign")->GetImage(); }
    std::string Shown() {
        const Vantry::Platform::Sprite* s = Image().GetSprite();
        return s != nullptr ? s->Name() : "";
    }
    // The pictures shown while the frame animation runs, each once in the order they came.
    std::vector<std::string> Flip() {
        w.Send("ev_flip");
        std::vector<std::string> seen{Shown()};
        for (int i = 0; i < 40 && Sign()->IsAnimating(); ++i) {
            w.world.Step(1, 0.125f);
            if (Shown() != seen.back()) {
                seen.push_back(Shown());
            }
        }
        EXPECT_FALSE(Sign()->IsAnimating());
        return seen;
    }
    std::string Saved(const std::string& key) {
        std::string v;
        w.Gc()->GetObjectById("Sign")->ObjectData().TryGetString(key, v);
        return v;
    }

    LogicWorld w;
};

}  // namespace

TEST_F(ArrayableTest, KeysAndValuesPickPicturesAndTheFirstOfTwoNamesWins) {
    EXPECT_EQ(Shown(), "boat");
    EXPECT_FLOAT_EQ(Image().Alpha(), 1.0f) << "the first picture is shown as it is";
    w.Send("p1");
    EXPECT_EQ(Shown(), "duck");
    EXPECT_FLOAT_EQ(Image().Alpha(), 0.8f);
    EXPECT_EQ(Saved("array_value0"), "p1");
    w.Send("missing");
    EXPECT_EQ(Shown(), "duck") << "a picture the set lacks keeps the old one";
    EXPECT_EQ(Sign()->Value(), "missing");
    w.Send("spots");
    w.Send("s2");
    EXPECT_EQ(Shown(), "spot2");
    EXPECT_EQ(Saved("array_key0"), "spots");
    const auto& log = w.world.Rt().GetLog();
    EXPECT_TRUE(log.Contains("has the picture p1 twice in the set ducks: the first is kept",
                             Vantry::Platform::LogLevel::Info));
    EXPECT_TRUE(
        log.Contains("has the key ducks twice: the first set is kept", Vantry::Platform::LogLevel::Info));
}

TEST_F(ArrayableTest, TheFrameAnimationPlaysTheCurrentSetOnceAndAnEmptyOrMissingSetChangesNothing) {
    w.Send("spots");
    EXPECT_EQ(Flip(), (std::vector<std::string>{"boat", "spot1", "spot2", "spot3"}));
    // A key without a set leaves the frames as they were.
    w.Send("nokey");
    EXPECT_EQ(Flip(), (std::vector<std::string>{"spot3", "spot1", "spot2", "spot3"}));
    // A set without pictures: as if there were none.
    w.Send("none");
    w.Send("ev_flip");
    EXPECT_FALSE(Sign()->IsAnimating());
    EXPECT_EQ(Shown(), "spot3");
}

TEST_F(ArrayableTest, SelectListsStepWithinTheirIdsAndTheChoiceSurvivesAReload) {
    w.Send("ev_prev");
    EXPECT_EQ(Sign()->Key(), "ducks");
    w.Send("ev_far");
    EXPECT_EQ(Sign()->Key(), "none");
    EXPECT_EQ(Saved("select_key0"), "0");
    w.Send("ev_prev");
    EXPECT_EQ(Sign()->Key(), "spots");
    w.Send("s2");
    w.Gc()->Save();

    Load();
    EXPECT_EQ(Sign()->Key(), "spots");
    EXPECT_EQ(Sign()->Value(), "s2");
    EXPECT_EQ(Shown(), "spot2");
    // The list stands where it chose the key.
    w.Send("ev_next");
    EXPECT_EQ(Sign()->Key(), "none");

    // A saved list that is no longer there is not used.
    w.Gc()->GetObjectById("Sign")->ObjectData().InsertPair(KVData("select_key0", 7));
    w.Gc()->Save();
    Load();
    EXPECT_TRUE(
        w.world.Rt().GetLog().Contains("ignores saved select list 7", Vantry::Platform::LogLevel::Info));
    w.Send("ev_next");
    EXPECT_EQ(Sign()->Key(), "spots") << "from its first position";
}
