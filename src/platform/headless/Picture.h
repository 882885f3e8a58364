#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantry::Platform {

// One pixel, 8 bits per channel, not premultiplied.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

// An RGBA picture in memory: rows stored top row first, four bytes a pixel.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width <= 0 || m_height <= 0; }

    // A pixel by screen position: x from the left, y from the bottom (y up, like every position in the
    // engine). Transparent black outside the picture.
    Rgba PixelAt(int x, int y) const { return PixelAtRow(x, m_height - 1 - y); }
    // A pixel by row from the top, as the rows are stored.
    Rgba PixelAtRow(int x, int row) const;
    void SetPixelAtRow(int x, int row, Rgba p);

    std::vector<uint8_t>& Bytes() { return m_bytes; }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

    // False, with the reason in `error`, when the file cannot be written or read.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    static bool LoadPng(const std::string& path, Picture& out, std::string* error = nullptr);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace Vantry::Platform
