/*
 * Owns the tree through its roots and drives the behaviours in it: waking a behaviour lists it for
 * starting and updating, and the frame passes walk those lists. The lists hold raw pointers, so
 * Forget must blank a behaviour's entries before it is destroyed. Removal takes two steps: Free
 * switches a node off and queues it, and FreePending later destroys it through FreeNow. Callbacks
 * may change the tree and the lists in the middle of a walk, which is why the walks that call them
 * go by index.
 */
#include "platform/Stage.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/FieldCopyContext.h"
#include "platform/FieldType.h"
#include "platform/Node.h"
#include "platform/NodeCloner.h"

namespace Vantry::Platform {

Stage::Stage(Runtime* runtime) : m_runtime(runtime) {}

Stage::~Stage() {
    // Done here so that OnDestroy and the free listeners run while the stage's lists still exist.
    FreeAll();
}

void Stage::FreeAll() {
    // Reverse order: later roots, which may observe earlier ones, go first.
    while (!m_roots.empty()) {
        // The last root is looked up anew each time, so a root added by an OnDestroy is freed too.
        FreeNow(m_roots.back().get());
    }
    m_pendingFree.clear();
}

Node* Stage::AddRoot(std::unique_ptr<Node> root, bool awaken) {
    Node* raw = root.get();
    raw->m_parent = nullptr;
    m_roots.push_back(std::move(root));
    raw->SetStageRecursive(this);
    // Instantiate passes false for `awaken`, to place its copy before any Awake runs.
    if (awaken && raw->IsActiveInHierarchy()) {
        Awaken(*raw);
    }
    return raw;
}

// Only ownership moves: the node's stage and its behaviours' list entries stay, so nothing has to
// wake again. None when `root` is not a root.
std::unique_ptr<Node> Stage::DetachRootKeepStage(Node* root) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& r) { return r.get() == root; });
    if (it == m_roots.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> out = std::move(*it);
    m_roots.erase(it);
    return out;
}

void Stage::AddRootKeepStage(std::unique_ptr<Node> root) {
    root->m_parent = nullptr;
    if (root->m_stage != this) {
        root->SetStageRecursive(this);
    }
    m_roots.push_back(std::move(root));
}

// A node that is not a root also gives 0, the same answer as the first root.
size_t Stage::RootIndex(const Node* root) const {
    for (size_t i = 0; i < m_roots.size(); ++i) {
        if (m_roots[i].get() == root) {
            return i;
        }
    }
    return 0;
}

