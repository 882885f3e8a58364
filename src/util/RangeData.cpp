/*
 * Draws a random value between two bounds, clamping them in place before the first draw. The
 * clamped flag is visited together with the bounds, so the two must be kept in step.
 */
#include "util/RangeData.h"

#include <cmath>

#include "platform/Fields.h"
#include "util/CRandom.h"
#include "util/FloatCompare.h"

namespace Vantry::Generic {

namespace {
float ClampTo(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

void RangeData::ClampOnce() {
    // Once the flag is set, bounds changed later are not clamped again.
    if (m_hasClamped) {
        return;
    }
    m_min = ClampTo(m_min, kLowest, kHighest);
    // The upper bound is clamped against the already clamped lower one, so reversed bounds 5 and 2
    // become 5 and 5, and the draw returns 5.
    m_max = ClampTo(m_max, m_min, kHighest);
    m_hasClamped = true;
}

float RangeData::GetRand() {
    CRandom random = CRandom::Unseeded();
    return GetRand(random);
}

float RangeData::GetRand(CRandom& random) {
    ClampOnce();
    if (Approximately(m_min, m_max)) {
        return m_max;
    }
    const float value = m_min + random.NextFloat() * (m_max - m_min);
    // Rounding may land on the top; the range is half-open.
    return value < m_max ? value : std::nextafter(m_max, m_min);
}

void RangeData::Fields(Platform::FieldVisitor& v) {
    v.Field("m_min", m_min);
    v.Field("m_max", m_max);
    v.Field("m_hasClamped", m_hasClamped);
}

}  // namespace Vantry::Generic
