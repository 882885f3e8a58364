/*
 * Lists a group's opacity and pointer flag under their scene-data names.
 */
#include "platform/GroupAlpha.h"

#include "platform/Fields.h"

namespace Vantry::Platform {

void GroupAlpha::Fields(FieldVisitor& v) {
    v.Field("alpha", m_alpha);
    v.Field("blocksPointer", m_blocksPointer);
}

}  // namespace Vantry::Platform
