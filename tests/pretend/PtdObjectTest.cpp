/*
 * Checks PtdObject against a small node tree: how it collects components and tweens, how it writes
 * its state into a SaveObjectData record, and how it takes parent, active flags, position and area
 * back from one. The fixture builds the tree by hand and runs Setup, OnAwakeGame and InitObject in
 * that order, with a stub controller that looks objects up by id. The logical Parent() and the
 * node's place in the tree are separate links that can differ, so tests check them separately. The
 * last test covers the component container alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/CComponentable.h"
#include "pretend/ComponentProbe.h"
#include "pretend/IGameController.h"
#include "pretend/ParentAreaData.h"
#include "pretend/PtdObject.h"
#include "testkit/NoStarter.h"
#include "tween/CTweenChainer.h"
#include "tween/ITween.h"

using namespace Vantry;
using Platform::Node;
using Platform::Vector2;
using Pretend::IComponent;
using Pretend::KVData;
using Pretend::ParentAreaData;
using Pretend::PtdObject;
using Pretend::SaveObjectData;
using Scour::Testing::ComponentProbe;

namespace {

// Gives the parent area named in the record under "area", when that area is known.
class AreaProvider : public Pretend::IDataProvider<ParentAreaData> {
public:
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override {
        std::string name;
        // The count check must come before operator[] below, which would insert a null node for an
        // unknown name.
        if (!data.TryGetString("area", name) || m_areas.count(name) == 0) {
            return std::nullopt;
        }
        return ParentAreaData(m_areas[name]);
    }
    std::map<std::string, Node*> m_areas;
};

// Ignores events, interactions and scene changes. The object lookup, the provider list and the
// record of retained components do work, and tests fill or read those fields directly.
class StubController : public Pretend::IGameController {
public:
    Node* MainRoot() const override { return nullptr; }
    void RetainComponent(IComponent& comp) override { retained.push_back(&comp); }
    void OnComponentProcessed(Pretend::IComponentController*, IComponent&) override {}
    void BeginComponentInteraction(PtdObject&) override {}
    void ProcessComponentInteraction(PtdObject&) override {}
    void BroadcastEvent(PtdObject*, const Pretend::BaseSenderEv&) override {}
    void ToScene(const std::string&) override {}
    PtdObject* GetObjectById(std::string_view id) const override {
        auto it = objects.find(std::string(id));
        return it != objects.end() ? it->second : nullptr;
    }
    std::map<std::string, PtdObject*> objects;
    std::vector<IComponent*> retained;
    std::vector<Pretend::IDataProvider<>*> providers;

protected:
    // Returned by reference, so a provider pushed in a test after InitObject is seen by a later
    // OnLoad.
    const std::vector<Pretend::IDataProvider<>*>& DataProviders() const override { return providers; }
};

class ProbeTween : public Platform::Behaviour, public Tween::ITween {
public:
    VANTRY_BEHAVIOUR(ProbeTween)
    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return false; }
    void Setup() override { ++setups; }
    void Play() override {}
    void Stop() override {}
    void FastForward() override {}
    bool UpdateTween(float) override { return false; }
    // Lower case here, while a test looks it up as WOBBLE, so tween ids have to match without
    // regard to case.
    std::string m_id = "wobble";
    int setups = 0;
};

// Root "Room" (plain) holding object "Table" with a plain child "Legs" (two probes and a tween) and, below
// it, the object "Cup"; and the object "Shelf" beside the table.
class PtdObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto tableNode = std::make_unique<Node>("Table");
        table = &tableNode->AddBehaviour<PtdObject>();
        tableProbe = &tableNode->AddBehaviour<ComponentProbe>();
        auto legs = std::make_unique<Node>("Legs");
        legs1 = &legs->AddBehaviour<ComponentProbe>();
        // Sits between the two probes, yet they get the ids 1 and 2: a tween takes no component
        // id.
        tween = &legs->AddBehaviour<ProbeTween>();
        legs2 = &legs->AddBehaviour<ComponentProbe>();
        auto cupNode = std::make_unique<Node>("Cup");
        cup = &cupNode->AddBehaviour<PtdObject>();
        cupProbe = &cupNode->AddBehaviour<ComponentProbe>();
        cupProbe->m_isInactive = true;
        legs->AddChild(std::move(cupNode));
        tableNode->AddChild(std::move(legs));
        auto shelfNode = std::make_unique<Node>("Shelf");
        shelfNode->Rect().SetAnchoredPosition({300, 0});
        shelf = &shelfNode->AddBehaviour<PtdObject>();
        room.AddChild(std::move(tableNode));
        room.AddChild(std::move(shelfNode));
        // The tree is complete before any of these calls, so parents and children can be found in
        // it. Every id is entered in gc before the first InitObject, which is why there are two
        // loops.
        for (PtdObject* o : {table, cup, shelf}) {
            o->Setup();
            o->OnAwakeGame();
            gc.objects[o->ObjectId()] = o;
        }
        for (PtdObject* o : {table, cup, shelf}) {
            o->InitObject(starter, gc);
        }
    }

    Platform::LogSink log{false};
    Node room{"Room"};
    PtdObject* table = nullptr;
    PtdObject* cup = nullptr;
    PtdObject* shelf = nullptr;
    ComponentProbe* tableProbe = nullptr;
    ComponentProbe* legs1 = nullptr;
    ComponentProbe* legs2 = nullptr;
    ComponentProbe* cupProbe = nullptr;
    ProbeTween* tween = nullptr;
    Scour::Testing::NoStarter starter;
    StubController gc;
};

// Shared because an object keeps the record it loads and goes on writing into it.
std::shared_ptr<SaveObjectData> Record(const std::string& id, std::vector<KVData> pairs) {
    auto d = std::make_shared<SaveObjectData>(id);
    for (auto& p : pairs) {
        d->AddPair(std::move(p));
    }
    return d;
}

}  // namespace

TEST_F(PtdObjectTest, CollectsOwnComponentsThenPlainChildrenButNotChildObjects) {
    const std::vector<IComponent*> expected = {tableProbe, legs1, legs2};
    EXPECT_EQ(table->ComponentSystem().Components(), expected);
    EXPECT_EQ(cup->ComponentSystem().Components(), (std::vector<IComponent*>{cupProbe}));
    EXPECT_EQ(cup->Parent(), table);
    EXPECT_EQ(table->Parent(), nullptr);
    // Ids count up in collection order within one object, so the table's run from 0 to 2 and the
    // cup starts at 0 again.
    EXPECT_EQ(tableProbe->ComponentId(), "0");
    EXPECT_EQ(legs1->ComponentId(), "1");
    EXPECT_EQ(legs2->ComponentId(), "2");
    EXPECT_EQ(cupProbe->ComponentId(), "0");
    EXPECT_EQ(legs1->Owner(), table);
    EXPECT_EQ(table->Tweener().GetExistingTween("WOBBLE"), tween);
    EXPECT_EQ(tween->setups, 1);
    EXPECT_EQ(cup->Tweener().Registered().size(), 0u);
    EXPECT_EQ(table->ActiveComponents().size(), 3u);
    // Three components of the table and one of the cup; the shelf has none.
    EXPECT_EQ(gc.retained.size(), 4u);
    EXPECT_EQ(table->ObjectData().id, "Table");
}

TEST_F(PtdObjectTest, SaveTruncatesTowardZeroAndSaturatesWhatAnIntCannotHold) {
    struct Case {
        Vector2 pos;
        int x, y;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Casting an out-of-range float to int is undefined in C++, so such values need a rule of
    // their own: 1e12 becomes the largest int and -1e12 the smallest, while NaN and infinity both
    // give 0.
    const Case cases[] = {{{12.7f, -3.9f}, 12, -3},
                          {{-0.5f, 0.99f}, 0, 0},
                          {{2000000.5f, -1500000.75f}, 2000000, -1500000},
                          {{1e12f, -1e12f}, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()},
                          {{std::nanf(""), inf}, 0, 0}};
    for (const auto& c : cases) {
        shelf->RootTransform().SetAnchoredPosition(c.pos);
        auto data = shelf->OnSave();
        // No case expects -7, so a value that was never written would be noticed.
        int x = -7;
        int y = -7;
        EXPECT_TRUE(data->TryGetInt("x", x));
        EXPECT_TRUE(data->TryGetInt("y", y));
        EXPECT_EQ(x, c.x) << c.pos.x;
        EXPECT_EQ(y, c.y) << c.pos.y;
    }
    // One pair per key however often it saves.
    EXPECT_EQ(shelf->ObjectData().Count(), 3u);
}

TEST_F(PtdObjectTest, SaveWithoutParentDropsThePlaceInsideAnother) {
    shelf->ObjectData().InsertPair(KVData("collider_area", "Table"));
    shelf->ObjectData().InsertPair(KVData("stick_to_other", "ev_hook"));
    cup->ObjectData().InsertPair(KVData("collider_area", "Legs"));
    std::string v;
    auto s = shelf->OnSave();
    EXPECT_TRUE(s->TryGetString("parent", v));
    // A missing parent is written as an empty string, which a later load reads as clearing the
    // parent.
    EXPECT_EQ(v, "");
    EXPECT_FALSE(s->TryGetString("collider_area", v));
    EXPECT_FALSE(s->TryGetString("stick_to_other", v));
    auto c = cup->OnSave();
    EXPECT_TRUE(c->TryGetString("parent", v));
    EXPECT_EQ(v, "Table");
    EXPECT_TRUE(c->TryGetString("collider_area", v));
}

TEST_F(PtdObjectTest, LoadRestoresParentActiveStateAndPosition) {
    // The 0 in active0 is the component id, so this entry switches cupProbe, which the fixture
    // left inactive.
    cup->OnLoad(
        Record("Cup", {KVData("parent", "Shelf"), KVData("active0", "1"), KVData("x", 40), KVData("y", -8)}));
    EXPECT_EQ(cup->Parent(), shelf);
    EXPECT_TRUE(cupProbe->IsActive());
    EXPECT_EQ(cup->RootTransform().AnchoredPosition(), Vector2(40, -8));
    // The object now writes into the record it was given.
    EXPECT_EQ(cup->ObjectData().id, "Cup");
    EXPECT_EQ(cup->ObjectData().Count(), 4u);
}

TEST_F(PtdObjectTest, LoadIgnoresUnknownParentsAndIncompletePositions) {
    cup->RootTransform().SetAnchoredPosition({5, 6});
    struct Case {
        std::vector<KVData> pairs;
        PtdObject* parent;
        Vector2 pos;
    };
    // A position is taken only when both x and y can be read as ints: a missing y, abc or
    // 99999999999 leaves (5, 6) in place, while 7 with spaces around it is read as 7. An unknown
    // parent id keeps the table, but an empty one clears it.
    const Case cases[] = {
        {{KVData("parent", "Nobody"), KVData("x", 1)}, table, {5, 6}},
        {{KVData("parent", ""), KVData("x", "abc"), KVData("y", 3)}, nullptr, {5, 6}},
        {{KVData("x", "2000000"), KVData("y", 3)}, table, {2000000, 3}},
        {{KVData("x", "99999999999"), KVData("y", 3)}, table, {5, 6}},
        {{KVData("x", " 7 "), KVData("y", "-9")}, table, {7, -9}},
    };
    for (const auto& c : cases) {
        cup->SetParent(table);
        cup->RootTransform().SetAnchoredPosition({5, 6});
        cup->OnLoad(Record("Cup", c.pairs));
        EXPECT_EQ(cup->Parent(), c.parent);
        EXPECT_EQ(cup->RootTransform().AnchoredPosition(), c.pos);
    }
    // Clearing the parent does not move the node in the tree.
    EXPECT_EQ(cup->GetNode().Parent()->Name(), "Legs");
}

TEST_F(PtdObjectTest, SavedActiveValuesSwitchComponents) {
    struct Case {
        std::string value;
        bool start;
        bool after;
    };
    // A number other than 1 switches the component off, as 2 does; text that is not a number, such
    // as on, leaves the state as it was.
    const Case cases[] = {
        {"1", false, true}, {"0", true, false}, {"2", true, false}, {"on", true, true}, {"on", false, false}};
    for (const auto& c : cases) {
        cupProbe->SetIsActive(c.start);
        cup->OnLoad(Record("Cup", {KVData("active0", c.value)}));
        EXPECT_EQ(cupProbe->IsActive(), c.after) << c.value;
    }
}

TEST_F(PtdObjectTest, ASavedParentInsideTheObjectIsRefused) {
    // The table cannot belong to the cup that sits inside it, nor to itself.
    for (const char* id : {"Cup", "Table"}) {
        table->OnLoad(Record("Table", {KVData("parent", id)}));
        EXPECT_EQ(table->Parent(), nullptr) << id;
    }
    EXPECT_TRUE(log.Contains("cannot take Cup as parent", Platform::LogLevel::Info));
    EXPECT_EQ(table->GetNode().Parent(), &room);
}

TEST_F(PtdObjectTest, ASavedParentThatClosesALoopOfParentsIsRefused) {
    shelf->OnLoad(Record("Shelf", {KVData("parent", "Table")}));
    EXPECT_EQ(shelf->Parent(), table);
    // The shelf's node is beside the table, not inside it, so this loop shows only by following
    // the Parent() links, from table to shelf and back to table.
    table->OnLoad(Record("Table", {KVData("parent", "Shelf")}));
    EXPECT_EQ(table->Parent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot take Shelf as parent", Platform::LogLevel::Info));
    // The cup (a child of the table) may still be given to the shelf.
    cup->OnLoad(Record("Cup", {KVData("parent", "Shelf")}));
    EXPECT_EQ(cup->Parent(), shelf);
}

TEST_F(PtdObjectTest, ParentAreaReattachesKeepingTheScreenPlaceButNeverInsideItself) {
    AreaProvider areas;
    areas.m_areas["shelfTop"] = &shelf->GetNode();
    areas.m_areas["legs"] = table->GetNode().FindChild("Legs");
    gc.providers.push_back(&areas);

    const Vector2 world = cup->RootTransform().WorldPosition();
    cup->OnLoad(Record("Cup", {KVData("parent", "Shelf"), KVData("area", "shelfTop")}));
    EXPECT_EQ(cup->GetNode().Parent(), &shelf->GetNode());
    // The shelf stands 300 to the right, so the local position has to be recomputed on the move
    // for the world position to stay.
    EXPECT_FLOAT_EQ(cup->RootTransform().WorldPosition().x, world.x);
    EXPECT_FLOAT_EQ(cup->RootTransform().WorldPosition().y, world.y);

    // The table, asked to sit in its own legs below the shelf: its parent is taken, the area refused.
    table->OnLoad(Record("Table", {KVData("parent", "Shelf"), KVData("area", "legs")}));
    EXPECT_EQ(table->Parent(), shelf);
    // Nesting the table under its own child would close a loop in the node tree, which is a
    // separate check from the loop of parents.
    EXPECT_EQ(table->GetNode().Parent(), &room);
    EXPECT_TRUE(log.Contains("cannot be placed in area Legs", Platform::LogLevel::Info));
}

TEST_F(PtdObjectTest, SiblingRelation) {
    auto extraNode = std::make_unique<Node>("Saucer");
    PtdObject* saucer = &extraNode->AddBehaviour<PtdObject>();
    table->GetNode().AddChild(std::move(extraNode));
    saucer->Setup();
    // The saucer gets no InitObject and is not known to gc; its parent is set by hand, and the
    // sibling check needs no more.
    saucer->SetParent(table);
    struct Case {
        PtdObject* a;
        PtdObject* b;
        bool sibling;
    };
    // Two objects count when they share a parent or one is the parent of the other. Having no
    // parent on both sides is not sharing one, so table with shelf is false and so is shelf with
    // itself, while cup with itself shares the table.
    const Case cases[] = {
        {cup, saucer, true},   {saucer, cup, true},     {table, cup, true},  {cup, table, true},
        {table, shelf, false}, {shelf, table, false},   {cup, shelf, false}, {shelf, shelf, false},
        {cup, cup, true},      {table, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a->IsSibling(c.b), c.sibling)
            << c.a->ObjectId() << " / " << (c.b != nullptr ? c.b->ObjectId() : "none");
    }
}

TEST_F(PtdObjectTest, GestureHandlerIsMadeOnceOnRequest) {
    EXPECT_EQ(table->Gestures(), nullptr);
    auto& h = table->InitGestureHandler();
    EXPECT_EQ(&table->InitGestureHandler(), &h);
    EXPECT_EQ(table->Gestures(), &h);
}

TEST(ComponentableTest, DuplicatesAndTypedLookup) {
    Node n("N");
    auto* p1 = &n.AddBehaviour<ComponentProbe>();
    auto* p2 = &n.AddBehaviour<ComponentProbe>();
    // The flag decides about duplicates: with false a second AddComponent of the same pointer is
    // refused and returns false, with true it is stored again and counted.
    Pretend::CComponentable<IComponent> unique(false);
    EXPECT_TRUE(unique.AddComponent(p1));
    EXPECT_FALSE(unique.AddComponent(p1));
    EXPECT_TRUE(unique.AddComponent(p2));
    EXPECT_EQ(unique.Count(), 2u);
    // A lookup by type gives the first match in the order of adding, so p2 is found once p1 has
    // been removed.
    EXPECT_EQ(unique.GetComponent<Pretend::IActiveComponent>(), p1);
    EXPECT_EQ(unique.GetComponents<ComponentProbe>(), (std::vector<ComponentProbe*>{p1, p2}));
    EXPECT_TRUE(unique.RemoveComponent(p1));
    EXPECT_FALSE(unique.RemoveComponent(p1));
    EXPECT_EQ(unique.GetComponent<ComponentProbe>(), p2);
    Pretend::CComponentable<IComponent> many(true);
    EXPECT_TRUE(many.AddComponent(p1));
    EXPECT_TRUE(many.AddComponent(p1));
    EXPECT_EQ(many.Count(), 2u);
}
