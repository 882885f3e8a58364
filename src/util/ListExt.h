/*
 * Small generic operations on vectors: checked swapping, shuffling, comparison and picking the
 * first usable element. Shuffling draws from the caller's generator, or from a fresh unseeded one,
 * and changes the list in place; comparisons rely on the element type's equality.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "util/CRandom.h"
#include "util/MathExtensions.h"

namespace Vantry::Generic {

class ListExt {
public:
    // False, changing nothing, when an index is outside the list.
    template <class T>
    static bool Swap(std::vector<T>& list, size_t indexA, size_t indexB) {
        if (indexA >= list.size() || indexB >= list.size()) {
            return false;
        }
        std::swap(list[indexA], list[indexB]);
        return true;
    }
    // Fisher-Yates from the back.
    template <class T>
    static void Shuffle(std::vector<T>& list, CRandom& random) {
        // Each pass settles position n - 1 with an element from 0 to n - 1, itself included. Lists
        // of zero or one element draw nothing.
        for (size_t n = list.size(); n > 1; --n) {
            const auto k = static_cast<size_t>(random.Next(0, static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        // A new generator per call means the order cannot be reproduced; pass a generator when it
        // must be.
        CRandom random = MathExtensions::GetRandom();
        Shuffle(list, random);
    }
    template <class T>
    static bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
        return list1 == list2;
    }
    // Tests that each item of list2 occurs somewhere in list1, without counting repeats: {1, 2}
    // contains {1, 1} even when equal sizes are required. An empty list2 passes unless the size
    // check rejects it.
    template <class T>
    static bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
        if (shouldSameSize && list1.size() != list2.size()) {
            return false;
        }
        return std::all_of(list2.begin(), list2.end(), [&list1](const T& item) {
            return std::find(list1.begin(), list1.end(), item) != list1.end();
        });
    }
    // The first element that is not null, or null.
    template <class T>
    static T* GetNullable(const std::vector<T*>& list) {
        for (T* item : list) {
            if (item != nullptr) {
                return item;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::optional<T> GetNullable(const std::vector<std::optional<T>>& list) {
        for (const auto& item : list) {
            if (item.has_value()) {
                return item;
            }
        }
        return std::nullopt;
    }
};

}  // namespace Vantry::Generic
