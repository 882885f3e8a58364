#pragma once

#include <cstdint>

namespace Vantry::Platform {
class FieldVisitor;
}

namespace Vantry::Generic {

// A grid cell. Index 0 is the row; any other index is the column.
struct GridData {
    std::int32_t m_row = 0;
    std::int32_t m_col = 0;

    GridData() = default;
    GridData(std::int32_t r, std::int32_t c) : m_row(r), m_col(c) {}

    bool IsEqual(const GridData& other) const { return m_row == other.m_row && m_col == other.m_col; }
    std::int32_t& operator[](int index) { return index == 0 ? m_row : m_col; }
    std::int32_t operator[](int index) const { return index == 0 ? m_row : m_col; }

    void Fields(Platform::FieldVisitor& v);
};

}  // namespace Vantry::Generic
