#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace Vantry::Platform {

class Behaviour;
class Node;
class Runtime;

// The live tree: the root nodes of the current scene and those kept across loads. It runs the behaviours'
// lifecycle, their routines, and frees removed nodes at the end of the frame.
class Stage {
public:
    explicit Stage(Runtime* runtime = nullptr);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Runtime* GetRuntime() const { return m_runtime; }

    // Takes a root node. Unless `awaken` is false its active behaviours wake at once.
    Node* AddRoot(std::unique_ptr<Node> root, bool awaken = true);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_roots; }
    size_t RootIndex(const Node* root) const;
    void SetRootIndex(Node* root, int index);
    // Follows "Root/child/grandchild" from the roots.
    Node* Find(std::string_view path) const;

    // A deep copy of `source` (which may be a template outside any tree) below `parent`, or as a root when
    // parent is none. References inside the copy point into the copy; others are kept. With `keepWorld` the
    // copy keeps the template's world placement instead of its local one.
    Node* Instantiate(const Node& source, Node* parent, bool keepWorld = false);

    // Deactivates the node at once and frees it, with everything below it, at the end of the frame.
    void Free(Node* node);
    // Marks a root node (a node is first made a root) to survive scene loads.
    void KeepAcrossLoads(Node* node);
    // Frees every root not kept across loads (at once, between frames).
    void ClearScene();
    // Frees every root, kept ones too (at once): the end of the run.
    void FreeAll();

    // Wakes the active, not yet awake behaviours of the subtree, in tree order.
    void Awaken(Node& node);
    // Starts behaviours that are awake but not started, in the order they woke.
    void StartPending();
    void UpdateBehaviours(float dt);
    void StepRoutines();
    void FreePending();

    // Counts frames for routines: a routine first resumes in a frame after the one it started in.
    void BeginFrame() { ++m_frame; }
    void StartRoutine(Behaviour* owner, Routine routine);
    size_t RoutineCount() const { return m_routines.size(); }

    // Every listener hears about every node just before it is freed (its subtree follows it), in the order
    // they were added. `FreeListener` holds one and removes it when it goes; use that.
    std::uint64_t AddFreeListener(std::function<void(const Node&)> listener);
    void RemoveFreeListener(std::uint64_t id);
    size_t FreeListenerCount() const;

    // Called by nodes.
    void OnActivated(Node& node);
    void OnBehaviourAdded(Behaviour& behaviour);
    // Drops the node's own behaviours from the frame lists (its children are told separately).
    void Forget(Node& node);

private:
    friend class Node;
    // Re-parenting within the stage: the node stays in the stage throughout.
    std::unique_ptr<Node> DetachRootKeepStage(Node* root);
    void AddRootKeepStage(std::unique_ptr<Node> root);
    void FreeNow(Node* node);
    // Every reference field (a node or a behaviour) of the behaviours left in the stage that points into
    // `gone` is set to none.
    void ClearReferencesTo(const Node& gone);
    void ForgetSubtree(Node& node);
    void TellFreed(const Node& node);

    Runtime* m_runtime;
    std::vector<std::unique_ptr<Node>> m_roots;
    std::vector<Behaviour*> m_toStart;
    std::vector<Behaviour*> m_updatable;
    struct OwnedRoutine {
        Behaviour* owner;
        Routine routine;
        long startFrame;
    };
    long m_frame = 0;
    std::vector<OwnedRoutine> m_routines;
    std::vector<Node*> m_pendingFree;
    struct Listener {
        std::uint64_t id;
        std::function<void(const Node&)> onFreed;
        bool removed = false;
    };
    // Held apart so that a listener added or removed while the others hear stays where it is.
    std::vector<std::unique_ptr<Listener>> m_freeListeners;
    std::uint64_t m_nextListenerId = 1;
    int m_telling = 0;
    bool m_updating = false;
};

}  // namespace Vantry::Platform
