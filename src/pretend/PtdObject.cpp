/*
 * Gathers the components and tweens of a node and of the plain nodes below it, and relays set-up,
 * load, start, updates, events and saving to them. Setup takes what sits on the object's own node,
 * OnAwakeGame adds what lies below, InitObject numbers the components and picks out the active
 * ones, and OnLoad then applies the saved record. UpdateObject and OnReceiveEvent walk the lists
 * built in these phases, so the phases must run in that order. One shared record carries the state
 * from OnLoad to OnSave.
 */
#include "pretend/PtdObject.h"

#include <cmath>
#include <limits>

#include "platform/LayoutRect.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "pretend/IActiveComponent.h"
#include "pretend/IGameController.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/ParentAreaData.h"
#include "pretend/SaveKeys.h"
#include "pretend/effects/PtdParticleController.h"
#include "pretend/input/CGestureHandler.h"
#include "tween/CTweenChainer.h"
#include "tween/ITween.h"

namespace Vantry::Pretend {

using Platform::Log;
using Platform::Node;

PtdObject::PtdObject()
    : m_tweener(std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous)),
      m_objectData(std::make_shared<SaveObjectData>()) {}

PtdObject::~PtdObject() = default;

Platform::LayoutRect& PtdObject::RootTransform() const {
    return GetNode().Rect();
}

void PtdObject::Setup() {
    m_objectId = GetNode().Name();
    // This fresh record stays in use when OnLoad gets none, so OnSave has something to fill either
    // way.
    m_objectData = std::make_shared<SaveObjectData>(m_objectId);
    // Components, tweens and both derived lists start empty, so a repeated Setup gathers them anew
    // instead of listing them twice.
    m_componentSystem = CComponentable<IComponent>(false);
    m_tweener = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    m_updateableComps.clear();
    m_activeComps.clear();
    CollectFrom(GetNode());
}

void PtdObject::CollectFrom(Node& node) {
    for (Tween::ITween* tween : node.GetBehaviours<Tween::ITween>()) {
        m_tweener->Add(*tween);
    }
    for (IComponent* comp : node.GetBehaviours<IComponent>()) {
        comp->SetOwner(this);
        if (!m_componentSystem.AddComponent(comp)) {
            continue;
        }
        if (auto* updateable = dynamic_cast<IUpdateableComponent*>(comp)) {
            m_updateableComps.push_back(updateable);
        }
    }
}

void PtdObject::OnAwakeGame() {
    // Only the components of the object's own node are in the list yet.
    const std::vector<IComponent*> own = m_componentSystem.Components();
    for (IComponent* comp : own) {
        comp->OnAwakeGame();
    }
    // Collected after the loop, so components from the nodes below get no OnAwakeGame from here,
    // though InitObject and OnStartGame do reach them.
    CollectBelow(GetNode());
}

void PtdObject::CollectBelow(Node& node) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        // A child with its own PtdObject ends the walk on that branch: it learns its parent here
        // and collects its own nodes. With object A, plain node B below it, object C below B and
        // plain node D below C, A takes B's components, C gets A as parent, and D is left to C.
        if (auto* childObject = child->GetBehaviour<PtdObject>()) {
            childObject->SetParent(this);
            continue;
        }
        CollectFrom(*child);
        CollectBelow(*child);
    }
}

void PtdObject::InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller) {
    m_gameController = &controller;
    const std::vector<IComponent*>& comps = m_componentSystem.Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        IComponent* comp = comps[i];
        // The id is the component's place in gathering order, own node first, then the nodes below
        // depth first. A component inserted at place 1 turns the old "1" into "2".
        comp->SetComponentId(std::to_string(i));
        comp->InitComponent(sceneStarter, controller);
        controller.RetainComponent(*comp);
        if (auto* active = dynamic_cast<IActiveComponent*>(comp)) {
            // Setup empties this list and InitObject does not, so InitObject must run once per
            // Setup.
            m_activeComps.push_back(active);
        }
    }
}

