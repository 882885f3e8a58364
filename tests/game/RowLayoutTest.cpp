/*
 * Checks how ScourRowLayout places its children by building one small scene per case and comparing
 * each child's anchored position after loading. The cases cover both axes, a hidden child, a
 * single child and an empty row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameSceneTest.h"
#include "platform/Node.h"

using Vantry::Platform::Vector2;

namespace {

class RowLayoutTest : public Scour::Testing::GameSceneTest {};

struct RowCase {
    const char* why;
    std::string fields;
    std::vector<bool> active;       // one per child
    std::vector<Vector2> expected;  // one per child; inactive ones keep (7, 7)
};

}  // namespace

TEST_F(RowLayoutTest, ChildrenAreSpacedEvenlyAroundTheCentreOnceTheSceneStarts) {
    // With n visible children, the one at place i sits at (i - (n - 1) / 2) times the spacing: two
    // at 60 give -30 and 30. In a column the sign is turned, so the first is on top.
    const RowCase cases[] = {
        {"a row of three", R"("m_spacing": 100)", {true, true, true}, {{-100, 0}, {0, 0}, {100, 0}}},
        {"a column of two, top first", R"("m_axis": 1, "m_spacing": 80)", {true, true}, {{0, 40}, {0, -40}}},
        {"one alone sits in the middle", R"("m_spacing": 100)", {true}, {{0, 0}}},
        {"a hidden child takes no place",
         R"("m_spacing": 60)",
         {true, false, true},
         {{-30, 0}, {7, 7}, {30, 0}}},
        {"an empty row", R"("m_spacing": 50)", {}, {}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.why);
        std::string children;
        for (size_t i = 0; i < c.active.size(); ++i) {
            // Each child starts at (7, 7), a place the layout gives in none of the cases, so a
            // child left alone can be told from a placed one.
            children += std::string(i == 0 ? "" : ", ") + R"({"name": "Item)" + std::to_string(i) +
                        R"(", "active": )" + (c.active[i] ? "true" : "false") +
                        R"(, "rect": {"pos": [7, 7], "size": [20, 20]}})";
        }
        LoadScene(
            Scour::Testing::GameScene(R"({"name": "Row", "rect": {"pos": [300, 100], "size": [400, 100]},
            "behaviours": [{"type": "PtdObject"}, {"type": "ScourRowLayout", )" +
                                      c.fields + R"(}], "children": [)" + children + "]}"));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Vantry::Platform::Node* item = Find("Scene/Main/Row/Item" + std::to_string(i));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Rect().AnchoredPosition(), c.expected[i]) << "item " << i;
        }
    }
}
