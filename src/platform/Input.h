#pragma once

#include <array>
#include <cstddef>

#include "platform/Key.h"

namespace Vantry::Platform {

// Keys that went down this frame, and whether a finger touched the screen.
class Input {
public:
    bool GetKeyDown(Key key) const { return m_down[static_cast<size_t>(key)]; }
    void Press(Key key) { m_down[static_cast<size_t>(key)] = true; }
    // A finger went down this frame.
    bool PointerPressed() const { return m_pointerPressed; }
    void PressPointer() { m_pointerPressed = true; }
    // Fingers on the screen after this frame's input.
    int PointersHeld() const { return m_pointersHeld; }
    void SetPointersHeld(int n) { m_pointersHeld = n; }
    void NewFrame() {
        m_down.fill(false);
        m_pointerPressed = false;
    }

private:
    std::array<bool, static_cast<size_t>(Key::Count)> m_down{};
    bool m_pointerPressed = false;
    int m_pointersHeld = 0;
};

}  // namespace Vantry::Platform
