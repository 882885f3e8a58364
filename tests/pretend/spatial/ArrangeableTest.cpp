/*
 * Checks how a row of members is laid out side by side, how a dragged member trades places with
 * its neighbour, and how members glide to their places over time. Member is a minimal arrangeable
 * backed by a real node, and Row wires three of them into one CArrangeable. The tests move a node
 * by hand, report the drag or its end to the row, then advance time and compare positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "pretend/spatial/CArrangeable.h"

using namespace Vantry;
using Generic::CArrangeable;
using Generic::IArrangeable;
using Platform::Node;
using Platform::Vector2;

namespace {

// The parent node owns the created node. Member keeps a plain pointer to it, so the parent has to
// outlive the member.
class Member : public IArrangeable {
public:
    Member(Node& parent, const std::string& name, std::int32_t index, Vector2 pos, float width)
        : m_index(index) {
        auto n = std::make_unique<Node>(name);
        n->Rect().SetAnchoredPosition(pos);
        n->Rect().SetSizeDelta({width, 10});
        m_node = parent.AddChild(std::move(n));
    }
    std::int32_t ArrangeIndex() const override { return m_index; }
    void SetArrangeIndex(std::int32_t index) override { m_index = index; }
    bool IsArranging() const override { return m_arranging; }
    void SetIsArranging(bool arranging) override { m_arranging = arranging; }
    Node& ArrangeTransform() const override { return *m_node; }
    float DeltaArrange() const override { return m_delta; }
    void SetDeltaArrange(float delta) override { m_delta = delta; }

    Vector2 Pos() const { return m_node->Rect().AnchoredPosition(); }
    void MoveTo(Vector2 p) { m_node->Rect().SetAnchoredPosition(p); }

private:
    Node* m_node;
    std::int32_t m_index;
    bool m_arranging = false;
    float m_delta = 0.0f;
};

// Declaration order matters: root must exist before the members add their nodes to it, and the
// members before row takes their addresses. The widths 100, 50 and 100 touch without gaps,
// covering -50 to 50, 50 to 100 and 100 to 200.
struct Row {
    Row()
        : a(root, "A", 0, {0, 20}, 100),
          b(root, "B", 1, {75, 20}, 50),
          c(root, "C", 2, {150, 20}, 100),
          row({&a, &b, &c}) {}
    Node root{"Row"};
    Member a, b, c;
    CArrangeable row;
};

}  // namespace

TEST(CArrangeableTest, PlacesRunFromTheLeftEdgeOfTheFirstMember) {
    Row r;
    // The left edge is A's centre minus half its width: 0 - 100 / 2 = -50. A place is that edge
    // plus the widths before it plus half its own, so for B -50 + 100 + 25 = 75.
    EXPECT_EQ(r.row.AnchorPos(), Vector2(-50, 20));
    EXPECT_EQ(r.row.GetToPos(0), Vector2(0, 20));
    EXPECT_EQ(r.row.GetToPos(1), Vector2(75, 20));
    EXPECT_EQ(r.row.GetToPos(2), Vector2(150, 20));
    EXPECT_EQ(r.row.GetToPos(3), Vector2(200, 20)) << "past the end: the row's right edge";
}

TEST(CArrangeableTest, AReleasedMemberLandsExactlyOnItsPlace) {
    Row r;
    r.b.MoveTo({300, -40});
    r.row.OnArrangeEnd(r.b);
    // A glide takes 0.5 s, four steps of 0.125. After three the member must still be under way,
    // and the fourth has to set the exact place before the flag is cleared.
    for (int i = 0; i < 3; ++i) {
        r.row.UpdateArrangeable(0.125f);
        EXPECT_TRUE(r.b.IsArranging()) << i;
    }
    EXPECT_NE(r.b.Pos(), Vector2(75, 20));
    r.row.UpdateArrangeable(0.125f);
    EXPECT_EQ(r.b.Pos(), Vector2(75, 20)) << "the last step is placed too";
    EXPECT_FALSE(r.b.IsArranging());
    // Progress goes back to zero so that the next glide starts from its beginning.
    EXPECT_EQ(r.b.DeltaArrange(), 0.0f);
}

TEST(CArrangeableTest, DraggingPastANeighbourSwapsPlacesAndTheNeighbourGlides) {
    Row r;
    // A's centre at 90 is past B's at 75, which is enough to trade places 0 and 1.
    r.a.MoveTo({90, 20});
    r.row.OnArrangeStart(r.a);
    EXPECT_EQ(r.a.ArrangeIndex(), 1);
    EXPECT_EQ(r.b.ArrangeIndex(), 0);
    EXPECT_TRUE(r.b.IsArranging());
    EXPECT_FALSE(r.c.IsArranging());
    ASSERT_EQ(r.row.Units().front(), &r.b) << "sorted by place";
    r.row.UpdateArrangeable(0.25f);
    r.row.UpdateArrangeable(0.25f);
    // The row keeps its left edge at -50 although B now leads: -50 + 25 = -25. Taking the edge
    // from B's position at the time of the swap would let the whole row drift.
    EXPECT_EQ(r.b.Pos(), Vector2(-25, 20)) << "the narrow one now leads the row";
    EXPECT_EQ(r.row.GetToPos(1), Vector2(50, 20));
    // Not past the next one yet: nothing changes.
    r.a.MoveTo({120, 20});
    r.row.OnArrangeStart(r.a);
    EXPECT_EQ(r.a.ArrangeIndex(), 1);
    EXPECT_EQ(r.c.ArrangeIndex(), 2);
}

// Placing and updating must cope with no members at all, and a null entry is dropped on
// construction so that later loops need not test for it.
TEST(CArrangeableTest, AnEmptyRowHasNoMemberToRead) {
    CArrangeable row({});
    EXPECT_EQ(row.AnchorPos(), Vector2(0, 0));
    EXPECT_EQ(row.GetToPos(0), Vector2(0, 0));
    row.UpdateArrangeable(0.5f);
    CArrangeable withHole({nullptr});
    EXPECT_TRUE(withHole.Units().empty());
}
