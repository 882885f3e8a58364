#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "util/Waypoint.h"

namespace Vantry::Generic {

// A path of straight segments between consecutive points, walked forwards or backwards. A repeated point
// makes a segment of no length, walked like any other (a pause); a path without any segment never moves.
class CPathwayable {
public:
    using Vector2 = Platform::Vector2;

    CPathwayable(std::span<const Vector2> points, float speed);

    // True while the path goes on; false once its end (or its start, backwards) is reached.
    bool Moving(float dt, bool isBackwards);
    void Reset();
    // Puts the path on the segment whose middle is nearest to `curPos`, at the matching progress; the
    // segments before it are walked, those after it not begun.
    void SetProgress(Vector2 curPos);
    // Selects, and returns the index of, the segment whose middle is nearest; the earlier on a tie. -1 when
    // the path has no segment.
    std::int32_t GetNearestPoint(Vector2 curPos);

    Vector2 Cur() const { return m_cur; }
    std::int32_t CurIdx() const { return m_curIdx; }
    const std::vector<Waypoint>& WayPoints() const { return m_wayPoints; }

private:
    std::vector<Waypoint> m_wayPoints;
    std::int32_t m_curIdx = 0;
    Vector2 m_cur;
};

}  // namespace Vantry::Generic
