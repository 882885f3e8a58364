/*
 * Shows a scene's list of playlist entries to a field visitor.
 */
#include "audio/BgmLevelsData.h"

#include "platform/Fields.h"

namespace Vantry::Audio {

void BgmLevelsData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_bgmLevels", m_bgmLevels);
}

}  // namespace Vantry::Audio
