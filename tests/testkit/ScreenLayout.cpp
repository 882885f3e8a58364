/*
 * Checks a stage for layout faults: texts and touch targets that leave the screen or overlap each
 * other, and texts that run across a picture's edge. A walk down the node tree first collects the
 * visible parts as flat items, each with its box cut to the enclosing masks. ScreenLayoutFaults
 * then compares the items in pairs and describes each fault as one line of text. The items point
 * into the stage, so it must stay unchanged during the check.
 */
#include "testkit/ScreenLayout.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PointerEventData.h"
#include "platform/PointerEventTrigger.h"
#include "platform/RectMask.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Scour::Testing {

using namespace Vantry::Platform;

namespace {

// Half a pixel either way is rounding, not a fault.
constexpr float kSlack = 0.5f;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // A box no more than half a pixel wide or high counts as empty, and so does the inverted one
    // that Cut gives for boxes lying apart. Spans 0..100 and 99.7..200 share only 0.3 and do not
    // overlap.
    bool IsEmpty() const { return x1 - x0 <= kSlack || y1 - y0 <= kSlack; }
    Box Cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Overlaps(const Box& o) const { return !Cut(o).IsEmpty(); }
    // The slack is allowed on each side: a box starting at -0.4 is still held by one starting at
    // 0, one at -0.6 is not.
    bool Holds(const Box& o) const {
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
};

Box BoundsOnScreen(const Node& node) {
    const ScreenBox b = BoxOnScreen(node);
    return {b.x0, b.y0, b.x1, b.y1};
}

// A trigger without listeners does not make a node a touch target.
bool TakesPointer(const Node& node) {
    const PointerEventTrigger* t = node.GetEventTrigger();
    if (t == nullptr) {
        return false;
    }
    for (int k = 0; k < kPointerEventKindCount; ++k) {
        if (t->HasListeners(static_cast<PointerEventKind>(k))) {
            return true;
        }
    }
    return false;
}

enum class Kind { Text, Touch, Picture };

struct Item {
    const Node* node;
    Kind kind;
    Box box;
    bool mayOverlap;
};

struct Walker {
    std::vector<Item> items;

    // The state is passed by value, so what a node changes reaches its descendants but not its
    // siblings. An inactive node ends the walk for its whole subtree.
    void Walk(const Node& node, Box clip, float alpha, bool pointer, bool mayOverlap) {
        if (!node.IsActiveSelf()) {
            return;
        }
        if (const GroupAlpha* g = node.GetGroupAlpha()) {
            alpha *= g->Alpha();
            // Once a group lets the pointer through, no group further down can turn it on again
            // for its own nodes.
            pointer = pointer && g->BlocksPointer();
        }
        mayOverlap = mayOverlap || node.MayOverlap();
        const Box box = BoundsOnScreen(node).Cut(clip);
        if (!box.IsEmpty()) {
            const Text* text = node.GetText();
            if (text != nullptr && !text->GetString().empty() && alpha * text->Alpha() > 0.0f) {
                items.push_back({&node, Kind::Text, box, mayOverlap});
            }
            // Alpha plays no part here: a fully transparent node with listeners still counts as a
            // touch target. One node can add an item of each kind.
            if (pointer && TakesPointer(node)) {
                items.push_back({&node, Kind::Touch, box, mayOverlap});
            }
            const Image* image = node.GetImage();
            if (image != nullptr && alpha * image->Alpha() > 0.0f) {
                items.push_back({&node, Kind::Picture, box, mayOverlap});
            }
        }
        if (node.GetMask() != nullptr && node.GetMask()->IsEnabled()) {
            // Cut after the node's own items are taken, so its mask limits the children and not
            // the node itself.
            clip = clip.Cut(BoundsOnScreen(node));
        }
        for (const auto& child : node.Children()) {
            Walk(*child, clip, alpha, pointer, mayOverlap);
        }
    }
};

std::string Describe(const Item& item) {
    const char* kind =
        item.kind == Kind::Text ? "text" : (item.kind == Kind::Touch ? "touch target" : "picture");
    char where[96];
    std::snprintf(where, sizeof where, " [%.0f..%.0f x %.0f..%.0f]", item.box.x0, item.box.x1, item.box.y0,
                  item.box.y1);
    return std::string(kind) + " '" + item.node->Path() + "'" + where;
}

// A label on its button or a picture behind its children is meant to overlap, so pairs from one
// line of descent are left out.
bool Related(const Item& a, const Item& b) {
    return a.node == b.node || a.node->IsAncestorOf(b.node) || b.node->IsAncestorOf(a.node);
}

}  // namespace

ScreenBox BoxOnScreen(const Node& node) {
    Vector2 lo;
    Vector2 hi;
    node.Rect().WorldBounds(lo, hi);
    return ScreenBox{lo.x, lo.y, hi.x, hi.y};
}

std::vector<std::string> ScreenLayoutFaults(const Stage& stage, Vector2 screen) {
    Walker walker;
    // A starting clip this large leaves the boxes of the roots uncut.
    const float far = std::numeric_limits<float>::max();
    for (const auto& root : stage.Roots()) {
        walker.Walk(*root, Box{-far, -far, far, far}, 1.0f, true, false);
    }
    const Box onScreen{0, 0, screen.x, screen.y};
    std::vector<std::string> faults;
    const std::vector<Item>& items = walker.items;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        if (a.kind == Kind::Picture) {
            continue;
        }
        // The box is already cut to its masks, so a scrolled-out part hidden by a mask is no
        // fault. Permission to overlap does not excuse an item from this test.
        if (!onScreen.Holds(a.box)) {
            faults.push_back(Describe(a) + " is not wholly on the screen");
        }
        // Starting after `i` reports each pair once and does not compare an item with itself.
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& b = items[j];
            if (a.mayOverlap || b.mayOverlap || Related(a, b) || !a.box.Overlaps(b.box)) {
                continue;
            }
            if (b.kind != Kind::Picture) {
                faults.push_back(Describe(a) + " overlaps " + Describe(b));
            }
        }
    }
    // Texts against pictures, in both draw orders.
    for (const Item& text : items) {
        if (text.kind != Kind::Text || text.mayOverlap) {
            continue;
        }
        for (const Item& picture : items) {
            // A picture that holds the whole text is taken as its background. At equal heights, a
            // text over 10..60 is fine on a picture over 0..80 but runs into one over 0..40, whose
            // edge crosses it.
            if (picture.kind != Kind::Picture || picture.mayOverlap || Related(text, picture) ||
                !text.box.Overlaps(picture.box) || picture.box.Holds(text.box)) {
                continue;
            }
            faults.push_back(Describe(text) + " runs into " + Describe(picture));
        }
    }
    return faults;
}

}  // namespace Scour::Testing
