/*
 * Hands both cell coordinates to a field visitor under fixed names.
 */
#include "util/GridData.h"

#include "platform/Fields.h"

namespace Vantry::Generic {

void GridData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_row", m_row);
    v.Field("m_col", m_col);
}

}  // namespace Vantry::Generic
