/*
 * Counts between zero and a capacity, and Reset returns to a remembered starting count.
 */
#pragma once

#include <cstdint>

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Generic {

// A bounded counter. Add tests for equality with the capacity, so a count set above it keeps counting.
class CapacityData {
public:
    CapacityData() = default;
    explicit CapacityData(std::int32_t max) : m_max(max) {}
    CapacityData(std::int32_t max, std::int32_t cur) : m_max(max), m_cur(cur), m_initCur(cur) {}
    // A copy takes the current count as its starting count: copying one that started at 0 and
    // stands at 3 gives a copy that resets to 3. Assignment keeps the source's starting count
    // instead.
    CapacityData(const CapacityData& other)
        : m_max(other.m_max), m_cur(other.m_cur), m_initCur(other.m_cur) {}
    CapacityData& operator=(const CapacityData& other) = default;

    std::int32_t Max() const { return m_max; }
    // Leaves the count as it is, even when it is above the new capacity.
    void SetMax(std::int32_t max) { m_max = max; }
    std::int32_t Cur() const { return m_cur; }
    std::int32_t InitCur() const { return m_initCur; }

    bool IsAny() const { return m_cur > 0; }
    bool IsFull() const { return m_cur == m_max; }
    bool Add();
    bool Remove();
    void Reset() { m_cur = m_initCur; }

    void Fields(Platform::FieldVisitor& v);

private:
    std::int32_t m_max = 0;
    std::int32_t m_cur = 0;
    std::int32_t m_initCur = 0;
};

}  // namespace Vantry::Generic
