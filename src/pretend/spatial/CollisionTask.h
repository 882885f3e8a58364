#pragma once

#include <vector>

namespace Vantry::Pretend {

class ICollider;
class PtdObject;

// One released object waiting for a contact: its colliders that were on at the release, against the
// candidates that overlapped it horizontally then, nearest first.
class CollisionTask {
public:
    // Keeps the active targets, without repeats, and copies the candidates.
    CollisionTask(const std::vector<ICollider*>& targets, std::vector<ICollider*> checkedColliders);

    // The released object's collider whose contact a trigger accepted (its event already sent), or none.
    ICollider* CheckCollision();

    PtdObject* Owner() const { return m_owner; }
    void SetOwner(PtdObject* owner) { m_owner = owner; }
    const std::vector<ICollider*>& Targets() const { return m_targets; }
    const std::vector<ICollider*>& CheckedColliders() const { return m_checkedColliders; }
    // Drops every reference to a collider that is going away.
    void Forget(const ICollider* collider);

    bool IsClosed() const { return m_closed; }
    void Close() { m_closed = true; }

private:
    std::vector<ICollider*> m_checkedColliders;
    std::vector<ICollider*> m_targets;
    PtdObject* m_owner = nullptr;
    bool m_closed = false;
};

}  // namespace Vantry::Pretend
