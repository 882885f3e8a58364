/*
 * Numeric helpers for rounding, nearest-element lookup, angles, random integers and clock text.
 * The nearest-point functions build on the index functions, which share one template. Random draws
 * advance the generator passed in, so results depend on its state and on the order of calls.
 * Distinct draws choose between two methods by the width of the range, and the array form pads
 * their result to a fixed length.
 */
#include "util/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_set>

namespace Vantry::Generic {

float MathExtensions::Round(float f) {
    // nearbyint follows the default rounding mode, which is to nearest with ties to even.
    return std::nearbyint(f * 100.0f) / 100.0f;
}

namespace {
template <class T>
std::optional<size_t> NearestIndex(T candidate, std::span<const T> list) {
    if (list.empty()) {
        return std::nullopt;
    }
    size_t best = 0;
    // Distances are taken in double so that two far-apart ints cannot overflow when subtracted.
    auto bestDist = std::abs(static_cast<double>(list[0]) - static_cast<double>(candidate));
    for (size_t i = 1; i < list.size(); ++i) {
        const auto d = std::abs(static_cast<double>(list[i]) - static_cast<double>(candidate));
        // The strict comparison keeps the earlier element on a tie: for 2 in {1, 3} the index is
        // 0.
        if (d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}
}  // namespace

std::optional<size_t> MathExtensions::GetNearestIndexf(float candidate, std::span<const float> list) {
    return NearestIndex<float>(candidate, list);
}

std::optional<size_t> MathExtensions::GetNearestIndexi(int candidate, std::span<const int> list) {
    return NearestIndex<int>(candidate, list);
}

std::optional<float> MathExtensions::GetNearestPointf(float candidate, std::span<const float> list) {
    const auto i = GetNearestIndexf(candidate, list);
    return i ? std::optional<float>(list[*i]) : std::nullopt;
}

std::optional<int> MathExtensions::GetNearestPointi(int candidate, std::span<const int> list) {
    const auto i = GetNearestIndexi(candidate, list);
    return i ? std::optional<int>(list[*i]) : std::nullopt;
}

float MathExtensions::AngleBetween(float x, float y, float angleOffset) {
    // atan2 gives -180 to 180 degrees before the offset. Direction (0, -1) with no offset gives
    // -90, which becomes 270; (-1, 0) with offset 270 gives 450, which fmod brings to 90.
    float angle = std::atan2(y, x) * 57.29578f + angleOffset;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    return std::fmod(angle, 360.0f);
}

// At most one turn is added or removed before clamping, so -30 becomes 330 and is then held
// against min and max. Exactly 360 is left alone.
float MathExtensions::ClampAngle(float angle, float min, float max) {
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Clamp(angle, min, max);
}

std::vector<int> MathExtensions::GetRandomValue(int min, int max, int count, CRandom& random) {
    std::vector<int> out;
    // A negative count must become 0 before the cast, or it would turn into a huge reservation.
    // The loop then adds nothing.
    out.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        out.push_back(random.Next(min, max));
    }
    return out;
}

std::vector<int> MathExtensions::GetUniqueRandomValue(int min, int max, int count, CRandom& random,
                                                      std::span<const int> exception) {
    count = Clamp(count, 0, std::max(max, 0));
    const std::unordered_set<int> excluded(exception.begin(), exception.end());
    // Widened to 64 bits because max - min can exceed an int. An empty or reversed range gives 0
    // and so an empty result.
    const std::int64_t span = std::max<std::int64_t>(0, static_cast<std::int64_t>(max) - min);
    // Small ranges draw from the list of what is left, so asking for more than exists ends.
    constexpr std::int64_t kListLimit = 1 << 16;
    std::vector<int> out;
    if (span <= kListLimit) {
        std::vector<int> left;
        for (std::int64_t v = min; v < max; ++v) {
            if (excluded.count(static_cast<int>(v)) == 0) {
                left.push_back(static_cast<int>(v));
            }
        }
        const size_t want = std::min(static_cast<size_t>(count), left.size());
        for (size_t i = 0; i < want; ++i) {
            // A partial shuffle: slot i takes a random element from i onwards, and later steps
            // never look back, so nothing repeats. With {3, 4, 5} and k = 2 first, 5 is output and
            // the next draw chooses between 4 and 3.
            const auto k = i + static_cast<size_t>(random.Next(0, static_cast<int>(left.size() - i)));
            std::swap(left[i], left[k]);
            out.push_back(left[i]);
        }
        return out;
    }
    // A large range: rejection sampling, bounded by what the range holds outside the exceptions.
    std::int64_t available = span;
    // The set has already merged duplicate exceptions, so each one inside the range is subtracted
    // once.
    for (int e : excluded) {
        if (e >= min && e < max) {
            --available;
        }
    }
    const auto want =
        static_cast<size_t>(std::min<std::int64_t>(count, std::max<std::int64_t>(available, 0)));
    std::unordered_set<int> seen;
    // This ends because want never exceeds the number of values that can be accepted. Repeats and
    // exceptions cost a draw but add nothing.
    while (out.size() < want) {
        const int v = random.Next(min, max);
        if (excluded.count(v) == 0 && seen.insert(v).second) {
            out.push_back(v);
        }
    }
    return out;
}

std::vector<int> MathExtensions::GetUniqueRandomValueArr(int min, int max, int count, CRandom& random,
                                                         std::span<const int> exception) {
    std::vector<int> out = GetUniqueRandomValue(min, max, count, random, exception);
    // Drawing 2 values from [0, 2) for a count of 4 might give {1, 0, 0, 0}; padding cannot be
    // told from a drawn 0.
    out.resize(static_cast<size_t>(std::max(count, 0)), 0);
    return out;
}

std::string MathExtensions::SecToString(int sec) {
    char buf[32];
    // Whole hours are dropped: 3725 seconds prints as "2:05".
    std::snprintf(buf, sizeof buf, "%d:%02d", (sec % 3600) / 60, sec % 60);
    return buf;
}

}  // namespace Vantry::Generic
