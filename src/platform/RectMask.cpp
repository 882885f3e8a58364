/*
 * Hands the mask's on/off flag to a field visitor.
 */
#include "platform/RectMask.h"

#include "platform/Fields.h"

namespace Vantry::Platform {

void RectMask::Fields(FieldVisitor& v) {
    v.Field("enabled", m_enabled);
}

}  // namespace Vantry::Platform
