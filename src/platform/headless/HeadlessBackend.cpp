#include "platform/headless/HeadlessBackend.h"

namespace Vantry::Platform {

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
    out.insert(out.end(), m_queue.begin(), m_queue.end());
    m_queue.clear();
}

void HeadlessBackend::Down(Vector2 pos, int finger) {
    m_queue.push_back({InputEvent::Type::PointerDown, finger, pos, Key::Unknown});
}

void HeadlessBackend::Move(Vector2 pos, int finger) {
    m_queue.push_back({InputEvent::Type::PointerMove, finger, pos, Key::Unknown});
}

void HeadlessBackend::Up(Vector2 pos, int finger) {
    m_queue.push_back({InputEvent::Type::PointerUp, finger, pos, Key::Unknown});
}

void HeadlessBackend::PressKey(Key key) {
    m_queue.push_back({InputEvent::Type::KeyDown, -1, {}, key});
}

}  // namespace Vantry::Platform
