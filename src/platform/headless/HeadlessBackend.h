#pragma once

#include <string>
#include <vector>

#include "platform/IBackend.h"

namespace Vantry::Platform {

// No window: a fixed screen size, input scripted by the caller, and pictures of a frame on request.
class HeadlessBackend : public IBackend {
public:
    explicit HeadlessBackend(Vector2 screen = {1280, 800}) : m_screen(screen) {}

    Vector2 ScreenSize() const override { return m_screen; }
    void SetScreenSize(Vector2 s) { m_screen = s; }
    void PollInput(std::vector<InputEvent>& out) override;
    void Present(const Stage&, Resources&) override {}

    // Scripted input, delivered at the next frame. Positions are screen pixels, origin lower-left, y up.
    void Down(Vector2 pos, int finger = 0);
    void Move(Vector2 pos, int finger = 0);
    void Up(Vector2 pos, int finger = 0);
    void PressKey(Key key);
    void Queue(const InputEvent& ev) { m_queue.push_back(ev); }

private:
    Vector2 m_screen;
    std::vector<InputEvent> m_queue;
};

}  // namespace Vantry::Platform
