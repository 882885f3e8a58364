#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "util/CRandom.h"

namespace Vantry::Generic {

// Number helpers shared by the whole framework. Single precision throughout.
class MathExtensions {
public:
    template <class T>
    static T Clamp(T val, T lower, T upper) {
        if (val < lower) {
            return lower;
        }
        if (val > upper) {
            return upper;
        }
        return val;
    }
    // Two decimals, halves to even.
    static float Round(float f);
    // Index of the element nearest to `candidate`, the earlier one on a tie; none for an empty list.
    static std::optional<size_t> GetNearestIndexf(float candidate, std::span<const float> list);
    static std::optional<size_t> GetNearestIndexi(int candidate, std::span<const int> list);
    static std::optional<float> GetNearestPointf(float candidate, std::span<const float> list);
    static std::optional<int> GetNearestPointi(int candidate, std::span<const int> list);
    // Degrees of the direction (x, y) plus the offset, wrapped below 360.
    static float AngleBetween(float x, float y, float angleOffset);
    static float ClampAngle(float angle, float min, float max);
    static int Flip(int i) { return -i; }
    static float Flip(float f) { return -f; }
    template <class T>
    static bool IsWithin(T val, T lower, T upper) {
        return lower <= val && val <= upper;
    }
    // A generator seeded unpredictably, one per component.
    static CRandom GetRandom() { return CRandom::Unseeded(); }
    // `count` integers, each in [min, max).
    static std::vector<int> GetRandomValue(int min, int max, int count, CRandom& random);
    // Distinct integers in [min, max) outside `exception`, in the order drawn. Asking for more than the range
    // holds gives every value there is.
    static std::vector<int> GetUniqueRandomValue(int min, int max, int count, CRandom& random,
                                                 std::span<const int> exception = {});
    // The same values in an array of length `count`, padded with 0.
    static std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, CRandom& random,
                                                    std::span<const int> exception = {});
    // "M:SS", minutes within the hour.
    static std::string SecToString(int sec);
};

}  // namespace Vantry::Generic
