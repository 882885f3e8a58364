#pragma once

#include <algorithm>
#include <string>

#include "platform/Node.h"
#include "platform/Stage.h"
#include "platform/Vector2.h"
#include "testkit/HeadlessWorld.h"
#include "testkit/ScreenLayout.h"

namespace Scour::Testing {

// The lobby's doors stand on a strip that the child drags sideways inside a window across the screen.
inline const std::string kLobbyWindow = "Canvas/Room/Doors";
inline const std::string kLobbyStrip = "Canvas/Room/Doors/Strip";

inline std::string LobbyDoor(const std::string& door) {
    return kLobbyStrip + "/" + door;
}

// Whether `outer` holds `inner`; half a pixel either way is rounding.
inline bool BoxHolds(const ScreenBox& outer, const ScreenBox& inner) {
    return inner.x0 >= outer.x0 - 0.5f && inner.y0 >= outer.y0 - 0.5f && inner.x1 <= outer.x1 + 0.5f &&
           inner.y1 <= outer.y1 + 0.5f;
}

// Whether the whole door shows: inside the strip's window and on the screen.
inline bool LobbyDoorInView(HeadlessWorld& world, const std::string& door) {
    const Vantry::Platform::Vector2 screen = world.Backend().ScreenSize();
    const Vantry::Platform::Node* window = world.GetStage().Find(kLobbyWindow);
    const Vantry::Platform::Node* node = world.GetStage().Find(LobbyDoor(door));
    if (window == nullptr || node == nullptr) {
        return false;
    }
    const ScreenBox box = BoxOnScreen(*node);
    return BoxHolds(BoxOnScreen(*window), box) && BoxHolds(ScreenBox{0, 0, screen.x, screen.y}, box);
}

// Drags the strip with one finger, pressing in the middle of its window, until the door shows whole; a
// few tries, as a child would. False when it never shows. Lets the strip come to rest before and after.
inline bool DragLobbyDoorIntoView(HeadlessWorld& world, const std::string& door, float dt) {
    const Vantry::Platform::Vector2 screen = world.Backend().ScreenSize();
    const int settle = static_cast<int>(1.5f / dt);
    world.Step(settle, dt);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (LobbyDoorInView(world, door)) {
            return true;
        }
        const Vantry::Platform::Node* window = world.GetStage().Find(kLobbyWindow);
        const Vantry::Platform::Node* node = world.GetStage().Find(LobbyDoor(door));
        if (window == nullptr || node == nullptr) {
            return false;
        }
        const Vantry::Platform::Vector2 from = BoxOnScreen(*window).Centre();
        const float shift = from.x - BoxOnScreen(*node).Centre().x;
        // The first pixels of a drag only get it going.
        const float lead = shift < 0.0f ? -40.0f : 40.0f;
        const float toX = std::clamp(from.x + shift + lead, 1.0f, screen.x - 1.0f);
        world.Drag(from, {toX, from.y}, 12);
        world.Step(settle, dt);
    }
    return LobbyDoorInView(world, door);
}

// What a child does to go into a room: brings its door into view and taps it, then one frame passes.
inline bool OpenLobbyDoor(HeadlessWorld& world, const std::string& door, float dt) {
    if (!DragLobbyDoorIntoView(world, door, dt)) {
        return false;
    }
    world.Tap(BoxOnScreen(*world.GetStage().Find(LobbyDoor(door))).Centre());
    world.Step(1, dt);
    return true;
}

}  // namespace Scour::Testing
