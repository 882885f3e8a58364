/*
 * Shows a playlist entry's members to a field visitor, each under its own name as key.
 */
#include "audio/BgmLevelData.h"

#include "platform/Fields.h"

namespace Vantry::Audio {

void BgmLevelData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_name", m_name);
    v.Field("m_loopCount", m_loopCount);
    v.Field("m_isFadeOnStart", m_isFadeOnStart);
    v.Field("m_fadeSpeed", m_fadeSpeed);
}

}  // namespace Vantry::Audio
