/*
 * Drags fruits around a small scene and checks what the release does: which event goes out, under
 * which node the fruit ends up and whether it travels back. Each test gets a new world with a
 * basket as the drop target and feeds it one gesture, with a frame played after each touch. Sent
 * events reach the journal through the ear, while places and parents are read from the objects.
 * Positions are relative to the current parent node, so the same place reads differently after a
 * re-parenting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/input/DragFixture.h"
#include "pretend/input/PtdDragDrop.h"

using namespace Vantry;
using Platform::Vector2;
using Pretend::PtdDragDrop;
using Pretend::PtdObject;
using Scour::Testing::OnScreen;

namespace {

// A power of two is exact in binary floating point, so 16 frames add up to exactly 0.25 s. The
// frame counts below rely on it.
constexpr float kDt = 1.0f / 64.0f;

// `fields` is pasted right after the last field of the PtdDragDrop object, so it must be empty or
// begin with a comma. The name also forms the event ids: Apple gets ev_Apple_in for a hit and
// ev_Apple_out for a miss.
std::string Fruit(const char* name, Vector2 pos, const std::string& fields) {
    return std::string(R"({"name": ")") + name + R"(", "rect": {"pos": [)" + std::to_string(pos.x) + ", " +
           std::to_string(pos.y) + R"(], "size": [60, 60]}, "image": {},
     "behaviours": [{"type": "PtdObject"}, {"type": "PtdDragDrop", "m_dropTarget": "Scene/Main/Basket",
       "m_hasSuccessDropEv": true, "m_successDropEv": {"m_eventId": "ev_)" +
           name + R"(_in"}, "m_hasFailDropEv": true, "m_failedDropEv": {"m_eventId": "ev_)" + name +
           R"(_out"})" + fields + "}]}";
}

// The basket is a plain node; every fruit but the plum hangs in the bowl object.
const std::string kObjects =
    std::string(R"({"name": "Basket", "rect": {"pos": [300, 0], "size": [150, 150]}},
  {"name": "Bowl", "rect": {"pos": [-400, 0], "size": [10, 10]}, "behaviours": [{"type": "PtdObject"}],
   "children": [)") +
    Fruit("Apple", {0, 200}, R"(, "m_snapBackDuration": 0.25)") + "," +
    Fruit("Pear", {0, 0}, R"(, "m_snapBackDuration": -1)") + "," +
    Fruit("Cherry", {0, -200}, R"(, "m_snapBackDuration": 0.25, "m_snapBackOnSuccess": true)") + "]}," +
    Fruit("Plum", {0, -300}, R"(, "m_snapBackDuration": 0.25)") + "," + Scour::Testing::kEar;

class DragDropTest : public Scour::Testing::DragFixture {
protected:
    DragDropTest() : DragFixture(kDt) {}
    // A fatal failure inside Start only leaves Start; the wrapper makes it leave SetUp too, and
    // gtest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(Scour::Testing::DragScene(kObjects))); }

    PtdDragDrop* Drop(const char* id) { return Scour::Testing::ComponentOf<PtdDragDrop>(world, id); }
    // From `from` (main space) to `to`; the drag begins 10 pixels aside.
    void DragTo(Vector2 from, Vector2 to) {
        Down(OnScreen(from));
        Move(OnScreen(from) + Vector2(-10, 0));
        Move(OnScreen(to));
        Up(OnScreen(to));
    }
    // Matches both results of one fruit, so comparing with a one-line list also proves that the
    // opposite event was not sent.
    std::vector<std::string> Heard(const char* name) const {
        return journal.With(std::string("ev_") + name + "_");
    }
};

}  // namespace

TEST_F(DragDropTest, MissSendsTheFailureAndReturnsIntoTheBowl) {
    DragTo({-400, 200}, {-200, 200});
    EXPECT_EQ(Heard("Apple"), std::vector<std::string>{"ear got ev_Apple_out Global"});
    EXPECT_EQ(Obj("Apple")->Parent(), Obj("Bowl"));
    EXPECT_TRUE(Drop("Apple")->IsReturning());
    // The drop at (-200, 200) in the main space is (200, 200) inside the bowl, which sits at
    // (-400, 0).
    EXPECT_EQ(Pos("Apple"), Vector2(200, 200)) << "re-parented without a jump";
    // 16 frames of 1/64 s are the whole 0.25 s return; the busy flag is checked one frame later,
    // when the tween has reported its end.
    world.Step(16, kDt);
    EXPECT_EQ(Pos("Apple"), Vector2(0, 200));
    world.Step(1, kDt);
    EXPECT_FALSE(Obj("Apple")->IsInAction());
}

TEST_F(DragDropTest, HitSendsTheSuccessAndStaysInTheBasket) {
    DragTo({-400, 200}, {300, 0});
    EXPECT_EQ(Heard("Apple"), std::vector<std::string>{"ear got ev_Apple_in Global"});
    // 20 frames are 0.3125 s, longer than the 0.25 s return, so a return started by mistake would
    // show in the position.
    world.Step(20, kDt);
    EXPECT_EQ(Pos("Apple"), Vector2(300, 0));
    // A hit does not hang the fruit under the basket node: it stays under Main, where the drag put
    // it.
    EXPECT_EQ(Obj("Apple")->Parent(), nullptr);
    EXPECT_EQ(Obj("Apple")->GetNode().Parent()->Name(), "Main");
}

TEST_F(DragDropTest, HitWithReturnOnSuccessGoesBackIntoTheBowl) {
    // The basket spans x 225 to 375 and y -75 to 75, so a drop off its centre still hits.
    DragTo({-400, -200}, {280, 20});
    EXPECT_EQ(Heard("Cherry"), std::vector<std::string>{"ear got ev_Cherry_in Global"});
    world.Step(17, kDt);
    EXPECT_EQ(Obj("Cherry")->GetNode().Parent()->Name(), "Bowl");
    EXPECT_EQ(Pos("Cherry"), Vector2(0, -200));
    EXPECT_EQ(Obj("Cherry")->RootTransform().WorldPosition(), OnScreen({-400, -200}));
}

TEST_F(DragDropTest, NoReturnDurationLeavesAMissWhereItWasDropped) {
    // The pear's duration is -1, so the miss still sends its event but starts no return, and the
    // position stays in main space.
    DragTo({-400, 0}, {-100, -100});
    EXPECT_EQ(Heard("Pear"), std::vector<std::string>{"ear got ev_Pear_out Global"});
    world.Step(20, kDt);
    EXPECT_EQ(Pos("Pear"), Vector2(-100, -100));
    EXPECT_FALSE(Drop("Pear")->IsReturning());
    EXPECT_FALSE(Obj("Pear")->IsInAction());
}

// The plum has the same 0.25 s return as the apple, but it hangs directly under Main with no
// object above it. A miss then neither sends the failure event nor brings it back.
TEST_F(DragDropTest, MissWithoutAParentObjectSendsNothing) {
    DragTo({0, -300}, {-200, -300});
    EXPECT_TRUE(Heard("Plum").empty());
    world.Step(20, kDt);
    EXPECT_EQ(Pos("Plum"), Vector2(-200, -300));
}
