#pragma once

#include <array>
#include <cstddef>

#include "platform/Key.h"

namespace Vantry::Platform {

// Keys that went down this frame.
class Input {
public:
    bool GetKeyDown(Key key) const { return m_down[static_cast<size_t>(key)]; }
    void Press(Key key) { m_down[static_cast<size_t>(key)] = true; }
    void NewFrame() { m_down.fill(false); }

private:
    std::array<bool, static_cast<size_t>(Key::Count)> m_down{};
};

}  // namespace Vantry::Platform
