/*
 * Turns SDL events into the game's input events, with positions in drawable pixels measured from
 * the bottom left, y upwards. The mouse is pointer -1 and acts only while its left button is held;
 * fingers get ids from 0 up. Map remembers the held button and fingers so that moves and releases
 * are passed on only for a pointer whose press was. The window and pixel sizes must be current
 * before Map is called, as positions are scaled with them.
 */
#include "platform/sdl/SdlInputMapper.h"

#include <algorithm>

namespace Vantry::Platform {

Key SdlInputMapper::MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // Needs the letters of Key to be consecutive from A: SDLK_d is 3 past SDLK_a and so gives
        // Key::A + 3.
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    }
    switch (key) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return Key::Back;
        default:
            return Key::Unknown;
    }
}

// With a window of 800x600 and 1600x1200 pixels, the point (100, 50) becomes (200, 1200 - 100) =
// (200, 1100). A window side of 0 takes scale 1 instead of dividing by zero.
Vector2 SdlInputMapper::FromWindow(float x, float y) const {
    const float sx = m_window.x > 0 ? m_pixels.x / m_window.x : 1.0f;
    const float sy = m_window.y > 0 ? m_pixels.y / m_window.y : 1.0f;
    return {x * sx, m_pixels.y - y * sy};
}

// SDL gives finger positions as fractions of the window, so the window's size is not needed:
// (0.25, 0.25) on 1600x1200 pixels is (400, 900). Values outside 0 to 1 are held at the edge.
Vector2 SdlInputMapper::FromFinger(float x, float y) const {
    return {std::clamp(x, 0.0f, 1.0f) * m_pixels.x, (1.0f - std::clamp(y, 0.0f, 1.0f)) * m_pixels.y};
}

// Both ids must match, so equal finger ids on two touch devices stay apart. The pointer is good
// only until m_fingers is next added to or erased from.
SdlInputMapper::Finger* SdlInputMapper::FindFinger(SDL_TouchID touch, SDL_FingerID finger) {
    for (auto& f : m_fingers) {
        if (f.touch == touch && f.finger == finger) {
            return &f;
        }
    }
    return nullptr;
}

// The smallest id not held: with 0 and 2 down, the next finger gets 1. An id is used again once
// its finger is lifted.
int SdlInputMapper::FreeFingerId() const {
    int id = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) { return f.id == id; })) {
        ++id;
    }
    return id;
}

void SdlInputMapper::Map(const SDL_Event& ev, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (ev.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back({T::Quit, -1, {}, Key::Unknown});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Releases go out before Background, so pointers are already up when it is handled.
            ReleaseAll(out);
            out.push_back({T::Background, -1, {}, Key::Unknown});
            break;
        case SDL_KEYDOWN:
            if (ev.key.repeat == 0) {
                const Key k = MapKey(ev.key.keysym.sym);
                if (k != Key::Unknown) {
                    out.push_back({T::KeyDown, -1, {}, k});
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as fingers; their mouse copies would make a second pointer.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                m_mouseDown = true;
                m_mouseLast = FromWindow(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                out.push_back({T::PointerDown, -1, m_mouseLast, Key::Unknown});
            }
            break;
        // Movement without the button held sends nothing.
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID && m_mouseDown) {
                m_mouseLast = FromWindow(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                out.push_back({T::PointerMove, -1, m_mouseLast, Key::Unknown});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not passed on, or was already ended by ReleaseAll, is
            // dropped.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                m_mouseLast = FromWindow(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                out.push_back({T::PointerUp, -1, m_mouseLast, Key::Unknown});
            }
            break;
        case SDL_FINGERDOWN: {
            // A second press of a finger already held would give it a second id, so it is ignored.
            if (FindFinger(ev.tfinger.touchId, ev.tfinger.fingerId) != nullptr) {
                break;
            }
            const Vector2 p = FromFinger(ev.tfinger.x, ev.tfinger.y);
            const int id = FreeFingerId();
            m_fingers.push_back({ev.tfinger.touchId, ev.tfinger.fingerId, id, p});
            out.push_back({T::PointerDown, id, p, Key::Unknown});
            break;
        }
        case SDL_FINGERMOTION:
            if (Finger* f = FindFinger(ev.tfinger.touchId, ev.tfinger.fingerId)) {
                f->last = FromFinger(ev.tfinger.x, ev.tfinger.y);
                out.push_back({T::PointerMove, f->id, f->last, Key::Unknown});
            }
            break;
        case SDL_FINGERUP:
            if (Finger* f = FindFinger(ev.tfinger.touchId, ev.tfinger.fingerId)) {
                out.push_back({T::PointerUp, f->id, FromFinger(ev.tfinger.x, ev.tfinger.y), Key::Unknown});
                // Erased only after the event has been built from `f`, which points into the
                // vector; subtracting data() gives its index.
                m_fingers.erase(m_fingers.begin() + (f - m_fingers.data()));
            }
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.push_back({T::Quit, -1, {}, Key::Unknown});
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The real releases may go to another window, which would leave pointers held
                // here.
                ReleaseAll(out);
            } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                out.push_back({T::Background, -1, {}, Key::Unknown});
            }
            break;
        default:
            break;
    }
}

// Ends each held pointer at its last known position and forgets it, so that a real release
// arriving later is not sent a second time.
void SdlInputMapper::ReleaseAll(std::vector<InputEvent>& out) {
    if (m_mouseDown) {
        m_mouseDown = false;
        out.push_back({InputEvent::Type::PointerUp, -1, m_mouseLast, Key::Unknown});
    }
    for (const auto& f : m_fingers) {
        out.push_back({InputEvent::Type::PointerUp, f.id, f.last, Key::Unknown});
    }
    m_fingers.clear();
}

}  // namespace Vantry::Platform