void Stage::SetRootIndex(Node* root, int index) {
    std::unique_ptr<Node> self = DetachRootKeepStage(root);
    if (!self) {
        return;
    }
    // The index counts places once the root is out: of A, B, C, moving A to 2 gives B, C, A. Below
    // 0 means the front, and too large means the end.
    const size_t to = std::min(static_cast<size_t>(std::max(index, 0)), m_roots.size());
    m_roots.insert(m_roots.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

Node* Stage::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : m_roots) {
        // The first live root of that name decides: "Menu/list" looks for "list" below it, and a
        // later root also called "Menu" is not tried.
        if (r->Name() == first && !r->IsPendingFree()) {
            return slash == std::string_view::npos ? r.get() : r->FindPath(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Stage::Instantiate(const Node& source, Node* parent, bool keepWorld) {
    std::unique_ptr<Node> copy = NodeCloner::Clone(source);
    Node* raw = copy.get();
    const Vector2 worldPos = source.Rect().WorldPosition();
    const float worldRot = source.Rect().WorldRotation();
    if (parent == nullptr) {
        AddRoot(std::move(copy), false);
    } else {
        // Attach detached first, so the copy wakes only once it is placed.
        copy->m_parent = parent;
        parent->m_children.push_back(std::move(copy));
        raw->SetStageRecursive(parent->m_stage);
    }
    // Done after attaching, as the local placement that keeps a world position depends on the
    // parent.
    if (keepWorld) {
        raw->Rect().SetWorldRotation(worldRot);
        raw->Rect().SetWorldPosition(worldPos);
    }
    // The stage is the parent's, which may be another one, or none; with none the copy stays
    // asleep.
    if (raw->m_stage != nullptr && raw->IsActiveInHierarchy()) {
        raw->m_stage->Awaken(*raw);
    }
    return raw;
}

void Stage::Free(Node* node) {
    // The flag keeps a node from being queued twice.
    if (node == nullptr || node->m_pendingFree) {
        return;
    }
    node->m_active = false;
    node->m_pendingFree = true;
    m_pendingFree.push_back(node);
}

void Stage::KeepAcrossLoads(Node* node) {
    if (node == nullptr) {
        return;
    }
    // ClearScene reads the mark on roots only, so a child has to become a root for it to count.
    if (node->Parent() != nullptr) {
        node->SetParent(nullptr, true);
    }
    node->m_keepAcrossLoads = true;
}

void Stage::ClearScene() {
    // Backwards, because FreeNow erases the root from the list and shifts only those already
    // visited.
    for (size_t i = m_roots.size(); i-- > 0;) {
        if (!m_roots[i]->m_keepAcrossLoads) {
            FreeNow(m_roots[i].get());
        }
    }
    // Takes the nodes still queued under kept roots and those that an OnDestroy queued just now.
    FreePending();
}

void Stage::Awaken(Node& node) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    // Index loops: a waking behaviour may add behaviours and children, or free nodes.
    for (size_t i = 0; i < node.m_behaviours.size(); ++i) {
        Behaviour* b = node.m_behaviours[i].get();
        // m_awake stays set once Awake has been called; m_listed is cleared by Forget and tells
        // whether the frame lists hold the behaviour.
        if (b->m_awake) {
            if (!b->m_listed) {
                // Back in a tree after it left one: it runs again but does not wake a second time.
                b->m_listed = true;
                if (b->WantsUpdate()) {
                    m_updatable.push_back(b);
                }
                if (!b->m_started) {
                    m_toStart.push_back(b);
                }
            }
            continue;
        }
        // Flags and lists are set before Awake runs: adding a behaviour in there comes back into
        // Awaken for this node, and must find this one done. It also starts ahead of those it
        // wakes.
        b->m_awake = true;
        b->m_listed = true;
        if (b->WantsUpdate()) {
            m_updatable.push_back(b);
        }
        m_toStart.push_back(b);
        b->Awake();
        // Awake switched the node off: its other behaviours and its children wait for the next
        // activation.
        if (!node.IsActiveInHierarchy()) {
            return;
        }
    }
    for (size_t i = 0; i < node.m_children.size(); ++i) {
        Node* child = node.m_children[i].get();
        if (child->m_active) {
            Awaken(*child);
        }
        if (i >= node.m_children.size() || node.m_children[i].get() != child) {
            // A waking child moved itself or a sibling away: walk the list again, the woken are skipped.
            i = static_cast<size_t>(-1);
        }
    }
}

void Stage::OnActivated(Node& node) {
    Awaken(node);
}

// On an inactive node the behaviour sleeps until activation. On an active one the whole node is
// walked again, and those already awake and listed are passed over.
void Stage::OnBehaviourAdded(Behaviour& behaviour) {
    if (behaviour.m_node->IsActiveInHierarchy()) {
        Awaken(*behaviour.m_node);
    }
}

void Stage::StartPending() {
    // Starting may wake more behaviours; they start in this same pass.
    for (size_t i = 0; i < m_toStart.size(); ++i) {
        Behaviour* b = m_toStart[i];
        if (b == nullptr || b->m_started) {
            continue;
        }
        if (!b->m_node->IsActiveInHierarchy()) {
            continue;  // stays awake and unstarted; it starts when its node is active again
        }
        // Marked and blanked before Start, which may lengthen the list or destroy the behaviour;
        // the sweep below then never reads it.
        b->m_started = true;
        m_toStart[i] = nullptr;
        b->Start();
    }
    std::erase_if(m_toStart, [](Behaviour* b) { return b == nullptr || b->m_started; });
}

void Stage::UpdateBehaviours(float dt) {
    // Keeps Forget from erasing during the walk, which would shift the next behaviour into a slot
    // already passed and cost it this update.
    m_updating = true;
    for (size_t i = 0; i < m_updatable.size(); ++i) {
        Behaviour* b = m_updatable[i];
        // A behaviour woken during this pass is reached too, but has no update until StartPending
        // has started it.
        if (b != nullptr && b->m_started && b->m_node->IsActiveInHierarchy()) {
            b->Update(dt);
        }
    }
    m_updating = false;
    std::erase(m_updatable, nullptr);
}

void Stage::StepRoutines() {
    // A routine ran to its first wait when it started; "wait one frame" means it resumes in a later frame,
    // whether it started in an update, a pointer event or another routine of this pass.
    const size_t count = m_routines.size();
    for (size_t i = 0; i < count && i < m_routines.size(); ++i) {
        auto& r = m_routines[i];
        // One started in frame 7 is skipped for the rest of frame 7 and first steps in frame 8.
        if (r.owner == nullptr || r.startFrame >= m_frame) {
            continue;
        }
        // The routine is paused, not dropped: it goes on when the node is active again.
        if (!r.owner->m_node->IsActiveInHierarchy()) {
            continue;
        }
        r.routine.Step();
    }
    std::erase_if(m_routines, [](const OwnedRoutine& r) { return r.owner == nullptr || r.routine.Done(); });
}

void Stage::StartRoutine(Behaviour* owner, Routine routine) {
    // A routine that finished in its first run has nothing left to resume.
    if (owner == nullptr || routine.Done()) {
        return;
    }
    m_routines.push_back({owner, std::move(routine), m_frame});
}

void Stage::FreePending() {
    // Freeing calls OnDestroy, which may free more.
    while (!m_pendingFree.empty()) {
        std::vector<Node*> batch;
        // Nodes queued by an OnDestroy land in the emptied list and make up the next batch, so
        // this loop's own list never changes.
        batch.swap(m_pendingFree);
        for (Node* n : batch) {
            FreeNow(n);
        }
    }
}

std::uint64_t Stage::AddFreeListener(std::function<void(const Node&)> listener) {
    const std::uint64_t id = m_nextListenerId++;
    m_freeListeners.push_back(std::make_unique<Listener>(Listener{id, std::move(listener)}));
    return id;
}

void Stage::RemoveFreeListener(std::uint64_t id) {
    for (auto& l : m_freeListeners) {
        if (l->id == id) {
            // Kept while listeners are being told: it may be the one running.
            l->removed = true;
        }
    }
    if (m_telling == 0) {
        std::erase_if(m_freeListeners, [](const auto& l) { return l->removed; });
    }
}

size_t Stage::FreeListenerCount() const {
    return static_cast<size_t>(std::count_if(m_freeListeners.begin(), m_freeListeners.end(),
                                             [](const auto& l) { return !l->removed; }));
}

void Stage::TellFreed(const Node& node) {
    // A count, not a flag: a listener may free another node and so start a telling inside this
    // one. Only the outermost erases removed listeners.
    ++m_telling;
    // A listener added during the telling is past this count and first hears of a later node.
    const size_t count = m_freeListeners.size();
    for (size_t i = 0; i < count && i < m_freeListeners.size(); ++i) {
        Listener& l = *m_freeListeners[i];
        if (!l.removed && l.onFreed) {
            l.onFreed(node);
        }
    }
    if (--m_telling == 0) {
        std::erase_if(m_freeListeners, [](const auto& l) { return l->removed; });
    }
}

// Listeners hear of a parent before its children, but OnDestroy runs on the children first. For P
// with child C: tell P, tell C, destroy C, destroy P.
void Stage::ForgetSubtree(Node& node) {
    TellFreed(node);
    for (auto& c : node.m_children) {
        ForgetSubtree(*c);
    }
    for (auto& b : node.m_behaviours) {
        // A behaviour that never woke gets no OnDestroy.
        if (b->m_awake) {
            b->OnDestroy();
        }
    }
    // Last, so that a routine started from OnDestroy loses its owner too.
    Forget(node);
}

void Stage::FreeNow(Node* node) {
    // The node may already be gone with an ancestor freed earlier in the same batch.
    bool found = false;
    for (const auto& r : m_roots) {
        if (r.get() == node || r->IsAncestorOf(node)) {
            found = true;
            break;
        }
    }
    if (!found) {
        std::erase(m_pendingFree, node);
        return;
    }
    // Before detaching, so listeners and OnDestroy still find the node in its place in the tree.
    ForgetSubtree(*node);
    // Holds the subtree alive after it leaves the tree, as the steps below still read it.
    std::unique_ptr<Node> owned;
    if (node->m_parent != nullptr) {
        Node* parent = node->m_parent;
        auto& s = parent->m_children;
        auto it = std::find_if(s.begin(), s.end(), [&](const auto& c) { return c.get() == node; });
        owned = std::move(*it);
        s.erase(it);
    } else {
        owned = DetachRootKeepStage(node);
    }
    // Pending entries inside the subtree die with it.
    std::erase_if(m_pendingFree, [&](Node* p) { return p == node || node->IsAncestorOf(p); });
    // The node is out of the roots by now, so only the behaviours that remain are walked.
    ClearReferencesTo(*owned);
    owned->m_parent = nullptr;
    owned->m_stage = nullptr;
    owned.reset();
}

namespace {

void MapToNone(const Node& node, FieldCopyContext& freed) {
    freed.MapNode(&node, nullptr);
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        freed.MapBehaviour(node.BehaviourAt(i), nullptr);
    }
    for (const auto& c : node.Children()) {
        MapToNone(*c, freed);
    }
}

void WalkBehaviourFields(void* b, FieldVisitor& v) {
    static_cast<Behaviour*>(b)->Fields(v);
}

void Remap(Node& node, FieldCopyContext& freed) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Behaviour* b = node.BehaviourAt(i);
        FieldTypes::CopyRecord(b, b, &WalkBehaviourFields, freed);
    }
    for (const auto& c : node.Children()) {
        Remap(*c, freed);
    }
}

}  // namespace

