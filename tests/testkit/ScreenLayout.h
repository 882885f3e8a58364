#pragma once

#include <string>
#include <vector>

#include "platform/Vector2.h"

namespace Vantry::Platform {
class Node;
class Stage;
}  // namespace Vantry::Platform

namespace Scour::Testing {

// What a child sees of a scene on one screen, checked by rectangles (the bounds on screen of each node's
// rectangle, cut by the masks above it):
// - every text and every touch target (a node that takes pointer events) lies wholly on the screen;
// - no two of them overlap, unless one lies inside the other in the tree (a label on its button, a toy on
//   its strip);
// - no text runs into a picture: a picture under or over a text either misses it or holds it wholly (a
//   wall behind a line, a sign around its word).
// A node marked "mayOverlap" in its scene, and everything below it, is left out of the overlap tests.
// Hidden things (inactive, fully transparent, wholly cut away by a mask) are left out of every test.
// Returns one line per fault, naming the nodes by path; empty when the layout is sound.
// A node's rectangle on the screen, in pixels: the smallest box around its corners.
struct ScreenBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Vantry::Platform::Vector2 Centre() const { return {(x0 + x1) / 2.0f, (y0 + y1) / 2.0f}; }
};
ScreenBox BoxOnScreen(const Vantry::Platform::Node& node);

std::vector<std::string> ScreenLayoutFaults(const Vantry::Platform::Stage& stage,
                                            Vantry::Platform::Vector2 screen);

}  // namespace Scour::Testing
