/*
 * Hands each setting of a sound request to the visitor under its member name, so one list serves
 * whatever visitor comes.
 */
#include "audio/SfxData.h"

#include "platform/Fields.h"

namespace Vantry::Audio {

void SfxData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_sfxName", m_sfxName);
    v.Field("m_loopCount", m_loopCount);
    v.Field("m_isFadeOnPlay", m_isFadeOnPlay);
    v.Field("m_delay", m_delay);
    v.Field("m_shouldUnique", m_shouldUnique);
    v.Field("m_shouldStop", m_shouldStop);
}

}  // namespace Vantry::Audio