void PtdObject::OnLoad(std::shared_ptr<SaveObjectData> data) {
    if (!data) {
        return;
    }
    // The record is shared, not copied: later changes such as SetDestroyed are seen by everyone
    // who holds it.
    m_objectData = std::move(data);
    // The parent comes first because LoadParent may move the node below another area, and the
    // saved position belongs to that final place. The position is applied after the components'
    // OnLoaded, so it has the last word over where they put the object.
    const bool placeRestored = LoadParent(*m_objectData);
    const std::vector<IActiveComponent*> actives = m_activeComps;
    for (IActiveComponent* comp : actives) {
        comp->OnLoaded();
    }
    if (placeRestored) {
        LoadPosition(*m_objectData);
    }
    int destroyed = 0;
    if (m_objectData->TryGetInt(SaveKeys::Destroyed, destroyed) && destroyed == 1) {
        // As the destroyer left it: shrunk to nothing. A pool or a respawn brings it back from there.
        m_isDestroyed = true;
        RootTransform().SetLocalScale({0, 0});
    }
}

void PtdObject::SetDestroyed(bool destroyed) {
    m_isDestroyed = destroyed;
    if (destroyed) {
        m_objectData->InsertPair(KVData(SaveKeys::Destroyed, 1));
    } else {
        // The key is removed, not set to 0, and OnLoad takes a missing key as not destroyed. The
        // scale is not touched here, so bringing the object back to size is up to the caller.
        m_objectData->RemovePair(SaveKeys::Destroyed);
    }
}

bool PtdObject::OwnsNode(const Node* node) const {
    return node == &GetNode() || GetNode().IsAncestorOf(node);
}

bool PtdObject::CanTakeParent(const PtdObject& parent) const {
    // Nodes and parent links are checked separately, since an object can have a parent without its
    // node lying below it. If B already has A as parent, A cannot take B: the walk from B meets A
    // after one step.
    return !OwnsNode(&parent.GetNode()) && !parent.HasAncestorObject(this);
}

bool PtdObject::CanBePlacedIn(const Node& area) const {
    return !OwnsNode(&area);
}

// The answer tells whether the saved position may be applied, not whether a parent was found: a
// missing key, an unknown id and a refused parent all give true.
bool PtdObject::LoadParent(const SaveObjectData& data) {
    std::string parentId;
    if (!data.TryGetString(SaveKeys::Parent, parentId)) {
        return true;
    }
    // An empty id is what OnSave writes for an object without a parent; a missing key instead
    // keeps the parent set by CollectBelow.
    if (parentId.empty()) {
        m_parent = nullptr;
        return true;
    }
    PtdObject* parent = m_gameController != nullptr ? m_gameController->GetObjectById(parentId) : nullptr;
    if (parent == nullptr) {
        return true;
    }
    // A damaged file must not hang an object inside itself, nor close a loop of parents.
    if (!CanTakeParent(*parent)) {
        Log::Info("ptd object " + m_objectId + " cannot take " + parentId +
                  " as parent: it lies inside it or belongs to it; keeping its parent");
        return true;
    }
    std::optional<ParentAreaData> area = m_gameController->GetProviderData<ParentAreaData>(data);
    // Saved inside an area of the parent that no longer exists: the saved place means nothing any more, so
    // the object stays in its tree parent where the scene put it.
    std::string areaId;
    // The second key is looked up only when the first is missing, so areaId holds the one that was
    // found. With neither key the record names no area, and the parent is taken without moving the
    // node.
    if ((!area || area->m_area == nullptr) && (data.TryGetString(SaveKeys::ColliderArea, areaId) ||
                                               data.TryGetString(SaveKeys::StickToOther, areaId))) {
        Log::Info("ptd object " + m_objectId + " finds no area " + areaId + " of " + parentId +
                  "; keeping its place in the scene");
        return false;
    }
    m_parent = parent;
    if (!area || area->m_area == nullptr) {
        return true;
    }
    if (!CanBePlacedIn(*area->m_area)) {
        Log::Info("ptd object " + m_objectId + " cannot be placed in area " + area->m_area->Name() +
                  ": it lies inside it");
        return true;
    }
    GetNode().SetParent(area->m_area, true);
    return true;
}

void PtdObject::LoadPosition(const SaveObjectData& data) {
    int x = 0;
    int y = 0;
    // Both coordinates are needed; a record with only one leaves the object where it is.
    if (!data.TryGetInt(SaveKeys::PosX, x) || !data.TryGetInt(SaveKeys::PosY, y)) {
        return;
    }
    RootTransform().SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
}

void PtdObject::OnStartGame() {
    const std::vector<IComponent*> comps = m_componentSystem.Components();
    for (IComponent* comp : comps) {
        comp->OnStartGame();
    }
}

