#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Vantry::Tween {

// The values one tween node moves: at most four floats (a colour), held inline so that copying them between
// nodes, lerpers and targets never touches the heap. Longer inputs keep their first four values.
class TweenValues {
public:
    static constexpr std::size_t kCapacity = 4;

    TweenValues() = default;
    TweenValues(std::initializer_list<float> values)
        : TweenValues(std::span<const float>(values.begin(), values.size())) {}
    explicit TweenValues(std::span<const float> values) {
        m_size = static_cast<std::uint8_t>(std::min(values.size(), kCapacity));
        std::copy_n(values.begin(), m_size, m_values.begin());
    }

    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    void Resize(std::size_t n) {
        const std::size_t size = std::min(n, kCapacity);
        for (std::size_t i = m_size; i < size; ++i) {
            m_values[i] = 0.0f;
        }
        m_size = static_cast<std::uint8_t>(size);
    }
    float operator[](std::size_t i) const { return m_values[i]; }
    float& operator[](std::size_t i) { return m_values[i]; }
    // The value at i, or `fallback` past the end.
    float At(std::size_t i, float fallback = 0.0f) const { return i < m_size ? m_values[i] : fallback; }
    std::span<const float> Span() const { return {m_values.data(), m_size}; }
    const float* begin() const { return m_values.data(); }
    const float* end() const { return m_values.data() + m_size; }

    bool operator==(const TweenValues& o) const {
        return m_size == o.m_size && std::equal(begin(), end(), o.begin());
    }

private:
    std::array<float, kCapacity> m_values{};
    std::uint8_t m_size = 0;
};

}  // namespace Vantry::Tween