void Stage::ClearReferencesTo(const Node& gone) {
    // The same field lists that copy a template: a copy in place with every freed node and behaviour mapped
    // to none.
    FieldCopyContext freed;
    MapToNone(gone, freed);
    // Each freed node costs a pass over every behaviour in the stage: 10 frees among 1000
    // behaviours make about 10,000 copies.
    for (const auto& r : m_roots) {
        Remap(*r, freed);
    }
}

void Stage::Forget(Node& node) {
    for (auto& b : node.m_behaviours) {
        Behaviour* raw = b.get();
        // m_awake and m_started are kept, so a behaviour that comes back is listed again without a
        // second Awake or Start.
        raw->m_listed = false;
        for (auto& u : m_updatable) {
            if (u == raw) {
                // Blanked, not erased, as a pass may be walking the list.
                u = nullptr;
            }
        }
        for (auto& s : m_toStart) {
            if (s == raw) {
                s = nullptr;
            }
        }
        for (auto& r : m_routines) {
            if (r.owner == raw) {
                // This ends the routine for good: Awaken puts a returning behaviour back on the
                // other two lists only.
                r.owner = nullptr;
            }
        }
    }
    if (!m_updating) {
        std::erase(m_updatable, nullptr);
    }
}

}  // namespace Vantry::Platform
