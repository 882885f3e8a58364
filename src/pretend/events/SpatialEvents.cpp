#include "pretend/events/SpatialEvents.h"

#include "platform/Fields.h"
#include "pretend/PtdObject.h"

namespace Vantry::Pretend {

void AttachEv::Fields(Platform::FieldVisitor& v) {
    BaseReceiverEv::Fields(v);
    v.Field("m_parent", m_parent);
    v.Field("m_parentArea", m_parentArea);
    v.Field("m_onAttachedEv", m_onAttachedEv);
}

}  // namespace Vantry::Pretend
