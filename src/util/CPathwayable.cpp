/*
 * Walks a chain of segments one at a time, with m_curIdx naming the active one. Moving advances
 * that segment, takes over its position and changes the index when the segment ends. SetProgress
 * enters the path at a given position by way of Reset and GetNearestPoint.
 */
#include "util/CPathwayable.h"

#include <string>

#include "platform/Log.h"
#include "util/MathExtensions.h"

namespace Vantry::Generic {

CPathwayable::CPathwayable(std::span<const Vector2> points, float speed) {
    // Adding to i rather than subtracting from the size keeps an empty span from wrapping around.
    // Four points give three segments, a single point none.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        m_wayPoints.emplace_back(points[i], points[i + 1], speed);
    }
    if (!points.empty()) {
        m_cur = points[0];
    }
    if (m_wayPoints.empty()) {
        Platform::Log::Warning("Path of " + std::to_string(points.size()) +
                               " points has no segment to move along; it stays put");
    }
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
    if (m_wayPoints.empty()) {
        return false;
    }
    Waypoint& seg = m_wayPoints[static_cast<size_t>(m_curIdx)];
    const bool inProgress = seg.Moving(dt, isBackwards);
    m_cur = seg.Cur();
    if (inProgress) {
        return true;
    }
    // With three segments last is 2: finishing segment 1 forwards selects 2 and returns true,
    // finishing 2 returns false and keeps the index. A newly selected segment takes its first step
    // on the next call.
    const auto last = static_cast<std::int32_t>(m_wayPoints.size()) - 1;
    if ((!isBackwards && m_curIdx == last) || (isBackwards && m_curIdx == 0)) {
        return false;
    }
    m_curIdx = MathExtensions::Clamp(m_curIdx + (isBackwards ? -1 : 1), 0, last);
    return true;
}

void CPathwayable::Reset() {
    m_curIdx = 0;
    for (auto& w : m_wayPoints) {
        w.Reset();
    }
}

std::int32_t CPathwayable::GetNearestPoint(Vector2 curPos) {
    if (m_wayPoints.empty()) {
        return -1;
    }
    size_t best = 0;
    float bestDist = Vector2::Distance(m_wayPoints[0].Mid(), curPos);
    for (size_t i = 1; i < m_wayPoints.size(); ++i) {
        const float d = Vector2::Distance(m_wayPoints[i].Mid(), curPos);
        if (d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    m_curIdx = static_cast<std::int32_t>(best);
    return m_curIdx;
}

void CPathwayable::SetProgress(Vector2 curPos) {
    // Clears old progress first, so that the segments after the chosen one count as not begun.
    Reset();
    const std::int32_t idx = GetNearestPoint(curPos);
    if (idx < 0) {
        return;
    }
    // The segments before it count as walked, so a way back runs along them rather than jumping to the start.
    for (std::int32_t i = 0; i < idx; ++i) {
        m_wayPoints[static_cast<size_t>(i)].SetProgress(1.0f);
    }
    Waypoint& seg = m_wayPoints[static_cast<size_t>(idx)];
    // A repeated point makes a segment of no length: at its point it counts as not begun (never 0 / 0).
    const float distance = Vector2::Distance(seg.Min(), curPos);
    const float length = seg.Length();
    // The straight distance from the segment's start is measured against its length: 4 away on a
    // length of 10 gives 0.4, and 12 away gives 1.2, which is clamped to 1.
    const float progress = length > 0.0f ? distance / length : (distance > 0.0f ? 1.0f : 0.0f);
    seg.SetProgress(MathExtensions::Clamp(progress, 0.0f, 1.0f));
}

}  // namespace Vantry::Generic
