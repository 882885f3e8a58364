/*
 * Feeds scene texts to the loader and checks either the node tree that comes out or the error
 * message. A good text gives root nodes with their elements, behaviours and references filled in,
 * but nothing is woken. A bad one gives no roots and a message naming the file, and where possible
 * the node and field. The fixture shares one registry, one loader and the last result, and Load()
 * empties that result before each attempt.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/SceneLoader.h"
#include "platform/Text.h"

using namespace Vantry::Platform;
using Scour::Testing::Mood;
using Scour::Testing::Probe;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    // Probe is registered after the loader has been built but before the first load, which is when
    // its type name has to be known.
    SceneLoaderTest() : resources({SCOUR_TEST_DATA_DIR}), loader(registry, resources) {
        Scour::Testing::RegisterProbe(registry);
    }
    // Parses the text directly and reads no scene file; "room.json" is the name that error
    // messages start with. Roots and error are emptied first, so whatever they hold afterwards
    // comes from this load, even when a test loads many texts in a row.
    bool Load(const std::string& text) {
        roots.clear();
        error.clear();
        return loader.LoadText(text, "room.json", roots, error);
    }
    // The registry and resources stand before the loader because members are built in declaration
    // order and the loader is given both. They are destroyed in reverse, so the loader goes first.
    BehaviourRegistry registry;
    Resources resources;
    SceneLoader loader;
    std::vector<std::unique_ptr<Node>> roots;
    std::string error;
};

}  // namespace

TEST_F(SceneLoaderTest, LoadsEveryKindOfFieldAndResolvesReferences) {
    // Sponge refers to Canvas/Spot and #spot before Spot appears in the text, so references can be
    // resolved only once the nodes they name exist. A reference is either a path of names from a
    // root or "#" followed by an id.
    ASSERT_TRUE(Load(R"({"nodes": [
      {"name": "Canvas", "scaler": {"referenceResolution": [1024, 768], "matchMode": 0, "match": 1},
       "children": [
        {"name": "Sponge", "id": "sponge", "active": false,
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pos": [3, 4], "size": [-10, -20], "rotation": 15},
         "image": {"color": "#FF000080", "hitTest": false},
         "text": {"text": "hi", "fontSize": 20, "align": 2},
         "behaviours": [{"type": "Probe", "m_count": -7, "m_speed": 2.5, "m_on": true, "m_label": "x",
           "m_offset": [1, 2], "m_tint": [0.5, 0.25, 1], "m_mood": 2, "m_node": "Canvas/Spot",
           "m_partner": "#spot", "m_nodes": ["Canvas", "#sponge", null],
           "m_entries": [{"m_id": "a", "m_target": "Canvas/Spot"}, {"m_weight": 3}]}]},
        {"name": "Spot", "id": "spot", "behaviours": [{"type": "Probe"}]}
       ]}
    ]})"))
        << error;
    // Asserted, not just expected, because the next line reads the first root.
    ASSERT_EQ(roots.size(), 1u);
    Node* canvas = roots[0].get();
    Node* sponge = canvas->FindChild("Sponge");
    Node* spot = canvas->FindChild("Spot");
    ASSERT_NE(sponge, nullptr);
    EXPECT_FALSE(sponge->IsActiveSelf());
    EXPECT_EQ(sponge->Rect().AnchoredPosition(), Vector2(3, 4));
    EXPECT_EQ(sponge->Rect().LocalRotation(), 15.0f);
    ASSERT_NE(sponge->GetImage(), nullptr);
    // The last two hex digits of #FF000080 are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_FLOAT_EQ(sponge->GetImage()->GetColor().a, 128.0f / 255.0f);
    EXPECT_FALSE(sponge->GetImage()->IsHitTarget());
    EXPECT_EQ(sponge->GetText()->Align(), TextAlign::UpperRight);
    auto* p = sponge->GetBehaviour<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_count, -7);
    EXPECT_FLOAT_EQ(p->m_speed, 2.5f);
    EXPECT_TRUE(p->m_on);
    EXPECT_EQ(p->m_offset, Vector2(1, 2));
    // The scene gives three numbers, 0.5, 0.25 and 1; the missing alpha becomes 1.
    EXPECT_EQ(p->m_tint, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(p->m_mood, Mood::Silly);
    EXPECT_EQ(p->m_node, spot);
    // The id names a node, but the field holds a Probe, so the loader stores the behaviour found
    // on that node.
    EXPECT_EQ(p->m_partner, spot->GetBehaviour<Probe>());
    // The null item keeps its place, so the list has three entries and later items do not move up.
    EXPECT_EQ(p->m_nodes, (std::vector<Node*>{canvas, sponge, nullptr}));
    ASSERT_EQ(p->m_entries.size(), 2u);
    EXPECT_EQ(p->m_entries[0].m_target, spot);
    // The first entry has no m_weight and keeps the default of 1; the second sets 3 and leaves its
    // id and target at their defaults.
    EXPECT_FLOAT_EQ(p->m_entries[0].m_weight, 1.0f);
    EXPECT_FLOAT_EQ(p->m_entries[1].m_weight, 3.0f);
    EXPECT_EQ(p->awakeCalls, 0);  // loading builds; waking is the stage's business
}

TEST_F(SceneLoaderTest, BrokenFilesFailWithFileNodeAndField) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // Expected texts are parts of the message, so several rows leave out the file and node. Names
    // and indices give the way to the fault, with indices from 0: m_entries[1] is the second
    // entry. The boundary rows sit one past the limit: 2147483648 is the largest 32-bit int plus
    // one, and mood 3 follows the last value, 2.
    const Case cases[] = {
        {"unknown type",
         R"({"nodes": [{"name": "A", "children": [{"name": "B", "behaviours": [{"type": "Nope"}]}]}]})",
         "room.json: node 'A/B': field 'behaviours[0]': unknown behaviour type \"Nope\""},
        {"unknown field", R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_cuont": 1}]}]})",
         "room.json: node 'A': field 'behaviours[0](Probe).m_cuont': unknown field"},
        {"unknown node key", R"({"nodes": [{"name": "A", "colour": 1}]})",
         "room.json: node 'A': field 'colour': unknown field"},
        {"string for number",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_speed": "fast"}]}]})",
         "room.json: node 'A': field 'behaviours[0](Probe).m_speed': expected a number, got a string"},
        {"float for int", R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_count": 1.5}]}]})",
         "field 'behaviours[0](Probe).m_count': expected an integer, got a number"},
        {"int out of range",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_count": 2147483648}]}]})",
         "m_count': the integer is out of range"},
        {"enum out of range", R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_mood": 3}]}]})",
         "m_mood': the value 3 is not one of the 3 values"},
        {"bad element value", R"({"nodes": [{"name": "A", "rect": {"pos": [1]}}]})",
         "room.json: node 'A': field 'rect.pos': expected an array of two numbers"},
        {"bad array item",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_entries": [{}, {"m_weight": true}]}]}]})",
         "field 'behaviours[0](Probe).m_entries[1].m_weight': expected a number, got a boolean"},
        {"dangling path",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_node": "A/Missing"}]}]})",
         "room.json: node 'A': field 'behaviours[0](Probe).m_node': the reference \"A/Missing\" does not "
         "name a node"},
        {"dangling id",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_nodes": ["#gone"]}]}]})",
         "field 'behaviours[0](Probe).m_nodes[0]': the reference \"#gone\" does not name a node"},
        {"trailing comma", R"({"nodes": [{"name": "A"}, ]})", "room.json: not valid JSON"},
        {"reference to node without behaviour",
         R"({"nodes": [{"name": "A", "children": [{"name": "B"}], "behaviours": [{"type": "Probe", "m_partner": "A/B"}]}]})",
         "field 'behaviours[0](Probe).m_partner': node 'A/B' has no behaviour of the type the field needs"},
        {"ambiguous path",
         R"({"nodes": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}], "behaviours": [{"type": "Probe", "m_node": "A/B"}]}]})",
         "is ambiguous"},
        {"missing sprite", R"({"nodes": [{"name": "A", "image": {"sprite": "sprites/none/here"}}]})",
         "room.json: node 'A': field 'image.sprite': sprite \"sprites/none/here\" does not exist"},
        {"missing prefab", R"({"nodes": [{"prefab": "NoSuchPrefab"}]})",
         "prefab \"NoSuchPrefab\" does not load"},
        {"duplicate id", R"({"nodes": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
         "room.json: node 'B': field 'id': the id \"x\" is already used by node 'A'"},
        {"duplicate id deep inside",
         R"({"nodes": [{"name": "R", "children": [{"name": "P", "children": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]}]}]})",
         "room.json: node 'R/P/B': field 'id': the id \"x\" is already used by node 'R/P/A'"},
        {"no name", R"({"nodes": [{"name": "A", "children": [{"active": true}]}]})",
         "a node needs a \"name\""},
        {"no nodes", R"({"roots": []})", "expected an object with an array \"nodes\""},
        {"truncated", R"({"nodes": [{"name": "A")", "room.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        // A failing row does not end the loop, and the row's own words in the message tell which
        // one it was.
        EXPECT_FALSE(Load(c.text)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << "\n  got: " << error;
        // A failed load must hand out no partly built tree, even when the fault lies deep inside
        // or in a second root.
        EXPECT_TRUE(roots.empty()) << c.what;
    }
}

TEST_F(SceneLoaderTest, CommentsAreAllowedAndNullsClearReferences) {
    // Keys that begin with "//" are skipped in the file object, in a node and in a behaviour,
    // although other unknown keys are errors at node and behaviour level.
    ASSERT_TRUE(Load(R"({"// about": "a test room", "nodes": [{"name": "A", "// note": "x",
        "behaviours": [{"type": "Probe", "// why": "y", "m_node": null, "m_partner": ""}]}]})"))
        << error;
    EXPECT_EQ(roots[0]->GetBehaviour<Probe>()->m_node, nullptr);
}

TEST_F(SceneLoaderTest, HostileFilesFailWithAClearErrorInsteadOfCrashing) {
    // Builds a chain of nodes, each the single child of the one above. With 2 levels it gives a
    // "nodes" array, a node holding a node, and an empty innermost "children"; the second loop
    // closes what the first opened.
    const auto nested = [](int levels) {
        std::string text = R"({"nodes": [)";
        for (int i = 0; i < levels; ++i) {
            text += R"({"name": "N", "children": [)";
        }
        for (int i = 0; i < levels; ++i) {
            text += "]}";
        }
        return text + "]}";
    };
    // The 300000 opening brackets have as many closing ones, so the text is well formed and the
    // depth limit is what has to stop it. Without a limit, a parser that calls itself for each
    // level could run out of stack.
    const std::string deepValue = R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_label": )" +
                                  std::string(300000, '[') + std::string(300000, ']') + "}]}]}";
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // A double ends near 1.8e308, so 1e400 and -1E+999 do not fit; the message quotes the number
    // as the text spells it. For a name the complaint is about the type instead, since a number is
    // wrong there whatever its size.
    const Case cases[] = {
        {"number too large",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_speed": 1e400}]}]})",
         "room.json: node 'A': field 'behaviours[0](Probe).m_speed': the number 1e400 is too large for a "
         "double"},
        {"number too large for an int",
         R"({"nodes": [{"name": "A", "behaviours": [{"type": "Probe", "m_count": -1E+999}]}]})",
         "field 'behaviours[0](Probe).m_count': the number -1E+999 is too large for a double"},
        {"number too large in an element", R"({"nodes": [{"name": "A", "rect": {"pos": [1e400, 0]}}]})",
         "room.json: node 'A': field 'rect.pos"},
        {"number too large for a name", R"({"nodes": [{"name": 1e400}]})",
         "field 'name': expected a non-empty string"},
        {"a value nested too deep", deepValue, "room.json: nested deeper than 256 levels at line 1"},
        {"nodes nested too deep", nested(SceneLoader::kMaxNodeDepth + 1),
         "nodes are nested deeper than 100 levels"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Load(c.text)) << c.what;
        // The message is cut to 300 characters, so a failure cannot flood the test output.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << "\n  got: " << error.substr(0, 300);
        EXPECT_TRUE(roots.empty()) << c.what;
    }
    // At the limit it still loads.
    EXPECT_TRUE(Load(nested(SceneLoader::kMaxNodeDepth))) << error.substr(0, 300);
}
