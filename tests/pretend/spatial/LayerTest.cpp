#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/PtdGameController.h"
#include "pretend/spatial/ILayerable.h"
#include "pretend/spatial/PtdLayerController.h"
#include "pretend/spatial/SpatialTestScene.h"
#include "testkit/Names.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Pretend::ILayerable;
using Pretend::PtdGameController;
using Pretend::PtdLayerController;
using Pretend::PtdObject;
using Scour::Testing::HeadlessWorld;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// An object whose foot line is y - h/2, with a layer area of its own size; `children` is a JSON list.
std::string Standing(const std::string& name, float x, float y, float h, const std::string& path,
                     const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "size": [40, )" + std::to_string(h) + R"(]}, "children": [)" + children +
           R"(], "behaviours": [{"type": "PtdObject", "m_isSaveable": true}, {"type": "PtdLayerable", "m_layerableArea": "Scene/Main/)" +
           path + name + R"("}]})";
}

class LayerTest : public Scour::Testing::SpatialSceneTest {
protected:
    void Load(const std::string& objects, Vector2 groupPos = {0, 0}) {
        const std::string group = R"({"name": "Layer", "rect": {"pos": [)" + std::to_string(groupPos.x) +
                                  ", " + std::to_string(groupPos.y) + R"(], "size": [1280, 800]}})";
        std::string error;
        ASSERT_TRUE(world.LoadSceneText(
            Scour::Testing::SpatialScene(group + "," + objects, "Scene/Main/Layer"), &error))
            << error;
        world.Step(1, kDt);
        gc = Scour::Testing::DragGameController(world);
        ASSERT_NE(gc, nullptr);
        layers = dynamic_cast<PtdLayerController*>(gc->Controllers().at(3).get());
        ASSERT_NE(layers, nullptr);
        group_ = world.GetStage().Find("Scene/Main/Layer");
    }
    // The names of the group's children, back to front.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& c : group_->Children()) {
            names.push_back(c->Name());
        }
        return names;
    }
    Pretend::IComponent& Layerable(const std::string& id) const {
        return *Obj(id)->ComponentSystem().GetComponent<ILayerable>();
    }

    Node* group_ = nullptr;
};

}  // namespace

TEST_F(LayerTest, AtTheStartFreeObjectsJoinTheGroupLowerFootLinesInFrontAndStuckOnesStay) {
    // Foot lines: Chair -100, Lamp 50, Rug -130 (its box sits higher, but it is tall); the Cup is in the
    // lamp.
    Load(Standing("Lamp", 0, 100, 100, "", Standing("Cup", 0, 0, 20, "Lamp/")) + "," +
         Standing("Chair", 200, -80, 40, "") + "," + Standing("Rug", -200, 20, 300, ""));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Lamp", "Chair", "Rug"}));
    EXPECT_EQ(Obj("Cup")->GetNode().Parent(), &Obj("Lamp")->GetNode());
    EXPECT_EQ(Obj("Chair")->RootTransform().AnchoredPosition(), Vector2(200, -80)) << "local values kept";
    EXPECT_EQ(layers->SortCount(), 1);
}

TEST_F(LayerTest, AReportWaitsForTheObjectToBeFreeAndOnlyTheLatestCounts) {
    Load(Standing("Chair", 200, -80, 40, "") + "," + Standing("Lamp", 0, 100, 100, "") + "," +
         Standing("Box", -300, 0, 40, ""));
    ASSERT_EQ(Order(), (std::vector<std::string>{"Lamp", "Box", "Chair"}));
    const int sorts = layers->SortCount();

    // The lamp is carried below the chair and let go, still returning: nothing yet.
    Obj("Lamp")->RootTransform().SetAnchoredPosition({0, -200});
    Obj("Lamp")->SetInAction(true);
    gc->OnComponentProcessed(nullptr, Layerable("Lamp"));
    world.Step(2, kDt);
    EXPECT_EQ(layers->SortCount(), sorts);
    Obj("Lamp")->SetInAction(false);
    world.Step(1, kDt);
    EXPECT_EQ(layers->SortCount(), sorts + 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Box", "Chair", "Lamp"}));
    EXPECT_EQ(layers->ProcessedComponent(), nullptr);

    // Two reports in one frame: the later one is applied, once. The box is now stuck to the chair, so the
    // report about it re-sorts nothing.
    Obj("Box")->SetParent(Obj("Chair"));
    Obj("Box")->RootTransform().SetAnchoredPosition({-300, -500});
    gc->OnComponentProcessed(nullptr, Layerable("Chair"));
    gc->OnComponentProcessed(nullptr, Layerable("Box"));
    world.Step(2, kDt);
    EXPECT_EQ(layers->SortCount(), sorts + 1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Box", "Chair", "Lamp"}));
}

TEST_F(LayerTest, ASortAfterADropKeepsThePlaceOnTheScreenAndSavesIt) {
    Load(Standing("Chair", 200, -80, 40, "") + "," + Standing("Lamp", 0, 100, 100, ""), {100, 50});
    // Dropped below the main root, as a drag leaves it.
    Node& lamp = Obj("Lamp")->GetNode();
    lamp.SetParent(world.GetStage().Find("Scene/Main"), true);
    lamp.Rect().SetAnchoredPosition({300, -250});
    const Vector2 world0 = lamp.Rect().WorldPosition();
    gc->OnComponentProcessed(nullptr, Layerable("Lamp"));
    world.Step(1, kDt);
    ASSERT_EQ(lamp.Parent(), group_);
    EXPECT_EQ(lamp.Rect().WorldPosition(), world0);
    EXPECT_EQ(lamp.Rect().AnchoredPosition(), Vector2(200, -300));
    gc->Save();
    int x = 0;
    int y = 0;
    ASSERT_TRUE(Obj("Lamp")->ObjectData().TryGetInt("x", x));
    ASSERT_TRUE(Obj("Lamp")->ObjectData().TryGetInt("y", y));
    EXPECT_EQ(Vector2(x, y), Vector2(200, -300));
    // Reloaded, it comes back to the same place on the screen.
    Load(Standing("Chair", 200, -80, 40, "") + "," + Standing("Lamp", 0, 100, 100, ""), {100, 50});
    EXPECT_EQ(Obj("Lamp")->GetNode().Rect().WorldPosition(), world0);
}

TEST_F(LayerTest, FiveHundredEqualFootLinesSortStablyAndOrderedOnesByFootLine) {
    std::string objects;
    for (int i = 0; i < 500; ++i) {
        // Appended piece by piece: GCC 12 at -O3 takes `"," + text` for an overlapping copy.
        objects += i == 0 ? "" : ",";
        objects += Standing(Scour::Testing::Numbered("O", i), static_cast<float>(i), 0, 40, "");
    }
    Load(objects);
    const std::vector<std::string> first = Order();
    ASSERT_EQ(first.size(), 500u);
    for (int round = 0; round < 3; ++round) {
        layers->SortExisting();
        EXPECT_EQ(Order(), first);
    }

    // Now every third one stands lower, by steps: they come in front, lowest last, the rest keep their order.
    for (int i = 0; i < 500; i += 3) {
        Obj(Scour::Testing::Numbered("O", i))
            ->RootTransform()
            .SetAnchoredPosition({0, -1.0f - static_cast<float>(i)});
    }
    layers->SortExisting();
    const std::vector<std::string> order = Order();
    float last = 1e9f;
    for (const std::string& name : order) {
        const float foot = Obj(name)->RootTransform().AnchoredPosition().y;
        EXPECT_LE(foot, last) << name;
        last = foot;
    }
    layers->SortExisting();
    EXPECT_EQ(Order(), order);
}
