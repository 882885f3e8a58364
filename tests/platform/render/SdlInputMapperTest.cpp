/*
 * Hand-built SDL events go through an SdlInputMapper and the InputEvents that come out are
 * compared with the expected ones. The helpers fill in one SDL event each, and Mapper holds a
 * single mapper for a whole test. That mapper remembers the pressed button and the fingers that
 * are down, so the order of the Feed calls matters: a move yields an event only after its press.
 * Positions go in as window points or shares of the window with y down, and come out as pixels
 * with y up.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlInputMapper.h"

using namespace Vantry::Platform;
using T = InputEvent::Type;

namespace {

// Motion and button data are separate members of the SDL_Event union, so only the one that belongs
// to the type is filled. For a motion the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// x and y are shares of the window from 0 to 1, measured from the top left. A finger is identified
// by touch and id together.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

struct Mapper {
    SdlInputMapper mapper;
    std::vector<InputEvent> out;
    // A 640x400 window drawn at 1280x800 pixels (a high-density display).
    Mapper() { mapper.SetSizes({640, 400}, {1280, 800}); }
    // The list is emptied first, so the result holds the events of this call alone. It is returned
    // as a copy, which a later Feed leaves unchanged.
    std::vector<InputEvent> Feed(const SDL_Event& e) {
        out.clear();
        mapper.Map(e, out);
        return out;
    }
};

// The size check protects got[0]. A failed ASSERT leaves only this helper; the calling test goes
// on.
void ExpectEvent(const std::vector<InputEvent>& got, T type, int pointer, Vector2 pos) {
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, type);
    EXPECT_EQ(got[0].pointerId, pointer);
    EXPECT_FLOAT_EQ(got[0].position.x, pos.x);
    EXPECT_FLOAT_EQ(got[0].position.y, pos.y);
}

}  // namespace

TEST(SdlInputMapper, TheLeftButtonIsPointerMinusOneInPixelsWithYUp) {
    Mapper m;
    // Moving without a button is no pointer at all.
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEMOTION, 10, 10)).empty());
    // Two pixels per point: (100, 50) becomes (200, 100) from the top, and 800 - 100 = 700 from
    // the bottom.
    ExpectEvent(m.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50)), T::PointerDown, -1, {200, 700});
    ExpectEvent(m.Feed(Mouse(SDL_MOUSEMOTION, 110, 60)), T::PointerMove, -1, {220, 680});
    ExpectEvent(m.Feed(Mouse(SDL_MOUSEBUTTONUP, 120, 400)), T::PointerUp, -1, {240, 0});
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEMOTION, 10, 10)).empty());
}

TEST(SdlInputMapper, OtherButtonsAndMouseCopiesOfTouchesAreIgnored) {
    Mapper m;
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)).empty());
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEMOTION, 1, 1, 0, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    // A real press still works, and an up from a touch copy does not end it.
    EXPECT_EQ(m.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1)).size(), 1u);
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    // The move still yields an event, which proves that the real button is still held.
    EXPECT_EQ(m.Feed(Mouse(SDL_MOUSEMOTION, 2, 2)).size(), 1u);
}

TEST(SdlInputMapper, FingersAreSeparatePointersPlacedByTheirShareOfTheWindow) {
    Mapper m;
    // 0.25 * 1280 = 320, and (1 - 0.25) * 800 = 600.
    ExpectEvent(m.Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f)), T::PointerDown, 0, {320, 600});
    // This finger id does not fit in 32 bits, so cutting it short would lose the finger.
    ExpectEvent(m.Feed(Finger(SDL_FINGERDOWN, 12345678901LL, 0.5f, 1.0f)), T::PointerDown, 1, {640, 0});
    ExpectEvent(m.Feed(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f)), T::PointerMove, 0, {640, 400});
    ExpectEvent(m.Feed(Finger(SDL_FINGERUP, 77, 0.75f, 0.5f)), T::PointerUp, 0, {960, 400});
    // A new finger takes the free id; the held one keeps its own.
    ExpectEvent(m.Feed(Finger(SDL_FINGERDOWN, 5, 0, 0)), T::PointerDown, 0, {0, 800});
    ExpectEvent(m.Feed(Finger(SDL_FINGERMOTION, 12345678901LL, 0.5f, 0.5f)), T::PointerMove, 1, {640, 400});
    // Same finger number on another touch device: another pointer.
    ExpectEvent(m.Feed(Finger(SDL_FINGERDOWN, 5, 0, 0, 2)), T::PointerDown, 2, {0, 800});
    // Moves and ups of fingers never seen going down are dropped.
    EXPECT_TRUE(m.Feed(Finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(m.Feed(Finger(SDL_FINGERUP, 999, 0.5f, 0.5f)).empty());
    // Still down are the long id and finger 5 on both devices; 77 was lifted and 999 never
    // counted.
    EXPECT_EQ(m.mapper.FingersDown(), 3u);
}

TEST(SdlInputMapper, LosingTheFocusLiftsEveryPointer) {
    Mapper m;
    m.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    m.Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const auto ups = m.Feed(focus);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0].type, T::PointerUp);
    EXPECT_EQ(ups[0].pointerId, -1);
    // A focus event carries no position, so the lift is reported where the mouse was last seen:
    // 800 - 2 * 50 = 700.
    EXPECT_FLOAT_EQ(ups[0].position.y, 700);
    EXPECT_EQ(ups[1].type, T::PointerUp);
    EXPECT_EQ(ups[1].pointerId, 0);
    EXPECT_TRUE(m.Feed(Mouse(SDL_MOUSEMOTION, 1, 1)).empty());
    EXPECT_EQ(m.mapper.FingersDown(), 0u);
}

TEST(SdlInputMapper, KeysAndQuit) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const Case cases[] = {{SDLK_a, Key::A},           {SDLK_m, Key::M},
                          {SDLK_z, Key::Z},           {SDLK_SPACE, Key::Space},
                          {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                          {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Back},
                          {SDLK_AC_BACK, Key::Back}};
    Mapper m;
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        const auto got = m.Feed(KeyDown(c.sdl));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].type, T::KeyDown);
        EXPECT_EQ(got[0].key, c.key);
    }
    EXPECT_TRUE(m.Feed(KeyDown(SDLK_a, 1)).empty()) << "a held key repeats nothing";
    EXPECT_TRUE(m.Feed(KeyDown(SDLK_F1)).empty());
    EXPECT_TRUE(m.Feed(KeyDown(SDLK_0)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto got = m.Feed(quit);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, T::Quit);
}

TEST(SdlInputMapper, GoingToTheBackgroundOrBeingEndedByTheSystem) {
    Mapper m;
    SDL_Event e{};
    e.type = SDL_APP_TERMINATING;
    auto got = m.Feed(e);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, T::Quit);
    // A finger still down is lifted first: nothing is held while the game is away.
    m.Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // One event gives two results, and their order counts: the lift must come before Background.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    got = m.Feed(e);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, T::PointerUp);
    EXPECT_EQ(got[1].type, T::Background);
    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    got = m.Feed(e);
    // The finger was already lifted by the previous event, so no second PointerUp may appear.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, T::Background);
}
