/*
 * Tests the window backend on SDL's real and dummy video drivers, chosen through environment
 * variables that are put back after each test. Creation has to fail with a one-line reason when
 * there is no display. With the dummy driver a window opens without a screen, and the tests draw a
 * stage into it, save the frame and feed events through SDL's own queue.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/Picture.h"
#include "platform/render/RenderScene.h"
#include "platform/sdl/SdlBackend.h"

using namespace Vantry::Platform;

namespace {

// Sets (or, with none, removes) an environment variable for one test.
class EnvVar {
public:
    // The old value is copied into a string, since the pointer from getenv may not survive the
    // setenv that follows. `m_had` tells an unset variable from one set to an empty string, so the
    // destructor restores either exactly.
    EnvVar(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (m_had) {
            m_old = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvVar() {
        if (m_had) {
            setenv(m_name.c_str(), m_old.c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    bool m_had = false;
    std::string m_old;
};

// SDL's video driver for one test; the driver is read when video starts.
struct VideoDriver : EnvVar {
    // Must be declared before the backend is created, which also means the variable is restored
    // after the backend is gone.
    explicit VideoDriver(const char* name) : EnvVar("SDL_VIDEODRIVER", name) {}
};

// A 320 x 200 window on the driver the test has set, or none with the reason added to the test's failure.
std::unique_ptr<SdlBackend> SmallWindow() {
    std::string reason;
    SdlBackendOptions options;
    options.width = 320;
    options.height = 200;
    auto backend = SdlBackend::Create(options, reason);
    // An expectation and not an assertion, because gtest's ASSERT macros can't be used in a
    // function that returns a value. Callers check for null themselves.
    EXPECT_NE(backend, nullptr) << reason;
    return backend;
}

}  // namespace

TEST(SdlBackend, WithoutADisplayTheFactoryGivesNoneAndAOneLineReason) {
    VideoDriver driver("no-such-video-driver");
    std::string reason;
    auto backend = SdlBackend::Create({}, reason);
    EXPECT_EQ(backend, nullptr);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos);
    EXPECT_EQ(reason.rfind("no display", 0), 0u) << reason;
}

TEST(SdlBackend, NeverSettlesForADriverThatDrawsNowhereUnlessAskedTo) {
    VideoDriver driver(nullptr);
    // With both display variables removed there is no desktop to find, which is when a fallback to
    // a driver without output would be tempting. A driver that needs neither variable may still
    // open, so both outcomes are accepted.
    EnvVar display("DISPLAY", nullptr);
    EnvVar wayland("WAYLAND_DISPLAY", nullptr);
    std::string reason;
    auto backend = SdlBackend::Create({}, reason);
    if (backend == nullptr) {
        EXPECT_EQ(reason.rfind("no display", 0), 0u) << reason;
    } else {
        // Read while the backend is alive: SDL gives null when video is not running, and a string
        // can't be made from that.
        const std::string used = SDL_GetCurrentVideoDriver();
        EXPECT_NE(used, "offscreen");
        EXPECT_NE(used, "dummy");
    }
}

TEST(SdlBackend, OpensAWindowDrawsAStageAndReportsQuit) {
    VideoDriver driver("dummy");
    auto backend = SmallWindow();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->ScreenSize(), (Vector2{320, 200}));

    Scour::Testing::RenderScene s;
    Scour::Testing::RenderScene::Box(s.canvas, "Red", {0, 0}, {100, 100}, {1, 0, 0, 1});
    const auto file = std::filesystem::temp_directory_path() / "scour-sdl-backend-frame.png";
    // Asked for before Present, because it applies to the next frame drawn.
    backend->SaveNextFrame(file.string());
    backend->Present(s.world.GetStage(), s.world.Rt().GetResources());
    Picture shot;
    ASSERT_TRUE(Picture::LoadPng(file.string(), shot));
    std::filesystem::remove(file);
    // 100 layout units are 50 pixels at scale 0.5, so the box covers x from 135 to 185 and y from
    // 75 to 125. The centre lies inside it and (10, 10) well outside.
    EXPECT_TRUE(Scour::Testing::ColorNear(shot, 160, 100, {255, 0, 0, 255}));
    EXPECT_TRUE(Scour::Testing::ColorNear(shot, 10, 10, Scour::Testing::kBackground));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<InputEvent> events;
    backend->PollInput(events);
    ASSERT_FALSE(events.empty());
    // The last event is checked because opening the window may have queued others before it.
    EXPECT_EQ(events.back().type, InputEvent::Type::Quit);
}

TEST(SdlBackend, F11SwitchesFullScreenAndTheWindowedSizeIsKept) {
    VideoDriver driver("dummy");
    auto backend = SmallWindow();
    ASSERT_NE(backend, nullptr);
    auto pressF11 = [&] {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        std::vector<InputEvent> events;
        backend->PollInput(events);
        // The window's own key: the game never sees it.
        EXPECT_TRUE(events.empty());
    };
    // Asserted once, as the lines below dereference the placement without looking again.
    ASSERT_TRUE(backend->Placement().has_value());
    EXPECT_FALSE(backend->Placement()->fullscreen);
    pressF11();
    EXPECT_TRUE(backend->Placement()->fullscreen);
    EXPECT_EQ(backend->Placement()->width, 320) << "the size to come back to is the window's";
    EXPECT_EQ(backend->Placement()->height, 200);
    pressF11();
    EXPECT_FALSE(backend->Placement()->fullscreen);
    EXPECT_EQ(backend->Placement()->width, 320);
}
