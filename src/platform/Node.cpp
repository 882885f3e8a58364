/*
 * Keeps the scene tree consistent while nodes are added, moved, reordered, switched on and
 * removed. A parent owns its children through unique_ptr, and m_parent and m_stage are plain
 * pointers back that each structural change must update. Stage changes run down the whole subtree
 * through SetStageRecursive, and the stage is asked to wake a node only once its parent and stage
 * are set and all its ancestors are active. Roots have no parent, so their order and ownership are
 * handled by the stage.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/CanvasScaler.h"
#include "platform/GroupAlpha.h"
#include "platform/Image.h"
#include "platform/PointerEventTrigger.h"
#include "platform/RectMask.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace Vantry::Platform {

Node::Node(std::string name) : m_name(std::move(name)), m_rect(*this) {}

Node::~Node() {
    // Children first, so a behaviour's destructor never sees a half-destroyed subtree below it.
    m_children.clear();
    m_behaviours.clear();
}

std::string Node::Path() const {
    if (m_parent == nullptr) {
        return m_name;
    }
    return m_parent->Path() + "/" + m_name;
}

Node* Node::Root() {
    Node* n = this;
    while (n->m_parent != nullptr) {
        n = n->m_parent;
    }
    return n;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->m_name == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Takes one name per turn. With "a/b" the first turn looks up "a" and leaves "b"; the second finds
// no slash, looks up "b" and ends. An empty path gives this node itself, and "a/" finds the same
// node as "a".
Node* Node::FindPath(std::string_view path) const {
    const Node* n = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        n = n->FindChild(part);
        if (n == nullptr) {
            return nullptr;
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

bool Node::IsAncestorOf(const Node* other) const {
    for (const Node* n = other == nullptr ? nullptr : other->m_parent; n != nullptr; n = n->m_parent) {
        if (n == this) {
            return true;
        }
    }
    return false;
}

// A negative index, or one at or past the end, appends. The parent link is set first because the
// active check below walks up through it, and the stage reaches the whole subtree before anything
// is woken.
Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
    Node* raw = child.get();
    raw->m_parent = this;
    if (index < 0 || static_cast<size_t>(index) >= m_children.size()) {
        m_children.push_back(std::move(child));
    } else {
        m_children.insert(m_children.begin() + index, std::move(child));
    }
    if (raw->m_stage != m_stage) {
        raw->SetStageRecursive(m_stage);
        if (m_stage != nullptr && raw->IsActiveInHierarchy()) {
            m_stage->Awaken(*raw);
        }
    }
    return raw;
}

// Gives null when the node is not a direct child. Otherwise the old stage forgets the node and
// everything below it, and the caller becomes the owner.
std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it =
        std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == m_children.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> out = std::move(*it);
    m_children.erase(it);
    out->m_parent = nullptr;
    out->SetStageRecursive(nullptr);
    return out;
}

// Asking for the present parent succeeds without any change, so the sibling order stays too. A
// move to another parent puts the node last among its new siblings.
bool Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == m_parent) {
        return true;
    }
    if (parent == this || IsAncestorOf(parent)) {
        return false;
    }
    Stage* stage = m_stage;
    if (stage == nullptr && (m_parent == nullptr || parent == nullptr)) {
        // A detached root is owned by whoever holds it; and outside a live tree there are no roots to join.
        return false;
    }
    // World placement depends on the chain of parents, so it is read before the node leaves the
    // old one.
    const Vector2 worldPos = m_rect.WorldPosition();
    const float worldRot = m_rect.WorldRotation();
    const Vector2 lossy = m_rect.LossyScale();

    // Moving inside one stage must not look like leaving and entering it.
    std::unique_ptr<Node> self;
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase; erasing a slot that still held the pointer
        // would destroy this very node.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = stage->DetachRootKeepStage(this);
    }
    m_parent = nullptr;
    if (parent != nullptr) {
        parent->m_children.push_back(std::move(self));
        m_parent = parent;
        if (parent->m_stage != m_stage) {
            SetStageRecursive(parent->m_stage);
        }
    } else {
        stage->AddRootKeepStage(std::move(self));
    }
    if (keepWorld) {
        // The local scale is the old world scale divided by the new parent's: a world scale of 2
        // under a parent at 4 becomes 0.5. If either parent component is zero the division is
        // skipped and the local scale stays as it was.
        const Vector2 parentScale = m_parent == nullptr ? Vector2(1, 1) : m_parent->m_rect.LossyScale();
        if (parentScale.x != 0.0f && parentScale.y != 0.0f) {
            m_rect.SetLocalScale(Vector2::Divide(lossy, parentScale));
        }
        m_rect.SetWorldRotation(worldRot);
        m_rect.SetWorldPosition(worldPos);
    }
    // Also done for a move inside one stage, since leaving an inactive parent for an active one
    // can make this node active.
    if (m_stage != nullptr && IsActiveInHierarchy()) {
        m_stage->Awaken(*this);
    }
    return true;
}

int Node::SiblingIndex() const {
    if (m_parent == nullptr) {
        return m_stage == nullptr ? 0 : static_cast<int>(m_stage->RootIndex(this));
    }
    const auto& s = m_parent->m_children;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (m_parent == nullptr) {
        if (m_stage != nullptr) {
            m_stage->SetRootIndex(this, index);
        }
        return;
    }
    auto& s = m_parent->m_children;
    const int from = SiblingIndex();
    const int last = static_cast<int>(s.size()) - 1;
    // The index counts positions after the move: in A B C D, moving A to 2 gives B C A D. Erasing
    // first leaves one slot fewer, so inserting at the last index is the same as appending.
    const int to = std::clamp(index, 0, last);
    if (from == to) {
        return;
    }
    std::unique_ptr<Node> self = std::move(s[static_cast<size_t>(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    // For a child node this huge index is clamped to the last position; for a root it goes to the
    // stage as it is.
    SetSiblingIndex(1 << 30);
}

bool Node::IsActiveInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->m_parent) {
        if (!n->m_active) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) {
    // A node waiting to be freed can still be switched off, but not on again.
    if (m_active == active || (active && m_pendingFree)) {
        return;
    }
    m_active = active;
    // Only switching on is reported to the stage, and only when no ancestor is inactive.
    if (active && m_stage != nullptr && IsActiveInHierarchy()) {
        m_stage->OnActivated(*this);
    }
}

// Returns the element already there, if any, so a repeated call keeps its settings. The other
// element getters below follow the same pattern.
Image& Node::AddImage() {
    if (!m_image) {
        m_image = std::make_unique<Image>(*this);
    }
    return *m_image;
}

Text& Node::AddText() {
    if (!m_text) {
        m_text = std::make_unique<Text>();
    }
    return *m_text;
}

GroupAlpha& Node::AddGroupAlpha() {
    if (!m_groupAlpha) {
        m_groupAlpha = std::make_unique<GroupAlpha>();
    }
    return *m_groupAlpha;
}

RectMask& Node::AddMask() {
    if (!m_mask) {
        m_mask = std::make_unique<RectMask>();
    }
    return *m_mask;
}

CanvasScaler& Node::AddScaler() {
    if (!m_scaler) {
        m_scaler = std::make_unique<CanvasScaler>();
    }
    return *m_scaler;
}

PointerEventTrigger& Node::GetOrAddEventTrigger() {
    if (!m_trigger) {
        m_trigger = std::make_unique<PointerEventTrigger>();
    }
    return *m_trigger;
}

Behaviour& Node::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& b = *behaviour;
    // The node link is set before the stage hears of the behaviour. The returned reference
    // survives later additions, because the vector moves owning pointers and not the behaviours
    // themselves.
    b.m_node = this;
    m_behaviours.push_back(std::move(behaviour));
    if (m_stage != nullptr) {
        m_stage->OnBehaviourAdded(b);
    }
    return b;
}

// The old stage is told to forget each node while m_stage still points to it, a node before its
// children.
void Node::SetStageRecursive(Stage* stage) {
    if (m_stage != nullptr && m_stage != stage) {
        m_stage->Forget(*this);
    }
    m_stage = stage;
    for (auto& c : m_children) {
        c->SetStageRecursive(stage);
    }
}

}  // namespace Vantry::Platform
