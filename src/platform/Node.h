#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/LayoutRect.h"

namespace Vantry::Platform {

class CanvasScaler;
class GroupAlpha;
class Image;
class PointerEventTrigger;
class RectMask;
class Stage;
class Text;

// A node of the scene tree: a name, ordered children it owns, a layout rectangle, optional elements and a
// list of behaviours it owns.
class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Names from the root down, joined by '/'.
    std::string Path() const;

    Node* Parent() const { return m_parent; }
    Node* Root();
    size_t ChildCount() const { return m_children.size(); }
    Node* Child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    // First direct child of that name.
    Node* FindChild(std::string_view name) const;
    // Follows "a/b/c" from this node's children.
    Node* FindPath(std::string_view path) const;
    bool IsAncestorOf(const Node* other) const;

    // Takes ownership of `child` and appends it (or inserts it at `index`), keeping its local placement.
    Node* AddChild(std::unique_ptr<Node> child, int index = -1);
    // Gives up ownership of a direct child.
    std::unique_ptr<Node> DetachChild(Node* child);
    // Moves this node under `parent` (none makes it a root of its stage). Refused, returning false, when the
    // new parent is this node or lies below it. With `keepWorld` the node keeps its world placement.
    bool SetParent(Node* parent, bool keepWorld);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool IsActiveSelf() const { return m_active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    LayoutRect& Rect() { return m_rect; }
    const LayoutRect& Rect() const { return m_rect; }

    Image* GetImage() const { return m_image.get(); }
    Image& AddImage();
    Text* GetText() const { return m_text.get(); }
    Text& AddText();
    GroupAlpha* GetGroupAlpha() const { return m_groupAlpha.get(); }
    GroupAlpha& AddGroupAlpha();
    RectMask* GetMask() const { return m_mask.get(); }
    RectMask& AddMask();
    CanvasScaler* GetScaler() const { return m_scaler.get(); }
    CanvasScaler& AddScaler();
    PointerEventTrigger* GetEventTrigger() const { return m_trigger.get(); }
    PointerEventTrigger& GetOrAddEventTrigger();

    // Behaviours, in the order they were added.
    Behaviour& AddBehaviour(std::unique_ptr<Behaviour> behaviour);
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return static_cast<T&>(AddBehaviour(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    size_t BehaviourCount() const { return m_behaviours.size(); }
    Behaviour* BehaviourAt(size_t i) const {
        return i < m_behaviours.size() ? m_behaviours[i].get() : nullptr;
    }

    // First behaviour on this node that is a T.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : m_behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : m_behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Every T on this node and below it, in tree order (a node before its children).
    template <class T>
    std::vector<T*> GetBehavioursInSubtree(bool includeInactive = true) const {
        std::vector<T*> out;
        // Without inactive nodes a start below an inactive ancestor finds nothing, as the single search does.
        if (includeInactive || IsActiveInHierarchy()) {
            CollectInSubtree<T>(out, includeInactive);
        }
        return out;
    }
    template <class T>
    T* GetBehaviourInSubtree(bool includeInactive = true) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* t = GetBehaviour<T>()) {
            return t;
        }
        for (const auto& c : m_children) {
            if (auto* t = c->GetBehaviourInSubtree<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    // The live tree this node belongs to, or none for a template or a detached node.
    Stage* GetStage() const { return m_stage; }
    bool IsPendingFree() const { return m_pendingFree; }
    bool KeepsAcrossLoads() const { return m_keepAcrossLoads; }

    // Local id from the scene file ("#id" in references); empty when none.
    const std::string& LocalId() const { return m_localId; }
    void SetLocalId(std::string id) { m_localId = std::move(id); }

    // Scene data saying that this node and everything below it are meant to lie over or under other texts
    // and touch targets: the screen-layout check lets them overlap (it still wants them on the screen).
    bool MayOverlap() const { return m_mayOverlap; }
    void SetMayOverlap(bool on) { m_mayOverlap = on; }

private:
    friend class Stage;
    template <class T>
    void CollectInSubtree(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_active) {
            return;
        }
        for (const auto& b : m_behaviours) {
            if (auto* t = dynamic_cast<T*>(b.get())) {
                out.push_back(t);
            }
        }
        for (const auto& c : m_children) {
            c->CollectInSubtree<T>(out, includeInactive);
        }
    }
    void SetStageRecursive(Stage* stage);

    std::string m_name;
    std::string m_localId;
    bool m_active = true;
    bool m_pendingFree = false;
    bool m_keepAcrossLoads = false;
    bool m_mayOverlap = false;
    Node* m_parent = nullptr;
    Stage* m_stage = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    LayoutRect m_rect;
    std::unique_ptr<Image> m_image;
    std::unique_ptr<Text> m_text;
    std::unique_ptr<GroupAlpha> m_groupAlpha;
    std::unique_ptr<RectMask> m_mask;
    std::unique_ptr<CanvasScaler> m_scaler;
    std::unique_ptr<PointerEventTrigger> m_trigger;
};

}  // namespace Vantry::Platform
