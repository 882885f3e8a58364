/*
 * Checks pools that hand out objects on an event and take them back once they are destroyed, and
 * pictures that are loaded by a name inside an event id. The pool tests send "give" and read three
 * things: the release events the ear heard, the released flag of each item, and the ids the box
 * keeps in its object data for the save file. To return a soap they do by hand what a swallowing
 * does, then set it destroyed and step one frame, in which the pool takes it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "pretend/KVData.h"
#include "pretend/PtdObject.h"
#include "pretend/logic/LogicTestScene.h"
#include "pretend/logic/PtdPoolable.h"
#include "pretend/logic/PtdResourceLoadable.h"

using Scour::Testing::LogicWorld;
using Vantry::Platform::LogLevel;
using Vantry::Platform::Node;
using Vantry::Platform::Vector2;
using Vantry::Pretend::PtdObject;
using Vantry::Pretend::PtdPoolable;

namespace {

// The soaps stand 100 apart, at x -200, -100 and 0. The rotation is a half degree on purpose, to
// show the rounding when the pool puts a soap back.
std::string Soap(int i) {
    const std::string n = std::to_string(i);
    return R"({"name": "Soap)" + n + R"(", "rect": {"pos": [)" + std::to_string(-200 + 100 * i) +
           R"(, 200], "size": [40, 40], "rotation": 10.5}, "image": {},
      "behaviours": [{"type": "PtdObject"}, {"type": "PtdRespawnable", "m_respawnTime": 1}]},)";
}

// A saved box hands out three soaps, one per "give" (Soap0 is listed twice: the second is dropped); an
// empty box says it has run out. The soaps are respawnable too, but the pool takes them back.
const std::string kBox = Soap(0) + Soap(1) + Soap(2) + R"(
  {"name": "Box", "rect": {"size": [100, 100]},
   "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "PtdPoolable",
     "m_poolEvs": [{"m_type": 1, "m_eventId": "give"}],
     "m_items": [{"m_item": "Scene/Main/Soap0", "m_onReleaseEv": {"m_eventId": "out0"}},
                 {"m_item": "Scene/Main/Soap1", "m_onReleaseEv": {"m_eventId": "out1"}},
                 {"m_item": "Scene/Main/Soap0", "m_onReleaseEv": {"m_eventId": "out0_again"}},
                 {"m_item": "Scene/Main/Soap2", "m_onReleaseEv": {"m_eventId": "out2"}}],
     "m_hasRetainEv": true, "m_retainEv": {"m_eventId": "back"},
     "m_hasRunOutEv": true, "m_runOutEv": {"m_eventId": "box_empty"}}]},
  {"name": "Empty", "rect": {"size": [10, 10]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdPoolable", "m_poolEvs": [{"m_type": 1, "m_eventId": "give"}],
     "m_hasRunOutEv": true, "m_runOutEv": {"m_eventId": "ran_out"}}]},)";

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { Load(); }
    // Separate from SetUp so that a test can load the same scene again in the same world, after a
    // save.
    void Load() {
        std::string error;
        ASSERT_TRUE(w.Load(kBox, &error)) << error;
    }
    PtdPoolable& Box() { return *w.Comp<PtdPoolable>("Box"); }
    Node& SoapNode(int i) { return w.Gc()->GetObjectById("Soap" + std::to_string(i))->GetNode(); }
    // One flag for each item in the order of m_items. The second listing of Soap0 is dropped at
    // load, so the flags stand for Soap0, Soap1 and Soap2.
    std::vector<bool> Out() {
        std::vector<bool> out;
        for (const auto& item : Box().m_items) {
            out.push_back(item.IsReleased());
        }
        return out;
    }
    // The ids of the soaps now handed out, in the order they went out and not in the order of the
    // items.
    std::vector<std::string> Saved() {
        return w.Gc()->GetObjectById("Box")->ObjectData().GetStrings("pool_release0");
    }

    LogicWorld w;
};

// Follows Soap1 through a full round: hidden in the pool, handed out, destroyed, taken back with
// everything about it restored, and handed out again.
TEST_F(PoolTest, ObjectsGoOutInOrderAndComeBackWhenDestroyed) {
    ASSERT_EQ(Box().m_items.size(), 3u);
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("leaves out a second item of Soap0", LogLevel::Info));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(SoapNode(i).IsActiveSelf()) << "hidden in the pool";
    }
    // One more "give" than there are soaps. The fourth hands out nothing, yet the box does not say
    // it has run out, while Empty, which listens to the same event, says so all four times.
    for (int i = 0; i < 4; ++i) {
        w.Send("give");
    }
    EXPECT_EQ(w.Heard("out"), (std::vector<std::string>{"out0", "out1", "out2"}));
    EXPECT_TRUE(w.Heard("box_empty").empty()) << "a pool with items never runs out";
    EXPECT_EQ(w.Heard("ran_out").size(), 4u) << "an empty pool says so every time";
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Soap0", "Soap1", "Soap2"}));

    Node& soap = SoapNode(1);
    EXPECT_TRUE(soap.IsActiveSelf());
    // Leaves the soap as a swallowing would: inside another parent, moved and shrunk to nothing.
    // Each of these has to be undone by the pool.
    soap.SetParent(&w.Gc()->GetObjectById("Box")->GetNode(), true);
    soap.Rect().SetAnchoredPosition({5, 5});
    soap.Rect().SetLocalScale({0, 0});
    w.Gc()->GetObjectById("Soap1")->SetDestroyed(true);
    w.world.Step(1, 0.125f);
    EXPECT_EQ(soap.Parent()->Name(), "Main");
    // Its place in the scene text: -200 + 100 * 1 is -100.
    EXPECT_EQ(soap.Rect().AnchoredPosition(), Vector2(-100, 200));
    EXPECT_EQ(soap.Rect().LocalRotation(), 10.0f) << "whole degrees, halves to even";
    EXPECT_EQ(soap.Rect().LocalScale(), Vector2(1, 1)) << "the pool wins over the respawner";
    EXPECT_FALSE(soap.IsActiveSelf());
    EXPECT_FALSE(w.Gc()->GetObjectById("Soap1")->IsDestroyed());
    EXPECT_EQ(w.Heard("back").size(), 1u);
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Soap0", "Soap2"}));
    // 20 frames of 0.125 s are 2.5 s, well past the soap's respawn time of 1 s. A respawner still
    // at work would have shown itself by changing the scale or the soap's state.
    w.world.Step(20, 0.125f);
    EXPECT_EQ(soap.Rect().LocalScale(), Vector2(1, 1));

    // Soap0 and Soap2 are still out, so Soap1 is the only one left to give.
    w.Send("give");
    EXPECT_EQ(w.Heard("out").back(), "out1");
    EXPECT_EQ(Out(), (std::vector<bool>{true, true, true}));
}

// Soap1 is taken back before the save, so only Soap0 and Soap2 may be out after the load. Their
// release events are not sent a second time.
TEST_F(PoolTest, HandedOutObjectsSurviveASaveAndAReloadAndUnknownIdsAreDropped) {
    w.Send("give");
    w.Send("give");
    w.Send("give");
    w.Gc()->GetObjectById("Soap1")->SetDestroyed(true);
    w.world.Step(1, 0.125f);
    // A saved id that no item has (an object gone from the scene) and one saved in other letters.
    auto& data = w.Gc()->GetObjectById("Box")->ObjectData();
    // Adds an id to the box's saved list by hand, as if an object had been handed out that the
    // scene no longer contains.
    data.AddPair(Vantry::Pretend::KVData("pool_release0", "Gone"));
    w.Gc()->Save();

    // Load plays a frame, so the journal is emptied first to show that handing out again is
    // silent.
    w.journal.lines.clear();
    Load();
    EXPECT_EQ(Out(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(SoapNode(0).IsActiveSelf());
    EXPECT_FALSE(SoapNode(1).IsActiveSelf());
    EXPECT_TRUE(SoapNode(2).IsActiveSelf());
    EXPECT_TRUE(w.Heard("out").empty()) << "handed out again without events";
    EXPECT_TRUE(w.world.Rt().GetLog().Contains("has no item Gone to hand out again", LogLevel::Info));
    // The unknown id is gone from the kept list too, not just passed over, so the next save will
    // not carry it along.
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Soap0", "Soap2"}));
    w.Send("give");
    EXPECT_EQ(w.Heard("out"), (std::vector<std::string>{"out1"}));
    // Soap1 went out last, so it stands at the end, although it is the second item.
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Soap0", "Soap2", "Soap1"}));
}

// A shelf whose soaps stand shown in it until they are handed out.
const std::string kShownShelf = Soap(0) + Soap(1) + R"(
  {"name": "Shelf", "rect": {"size": [100, 100]},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdPoolable", "m_showOnStart": true,
     "m_poolEvs": [{"m_type": 1, "m_eventId": "give"}],
     "m_items": [{"m_item": "Scene/Main/Soap0", "m_onReleaseEv": {"m_eventId": "out0"}},
                 {"m_item": "Scene/Main/Soap1", "m_onReleaseEv": {"m_eventId": "out1"}}],
     "m_hasRetainEv": true, "m_retainEv": {"m_eventId": "back"}}]},)";

// This soap was not released by the pool, since no "give" was sent, and still the pool must take
// it back when it is destroyed. Because the shelf shows its items, the soap returns visible, where
// the box would hide it.
TEST(ShownPoolTest, ASoapTakenStraightOffTheShelfAndDestroyedIsBackInItsPlaceAtOnce) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kShownShelf, &error)) << error;
    PtdObject* soap = w.Gc()->GetObjectById("Soap0");
    Node& node = soap->GetNode();
    ASSERT_TRUE(node.IsActiveSelf()) << "shown in the pool";
    // Taken by a finger without being handed out, and swallowed.
    node.SetParent(&w.Gc()->GetObjectById("Shelf")->GetNode(), true);
    node.Rect().SetAnchoredPosition({5, 5});
    node.Rect().SetLocalScale({0, 0});
    soap->SetDestroyed(true);
    w.world.Step(1, 0.125f);
    EXPECT_FALSE(soap->IsDestroyed());
    EXPECT_EQ(node.Parent()->Name(), "Main");
    EXPECT_EQ(node.Rect().AnchoredPosition(), Vector2(-200, 200));
    EXPECT_EQ(node.Rect().LocalScale(), Vector2(1, 1));
    EXPECT_TRUE(node.IsActiveSelf());
    EXPECT_EQ(w.Heard("back").size(), 1u);
    // Handed out afterwards it is a whole soap that comes out.
    w.Send("give");
    // Being taken by hand did not use up its turn: Soap0 is still the first to be handed out.
    EXPECT_EQ(w.Heard("out"), (std::vector<std::string>{"out0"}));
    w.world.Step(1, 0.125f);
    EXPECT_TRUE(w.Comp<PtdPoolable>("Shelf")->m_items[0].IsReleased());
    EXPECT_EQ(node.Rect().LocalScale(), Vector2(1, 1));
}

// A sign whose picture is named by the end of "load_..." events.
const char* kSign = R"(
  {"name": "Sign", "rect": {"size": [30, 30]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdResourceLoadable",
     "m_onShouldLoadSpriteEv": [{"m_type": 1, "m_eventId": "load_", "m_compareEvType": 2},
                                {"m_type": 1, "m_eventId": "exact", "m_compareEvType": 0}],
     "m_folderName": "sprites/logic", "m_fileNamePrefix": "stickers/", "m_nativeSizeRatio": 0.5}]},
  {"name": "Plain", "rect": {"size": [30, 30]}, "image": {},
   "behaviours": [{"type": "PtdObject"}, {"type": "PtdResourceLoadable",
     "m_onShouldLoadSpriteEv": [{"m_type": 1, "m_eventId": "load_t", "m_compareEvType": 2}],
     "m_folderName": "sprites/logic", "m_fileNamePrefix": "stickers/",
     "m_useSelectedImage": true, "m_selectedImage": "sprites/logic/extra/round"}]},)";

// The loaded path is the folder, the file prefix and whatever follows the pattern in the event id.
// Load_tile therefore gives sprites/logic, stickers/ and tile.
TEST(ResourceLoadableTest, TheEndOfTheEventIdNamesASpriteInsideTheResources) {
    LogicWorld w;
    std::string error;
    ASSERT_TRUE(w.Load(kSign, &error)) << error;
    Node& sign = w.Gc()->GetObjectById("Sign")->GetNode();
    Node& plain = w.Gc()->GetObjectById("Plain")->GetNode();
    // Gives an empty string when the image has no sprite, so the checks below can tell a cleared
    // picture from a loaded one.
    auto shown = [](const Node& n) {
        const auto* s = n.GetImage()->GetSprite();
        return s != nullptr ? s->Path() : std::string();
    };
    w.Send("load_tile");
    EXPECT_EQ(shown(sign), "sprites/logic/stickers/tile");
    EXPECT_EQ(sign.Rect().Size(), Vector2(100, 50)) << "200 x 100 at half";
    // The pattern load_t matches load_tile too, but with m_useSelectedImage the rest of the id is
    // not used. The size stays 30 x 30, as this object sets no size ratio.
    EXPECT_EQ(shown(plain), "sprites/logic/extra/round") << "the chosen sprite, not a loaded one";
    EXPECT_EQ(plain.Rect().Size(), Vector2(30, 30));

    const auto& log = w.world.Rt().GetLog();
    struct Case {
        const char* ev;
        const char* logged;
    };
    // Ids that give no usable sprite: a path that climbs out of the resources, one with a drive
    // letter, a name with no file, and a pattern that matches whole ids and so leaves no name
    // over. None begins with load_t, so only Sign answers them.
    const Case bad[] = {
        {"load_../../../../etc/passwd", "resource path sprites/logic/stickers/../../../../etc/passwd leaves"},
        {"load_C:/Windows/win", "resource path sprites/logic/stickers/C:/Windows/win leaves"},
        {"load_nothing", "finds no sprite sprites/logic/stickers/nothing"},
        {"exact", "takes no name from exact: only a starts-with pattern gives one"},
    };
    for (const Case& c : bad) {
        // Sent twice, while the message may be in the log only once: a repeated failure is
        // reported the first time.
        w.Send(c.ev);
        w.Send(c.ev);
        EXPECT_EQ(shown(sign), "") << c.ev;
        // The sprite is cleared but the size stays as the tile left it, because there is no new
        // picture to measure.
        EXPECT_EQ(sign.Rect().Size(), Vector2(100, 50)) << c.ev << ": nothing to size from";
        EXPECT_EQ(log.Count(c.logged), 1) << c.ev;
    }
}

}  // namespace
