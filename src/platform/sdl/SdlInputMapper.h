#pragma once

#include <SDL.h>

#include <vector>

#include "platform/InputEvent.h"

namespace Vantry::Platform {

// Turns SDL events into our input events: the left mouse button is pointer -1, each finger a pointer of
// its own, positions in screen pixels with y up.
class SdlInputMapper {
public:
    // The window's size in its own coordinates (mouse positions) and in pixels (the screen).
    void SetSizes(Vector2 window, Vector2 pixels) {
        m_window = window;
        m_pixels = pixels;
    }
    void Map(const SDL_Event& ev, std::vector<InputEvent>& out);
    // Lifts every pointer still down (the window lost the focus, the mouse left it with a button held...).
    void ReleaseAll(std::vector<InputEvent>& out);

    static Key MapKey(SDL_Keycode key);
    size_t FingersDown() const { return m_fingers.size(); }

private:
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int id;
        Vector2 last;
    };
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromFinger(float x, float y) const;
    Finger* FindFinger(SDL_TouchID touch, SDL_FingerID finger);
    // The smallest pointer id no finger holds.
    int FreeFingerId() const;

    Vector2 m_window{1, 1};
    Vector2 m_pixels{1, 1};
    bool m_mouseDown = false;
    Vector2 m_mouseLast;
    std::vector<Finger> m_fingers;
};

}  // namespace Vantry::Platform