void PtdObject::UpdateObject(float dt) {
    // Walked by index with the size read anew on each pass, because ForgetNode erases from this
    // list and would invalidate an iterator if called during an update.
    for (size_t i = 0; i < m_updateableComps.size(); ++i) {
        m_updateableComps[i]->UpdateComponent(dt);
    }
    m_tweener->Update(dt);
    if (m_gestures) {
        m_gestures->UpdateHandler(dt);
    }
}

void PtdObject::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (size_t i = 0; i < m_activeComps.size(); ++i) {
        m_activeComps[i]->OnReceiveEvent(ev, scope);
    }
}

namespace {
// Truncates toward zero; a finite value an int cannot hold saturates (converting it would be undefined), and
// a position that is no number at all saves as 0.
int SavedCoordinate(float v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    // 2^31 is exact as a float; every float below it truncates into range.
    constexpr float kTwoPow31 = 2147483648.0f;
    // The bounds differ because -2^31 fits an int and 2^31 does not. So 12.9 saves as 12, -12.9 as
    // -12 and 3e9 as 2147483647.
    if (v >= kTwoPow31) {
        return std::numeric_limits<int>::max();
    }
    if (v < -kTwoPow31) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}
}  // namespace

std::shared_ptr<SaveObjectData> PtdObject::OnSave() {
    const Platform::Vector2 pos = m_heldPosition.value_or(RootTransform().AnchoredPosition());
    m_objectData->InsertPair(KVData(SaveKeys::PosX, SavedCoordinate(pos.x)));
    m_objectData->InsertPair(KVData(SaveKeys::PosY, SavedCoordinate(pos.y)));
    m_objectData->InsertPair(
        KVData(SaveKeys::Parent, m_parent != nullptr ? m_parent->ObjectId() : std::string()));
    // The area keys name a place inside a parent. Left in the record, they would be paired with
    // whatever parent is saved later.
    if (m_parent == nullptr) {
        m_objectData->RemovePair(SaveKeys::ColliderArea);
        m_objectData->RemovePair(SaveKeys::StickToOther);
    }
    return m_objectData;
}

// Looks only at this node's own behaviours, not at those of nodes below, and must run while they
// are still alive because the casts read them.
void PtdObject::ForgetNode(const Node& node) {
    for (size_t i = 0; i < node.BehaviourCount(); ++i) {
        Platform::Behaviour* b = node.BehaviourAt(i);
        if (b == m_parent) {
            m_parent = nullptr;
        }
        // A component of a plain node below the object goes without the object: its listeners go with it.
        if (m_gestures) {
            m_gestures->RemoveListenersOf(b);
        }
        if (auto* tween = dynamic_cast<Tween::ITween*>(b)) {
            m_tweener->Remove(*tween);
        }
        std::erase(m_particles, dynamic_cast<PtdParticleController*>(b));
        auto* comp = dynamic_cast<IComponent*>(b);
        if (comp == nullptr || !m_componentSystem.RemoveComponent(comp)) {
            continue;
        }
        std::erase(m_updateableComps, dynamic_cast<IUpdateableComponent*>(comp));
        std::erase(m_activeComps, dynamic_cast<IActiveComponent*>(comp));
    }
    // The remaining components are told even when none of this object's components lived on the
    // node, as they may keep pointers to it themselves.
    const std::vector<IComponent*> comps = m_componentSystem.Components();
    for (IComponent* comp : comps) {
        comp->ForgetNode(node);
    }
}

bool PtdObject::HasAncestorObject(const PtdObject* object) const {
    // Bounded: a loop that does not pass through `object` must not hang the walk either.
    const PtdObject* p = this;
    for (int steps = 0; p != nullptr && steps < kMaxParentChain; ++steps) {
        if (p == object) {
            return true;
        }
        p = p->m_parent;
    }
    return false;
}

// Parent and child count as siblings too. With A as parent of B and C, the pairs A-B and B-C both
// give true, while two objects without a parent give false.
bool PtdObject::IsSibling(const PtdObject* other) const {
    if (other == nullptr) {
        return false;
    }
    if (other->m_parent == this || m_parent == other) {
        return true;
    }
    return m_parent != nullptr && m_parent == other->m_parent;
}

UI::CGestureHandler& PtdObject::InitGestureHandler() {
    if (!m_gestures) {
        m_gestures = std::make_unique<UI::CGestureHandler>(GetNode());
    }
    return *m_gestures;
}

}  // namespace Vantry::Pretend
