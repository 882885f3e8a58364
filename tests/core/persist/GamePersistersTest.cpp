/*
 * Checks how a set of persisters in a node tree is initialised, started, saved, reset and searched
 * by type, and that saved data reaches a second run. The fixture builds a tree whose persisters
 * note their calls in a shared journal and each keep a counter in a file of their own. Each test
 * calls InitSystem before it saves or looks anything up, then compares the journal, the files and
 * the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GamePersisters.h"
#include "platform/Node.h"
#include "testkit/HeadlessWorld.h"

namespace Vantry::Core {
namespace {

using Platform::Node;

struct CountData {
    int runs = 0;
    void Keys(SaveVisitor& v) { v.Key("runs", runs); }
};

// Writes every call into a shared journal, and keeps a small file by the load-or-create step.
class JournalPersister : public Platform::Behaviour, public IPersister<CountData> {
public:
    VANTRY_BEHAVIOUR(JournalPersister)
    void Save(IDataSerializer& s) override {
        Note("save");
        s.Save(m_data, m_file);
    }
    void Reset(IDataSerializer&) override { Note("reset"); }
    void Init(IDataSerializer& s) override {
        Note("init");
        // Without a file this also writes one and logs the message, so the file exists before any
        // Save.
        m_data = LoadOrCreate<CountData>(s, m_file, "journal " + m_file + " created");
        // Raised in memory only; the new count reaches the file with the next Save.
        ++m_data.runs;
    }
    void StartPersister(GamePersisters& p) override {
        Note("start");
        m_set = &p;
    }
    // An entry is the node name and the call, such as "Child:save"; without a journal nothing is
    // noted.
    void Note(const std::string& what) {
        if (m_journal != nullptr) {
            m_journal->push_back(GetNode().Name() + ":" + what);
        }
    }

    std::vector<std::string>* m_journal = nullptr;
    std::string m_file = "journal.txt";
    CountData m_data;
    GamePersisters* m_set = nullptr;
};

// Also matches a lookup for its base type, so the tests can tell the first match from an exact
// one.
class OtherPersister : public JournalPersister {
public:
    VANTRY_BEHAVIOUR(OtherPersister)
};

class GamePersistersTest : public ::testing::Test {
protected:
    // System node with one persister, a child left inactive with another, and a grandchild of another type.
    GamePersisters& Build() {
        auto root = std::make_unique<Node>("Set");
        auto& set = root->AddBehaviour<GamePersisters>();
        Add(*root, std::make_unique<JournalPersister>(), "a.txt");
        Node* child = root->AddChild(std::make_unique<Node>("Child"));
        // The persister here and the one below it must be found although this node is inactive.
        child->SetActive(false);
        Add(*child, std::make_unique<JournalPersister>(), "b.txt");
        Node* grand = child->AddChild(std::make_unique<Node>("Grand"));
        Add(*grand, std::make_unique<OtherPersister>(), "c.txt");
        // Moving the pointer hands over the node without moving the node itself, so the reference
        // to the set stays good until the scene is cleared.
        world.GetStage().AddRoot(std::move(root));
        return set;
    }
    // The fields are set first because p is empty once it has been moved into the node.
    void Add(Node& node, std::unique_ptr<JournalPersister> p, const std::string& file) {
        p->m_journal = &journal;
        p->m_file = file;
        node.AddBehaviour(std::move(p));
    }

    Scour::Testing::HeadlessWorld world;
    std::vector<std::string> journal;
};

TEST_F(GamePersistersTest, InitialisesAllThenStartsAllInTreeOrder) {
    GamePersisters& set = Build();
    set.InitSystem();
    EXPECT_EQ(journal, (std::vector<std::string>{"Set:init", "Child:init", "Grand:init", "Set:start",
                                                 "Child:start", "Grand:start"}));
    ASSERT_EQ(set.Persisters().size(), 3u);
    EXPECT_EQ(set.GetPersister<JournalPersister>(), set.Persisters()[0]);
    EXPECT_EQ(set.GetPersister<OtherPersister>(), set.Persisters()[2]);
    EXPECT_EQ(set.GetPersister<GamePersisters>(), nullptr);
    for (const char* file : {"a.txt", "b.txt", "c.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / file)) << file;
        EXPECT_EQ(world.Rt().GetLog().Count(std::string("journal ") + file + " created"), 1) << file;
    }

    journal.clear();
    set.SaveAll();
    set.ResetPersisters();
    EXPECT_EQ(journal, (std::vector<std::string>{"Set:save", "Child:save", "Grand:save", "Set:reset",
                                                 "Child:reset", "Grand:reset"}));
    // Initialised once only, even if asked again.
    journal.clear();
    set.InitSystem();
    EXPECT_TRUE(journal.empty());
}

TEST_F(GamePersistersTest, ASecondRunLoadsWhatTheFirstSaved) {
    {
        GamePersisters& set = Build();
        set.InitSystem();
        set.SaveAll();
    }
    // Drops the nodes but leaves the data folder, which makes the next Build act as a new run.
    world.GetStage().ClearScene();
    journal.clear();
    GamePersisters& again = Build();
    again.InitSystem();
    auto* first = again.GetPersister<JournalPersister>();
    ASSERT_NE(first, nullptr);
    // The first run creates the file with 0, counts to 1 and saves; the second loads 1 and counts
    // to 2.
    EXPECT_EQ(first->m_data.runs, 2);
    EXPECT_EQ(world.Rt().GetLog().Count("journal a.txt created"), 1);
}

TEST(GamePersistersDetachedTest, OutsideARuntimeNothingIsLoaded) {
    Platform::LogSink log(false);
    Node node("Loose");
    auto& set = node.AddBehaviour<GamePersisters>();
    set.InitSystem();
    // With no serializer made, saving has to be a harmless no-op.
    set.SaveAll();
    EXPECT_EQ(set.Serializer(), nullptr);
    EXPECT_TRUE(set.Persisters().empty());
    EXPECT_TRUE(log.Contains("no data folder", Platform::LogLevel::Error));
}

}  // namespace
}  // namespace Vantry::Core
