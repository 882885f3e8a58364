/*
 * Tests whether two touching objects share a parent, and visits the fields of an attach record.
 */
#include "pretend/events/SpatialEvents.h"

#include "platform/Fields.h"
#include "pretend/PtdObject.h"
#include "pretend/spatial/ICollider.h"

namespace Vantry::Pretend {

bool OnCollideData::IsSticking() const {
    const PtdObject* a = m_collider != nullptr ? m_collider->Owner() : nullptr;
    const PtdObject* b = m_otherCollider != nullptr ? m_otherCollider->Owner() : nullptr;
    // The null test on the parent matters: two objects without a parent would otherwise compare
    // equal and count as sticking.
    return a != nullptr && b != nullptr && a->Parent() != nullptr && a->Parent() == b->Parent();
}

void AttachEv::Fields(Platform::FieldVisitor& v) {
    BaseReceiverEv::Fields(v);
    v.Field("m_parent", m_parent);
    v.Field("m_parentArea", m_parentArea);
    v.Field("m_onAttachedEv", m_onAttachedEv);
}

}  // namespace Vantry::Pretend
